#include "platform/workbook.h"

#include "database/errors.h"
#include "platform/report/reportexport.h"
#include "platform/workbookcells.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <zip.h>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace workbook {

void refuse(const QString &path, const QString &why)
{
    throw TarveloError(QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                           .arg(QFileInfo(path).fileName(), why));
}

QString cellName(int row, int col)
{
    return report::cellName(row, col);
}

void refuseFormulaWithoutResult(const QString &path, int row, int col)
{
    refuse(path, QStringLiteral("sel %1 berisi rumus yang disimpan tanpa hasilnya; buka workbook di Excel dan "
                                "simpan ulang")
                     .arg(cellName(row, col)));
}

void refuseCount(const QString &path, const QString &part, const QString &what, qint64 cap)
{
    refuse(path, QStringLiteral("%1 memuat lebih dari %2 %3, lebih banyak dari yang diperlukan workbook mana pun")
                     .arg(part)
                     .arg(cap)
                     .arg(what));
}

QString cellText(QString text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

namespace {

QString dateText(const QDate &date, int secondsOfDay)
{
    QString text = date.toString(QStringLiteral("dd/MM/yyyy"));
    if (secondsOfDay > 0)
        text += u' ' + QTime(0, 0).addSecs(secondsOfDay).toString(QStringLiteral("HH:mm:ss"));
    return text;
}

} // namespace

bool serialDateText(double serial, bool from1904, QString *text)
{
    // Far beyond 9999 in either system; the bound keeps the arithmetic below exact.
    if (!(serial >= 0 && serial < 3000000))
        return false;
    const qint64 total = std::llround(serial * 86400.0);
    const qint64 day = total / 86400;
    const int seconds = int(total % 86400);
    if (day == 0) {
        *text = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
        return true;
    }
    // The 1900 system counts a 29 February 1900 that never was: its serials from 61 on
    // are days since 30 December 1899, the ones before since 31 December 1899.
    const QDate base = from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, day < 61 ? 31 : 30);
    const QDate date = base.addDays(day);
    if (date.year() < 1900 || date.year() > 9999)
        return false;
    *text = dateText(date, seconds);
    return true;
}

