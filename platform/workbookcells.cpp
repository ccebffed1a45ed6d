#include "platform/workbookcells.h"

#include "database/errors.h"
#include "platform/report/reportexport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace workbook {

void refuse(const QString &path, const QString &why)
{
    throw TarveloError(
        QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2").arg(QFileInfo(path).fileName(), why));
}

QString splitAdvice()
{
    return QStringLiteral("; yang dapat dibaca paling banyak rekening koran setahun (%1 baris x %2 kolom), dua belas "
                          "sheet bulanan %3 baris, atau %4 baris x %5 kolom; pecah rekening koran per periode "
                          "(misalnya per bulan atau per triwulan) lalu baca tiap filenya")
        .arg(kStatementRows)
        .arg(kStatementCols)
        .arg(kMonthRows)
        .arg(kExportRows)
        .arg(kExportCols);
}

QString madeFileNote()
{
    return QStringLiteral("; file ini rusak atau bukan workbook yang ditulis program spreadsheet (Excel, LibreOffice "
                          "Calc, Gnumeric)");
}

QString notStatementNote()
{
    return QStringLiteral("; beban membacanya hampir tidak berasal dari data baris (sel dan string), jadi file ini "
                          "bukan workbook rekening koran yang dapat dibaca program ini");
}

void Budget::refuseSpent(Item item, const QString &where) const
{
    // Formulas and empty records past what any statement carries, whatever its rows.
    if (item == Unheld)
        refuse(path_, QStringLiteral("%1 membuat workbook memuat teks rumus dan rekaman kosong lebih banyak dari "
                                     "rekening koran mana pun")
                              .arg(where) +
                          notStatementNote());
    // A megabyte of number formats is no statement's, however long: a statement holds a few
    // dozen formats of a few dozen characters, whatever its period.
    if (item == FormatCharacters)
        refuse(path_, QStringLiteral("%1 membuat workbook melebihi %2 karakter format angka seluruhnya, lebih dari "
                                     "yang ditulis program spreadsheet mana pun")
                              .arg(where)
                              .arg(kCaps[item]) +
                          madeFileNote());
    // The others an honest statement longer than the envelope's reaches (its bytes, the work
    // of its cells and strings, their characters, the "&amp;" of its texts): it is told how
    // to split it. Not a workbook whose work its cells and strings account for little of:
    // it is made of something else, and splitting it helps nothing.
    if (item == Work)
        refuse(path_, QStringLiteral("%1 membuat workbook memuat unsur, atribut, sel dan string lebih banyak dari "
                                     "workbook terbesar yang dapat dibaca")
                              .arg(where) +
                          (rowData_ * kRowDataWork * 4 < spent_[Work] ? notStatementNote() : splitAdvice()));
    static const char *const what[] = {"byte setelah diekstrak", "", "karakter teks", "karakter format angka",
                                       "referensi karakter (&...;)"};
    refuse(path_, QStringLiteral("%1 membuat workbook melebihi %2 %3 seluruhnya, lebih dari workbook terbesar yang "
                                 "dapat dibaca")
                          .arg(where)
                          .arg(kCaps[item])
                          .arg(QLatin1StringView(what[item])) +
                      splitAdvice());
}

QString cellName(int row, int col)
{
    return report::cellName(row, col);
}

void refuseFormulaWithoutResult(const QString &path, int row, int col)
{
    // Re-saved as .xls, LibreOffice Calc leaves a shared or array formula's text results as 0
    // again; as .xlsx it writes every result.
    refuse(path, QStringLiteral("sel %1 berisi rumus yang disimpan tanpa hasilnya; buka workbook di LibreOffice Calc "
                                "lalu simpan ulang sebagai Excel 2007-365 (.xlsx)")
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

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar, and back (by the
// calendar's 400-year cycles of 146,097 days, counted from 1 March so that a leap day ends
// its year).
constexpr qint64 daysFromCivil(qint64 y, int m, int d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    qint64 year;
    int month, day;
};

constexpr Civil civilFromDays(qint64 z)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

static_assert(civilFromDays(daysFromCivil(2026, 1, 1)).day == 1 && daysFromCivil(1970, 1, 1) == 0);

bool leap(qint64 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int monthDays(qint64 y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Writes `value` in `width` digits (with leading zeros) at `at`, returning where it ends.
char16_t *digits(char16_t *at, qint64 value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        at[i] = char16_t(u'0' + value % 10);
    return at + width;
}

// "HH:mm:ss" of a time of day (or of a duration's hours, in as many digits as they take).
char16_t *clockText(char16_t *at, qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    int width = 2;
    for (qint64 h = hours / 100; h > 0; h /= 10)
        ++width;
    at = digits(at, hours, width);
    *at++ = u':';
    at = digits(at, seconds / 60 % 60, 2);
    *at++ = u':';
    return digits(at, seconds % 60, 2);
}

QString textOf(const char16_t *begin, const char16_t *end)
{
    return QString(reinterpret_cast<const QChar *>(begin), end - begin);
}

} // namespace

QString dateText(int year, int month, int day, int secondsOfDay)
{
    char16_t text[19];
    char16_t *at = digits(text, day, 2);
    *at++ = u'/';
    at = digits(at, month, 2);
    *at++ = u'/';
    at = digits(at, year, 4);
    if (secondsOfDay > 0) {
        *at++ = u' ';
        at = clockText(at, secondsOfDay);
    }
    return textOf(text, at);
}

bool serialDateText(double serial, bool from1904, QString *text)
{
    // Far beyond 9999 in either system; the bound keeps the arithmetic below exact.
    if (!(serial >= 0 && serial < 3000000))
        return false;
    const qint64 total = std::llround(serial * 86400.0);
    const qint64 day = total / 86400;
    const int seconds = int(total % 86400);
    if (day == 0) {
        char16_t time[8];
        *text = textOf(time, clockText(time, seconds));
        return true;
    }
    // The 1900 system counts a 29 February 1900 that never was: its serials from 61 on
    // are days since 30 December 1899, the ones before since 31 December 1899.
    static constexpr qint64 from1904Base = daysFromCivil(1904, 1, 1);
    static constexpr qint64 base1900 = daysFromCivil(1899, 12, 30);
    const qint64 base = from1904 ? from1904Base : base1900 + (day < 61 ? 1 : 0);
    const Civil date = civilFromDays(base + day);
    if (date.year < 1900 || date.year > 9999)
        return false;
    *text = dateText(int(date.year), date.month, date.day, seconds);
    return true;
}

IsoDate isoDateText(QStringView written, QString *text)
{
    const qsizetype size = written.size();
    const auto digitAt = [&](qsizetype i) { return i < size && written[i] >= u'0' && written[i] <= u'9'; };
    // The number of `n` digits from `i`, or -1 when they are not all there.
    const auto number = [&](qsizetype i, int n) {
        int value = 0;
        for (int k = 0; k < n; ++k) {
            if (!digitAt(i + k))
                return -1;
            value = value * 10 + (written[i + k].unicode() - u'0');
        }
        return value;
    };
    if (size < 10 || written[4] != u'-' || written[7] != u'-')
        return IsoDate::NotIso;
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > monthDays(year, month))
        return IsoDate::NotIso;
    qsizetype i = 10;
    int seconds = 0;
    bool nextDay = false;
    if (i < size && (written[i] == u'T' || written[i] == u't' || written[i] == u' ')) {
        const int hour = number(i + 1, 2), minute = i + 3 < size && written[i + 3] == u':' ? number(i + 4, 2) : -1;
        if (hour < 0 || minute < 0)
            return IsoDate::NotIso;
        i += 6;
        int second = 0;
        if (i < size && written[i] == u':') {
            second = number(i + 1, 2);
            if (second < 0)
                return IsoDate::NotIso;
            i += 3;
            if (i < size && (written[i] == u'.' || written[i] == u',')) {
                if (!digitAt(++i))
                    return IsoDate::NotIso;
                while (digitAt(i))
                    ++i;
            }
        }
        nextDay = hour == 24 && minute == 0 && second == 0;
        if (!nextDay && (hour > 23 || minute > 59 || second > 59))
            return IsoDate::NotIso;
        seconds = nextDay ? 0 : hour * 3600 + minute * 60 + second;
        // The zone the time was written in, which changes nothing shown.
        if (i < size && (written[i] == u'Z' || written[i] == u'z')) {
            ++i;
        } else if (i < size && (written[i] == u'+' || written[i] == u'-')) {
            const int hours = number(i + 1, 2);
            if (hours < 0 || hours > 23)
                return IsoDate::NotIso;
            i += 3;
            if (i < size && written[i] == u':')
                ++i;
            if (digitAt(i)) {
                const int minutes = number(i, 2);
                if (minutes < 0 || minutes > 59)
                    return IsoDate::NotIso;
                i += 2;
            }
        }
    }
    if (i != size)
        return IsoDate::NotIso;
    Civil date{year, month, day};
    if (nextDay)
        date = civilFromDays(daysFromCivil(year, month, day) + 1);
    if (date.year < 1900 || date.year > 9999)
        return IsoDate::OutOfYears;
    *text = dateText(int(date.year), date.month, date.day, seconds);
    return IsoDate::Read;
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
    budget_.charge(Budget::Work, kFormatWork, part_);
    budget_.charge(Budget::FormatCharacters, code.size(), part_);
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
        char16_t duration[24];
        *text = textOf(duration, clockText(duration, std::llround(value * 86400.0)));
        return true;
    }
    }
    return false;
}

bool ShownNumbers::text(double value, NumberShape shape, QString *text)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Shown &shown = shown_[(bits * 0x9E3779B97F4A7C15ull) >> 54];
    if (shown.held && shown.bits == bits && shown.shape.shown == shape.shown && shown.shape.padding == shape.padding) {
        *text = shown.text;
        return true;
    }
    if (!shownNumberText(value, shape, from1904_, text))
        return false;
    shown = {bits, shape, true, *text};
    return true;
}

void Cells::put(int row, int col, QString text)
{
    if (row < 0 || row >= kSheetRows || col < 0 || col >= kSheetCols)
        refuse(path_, QStringLiteral("sel baris %1 kolom %2 di luar batas sheet (1.048.576 baris, kolom XFD)")
                          .arg(qint64(row) + 1)
                          .arg(qint64(col) + 1));
    // Office software shows one of the two; which one, the file does not say. A cell in the
    // sheet's own order is told twice by the one before it; any other, once all are in.
    if (heldRow_ >= 0) {
        if (heldRow_ == row && heldCol_ == col)
            refuse(path_, QStringLiteral("sel %1 tercatat lebih dari sekali").arg(cellName(row, col)));
        if (ordered_ && (row < heldRow_ || (row == heldRow_ && col < heldCol_)))
            unorder();
    }
    if (text.isEmpty())
        return;
    const int firstRow = lastRow_ < 0 ? row : std::min(firstRow_, row);
    const int lastRow = std::max(lastRow_, row);
    const int firstCol = lastCol_ < 0 ? col : std::min(firstCol_, col);
    const int lastCol = std::max(lastCol_, col);
    if (qint64(lastRow - firstRow + 1) * (lastCol - firstCol + 1) > kMaxRangeCells)
        refuse(path_, QStringLiteral("sel %1 membuat rentang data lebih dari %2 sel")
                              .arg(cellName(row, col))
                              .arg(kMaxRangeCells) +
                          splitAdvice());
    chars_ += text.size();
    if (chars_ > kMaxTextChars)
        refuse(path_,
               QStringLiteral("isi sel sampai %1 melebihi %2 karakter").arg(cellName(row, col)).arg(kMaxTextChars) +
                   splitAdvice());
    const auto cell = [&] { return QStringLiteral("sel %1").arg(cellName(row, col)); };
    budget_.charge(Budget::Work, kHeldWork, cell);
    budget_.charge(Budget::Characters, text.size(), cell);
    firstRow_ = firstRow, lastRow_ = lastRow, firstCol_ = firstCol, lastCol_ = lastCol;
    heldRow_ = row, heldCol_ = col;
    if (!ordered_) {
        cells_.push_back({row, col, std::move(text)});
        return;
    }
    if (rows_.empty() || rows_.back().row != row) {
        rows_.push_back({row, col, {}});
        rows_.back().cells.reserve(lastCol - col + 1); // as wide as the rows before
    }
    Row &r = rows_.back();
    r.cells.resize(col - r.firstCol);
    r.cells.append(std::move(text));
}

void Cells::unorder()
{
    ordered_ = false;
    for (Row &r : budget_.paidEach(rows_)) {
        int col = r.firstCol;
        for (QString &text : budget_.paidEach(r.cells)) {
            if (!text.isEmpty())
                cells_.push_back({r.row, col, std::move(text)});
            ++col;
        }
    }
    rows_.clear();
    rows_.shrink_to_fit();
}

void SharedStrings::refuseTable() const
{
    refuse(path_, QStringLiteral("%1 memuat lebih dari %2 string atau %3 karakter")
                          .arg(table_)
                          .arg(kMaxSharedStrings)
                          .arg(kMaxStringChars) +
                      splitAdvice());
}

void SharedStrings::append(const QString &text)
{
    chars_ += text.size();
    if (qint64(spans_.size()) >= kMaxSharedStrings || chars_ > kMaxStringChars)
        refuseTable();
    budget_.charge(Budget::Work, kHeldWork, table_);
    budget_.charge(Budget::Characters, text.size(), table_);
    // Blocks of two megabytes, each made whole at once: a string longer than what the last
    // one has left begins the next.
    const bool wide = !QtPrivate::isLatin1(text);
    const qsizetype bytes = wide ? 2 * text.size() + 1 : text.size(); // and a byte to align the wide
    constexpr qsizetype kBlock = 2 * 1024 * 1024;
    if (blocks_.empty() || blocks_.back().size() + bytes > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlock, bytes));
    }
    QByteArray &block = blocks_.back();
    if (wide && block.size() % 2 != 0)
        block.append('\0');
    qsizetype at = block.size();
    spans_.push_back({quint32(blocks_.size() - 1), quint32(at), quint32(text.size()) | (wide ? kWide : 0)});
    if (wide) {
        block.append(reinterpret_cast<const char *>(text.constData()), 2 * text.size());
        return;
    }
    block.resize(at + text.size());
    char *out = block.data();
    for (const QChar c : text)
        out[at++] = char(c.unicode());
}

