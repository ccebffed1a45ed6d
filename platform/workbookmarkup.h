#pragma once
// The look-over of an .xlsx part: its markup measured against the caps before the XML
// reader parses any of it (platform/workbookxml.h).

#include "platform/workbookbudget.h"

#include <QLatin1StringView>

#include <array>

namespace workbook {

// How many of the bytes from p to end are c.
qint64 countOf(const char *p, const char *end, char c);
// The first of the bytes from p to end that is a, b or c; end when none is.
const char *firstOf(const char *p, const char *end, char a, char b, char c);
// Whether every byte from p to end is below 0x80 (ASCII).
bool ascii(const char *p, const char *end);

// What the look-over of a part finds it to hold past a cap, the first it meets.
enum class Passed : quint8 { Nothing, Elements, Depth, Declaration, Attributes, Namespaces, Formats, Long, Instructions };

// The look-over of a part's markup, in its bytes a piece at a time: counts the elements,
// follows how deep they nest, counts the attributes of each start tag (its "=" outside
// quoted values), the reader's comparisons of them and the bytes of its namespace
// declarations, adds up the bytes of the part's number formats (its "formatCode" values)
// and stops at a DTD ("<!D"). A start tag opens an element, unless it closes itself
// ("/>"), an end tag ("</") closes one. A "<" never stands inside a value, so
// each one begins afresh, except in a comment ("<!--" to "--"), a processing instruction
// ("<?" to "?>") and a CDATA section ("<![" to "]]>"), whose "<" mark nothing. It measures
// every piece of markup from its "<" (or, for a text, from the ">" before it) to where it
// ends, the comments and instructions together, and the character data an element holds
// between its tags (its texts and CDATA sections together, which a reader joins into one
// value), against kMaxTokenBytes. The bytes are UTF-8 or Latin-1: every character that
// makes markup is one byte below 0x80, which stands for nothing else.
//
// Markup is a tag every few bytes, junk most of all, so byte by byte the look-over costs
// more than inflating the part. It takes 64 bytes at once where only the places of their
// "<", ">" and "/" make their tags (no quoted value, "=", declaration or line break among
// them, and each tag closed within them): each "<" is followed by its ">" before the next
// one, so the tags are the stretches between the two, an end tag's "<" is followed by "/",
// and an element closes itself where its tag's ">" follows a "/". Anything else, and the
// tag it stands in, is taken byte by byte.
class Markup {
public:
    explicit Markup(QLatin1StringView counted) : counted_(counted) {}

    // Looks at the next piece: what it holds past a cap first, at line().
    Passed lookAt(const char *begin, const char *end);
    qint64 line() const { return line_; }
    // What ran longer than the cap when lookAt() says Passed::Long.
    enum class Piece : quint8 { Text, Tag, Comment, Instruction, Cdata };
    Piece longPiece() const { return long_; }
    // The start tags of the counted name (whatever their prefix) looked at.
    qint64 counted() const { return counting_; }
    // The elements, and the attributes (namespace declarations among them), looked at.
    qint64 elements() const { return looked_; }
    qint64 attributes() const { return attributesLooked_; }
    // The comparisons the XML reader makes of the attributes of each start tag, each with
    // every one before it in the tag: n(n-1)/2 for a tag of n.
    qint64 comparisons() const { return comparisons_; }

private:
    // The bytes that end a tag's name or change what its tag is.
    static constexpr std::array<bool, 256> kMarkup = [] {
        std::array<bool, 256> markup{};
        for (const unsigned char c : {' ', '\t', '\r', '\n', '/', '>', '<', '"', '\'', '='})
            markup[c] = true;
        return markup;
    }();
    static bool markup(char c) { return kMarkup[static_cast<unsigned char>(c)]; }

    int whole(const char *p, qint64 at, qint64 &since, qint64 &looked, qint64 &nesting);
    // Past the bytes of a comment, an instruction or a CDATA section from p: up to the end of
    // the piece, or just after the bytes that close it (its tag_ is then None).
    const char *inside(const char *p, const char *end);
    Piece piece() const;
    void named(char first, const char *rest, const char *end);
    void nameEnded();
    void opened();
    enum class Value : quint8 { Other, Namespace, Format };
    static Value valueOf(const char *begin, const char *equals);
    // Counts the name of `size` bytes from `name` when it is the counted one.
    void count(const char *name, qsizetype size);

    QLatin1StringView counted_;
    qint64 counting_ = 0;
    qint64 line_ = 1;
    enum class Tag : quint8 {
        None,
        Opened,
        Declaration,
        Start,
        Comment,     // after "<!-"; closing_ -1 until its second "-", then the "-" seen before the next byte
        CommentEnd,  // after its closing "--", whose ">" comes next
        Instruction, // after "<?"; closing_ 1 after a "?"
        Cdata,       // after "<!["; closing_ the "]" seen just before
    } tag_ = Tag::None;
    int closing_ = 0;
    qint64 offset_ = 0;       // the bytes looked at before the piece
    qint64 since_ = 0;        // where the piece of markup looked at began
    qint64 instructions_ = 0; // the bytes of the comments and instructions ended
    qint64 characters_ = 0;   // the bytes of the texts and CDATA sections ended since the last tag
    Piece long_ = Piece::Text;
    char quote_ = 0;
    int attributes_ = 0;
    qint64 attributesLooked_ = 0; // of every start tag
    qint64 comparisons_ = 0;      // of them, as the reader makes them
    Value value_ = Value::Other; // what the attribute whose value is looked at gives
    qint64 valueSince_ = 0;      // where that value began
    qint64 namespaceBytes_ = 0;  // the bytes the start tag's namespace declarations hold
    qint64 formatBytes_ = 0;     // and the part's number formats
    qint64 looked_ = 0;  // the elements looked at
    qint64 nesting_ = 0; // how deep the element looked at lies
    char name_[64];      // the first bytes of the name of the start tag looked at, while naming_
    int nameSize_ = 0;
    bool naming_ = false;
    bool slash_ = false; // the last byte of the start tag was a "/" outside quotes
};

} // namespace workbook
