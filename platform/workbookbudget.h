#pragma once
// What a workbook from outside may cost the reader, in one place: every cap the archive,
// the inflater, the look-over and the cell readers hold a workbook to.

#include <QString>
#include <QtGlobal>

#include <utility>

namespace workbook {

// A sheet holds at most 1,048,576 rows and 16,384 columns (A to XFD).
constexpr int kSheetRows = 1048576;
constexpr int kSheetCols = 16384;
// What a statement can hold: the used range (rows x columns) and the characters of all
// its cells. A workbook needing more is refused before it is laid out.
constexpr qint64 kMaxRangeCells = 1000000;
constexpr qint64 kMaxTextChars = 32 * 1024 * 1024;
// The file itself, and each part of an .xlsx once inflated.
constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
constexpr qint64 kMaxPartBytes = 64 * 1024 * 1024;
// How deep the elements of an .xlsx part nest: the deepest part a workbook needs (styles
// and extensions) stays near ten levels, so a part nested deeper is no workbook's.
constexpr int kMaxXmlDepth = 64;
// How many attributes an element of an .xlsx part has: the most of any element a workbook
// holds stays under thirty (a custom view, sheet protection), namespace declarations
// included.
constexpr int kMaxXmlAttributes = 64;
// How many namespaces are declared around an element of an .xlsx part: a workbook declares
// a dozen or so on its parts' root elements and a few on its extensions.
constexpr int kMaxXmlNamespaces = 64;
// How many elements a part of an .xlsx holds: a sheet of as many cells as a statement holds
// needs a row, a cell and a value for each, the shared strings a string and its text; four
// for each cell is more than either. Counted as the part is read, so a part of empty
// elements (millions of them deflate to a few kilobytes) is refused before the reader has
// spent more on it than on the largest statement.
constexpr qint64 kMaxPartElements = 4 * kMaxRangeCells;
// How many elements one cell of a sheet, or one string of the shared strings, holds: a text
// of rich runs, each with its formatting, stays far below.
constexpr int kMaxCellElements = 4096;
// How many characters a cell holds (office software keeps at most 32,767), and a string of
// the shared strings; as written, each of them takes at most seven (an escape "_xHHHH_"),
// so a text that grows past seven times as many is refused as it is read.
constexpr int kMaxCellChars = 32767;
constexpr qint64 kMaxCellWritten = 7 * qint64(kMaxCellChars);
// How long one piece of a part's markup runs without a "<": a text, a run of blanks, a tag
// with its attributes, a comment, a processing instruction, a CDATA section. A cell's
// longest text, written all in character references of up to ten bytes, takes a third of
// it. And what a part's comments and processing instructions (none of which says anything
// a workbook needs) hold together. The XML reader holds each piece whole, and reads a
// comment, an instruction or a CDATA section it has only in part again from its start
// at each piece it is given: it is given pieces of this size, so it reads one at most twice.
constexpr qint64 kMaxTokenBytes = 1024 * 1024;
// How many cell styles, and number formats, a workbook defines: office software keeps at
// most 64,000 of each (and a cell of an .xls names its style in 16 bits).
constexpr int kMaxStyles = 65536;
// The characters the namespaces declared around an element of an .xlsx part hold together:
// a workbook's are addresses of a few dozen characters each. The reader keeps every one
// open around an element.
constexpr qint64 kMaxNamespaceChars = 64 * 1024;
// An .xlsx archive's directory, read from its end record before the archive is opened
// (the archive holds every entry of it, extra fields and all, from then on): a workbook
// holds a few parts for each sheet, each named in a few dozen bytes.
constexpr qint64 kMaxArchiveEntries = 10000;
constexpr qint64 kMaxDirectoryBytes = 1024 * 1024;

// What one workbook may cost as a whole, whatever each of its parts holds within the caps
// above: the bytes its parts inflate to (every part read, together), the cells and shared
// strings it holds, the characters the readers build of them, the characters of its number
// formats (each of which is read for what it shows at many times a cell's character's cost)
// and the character references ("&lt;") its parts make the XML reader expand. Each is
// charged before the work where it is counted before (a part's bytes and references as the
// part is looked over, before the reader parses it; a table's strings and a sheet's cells
// as they are counted there), else as the reader builds it; past its cap it refuses the file
// naming the part that passed it. A statement of thousands of rows costs a small part of each.
class Budget {
public:
    enum Item : quint8 { InflatedBytes, Cells, Characters, FormatCharacters, References };
    // The XML reader parses some 100 MB of markup a second: past a part's cap, the bytes of a
    // workbook as a whole stay near a second's. Its cells and strings together are held to
    // what one sheet's range holds, so a workbook of as many strings as a sheet holds cells
    // is refused before either is read.
    static constexpr qint64 kCaps[] = {80 * 1024 * 1024, kMaxRangeCells, kMaxTextChars, 1024 * 1024, 1000000};

    explicit Budget(QString path) : path_(std::move(path)) {}
    // Charges `amount` of `item` to the workbook for `where` (a part, a table, a cell),
    // which names it only in a refusal.
    void charge(Item item, qint64 amount, const QString &where)
    {
        charge(item, amount, [&] { return where; });
    }
    template <typename Where>
    void charge(Item item, qint64 amount, Where where)
    {
        if (spent_[item] + amount > kCaps[item])
            refuseSpent(item, where());
        spent_[item] += amount;
    }
    // Refuses the file when `amount` more of `item` would pass its cap, charging nothing.
    void expect(Item item, qint64 amount, const QString &where) const
    {
        if (spent_[item] + amount > kCaps[item])
            refuseSpent(item, where);
    }

    // Refuses the file for passing the cap of `item` at `where`.
    [[noreturn]] void refuseSpent(Item item, const QString &where) const;

private:

    QString path_;
    qint64 spent_[5] = {};
};

// The bytes the number formats of a part may take as written: each character at most ten
// (a reference "&#x10FFFF;"), so a part whose formats take more holds more characters of
// them than the workbook's budget; the look-over refuses it before the reader reads one.
constexpr qint64 kMaxFormatsWritten = 10 * Budget::kCaps[Budget::FormatCharacters];

} // namespace workbook