void SharedStrings::expect(qint64 count) const
{
    if (count > kMaxSharedStrings)
        refuseTable();
    budget_.expect(Budget::Work, count * kHeldWork, table_);
}

QString SharedStrings::at(qint64 index, int row, int col, QStringView written) const
{
    if (index < 0 || index >= qint64(spans_.size()))
        refuse(path_, QStringLiteral("sel %1: indeks string bersama %2 di luar tabel (%3 string)")
                          .arg(cellName(row, col), written)
                          .arg(spans_.size()));
    Named &named = named_[size_t(index) % named_.size()];
    if (named.index != index) {
        const Span &s = spans_[size_t(index)];
        const char *at = blocks_[s.block].constData() + s.start;
        named.text = s.size & kWide ? QString(reinterpret_cast<const QChar *>(at), s.size & ~kWide)
                                    : QString::fromLatin1(at, s.size);
        named.index = index;
    }
    return named.text;
}

void Cells::declare(const QString &sheet, qint64 firstRow, qint64 firstCol, qint64 lastRow, qint64 lastCol)
{
    lastRow = std::min<qint64>(lastRow, kSheetRows - 1);
    lastCol = std::min<qint64>(lastCol, kSheetCols - 1);
    if (firstRow < 0 || firstCol < 0 || lastRow < firstRow || lastCol < firstCol)
        return;
    const qint64 cells = (lastRow - firstRow + 1) * (lastCol - firstCol + 1);
    if (cells > kMaxRangeCells)
        refuse(path_, QStringLiteral("sheet %1 menyatakan rentang data %2:%3 (%4 sel), lebih dari %5 sel")
                              .arg(sheet, cellName(int(firstRow), int(firstCol)), cellName(int(lastRow), int(lastCol)))
                              .arg(cells)
                              .arg(kMaxRangeCells) +
                          splitAdvice());
    // What the sheet declares is the file's claim, not its cells: room is made for no more
    // rows than the budget leaves cells.
    if (rows_.empty() && ordered_)
        rows_.reserve(size_t(std::min(lastRow - firstRow + 1,
                                      (Budget::kCaps[Budget::Work] - budget_.spent(Budget::Work)) / kHeldWork)));
}

