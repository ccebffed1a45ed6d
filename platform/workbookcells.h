#pragma once
// What the two workbook readers (workbookxlsx.cpp: .xlsx, workbookbiff.cpp: .xls) share:
// the refusal, the cell texts and the bounded collection of the cells found. Not for
// windows: they read workbooks through platform/workbook.h.

#include "platform/workbook.h"
#include "platform/workbookbudget.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <vector>
#include <utility>

namespace workbook {

[[noreturn]] void refuse(const QString &path, const QString &why);
// A cell holding a formula saved without its result (by a program that does not
// calculate), which would read as an empty cell.
[[noreturn]] void refuseFormulaWithoutResult(const QString &path, int row, int col);
// A part (or table) holding more of something than any workbook's does.
[[noreturn]] void refuseCount(const QString &path, const QString &part, const QString &what, qint64 cap);

// "A1" style name of a cell (0-based row and column).
QString cellName(int row, int col);

// A text cell's text with every line break as CR LF.
QString cellText(QString text);
// A date as its cell text: dd/MM/yyyy, a time of day other than midnight after it. Dates
// and times come by the hundred thousand: their texts are built digit by digit, without a
// format read or a time zone looked up for each.
QString dateText(int year, int month, int day, int secondsOfDay);
// A serial day number of the workbook's date system as the date text (dd/MM/yyyy, a time
// of day other than midnight after it); a serial below 1 is a time of day alone
// (HH:mm:ss). False for a serial that is no date of the years 1900 to 9999.
bool serialDateText(double serial, bool from1904, QString *text);
// The text of a date cell written in ISO 8601 (.xlsx "d" cells): "yyyy-MM-dd", with a time
// after "T" (or a blank) as "HH:mm", "HH:mm:ss" or with a fraction of a second, and a zone
// ("Z", "+07:00", "+0700", "+07") after that. The date and time are shown as written: the
// zone is not applied, nor the workstation's own (a time a clock change skips is still
// the time the cell holds); a fraction of a second is dropped, and "24:00" is the next
// day's midnight.
enum class IsoDate : quint8 { Read, NotIso, OutOfYears };
IsoDate isoDateText(QStringView written, QString *text);

// How a number format (its id, and its code for ids the workbook defines) shows its number:
// as it stands, as a date or a time of day, or as a duration whose hours run past 24
// ("[h]:mm").
enum class Shown : quint8 { Number, Date, Duration };
Shown formatShows(int id, const QString &code);
// The digits a format pads a whole number to with leading zeros: a format of zeros alone
// ("0000000000", as account and student numbers are kept); 0 for any other.
int formatPadding(const QString &code);
// How a style shows its number: as formatShows says, a whole number padded as
// formatPadding says.
struct NumberShape {
    Shown shown = Shown::Number;
    quint8 padding = 0;
};
// The formats a workbook defines, each read once where it is defined (a format code is
// as long as the file makes it; any number of styles may name it), and how a format
// named by its id shows its number: a built-in one by its id alone. A workbook defining
// more formats than office software keeps is refused, naming the part.
class FormatShows {
public:
    FormatShows(QString path, QString part, Budget &budget)
        : path_(std::move(path)), part_(std::move(part)), budget_(budget)
    {
    }
    void define(int id, const QString &code);
    NumberShape shows(int id) const;

private:
    QString path_, part_;
    Budget &budget_;
    QHash<int, NumberShape> defined_;
    int definitions_ = 0;
};
// The text of a number cell as its format shows it; false for a date or time outside the
// years 1900 to 9999 (or a negative duration).
bool shownNumberText(double value, NumberShape shape, bool from1904, QString *text);
// The same for the cells of a sheet, one after another: the texts of the numbers it repeats
// (a date, an amount) are built once and shared by their cells while they come again.
class ShownNumbers {
public:
    explicit ShownNumbers(bool from1904) : from1904_(from1904) {}
    bool text(double value, NumberShape shape, QString *text);

private:
    struct Shown {
        quint64 bits = 0;
        NumberShape shape;
        bool held = false;
        QString text;
    };
    bool from1904_;
    std::array<Shown, 1024> shown_; // by the value's bits
};

// The words a refusal for size ends in: the limit is the envelope's, and what to do. Only
// a workbook past a cap an honest statement longer than the envelope reaches is told so
// (its range, its texts and strings, its bytes, the work of reading it as a whole).
QString splitAdvice();
// The words a refusal of a file no office software writes ends in (number formats of a
// megabyte, elements of attributes by the dozen in their hundred thousands): splitting it
// helps nothing, so it is named for what it is.
QString madeFileNote();
// The words a refusal of a file whose work comes from no row data ends in (formulas, empty
// records or elements of nothing past the budget): it is no statement workbook.
QString notStatementNote();

// The cells found; the range is their bounding box. Refuses a cell past the sheet's limits,
// a range larger than the envelope's and texts beyond the cap, as each cell comes, so
// nothing grows past them; and a cell given twice, whose first value would be lost without
// a word. Cells that come in a sheet's own order (rows down and cells across) are written
// into their rows as they come, each row from its first cell to its last, and the rows are
// laid out as wide as the range once all are in. Cells in any other order are held as their
// place and text alone until then, and sorted.
class Cells {
public:
    Cells(QString path, Budget &budget) : path_(std::move(path)), budget_(budget) {}
    void put(int row, int col, QString text);
    // Refuses a range the sheet declares before its cells (0-based, its last row and column
    // within it) larger than the envelope's, naming the sheet and the range; the rows of one
    // it takes are held in room made for them at once.
    void declare(const QString &sheet, qint64 firstRow, qint64 firstCol, qint64 lastRow, qint64 lastCol);
    // The range, each row as wide as the range; the rows without a cell are one row shared.
    WorkbookRange range(const QString &sheet);

private:
    struct Cell {
        int row, col;
        QString text;
    };
    // A row of the cells that came in order: its cells from its first one's column on, the
    // columns between them empty.
    struct Row {
        int row, firstCol;
        QStringList cells;
    };
    // A cell came before the one held last: the rows so far become cells held alone.
    void unorder();