Shown formatShows(int id, const QString &code)
{
    if (id == 46)
        return Shown::Duration;
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return Shown::Date;
    if (code.isEmpty())
        return Shown::Number;
    // Quoted literals, escaped characters, the characters after "_" (a space as wide) and
    // "*" (a fill) say nothing about dates; of the bracketed parts only an elapsed time
    // ("[h]", "[mm]", "[ss]") does, colours and locales say nothing either.
    static const QRegularExpression literals(QStringLiteral("\"[^\"]*\"|\\\\.|_.|\\*."));
    static const QRegularExpression elapsed(QStringLiteral("\\[(h+|m+|s+)\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression brackets(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression date(QStringLiteral("[dDyY]|[mM].*[dDyY]|[dDyY].*[mM]|[hHsS]"));
    QString plain = code;
    plain.remove(literals);
    if (plain.contains(elapsed))
        return Shown::Duration;
    plain.remove(brackets);
    return plain.contains(date) ? Shown::Date : Shown::Number;
}

int formatPadding(const QString &code)
{
    // The first section alone says how a positive number shows; "0" pads to one digit,
    // which every number has.
    const QStringView first = QStringView(code).left(code.indexOf(u';') < 0 ? code.size() : code.indexOf(u';'));
    if (first.size() < 2 || !std::all_of(first.begin(), first.end(), [](QChar c) { return c == u'0'; }))
        return 0;
    return int(std::min<qsizetype>(first.size(), 255));
}

void FormatShows::define(int id, const QString &code)
{
    if (++definitions_ > kMaxStyles)
        refuseCount(path_, part_, QStringLiteral("format angka"), kMaxStyles);
    const Shown shown = formatShows(id, code);
    defined_.insert(id, {shown, quint8(shown == Shown::Number ? formatPadding(code) : 0)});
}

NumberShape FormatShows::shows(int id) const
{
    const auto it = defined_.constFind(id);
    return it != defined_.cend() ? *it : NumberShape{formatShows(id, QString()), 0};
}

bool shownNumberText(double value, NumberShape shape, bool from1904, QString *text)
{
    switch (shape.shown) {
    case Shown::Number:
        // A whole number as its zeros show it (a fraction keeps its digits as they are).
        if (shape.padding > 0 && value == std::floor(value) && std::fabs(value) < 1e15) {
            *text = QString::number(qint64(std::fabs(value))).rightJustified(shape.padding, u'0');
            if (value < 0)
                text->prepend(u'-');
            return true;
        }
        *text = workbookNumberText(value);
        return true;
    case Shown::Date: return serialDateText(value, from1904, text);
    case Shown::Duration: {
        // The same range as a date: far beyond what any duration in a statement holds.
        if (!(value >= 0 && value < 3000000))
            return false;
        const qint64 seconds = std::llround(value * 86400.0);
        *text = QStringLiteral("%1:%2:%3")
                    .arg(seconds / 3600, 2, 10, QChar(u'0'))
                    .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                    .arg(seconds % 60, 2, 10, QChar(u'0'));
        return true;
    }
    }
    return false;
}

void Cells::put(int row, int col, const QString &text)
{
    if (row < 0 || row >= kSheetRows || col < 0 || col >= kSheetCols)
        refuse(path_, QStringLiteral("sel baris %1 kolom %2 di luar batas sheet (1.048.576 baris, kolom XFD)")
                          .arg(qint64(row) + 1)
                          .arg(qint64(col) + 1));
    // Office software shows one of the two; which one, the file does not say.
    if (cells_.find({row, col}) != cells_.end())
        refuse(path_, QStringLiteral("sel %1 tercatat lebih dari sekali").arg(cellName(row, col)));
    if (text.isEmpty())
        return;
    const int firstRow = lastRow_ < 0 ? row : std::min(firstRow_, row);
    const int lastRow = std::max(lastRow_, row);
    const int firstCol = lastCol_ < 0 ? col : std::min(firstCol_, col);
    const int lastCol = std::max(lastCol_, col);
    if (qint64(lastRow - firstRow + 1) * (lastCol - firstCol + 1) > kMaxRangeCells)
        refuse(path_, QStringLiteral("sel %1 membuat rentang data lebih dari %2 sel, lebih dari yang dapat dimuat "
                                     "sebuah rekening koran")
                          .arg(cellName(row, col))
                          .arg(kMaxRangeCells));
    chars_ += text.size();
    if (chars_ > kMaxTextChars)
        refuse(path_, QStringLiteral("isi sel sampai %1 melebihi %2 karakter").arg(cellName(row, col)).arg(kMaxTextChars));
    firstRow_ = firstRow, lastRow_ = lastRow, firstCol_ = firstCol, lastCol_ = lastCol;
    cells_[{row, col}] = text;
}

void SharedStrings::refuseTable() const
{
    refuse(path_, QStringLiteral("%1 memuat lebih dari %2 string atau %3 karakter, lebih dari yang dapat dimuat "
                                 "sebuah rekening koran")
                      .arg(table_)
                      .arg(kMaxRangeCells)
                      .arg(kMaxTextChars));
}

void SharedStrings::append(const QString &text)
{
    chars_ += text.size();
    if (strings_.size() >= kMaxRangeCells || chars_ > kMaxTextChars)
        refuseTable();
    strings_.append(text);
}

void SharedStrings::expect(qint64 count) const
{
    if (count > kMaxRangeCells)
        refuseTable();
}

const QString &SharedStrings::at(qint64 index, int row, int col, const QString &written) const
{
    if (index < 0 || index >= strings_.size())
        refuse(path_, QStringLiteral("sel %1: indeks string bersama %2 di luar tabel (%3 string)")
                          .arg(cellName(row, col), written)
                          .arg(strings_.size()));
    return strings_[index];
}

void Cells::declare(const QString &sheet, qint64 firstRow, qint64 firstCol, qint64 lastRow, qint64 lastCol) const
{
    lastRow = std::min<qint64>(lastRow, kSheetRows - 1);
    lastCol = std::min<qint64>(lastCol, kSheetCols - 1);
    if (firstRow < 0 || firstCol < 0 || lastRow < firstRow || lastCol < firstCol)
        return;
    const qint64 cells = (lastRow - firstRow + 1) * (lastCol - firstCol + 1);
    if (cells > kMaxRangeCells)
        refuse(path_, QStringLiteral("sheet %1 menyatakan rentang data %2:%3 (%4 sel), lebih dari %5 sel yang dapat "
                                     "dimuat sebuah rekening koran")
                          .arg(sheet, cellName(int(firstRow), int(firstCol)), cellName(int(lastRow), int(lastCol)))
                          .arg(cells)
                          .arg(kMaxRangeCells));
}

WorkbookRange Cells::range(const QString &sheet) const
{
    WorkbookRange r;
    r.sheet = sheet;
    if (cells_.empty())
        return r;
    r.firstRow = firstRow_;
    r.firstCol = firstCol_;
    const int cols = lastCol_ - firstCol_ + 1;
    r.rows.reserve(lastRow_ - firstRow_ + 1);
    for (int row = firstRow_; row <= lastRow_; ++row)
        r.rows.append(QStringList(cols, QString()));
    for (const auto &[at, text] : cells_)
        r.rows[at.first - firstRow_][at.second - firstCol_] = text;
    return r;
}

namespace {

// ---- Office Open XML (.xlsx) --------------------------------------------------------------

class XlsxArchive {
public:
    XlsxArchive(const QString &path, const QByteArray &bytes) : path_(path)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        if (source)
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (source && !zip_)
            zip_source_free(source);
        zip_error_fini(&error);
        if (!zip_)
            refuse(path, QStringLiteral("arsip xlsx rusak"));
    }
    ~XlsxArchive() { zip_discard(zip_); }
    XlsxArchive(const XlsxArchive &) = delete;
    XlsxArchive &operator=(const XlsxArchive &) = delete;

    bool has(const QString &name) const { return zip_name_locate(zip_, name.toUtf8().constData(), 0) >= 0; }
    const QString &path() const { return path_; }
    zip_t *zip() const { return zip_; }

private:
    QString path_;
    zip_t *zip_ = nullptr;
};

// The decoder of a part, by its first bytes: a byte-order mark or a first "<" of UTF-16 or
// UTF-32, else the encoding its declaration names, else UTF-8. Invalid when it names an
// encoding there is no decoder for.
QStringDecoder partDecoder(const QByteArray &first)
{
    if (const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(first, u'<'))
        return QStringDecoder(*e);
    static const QRegularExpression declared(QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)"));
    const QRegularExpressionMatch m = declared.match(QString::fromLatin1(first.left(200)));
    return m.hasMatch() ? QStringDecoder(m.captured(1).toLatin1().constData()) : QStringDecoder(QStringConverter::Utf8);
}

// What the look-over of a part finds it to hold past a cap, the first it meets.
enum class Passed : quint8 { Nothing, Elements, Depth, Declaration, Attributes, Long, Instructions };

// The look-over of a part's markup, in its bytes a piece at a time: counts the elements,
// follows how deep they nest, counts the attributes of each start tag (its "=" outside
// quoted values) and stops at a DTD ("<!D"). A start tag opens an element, unless it
// closes itself ("/>"), an end tag ("</") closes one. A "<" never stands inside a value, so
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
    qint64 looked_ = 0;  // the elements looked at
    qint64 nesting_ = 0; // how deep the element looked at lies
    char name_[64];      // the first bytes of the name of the start tag looked at, while naming_
    int nameSize_ = 0;
    bool naming_ = false;
    bool slash_ = false; // the last byte of the start tag was a "/" outside quotes
};

void Markup::named(char first, const char *rest, const char *end)
{
    name_[0] = first;
    nameSize_ = 1 + int(std::min<qsizetype>(end - rest, qsizetype(sizeof name_) - 1));
    std::memcpy(name_ + 1, rest, size_t(nameSize_ - 1));
}

void Markup::nameEnded()
{
    naming_ = false;
    if (counted_.isEmpty())
        return;
    const QLatin1StringView name(name_, nameSize_);
    if (name.sliced(name.indexOf(u':') + 1) == counted_)
        ++counting_;
}

// How many of the 64 bytes from p, outside any tag, are taken at once: up to the first that
// needs reading byte by byte (a quote, "=", "!", "?", a line break) and the tag it stands
// in; none when a cap could be passed within them, which byte by byte tells exactly.
[[gnu::always_inline]] inline int Markup::whole(const char *p, qint64 at, qint64 &since, qint64 &looked,
                                                qint64 &nesting)
{
    // A text that began far back is measured byte by byte.
    if (at + 64 - since > kMaxTokenBytes)
        return 0;
    // Bit i: p[i] is "<", ">", "/", one of the others that need reading byte by byte.
    quint64 lt = 0, gt = 0, sl = 0, other = 0;
#if defined(__SSE2__)
    const __m128i lts = _mm_set1_epi8('<'), gts = _mm_set1_epi8('>'), sls = _mm_set1_epi8('/'),
                  quotes = _mm_set1_epi8('"'), apostrophes = _mm_set1_epi8('\''), equals = _mm_set1_epi8('='),
                  bangs = _mm_set1_epi8('!'), questions = _mm_set1_epi8('?'), breaks = _mm_set1_epi8('\n');
    const auto sixteen = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at));
        const auto bits = [&](__m128i is) { return quint64(quint32(_mm_movemask_epi8(is))) << at; };
        lt |= bits(_mm_cmpeq_epi8(v, lts));
        gt |= bits(_mm_cmpeq_epi8(v, gts));
        sl |= bits(_mm_cmpeq_epi8(v, sls));
        other |= bits(_mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quotes), _mm_cmpeq_epi8(v, apostrophes)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, equals), _mm_cmpeq_epi8(v, bangs))),
            _mm_or_si128(_mm_cmpeq_epi8(v, questions), _mm_cmpeq_epi8(v, breaks))));
    };
    sixteen(0);
    sixteen(16);
    sixteen(32);
    sixteen(48);
#else
    for (int i = 0; i < 64; ++i) {
        const quint64 bit = quint64(1) << i;
        switch (p[i]) {
        case '<': lt |= bit; break;
        case '>': gt |= bit; break;
        case '/': sl |= bit; break;
        case '"': case '\'': case '=': case '!': case '?': case '\n': other |= bit; break;
        default: break;
        }
    }
