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

// The words a refusal for size ends in: the limit is the envelope's, and what to do. Only
// a workbook past a cap an honest statement longer than the envelope reaches is told so
// (its range, its texts and strings, its bytes, the work of reading it as a whole).
QString splitAdvice();
// The words a refusal of a file no office software writes ends in (number formats of a
// megabyte, elements of attributes by the dozen in their hundred thousands): splitting it
// helps nothing, so it is named for what it is.
QString madeFileNote();

// The cells found; the range is their bounding box. Refuses a cell past the sheet's limits,
// a range larger than the envelope's and texts beyond the cap, as each cell comes, so
// nothing grows past them; and a cell given twice, whose first value would be lost without
// a word. A cell is held as its place and its text alone, in the order it comes (a sheet's
// own order, rows down and cells across, which needs no sorting), until the range is laid
// out.
class Cells {
public:
    Cells(QString path, Budget &budget) : path_(std::move(path)), budget_(budget) {}
    void put(int row, int col, const QString &text);
    // Refuses a range the sheet declares before its cells (0-based, its last row and column
    // within it) larger than the envelope's, naming the sheet and the range; the cells of one
    // it takes are held in room made for them at once.
    void declare(const QString &sheet, qint64 firstRow, qint64 firstCol, qint64 lastRow, qint64 lastCol);
    // The range, each row as wide as the range; the rows without a cell are one row shared.
    WorkbookRange range(const QString &sheet);

private:
    struct Cell {
        int row, col;
        QString text;
    };
    QString path_;
    Budget &budget_;
    std::vector<Cell> cells_;
    bool ordered_ = true; // each cell after the one before, in rows down and cells across
    int firstRow_ = 0, lastRow_ = -1, firstCol_ = 0, lastCol_ = -1;
    qint64 chars_ = 0;
};

// A workbook's shared strings, their characters held one after another in blocks (no
// allocation of its own for each). No workbook of the envelope holds more strings, or more
// text: a table past that refuses the file, naming the table, as each string comes.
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
    // The string a cell names by its index (written as the file has it); an index past the
    // table refuses the file, naming the cell.
    QString at(qint64 index, int row, int col, const QString &written) const;
    qsizetype size() const { return qsizetype(spans_.size()); }

private:
    QString path_;
    QString table_;
    Budget &budget_;
    struct Span {
        quint32 block, start, size;
    };
    std::vector<QString> blocks_;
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