    QString path_;
    Budget &budget_;
    std::vector<Row> rows_;   // while the cells come in order
    std::vector<Cell> cells_; // once one has not
    bool ordered_ = true;
    int heldRow_ = -1, heldCol_ = -1; // the cell held last
    int firstRow_ = 0, lastRow_ = -1, firstCol_ = 0, lastCol_ = -1;
    qint64 chars_ = 0;
};

// A workbook's shared strings, their characters held one after another in blocks (no
// allocation of its own for each), a byte each for a string of Latin-1 characters alone (a
// statement's, nearly always), two for any other. No workbook of the envelope holds more
// strings, or more text: a table past that refuses the file, naming the table, as each
// string comes.
class SharedStrings {
public:
    SharedStrings(QString path, QString table, Budget &budget)
        : path_(std::move(path)), table_(std::move(table)), budget_(budget)
    {
    }
    void append(const QString &text);
    // Refuses a table of `count` strings (counted before they are read) past the cap, or past
    // what the workbook's budget leaves.
    void expect(qint64 count) const;
    // Room for `count` strings, counted in the table before they are read (within the cap).
    void reserve(qint64 count) { spans_.reserve(size_t(std::min(count, kMaxSharedStrings))); }
    // The string a cell names by its index (written as the file has it); an index past the
    // table refuses the file, naming the cell.
    QString at(qint64 index, int row, int col, QStringView written) const;
    qsizetype size() const { return qsizetype(spans_.size()); }

private:
    QString path_;
    QString table_;
    Budget &budget_;
    struct Span {
        quint32 block, start, size; // the size's top bit: held in 16-bit characters
    };
    static constexpr quint32 kWide = 0x80000000u;
    std::vector<QByteArray> blocks_;
    // The strings cells named, by their index: a text a table holds once for every row that
    // shows it (a programme, a branch) is built once and shared by their cells while they
    // come again.
    struct Named {
        qint64 index = -1;
        QString text;
    };
    mutable std::array<Named, 1024> named_;
    std::vector<Span> spans_;
    qint64 chars_ = 0;
    [[noreturn]] void refuseTable() const;
};

// The reader over the file's bytes, through the budget it is read by (whose path names it);
// the BIFF8 (.xls) reader over the whole file, and the .xlsx reader over the archive.
WorkbookRange readWorkbookBytes(const QByteArray &bytes, Budget &budget);
WorkbookRange readBiff(const QByteArray &bytes, Budget &budget);
WorkbookRange readXlsx(const QByteArray &bytes, Budget &budget);

} // namespace workbook