#endif
    // Before the first "<" is text: a ">" or "/" there says nothing.
    const quint64 text = lt ? (lt & (0 - lt)) - 1 : ~quint64(0);
    gt &= ~text;
    sl &= ~text;
    // Taken: the bits below the first other byte, and below the tag left open there.
    quint64 taken = other ? (other & (0 - other)) - 1 : ~quint64(0);
    // Bit i: p[i] lies in a tag, from its "<" up to before its ">".
    quint64 inTag = lt | gt;
    inTag ^= inTag << 1;
    inTag ^= inTag << 2;
    inTag ^= inTag << 4;
    inTag ^= inTag << 8;
    inTag ^= inTag << 16;
    inTag ^= inTag << 32;
    const auto last = [](quint64 bits) { return bits & ~(bits >> 1); };
    if (inTag & last(taken)) {
        taken = (quint64(1) << (63 - std::countl_zero(lt & taken))) - 1;
        if (inTag & last(taken))
            return 0;
    }
    if (taken == 0)
        return 0;
    lt &= taken, gt &= taken, sl &= taken, inTag &= taken;
    // Each "<" followed by its ">" before the next "<", and not right after it (where the
    // ">" is the tag's name).
    if ((lt & ~inTag) || (gt & inTag) || (lt & (gt >> 1)))
        return 0;
    const quint64 endTags = lt & (sl >> 1);
    const quint64 startTags = lt & ~endTags;
    const int started = std::popcount(startTags);
    if (looked + started > kMaxPartElements || nesting + started > kMaxXmlDepth)
        return 0;
    // Adding an end tag's "<" to its stretch carries to its ">".
    const quint64 endTagsClosed = (inTag + endTags) & ~inTag;
    const quint64 selfClosed = gt & (sl << 1) & ~endTagsClosed;
    if (!counted_.isEmpty()) {
        for (quint64 s = startTags; s != 0; s &= s - 1) {
            const char *name = p + std::countr_zero(s) + 1;
            const char *end = name + 1;
            while (*end != ' ' && *end != '\t' && *end != '\r' && *end != '/' && *end != '>')
                ++end;
            named(*name, name + 1, end);
            nameEnded();
        }
    }
    looked += started;
    nesting += started - std::popcount(endTags | selfClosed);
    if (lt)
        characters_ = 0;
    if (gt)
        since = at + 64 - std::countl_zero(gt); // the text after the last tag
    return taken == ~quint64(0) ? 64 : std::countr_one(taken);
}

Markup::Piece Markup::piece() const
{
    switch (tag_) {
    case Tag::None: return Piece::Text;
    case Tag::Comment:
    case Tag::CommentEnd: return Piece::Comment;
    case Tag::Instruction: return Piece::Instruction;
    case Tag::Cdata: return Piece::Cdata;
    default: return Piece::Tag;
    }
}

const char *Markup::inside(const char *p, const char *end)
{
    while (p < end) {
        const char c = *p;
        switch (tag_) {
        case Tag::Comment:
            if (closing_ < 0) { // the second "-" of "<!--" (the reader refuses anything else)
                closing_ = 0;
                if (c != '-')
                    tag_ = Tag::None;
                ++p;
                continue;
            }
            if (closing_ == 1 && c == '-') {
                tag_ = Tag::CommentEnd;
                ++p;
                continue;
            }
            closing_ = c == '-';
            ++p;
            if (!closing_) {
                const void *dash = std::memchr(p, '-', size_t(end - p));
                p = dash ? static_cast<const char *>(dash) : end;
            }
            continue;
        case Tag::CommentEnd: // "--" ends a comment: a ">" after it, or the reader refuses the part
            tag_ = Tag::None;
            if (c == '>')
                ++p;
            return p;
        case Tag::Instruction:
            if (closing_ == 1 && c == '>') {
                tag_ = Tag::None;
                return p + 1;
            }
            closing_ = c == '?';
            ++p;
            if (!closing_) {
                const void *question = std::memchr(p, '?', size_t(end - p));
                p = question ? static_cast<const char *>(question) : end;
            }
            continue;
        case Tag::Cdata:
            if (closing_ >= 2 && c == '>') {
                tag_ = Tag::None;
                return p + 1;
            }
            closing_ = c == ']' ? closing_ + 1 : 0;
            ++p;
            if (!closing_) {
                const void *bracket = std::memchr(p, ']', size_t(end - p));
                p = bracket ? static_cast<const char *>(bracket) : end;
            }
            continue;
        default: return p;
        }
    }
    return p;
}

// The look-over is most of what a part of junk costs, and its bit counts and shifts are an
// instruction each where the processor has the newer ones: it is also built for those, and
// the program takes that build as it loads where the processor runs it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
Passed Markup::lookAt(const char *begin, const char *end)
{
    qint64 looked = looked_, nesting = nesting_; // kept here, where the compiler can hold them
    qint64 since = since_;
    Passed passed = Passed::Nothing;
    const char *p = begin;
    const char *bytewise = begin; // byte by byte up to here before 64 bytes are tried at once
    const auto at = [&](const char *q) { return offset_ + (q - begin); };
    const auto pass = [&](Passed what) {
        passed = what;
        return true;
    };
    const auto startTag = [&] {
        return ++looked > kMaxPartElements ? pass(Passed::Elements)
               : ++nesting > kMaxXmlDepth  ? pass(Passed::Depth)
                                           : false;
    };
    // The piece of markup looked at runs up to q: false when that is longer than the cap.
    const auto runs = [&](const char *q) {
        if (at(q) - since <= kMaxTokenBytes)
            return false;
        long_ = piece();
        return pass(Passed::Long);
    };
    // The character data between two tags passes the cap, joined from its pieces.
    const auto joins = [&](qint64 bytes) {
        if ((characters_ += bytes) <= kMaxTokenBytes)
            return false;
        long_ = Piece::Text;
        return pass(Passed::Long);
    };
    // A "<" at q: the text before it ends, a piece of markup begins.
    const auto opens = [&](const char *q) {
        if (runs(q) || (tag_ == Tag::None && joins(at(q) - since)))
            return true;
        since = at(q);
        return false;
    };
    while (p < end) {
        if (tag_ == Tag::None && end - p >= 64 && p >= bytewise) {
            const int taken = whole(p, at(p), since, looked, nesting);
            p += taken;
            if (taken == 64)
                continue;
            bytewise = p + 64;
        }
        if (tag_ == Tag::Comment || tag_ == Tag::CommentEnd || tag_ == Tag::Instruction || tag_ == Tag::Cdata) {
            const bool instruction = tag_ != Tag::Cdata;
            p = inside(p, end);
            if (tag_ != Tag::None)
                break; // the piece ends inside it
            if (runs(p))
                break;
            if (instruction && (instructions_ += at(p) - since) > kMaxTokenBytes && pass(Passed::Instructions))
                break;
            if (!instruction && joins(at(p) - since))
                break;
            since = at(p);
            continue;
        }
        if (tag_ == Tag::None) {
            // The next "<": markup is dense, so the bytes next to it are looked at before
            // the rest is searched.
            const char *near = end - p > 16 ? p + 16 : end;
            while (p < near && *p != '<')
                ++p;
            if (p == near && (p == end || !(p = static_cast<const char *>(std::memchr(p, '<', end - p))))) {
                p = end;
                break;
            }
            if (opens(p))
                break;
            // A tag within the piece whose name ends in ">" or "/>" and an end tag are
            // taken at once; "!" and a line break after "<" byte by byte.
            if (end - p >= 2 && p[1] != '!' && p[1] != '\n' && p[1] != '<') {
                if (p[1] == '/') {
                    --nesting;
                    characters_ = 0;
                    p += 2;
                    continue;
                }
                if (p[1] == '?') {
                    tag_ = Tag::Instruction;
                    closing_ = 0;
                    p += 2;
                    continue;
                }
                if (startTag())
                    break;
                characters_ = 0;
                const char *n = p + 2;
                while (n < end && !markup(*n))
                    ++n;
                if (n == end || (*n != '>' && !(*n == '/' && n + 1 < end && n[1] == '>'))) {
                    tag_ = Tag::Start;
                    quote_ = 0;
                    attributes_ = 0;
                    naming_ = true;
                    slash_ = false;
                    named(p[1], p + 2, n);
                    p = n;
                    continue;
                }
                if (!counted_.isEmpty()) {
                    named(p[1], p + 2, n);
                    nameEnded();
                }
                if (*n == '/') {
                    --nesting;
                    ++n;
                }
                p = n + 1;
                since = at(p);
                continue;
            }
            tag_ = Tag::Opened;
            quote_ = 0;
            attributes_ = 0;
            ++p;
            continue;
        }
        // A line break changes nothing but the line, anywhere.
        const char c = *p;
        if (c == '\n') {
            ++p;
        } else if (c == '<') {
            if (opens(p))
                break;
            tag_ = Tag::Opened;
            quote_ = 0;
            attributes_ = 0;
            ++p;
        } else if (tag_ == Tag::Opened) {
            tag_ = c == '!' ? Tag::Declaration : c == '?' ? Tag::Instruction : c == '/' ? Tag::None : Tag::Start;
            closing_ = 0;
            if (c == '/' || tag_ == Tag::Start)
                characters_ = 0;
            if (c == '/')
                --nesting;
            if (tag_ == Tag::Start) {
                if (startTag())
                    break;
                named(c, p, p);
                naming_ = true;
                slash_ = false;
            }
            ++p;
        } else if (tag_ == Tag::Declaration) {
            if (c == 'D' && pass(Passed::Declaration))
                break;
            // "<!--" opens a comment, "<![CDATA[" a CDATA section; the reader refuses any other.
            tag_ = c == '-' ? Tag::Comment : c == '[' ? Tag::Cdata : Tag::None;
            closing_ = c == '-' ? -1 : 0;
            ++p;
        } else {
            if (naming_ && (c == ' ' || c == '\t' || c == '\r' || c == '/' || c == '>'))
                nameEnded();
            else if (naming_ && nameSize_ < int(sizeof name_))
                name_[nameSize_++] = c;
            const bool slash = slash_;
            slash_ = quote_ == 0 && c == '/';
            ++p;
            if (quote_ != 0) {
                if (c == quote_)
                    quote_ = 0;
                else if (!naming_) // up to the closing quote (or a "<", or a line break)
                    while (p < end && *p != quote_ && *p != '<' && *p != '\n')
                        ++p;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            } else if (c == '>') {
                if (runs(p))
                    break;
                tag_ = Tag::None;
                since = at(p);
                if (slash)
                    --nesting;
            } else if (c == '=' && ++attributes_ > kMaxXmlAttributes) {
                if (pass(Passed::Attributes))
                    break;
            } else if (!naming_ && p < end && !markup(*p)) { // up to the next byte that means something in a tag
                slash_ = false;
                while (p < end && !markup(*p))
                    ++p;
            }
        }
    }
    // Whatever is open at the end of the piece has run to there.
    if (passed == Passed::Nothing)
        runs(end);
    looked_ = looked;
    nesting_ = nesting;
    since_ = since;
    offset_ += end - begin;
    // The line where it passed a cap, else the line the next piece begins on.
    for (const char *nl = begin; (nl = static_cast<const char *>(std::memchr(nl, '\n', p - nl))); ++nl)
        ++line_;
    return passed;
}