WorkbookRange Cells::range(const QString &sheet)
{
    WorkbookRange r;
    r.sheet = sheet;
    if (lastRow_ < 0)
        return r;
    if (!ordered_) {
        std::stable_sort(cells_.begin(), cells_.end(),
                         [](const Cell &a, const Cell &b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
        const auto twice = std::adjacent_find(cells_.cbegin(), cells_.cend(), [](const Cell &a, const Cell &b) {
            return a.row == b.row && a.col == b.col;
        });
        if (twice != cells_.cend())
            refuse(path_, QStringLiteral("sel %1 tercatat lebih dari sekali").arg(cellName(twice->row, twice->col)));
    }
    r.firstRow = firstRow_;
    r.firstCol = firstCol_;
    // A row is built for each row that holds a cell: the range of two cells a million rows
    // apart costs a million references to one empty row.
    const qsizetype width = lastCol_ - firstCol_ + 1;
    const QStringList empty(width, QString());
    if (!ordered_) {
        r.rows = QList<QStringList>(lastRow_ - firstRow_ + 1, empty);
        for (Cell &cell : budget_.paidEach(cells_)) // each charged as it was put
            r.rows[cell.row - firstRow_][cell.col - firstCol_] = std::move(cell.text);
        cells_.clear();
        cells_.shrink_to_fit();
        return r;
    }
    r.rows.reserve(lastRow_ - firstRow_ + 1);
    for (Row &row : budget_.paidEach(rows_)) { // each row charged as it is placed
        r.rows.resize(row.row - firstRow_, empty);
        if (row.firstCol == firstCol_) {
            row.cells.resize(width);
        } else {
            QStringList wide = empty;
            qsizetype col = row.firstCol - firstCol_;
            for (QString &text : budget_.paidEach(row.cells))
                wide[col++] = std::move(text);
            row.cells = std::move(wide);
        }
        r.rows.append(std::move(row.cells));
    }
    rows_.clear();
    rows_.shrink_to_fit();
    return r;
}

} // namespace workbook