// One part of the archive read as XML while it inflates, a piece at a time: nothing is
// sized by what the entry declares, the part is refused once it grows past the cap, and
// an element nested deeper than a workbook needs is refused where it opens, before the
// reader has spent more on the part than an ordinary one costs.
//
// Two costs of the XML reader grow faster than the part, so the part is refused before the
// reader meets them: a DTD, whose entities expand each reference to kilobytes of text or
// markup, within the DTD itself too (no workbook part has one: the format forbids it), and
// an element of very many attributes, each of which the reader compares with every one
// before it. And a part of empty elements by the million (a few kilobytes once deflated)
// costs the reader seconds before anything it reads is wrong. So the part is looked at
// whole, inflated a piece at a time, before the reader parses any of it: a DTD, too many
// attributes, elements nested too deep, too many elements (or, for the shared strings,
// strings) refuse it then, at a small part of the reader's cost (its markup looked at in
// the part's own bytes when they are UTF-8 or Latin-1, else in UTF-8 decoded from them).
// It is then inflated again for the reader, which parses exactly what was looked at.
class XmlPart {
public:
    // `counted`: the elements of that name (whatever their prefix) counted as the part is
    // looked at. `head`: given the part's first piece before anything else is looked at, to
    // refuse what the part declares of itself before its whole is.
    XmlPart(const XlsxArchive &zip, const QString &name, QLatin1StringView counted = {},
            const std::function<void(QStringView)> &head = {})
        : path_(zip.path()), name_(name), markup_(counted)
    {
        open(zip, true);
        bool asIs = true; // the markup characters are the part's own bytes
        while (const std::optional<QByteArray> bytes = inflate(kLookedPiece)) {
            const bool first = !decoder_.isValid();
            if (first) {
                choose(*bytes);
                const QByteArrayView encoding(decoder_.name());
                asIs = encoding == "UTF-8" || encoding == "ISO-8859-1";
            }
            const QString text = !asIs || (first && head) ? decode(*bytes) : QString();
            if (first && head)
                head(text);
            if (asIs) {
                lookAt(*bytes);
            } else {
                const QByteArray utf8 = text.toUtf8();
                lookAt(utf8);
            }
        }
        checkSum();
        decoder_ = QStringDecoder();
        inflated_ = 0;
        open(zip);
    }
    XmlPart(const XmlPart &) = delete;
    XmlPart &operator=(const XmlPart &) = delete;

    // The next token; false at the end of the part, whose errors refuse the file.
    bool next()
    {
        while (true) {
            const QXmlStreamReader::TokenType token = x.readNext();
            if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
                continue;
            if (x.hasError())
                refuse(path_, QStringLiteral("%1 rusak: %2").arg(name_, x.errorString()));
            if (token == QXmlStreamReader::StartElement && ++depth_ > kMaxXmlDepth)
                refuse(path_, QStringLiteral("bagian %1 bersarang lebih dari %2 tingkat (pada baris %3), lebih dalam "
                                             "dari yang diperlukan workbook mana pun")
                                  .arg(name_)
                                  .arg(kMaxXmlDepth)
                                  .arg(x.lineNumber()));
            // The reader looks a name's prefix up among all the namespaces declared around
            // it, one by one, for every element and attribute.
            if (token == QXmlStreamReader::StartElement) {
                declared_[depth_] = int(x.namespaceDeclarations().size());
                namespaces_ += declared_[depth_];
                if (namespaces_ > kMaxXmlNamespaces)
                    refuse(path_, QStringLiteral("bagian %1 menyatakan lebih dari %2 namespace sekaligus (pada baris "
                                                 "%3), lebih banyak dari yang diperlukan workbook mana pun")
                                      .arg(name_)
                                      .arg(kMaxXmlNamespaces)
                                      .arg(x.lineNumber()));
            }
            if (token == QXmlStreamReader::EndElement)
                namespaces_ -= declared_[depth_--];
            return token != QXmlStreamReader::EndDocument;
        }
    }
    bool isStart(QLatin1StringView name) const { return x.isStartElement() && x.name() == name; }
    bool isEnd(QLatin1StringView name) const { return x.isEndElement() && x.name() == name; }
    QStringView attribute(QLatin1StringView name) const { return x.attributes().value(name); }

    // How many elements of the counted name the part holds.
    qint64 counted() const { return markup_.counted(); }

    QXmlStreamReader x;

private:
    // The pieces the part is looked over in, and those the reader is given: none of the
    // pieces of markup it reads again from their start when it has them only in part
    // (kMaxTokenBytes) is longer, so it reads each at most twice.
    static constexpr qsizetype kLookedPiece = 64 * 1024;
    static constexpr qsizetype kReadPiece = kMaxTokenBytes;

    // A deflated entry is inflated here from the bytes it is stored as, and a stored one
    // read as it is; the look-over sums what they hold and refuses the part when that is
    // not the checksum (and the length) the archive records for it, before the reader
    // parses any of it. The reader's pass reads the same bytes again. An entry of another
    // method, or encrypted, is read through libzip, which checks its sum as its end is
    // read, and the look-over reads it to its end.
    void open(const XlsxArchive &zip, bool lookOver = false)
    {
        const QByteArray name = name_.toUtf8();
        inflater_.reset();
        zip_flags_t flags = 0;
        zip_stat_init(&stat_);
        if (zip_stat(zip.zip(), name.constData(), 0, &stat_) == 0 && (stat_.valid & ZIP_STAT_COMP_METHOD) &&
            (stat_.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat_.encryption_method == ZIP_EM_NONE) {
            if (stat_.comp_method == ZIP_CM_DEFLATE)
                inflater_ = std::make_unique<Inflater>();
            if (stat_.comp_method == ZIP_CM_DEFLATE || stat_.comp_method == ZIP_CM_STORE)
                flags = ZIP_FL_COMPRESSED;
        }
        summing_ = lookOver && flags == ZIP_FL_COMPRESSED;
        sum_ = 0;
        file_.reset(zip_fopen(zip.zip(), name.constData(), flags));
        if (!file_)
            refuse(path_, QStringLiteral("bagian %1 tidak ada atau tidak terbaca").arg(name_));
    }

    // After the look-over: the part as read is the one the archive recorded.
    void checkSum() const
    {
        if (!summing_)
            return;
        if (((stat_.valid & ZIP_STAT_CRC) && sum_ != stat_.crc) ||
            ((stat_.valid & ZIP_STAT_SIZE) && zip_uint64_t(inflated_) != stat_.size))
            refuseUnlike();
    }

    [[noreturn]] void refuseUnlike() const
    {
        refuse(path_,
               QStringLiteral("bagian %1 rusak: isinya tidak cocok dengan checksum yang tercatat di arsip").arg(name_));
    }

    // Inflates the entry's stored bytes into `out`: how many it gave, -1 when they are no
    // deflated data or end before the data does.
    zip_int64_t inflateHere(char *out, qsizetype size)
    {
        inflate_state &z = inflater_->z;
        z.next_out = reinterpret_cast<uint8_t *>(out);
        z.avail_out = uint32_t(size);
        while (z.avail_out > 0 && z.block_state != ISAL_BLOCK_FINISH) {
            if (z.avail_in == 0 && !inflater_->drained) {
                const zip_int64_t n = zip_fread(file_.get(), inflater_->in, sizeof inflater_->in);
                if (n < 0)
                    return -1;
                inflater_->drained = n == 0; // what the inflater holds may still end the data
                z.next_in = reinterpret_cast<uint8_t *>(inflater_->in);
                z.avail_in = uint32_t(n);
            }
            const uint32_t in = z.avail_in, left = z.avail_out;
            if (isal_inflate(&z) != ISAL_DECOMP_OK)
                return -1;
            // Nothing taken and nothing given: the stored bytes ended before the data did.
            if (z.avail_in == in && z.avail_out == left && z.block_state != ISAL_BLOCK_FINISH)
                return -1;
        }
        return zip_int64_t(size - qsizetype(z.avail_out));
    }

    // Hands the reader the next piece of the part; false when none is left.
    bool feed()
    {
        const std::optional<QByteArray> bytes = inflate(kReadPiece);
        if (!bytes)
            return false;
        x.addData(decode(*bytes)); // parsed as it stands: the declared encoding is not followed again
        return true;
    }

    // The next piece of the part, inflated; none when none is left.
    std::optional<QByteArray> inflate(qsizetype piece)
    {
        // No larger than what is left of the length the archive records, and a byte more
        // to find the end: most parts are far smaller than a piece.
        if (stat_.valid & ZIP_STAT_SIZE) {
            const qint64 left = qint64(std::min<zip_uint64_t>(stat_.size, zip_uint64_t(kMaxPartBytes))) - inflated_;
            if (left >= 0 && left < piece)
                piece = qsizetype(left) + 1;
        }
        QByteArray bytes(piece, Qt::Uninitialized);
        const zip_int64_t n = inflater_ ? inflateHere(bytes.data(), piece)
                                        : zip_fread(file_.get(), bytes.data(), zip_uint64_t(piece));
        if (n < 0 && !inflater_ && zip_error_code_zip(zip_file_get_error(file_.get())) == ZIP_ER_CRC)
            refuseUnlike(); // as libzip sums it
        if (n < 0)
            refuse(path_, QStringLiteral("bagian %1 rusak").arg(name_));
        if (n == 0)
            return std::nullopt;
        if (summing_)
            sum_ = crc32_gzip_refl(sum_, reinterpret_cast<const unsigned char *>(bytes.constData()), uint64_t(n));
        inflated_ += n;
        if (inflated_ > kMaxPartBytes)
            refuse(path_, QStringLiteral("bagian %1 lebih dari %2 MB setelah diekstrak")
                              .arg(name_)
                              .arg(kMaxPartBytes / (1024 * 1024)));
        bytes.truncate(qsizetype(n));
        return bytes;
    }

    // The part's decoder, by its first piece.
    void choose(const QByteArray &first)
    {
        decoder_ = partDecoder(first);
        if (!decoder_.isValid())
            refuse(path_, QStringLiteral("bagian %1 memakai encoding yang tidak dikenal").arg(name_));
    }

    // The next piece of the part decoded.
    QString decode(const QByteArray &bytes)
    {
        if (!decoder_.isValid())
            choose(bytes);
        QString text = decoder_.decode(bytes);
        if (decoder_.hasError())
            refuse(path_, QStringLiteral("bagian %1 bukan teks dalam encoding-nya (%2)")
                              .arg(name_, QLatin1StringView(decoder_.name())));
        return text;
    }

    // Refuses the part where its markup passes a cap.
    void lookAt(QByteArrayView bytes)
    {
        switch (markup_.lookAt(bytes.begin(), bytes.end())) {
        case Passed::Nothing: return;
        case Passed::Elements:
            refuseCount(path_, QStringLiteral("bagian ") + name_, QStringLiteral("unsur"), kMaxPartElements);
        case Passed::Depth:
            refuse(path_, QStringLiteral("bagian %1 bersarang lebih dari %2 tingkat (pada baris %3), lebih dalam dari "
                                         "yang diperlukan workbook mana pun")
                              .arg(name_)
                              .arg(kMaxXmlDepth)
                              .arg(markup_.line()));
        case Passed::Declaration:
            refuse(path_, QStringLiteral("bagian %1 memuat DTD (<!DOCTYPE>, pada baris %2), yang tidak dimuat workbook "
                                         "mana pun")
                              .arg(name_)
                              .arg(markup_.line()));
        case Passed::Attributes:
            refuse(path_, QStringLiteral("bagian %1 memuat unsur dengan lebih dari %2 atribut (pada baris %3), lebih "
                                         "banyak dari yang diperlukan workbook mana pun")
                              .arg(name_)
                              .arg(kMaxXmlAttributes)
                              .arg(markup_.line()));
        case Passed::Long: {
            static const QString pieces[] = {QStringLiteral("teks"), QStringLiteral("tag"),
                                             QStringLiteral("komentar"), QStringLiteral("instruksi pemrosesan"),
                                             QStringLiteral("bagian CDATA")};
            refuse(path_, QStringLiteral("bagian %1 memuat %2 lebih dari %3 MB (sampai baris %4), lebih panjang dari "
                                         "yang diperlukan workbook mana pun")
                              .arg(name_, pieces[int(markup_.longPiece())])
                              .arg(kMaxTokenBytes / (1024 * 1024))
                              .arg(markup_.line()));
        }
        case Passed::Instructions:
            refuse(path_, QStringLiteral("bagian %1 memuat komentar dan instruksi pemrosesan lebih dari %2 MB (sampai "
                                         "baris %3), lebih banyak dari yang dimuat workbook mana pun")
                              .arg(name_)
                              .arg(kMaxTokenBytes / (1024 * 1024))
                              .arg(markup_.line()));
        }
    }

    QString path_;
    QString name_;
    // Closed however the part ends, a refusal in the constructor too.
    struct Close {
        void operator()(zip_file_t *f) const { zip_fclose(f); }
    };
    std::unique_ptr<zip_file_t, Close> file_;
    struct Inflater {
        Inflater() { isal_inflate_init(&z); } // raw deflated data, as a zip entry holds
        inflate_state z;
        bool drained = false; // the stored bytes all given to the inflater
        char in[16 * 1024];
    };
    std::unique_ptr<Inflater> inflater_; // while a deflated entry is read
    zip_stat_t stat_;
    bool summing_ = false;
    quint32 sum_ = 0;
    qint64 inflated_ = 0;
    int depth_ = 0;
    int declared_[kMaxXmlDepth + 1] = {}; // the namespaces each open element declares
    int namespaces_ = 0;                  // and all of them together
    QStringDecoder decoder_;
    Markup markup_;
};

// "BC12" -> row 11, column 54 (0-based): one to three letters A to Z (either case) and a
// row number of digits only, both within the sheet's limits; false for anything else.
bool xlsxCellRef(QStringView ref, int &row, int &col)
{
    qsizetype i = 0;
    int c = 0;
    for (; i < ref.size() && i < 4; ++i) {
        const char16_t u = ref[i].unicode();
        if (u >= u'a' && u <= u'z')
            c = c * 26 + (u - u'a' + 1);
        else if (u >= u'A' && u <= u'Z')
            c = c * 26 + (u - u'A' + 1);
        else
            break;
    }
    if (i == 0 || c > kSheetCols)
        return false;
    qint64 r = 0;
    const qsizetype digits = ref.size() - i;
    if (digits < 1 || digits > 7)
        return false;
    for (; i < ref.size(); ++i) {
        const char16_t u = ref[i].unicode();
        if (u < u'0' || u > u'9')
            return false;
        r = r * 10 + (u - u'0');
    }
    if (r < 1 || r > kSheetRows)
        return false;
    row = int(r - 1);
    col = c - 1;
    return true;
}

QString xlsxResolve(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// A text of the workbook with its escapes decoded: "_xHHHH_" stands for the character of
// that code (a carriage return is written "_x000D_"), and "_x005F_" for the underscore
// that would otherwise begin one.
QString xlsxText(const QString &text)
{
    if (!text.contains(QLatin1StringView("_x")))
        return text;
    const auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'0' && u <= u'9'   ? u - u'0'
               : u >= u'a' && u <= u'f' ? u - u'a' + 10
               : u >= u'A' && u <= u'F' ? u - u'A' + 10
                                        : -1;
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            for (qsizetype k = i + 2; k < i + 6 && code >= 0; ++k)
                code = hex(text[k]) < 0 ? -1 : code * 16 + hex(text[k]);
            if (code >= 0) {
                out.append(QChar(char16_t(code)));
                i += 6;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

// A shared-string cell's text: its index plain decimal digits naming a string of the table.
const QString &sharedText(const QString &path, const QString &value, const SharedStrings &shared, int row, int col)
{
    const bool digits = !value.isEmpty() &&
                        std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits)
        refuse(path, QStringLiteral("sel %1: indeks string bersama \"%2\" bukan bilangan bulat")
                         .arg(cellName(row, col), value.left(30)));
    return shared.at(value.size() > 12 ? -1 : value.toLongLong(), row, col, value.left(30));
}

[[noreturn]] void refuseLongCell(const QString &path, int row, int col)
{
    refuse(path, QStringLiteral("sel %1 memuat lebih dari %2 karakter, lebih dari yang dapat dimuat sel Excel")
                     .arg(cellName(row, col))
                     .arg(kMaxCellChars));
}

[[noreturn]] void refuseLongString(const QString &path, qsizetype before)
{
    refuse(path, QStringLiteral("bagian xl/sharedStrings.xml: string ke-%1 memuat lebih dari %2 karakter, lebih dari "
                                "yang dapat dimuat sel Excel")
                     .arg(before + 1)
                     .arg(kMaxCellChars));
}

// A text cell's text as the cell holds it, its escapes decoded; longer than a cell holds,
// it refuses the file naming the cell.
QString heldText(const QString &path, const QString &written, int row, int col)
{
    QString text = xlsxText(written);
    if (text.size() > kMaxCellChars)
        refuseLongCell(path, row, col);
    return cellText(std::move(text));
}

WorkbookRange readXlsx(const QString &path, const QByteArray &bytes)
{
    XlsxArchive zip(path, bytes);
    if (!zip.has(QStringLiteral("xl/workbook.xml")))
        refuse(path, QStringLiteral("bagian xl/workbook.xml tidak ada"));

    // The sheet office software shows first: the active one (the first when the workbook
    // names none or one it lacks) unless it is hidden, else the first not hidden; and the
    // date system. Only the sheets in question are kept: a workbook may list any number.
    int activeTab = 0, sheetCount = 0;
    bool from1904 = false;
    // A workbook marked to be calculated when it is opened (as programs that do not
    // calculate mark it, and some that do): 0 may stand for a result not calculated.
    bool recalculated = false;
    struct SheetEntry {
        QString name, rid;
        bool hidden = false;
        bool found = false;
    } first, firstVisible, active;
    const auto isTrue = [](QStringView v) { return v == QLatin1StringView("1") || v == QLatin1StringView("true"); };
    {
        XmlPart x(zip, QStringLiteral("xl/workbook.xml"));
        while (x.next()) {
            if (x.isStart(QLatin1StringView("workbookView")) && sheetCount == 0) {
                activeTab = x.attribute(QLatin1StringView("activeTab")).toInt();
            } else if (x.isStart(QLatin1StringView("workbookPr"))) {
                from1904 = isTrue(x.attribute(QLatin1StringView("date1904")));
            } else if (x.isStart(QLatin1StringView("calcPr"))) {
                recalculated = isTrue(x.attribute(QLatin1StringView("fullCalcOnLoad")));
            } else if (x.isStart(QLatin1StringView("sheet"))) {
                const QStringView state = x.attribute(QLatin1StringView("state"));
                SheetEntry entry{x.attribute(QLatin1StringView("name")).toString(), QString(),
                                 state == QLatin1StringView("hidden") || state == QLatin1StringView("veryHidden"),
                                 true};
                for (const QXmlStreamAttribute &a : x.x.attributes())
                    if (a.name() == QLatin1StringView("id"))
                        entry.rid = a.value().toString();
                if (sheetCount == 0)
                    first = entry;
                if (!entry.hidden && !firstVisible.found)
                    firstVisible = entry;
                if (sheetCount == activeTab)
                    active = entry;
                ++sheetCount;
            }
        }
    }
    if (sheetCount == 0)
        refuse(path, QStringLiteral("workbook tidak memiliki sheet"));
    if (!active.found)
        active = first;
    if (active.hidden && firstVisible.found)
        active = firstVisible;

    QString target;
    {
        XmlPart x(zip, QStringLiteral("xl/_rels/workbook.xml.rels"));
        while (x.next())
            if (x.isStart(QLatin1StringView("Relationship")) && x.attribute(QLatin1StringView("Id")) == active.rid)
                target = x.attribute(QLatin1StringView("Target")).toString();
    }
    const QString sheetPart = xlsxResolve(target);
    if (!zip.has(sheetPart))
        refuse(path, QStringLiteral("sheet %1 tidak ada").arg(active.name));

    // Shared strings, their line breaks already as CR LF: a cell only refers to one.
    SharedStrings shared(path, QStringLiteral("xl/sharedStrings.xml"));
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        // The count the table declares is refused before its strings are looked at.
        static const QRegularExpression declared(
            QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?sst\\b[^>]*?\\suniqueCount\\s*=\\s*[\"'](\\d{1,15})[\"']"));
        XmlPart x(zip, QStringLiteral("xl/sharedStrings.xml"), QLatin1StringView("si"), [&](QStringView head) {
            const QRegularExpressionMatch m = declared.match(head);
            if (m.hasMatch())
                shared.expect(m.capturedView(1).toLongLong());
        });
        shared.expect(x.counted());
        QString current;
        bool inString = false, inPhonetic = false, inText = false;
        int elements = 0; // of the string being read
        while (x.next()) {
            if (inString && x.x.isStartElement() && ++elements > kMaxCellElements)
                refuse(path, QStringLiteral("bagian xl/sharedStrings.xml: string ke-%1 memuat lebih dari %2 unsur, "
                                            "lebih banyak dari yang diperlukan teks mana pun")
                                 .arg(shared.size() + 1)
                                 .arg(kMaxCellElements));
            if (x.isStart(QLatin1StringView("si"))) {
                current.clear();
                inString = true;
                elements = 1;
            } else if (x.isStart(QLatin1StringView("rPh"))) {
                inPhonetic = true;
            } else if (x.isEnd(QLatin1StringView("rPh"))) {
                inPhonetic = false;
            } else if (x.isStart(QLatin1StringView("t"))) {
                inText = !inPhonetic;
            } else if (x.isEnd(QLatin1StringView("t"))) {
                inText = false;
            } else if (inText && x.x.isCharacters()) {
                if (current.size() + x.x.text().size() > kMaxCellWritten)
                    refuseLongString(path, shared.size());
                current += x.x.text();
            } else if (x.isEnd(QLatin1StringView("si"))) {
                inString = false;
                QString text = xlsxText(current);
                if (text.size() > kMaxCellChars)
                    refuseLongString(path, shared.size());
                shared.append(cellText(std::move(text)));
            }
        }
    }

    // How each cell style shows a number. A format is read once, where it is defined: any
    // number of styles may name one format of any length.
    QList<NumberShape> styleShows;
    if (zip.has(QStringLiteral("xl/styles.xml"))) {
        XmlPart x(zip, QStringLiteral("xl/styles.xml"));
        FormatShows formats(path, QStringLiteral("bagian xl/styles.xml"));
        bool inCellXfs = false;
        while (x.next()) {
            if (x.isStart(QLatin1StringView("numFmt")))
                formats.define(x.attribute(QLatin1StringView("numFmtId")).toInt(),
                               x.attribute(QLatin1StringView("formatCode")).toString());
            else if (x.isStart(QLatin1StringView("cellXfs")))
                inCellXfs = true;
            else if (x.isEnd(QLatin1StringView("cellXfs")))
                inCellXfs = false;
            else if (inCellXfs && x.isStart(QLatin1StringView("xf"))) {
                if (styleShows.size() == kMaxStyles)
                    refuseCount(path, QStringLiteral("bagian xl/styles.xml"), QStringLiteral("gaya sel"), kMaxStyles);
                styleShows.append(formats.shows(x.attribute(QLatin1StringView("numFmtId")).toInt()));
            }
        }
    }

    Cells found(path);
    // The range the sheet declares (its <dimension>, before its cells) is refused before the
    // cells are looked at.
    static const QRegularExpression dimension(
        QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?dimension\\b[^>]*?\\sref\\s*=\\s*[\"']([A-Za-z0-9:$]{1,40})[\"']"));
    XmlPart x(zip, sheetPart, {}, [&](QStringView head) {
        const qsizetype data = head.indexOf(QLatin1StringView("sheetData"));
        const QRegularExpressionMatch m = dimension.match(data < 0 ? head : head.left(data));
        if (!m.hasMatch())
            return;
        const QStringList ends = m.captured(1).remove(u'$').split(u':');
        int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
        if (ends.size() <= 2 && xlsxCellRef(ends.first(), firstRow, firstCol) &&
            xlsxCellRef(ends.last(), lastRow, lastCol))
            found.declare(active.name, firstRow, firstCol, lastRow, lastCol);
    });
    // A cell without a reference follows the one before it in its row.
    int rowOfRow = -1, row = 0, col = -1, style = 0;
    QString type, value, inline_;
    bool inCell = false, inValue = false, inText = false, hasFormula = false;
    int values = 0, elements = 0; // of the cell being read
    std::optional<std::pair<int, int>> emptyResult; // the first formula of an empty value of no type
    bool resultGiven = false;                        // a formula holding a result given to it
    while (x.next()) {
        if (inCell && x.x.isStartElement() && ++elements > kMaxCellElements)
            refuse(path, QStringLiteral("bagian %1: sel %2 memuat lebih dari %3 unsur, lebih banyak dari yang "
                                        "diperlukan sel mana pun")
                             .arg(sheetPart, cellName(row, col))
                             .arg(kMaxCellElements));
        if (x.isStart(QLatin1StringView("row"))) {
            const QStringView r = x.attribute(QLatin1StringView("r"));
            bool ok = false;
            const qint64 n = r.toLongLong(&ok);
            if (!r.isEmpty() && (!ok || n < 1 || n > kSheetRows))
                refuse(path, QStringLiteral("%1: nomor baris \"%2\" di luar batas sheet (1.048.576 baris)")
                                 .arg(sheetPart, r.left(20).toString()));
            rowOfRow = r.isEmpty() ? rowOfRow + 1 : int(n - 1);
            col = -1;
        } else if (x.isStart(QLatin1StringView("c"))) {
            const QStringView ref = x.attribute(QLatin1StringView("r"));
            if (ref.isEmpty()) {
                row = std::max(rowOfRow, 0);
                ++col;
            } else if (!xlsxCellRef(ref, row, col)) {
                refuse(path, QStringLiteral("%1: referensi sel \"%2\" tidak sah atau di luar batas sheet "
                                            "(1.048.576 baris, kolom XFD)")
                                 .arg(sheetPart, ref.left(20).toString()));
            }
            inCell = true;
            type = x.attribute(QLatin1StringView("t")).toString();
            style = x.attribute(QLatin1StringView("s")).toInt();
            value.clear();
            inline_.clear();
            hasFormula = false;
            values = 0;
            elements = 1;
        } else if (inCell && x.isStart(QLatin1StringView("v"))) {
            // A second value would be read joined to the first.
            if (++values > 1)
                refuse(path, QStringLiteral("sel %1 memuat lebih dari satu nilai").arg(cellName(row, col)));
            inValue = true;
        } else if (inCell && x.isEnd(QLatin1StringView("v"))) {
            inValue = false;
        } else if (inCell && x.isStart(QLatin1StringView("f"))) {
            hasFormula = true;
        } else if (inCell && x.isStart(QLatin1StringView("t"))) {
            inText = true;
        } else if (inCell && x.isEnd(QLatin1StringView("t"))) {
            inText = false;
        } else if (inCell && x.x.isCharacters() && (inValue || inText)) {
            QString &held = inValue ? value : inline_;
            if (held.size() + x.x.text().size() > kMaxCellWritten)
                refuseLongCell(path, row, col);
            held += x.x.text();
        } else if (inCell && x.isEnd(QLatin1StringView("c"))) {
            inCell = false;
            // A formula saved without its result (by a program that does not calculate)
            // would read as an empty cell: no value, or an empty one where only a text may
            // be empty. In a workbook whose results were left for the next opening to
            // calculate, such a program leaves 0 for each (a true 0 cannot be told from it);
            // any other result it holds was given to it, and is true.
            // An empty value of no type is what a program that does not calculate leaves for
            // every formula, and what one that writes each formula's result leaves for a result
            // that is an empty text (=IF(C5=0,"",C5)): when another formula of the sheet holds
            // a result given to it, the empty value is that empty text; when none does, the
            // first such formula is refused once the sheet is read.
            const bool number = type.isEmpty() || type == QLatin1StringView("n");
            bool placeholder = false;
            if (hasFormula && recalculated && number) {
                bool ok = false;
                placeholder = value.toDouble(&ok) == 0 && ok;
            }
            const bool untypedEmpty = hasFormula && values > 0 && value.isEmpty() && type.isEmpty();
            if (hasFormula && !untypedEmpty &&
                (placeholder || values == 0 || (value.isEmpty() && type != QLatin1StringView("str"))))
                refuseFormulaWithoutResult(path, row, col);
            if (untypedEmpty && !emptyResult)
                emptyResult = std::make_pair(row, col);
            else if (hasFormula && !untypedEmpty)
                resultGiven = true;
            QString text;
            if (type == QLatin1StringView("s")) {
                text = sharedText(path, value, shared, row, col);
            } else if (type == QLatin1StringView("inlineStr")) {
                text = heldText(path, inline_, row, col);
            } else if (type == QLatin1StringView("str") || type == QLatin1StringView("e")) {
                text = heldText(path, value, row, col);
            } else if (type == QLatin1StringView("b")) {
                if (value != QLatin1StringView("0") && value != QLatin1StringView("1"))
                    refuse(path, QStringLiteral("sel %1: nilai boolean \"%2\" bukan 0 atau 1")
                                     .arg(cellName(row, col), value.left(30)));
                text = value == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1StringView("d")) {
                const QDateTime dt = QDateTime::fromString(value, Qt::ISODate);
                if (dt.isValid() && (dt.date().year() < 1900 || dt.date().year() > 9999))
                    refuse(path, QStringLiteral("sel %1: tanggal di luar tahun 1900-9999").arg(cellName(row, col)));
                text = dt.isValid() ? dateText(dt.date(), dt.time().msecsSinceStartOfDay() / 1000) : cellText(value);
            } else if (!number) {
                refuse(path,
                       QStringLiteral("sel %1: jenis sel \"%2\" tidak dikenal").arg(cellName(row, col), type.left(30)));
            } else if (!value.isEmpty()) {
                bool ok = false;
                const double v = value.toDouble(&ok);
                const NumberShape shape = style >= 0 && style < styleShows.size() ? styleShows[style] : NumberShape();
                if (!ok)
                    refuse(path, QStringLiteral("sel %1: nilai \"%2\" bukan bilangan")
                                     .arg(cellName(row, col), value.left(30)));
                else if (!shownNumberText(v, shape, from1904, &text))
                    refuse(path, QStringLiteral("sel %1: tanggal \"%2\" di luar tahun 1900-9999")
                                     .arg(cellName(row, col), value.left(30)));
            }
            found.put(row, col, text);
        }
    }
    if (emptyResult && !resultGiven)
        refuseFormulaWithoutResult(path, emptyResult->first, emptyResult->second);
    return found.range(active.name);
}

// What a file office software opens as a workbook though it is none is, by its first
// kilobytes (in their encoding, UTF-8 unless a byte-order mark or a first "<" of UTF-16
// says otherwise, and lowered): an Excel 2003 XML workbook (SpreadsheetML), or a web
// page (a bank's "Excel" download is often a table of one); nothing for any other.
QString officeOpens(const QByteArray &bytes)
{
    const QByteArray first = bytes.left(4096);
    const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(first, u'<');
    QStringDecoder decoder(e ? *e : QStringConverter::Utf8);
    const QString head = QString(decoder.decode(first)).trimmed().toLower();
    const QString saveAs = QStringLiteral("; buka file itu di Excel atau LibreOffice Calc, lalu simpan sebagai Excel "
                                          "Workbook (.xlsx) atau Excel 97-2003 (.xls) dan pilih file yang disimpan");
    if (head.contains(QLatin1StringView("urn:schemas-microsoft-com:office:spreadsheet")) ||
        head.contains(QLatin1StringView("progid=\"excel.sheet\"")))
        return QStringLiteral("isinya XML Spreadsheet 2003 (Excel 2003 XML), bukan workbook Excel") + saveAs;
    static const QRegularExpression html(QStringLiteral("^(?:\\x{feff})?(?:<\\?xml[^>]*>\\s*)?(?:<!--.*?-->\\s*)*"
                                                        "(?:<!doctype\\s+html|<html|<head|<body|<table|<meta|<style)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    if (html.match(head).hasMatch())
        return QStringLiteral("isinya halaman web (HTML), bukan workbook Excel") + saveAs;
    return QString();
}

[[noreturn]] void refuseFileSize(const QString &path)
{
    refuse(path, QStringLiteral("file lebih dari %1 MB, lebih besar dari rekening koran mana pun")
                     .arg(kMaxFileBytes / (1024 * 1024)));
}

} // namespace

} // namespace workbook

QString workbookNumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits, as a workbook keeps them, written out without exponent.
    QString text = QString::number(value, 'f', std::max(0, 14 - int(std::floor(std::log10(std::fabs(value))))));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

WorkbookRange readWorkbook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        workbook::refuse(path, QStringLiteral("file tidak dapat dibuka"));
    if (file.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    // Read to the cap and a byte more: a file that grows meanwhile is refused as well.
    const QByteArray bytes = file.read(workbook::kMaxFileBytes + 1);
    file.close();
    if (bytes.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    return readWorkbookBytes(bytes, path);
}

WorkbookRange readWorkbookBytes(const QByteArray &bytes, const QString &path)
{
    static const QByteArray ole = QByteArray::fromHex("d0cf11e0a1b11ae1");
    if (bytes.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    if (bytes.startsWith(ole))
        return workbook::readBiff(path, bytes);
    if (bytes.startsWith("PK\x03\x04"))
        return workbook::readXlsx(path, bytes);
    if (const QString opens = workbook::officeOpens(bytes); !opens.isEmpty())
        workbook::refuse(path, opens);
    workbook::refuse(path, QStringLiteral("isi file bukan workbook Excel (.xls atau .xlsx)"));
}
