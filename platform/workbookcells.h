#pragma once
// What the two workbook readers (workbook.cpp: .xlsx, workbookbiff.cpp: .xls) share: the
// refusal, the cell texts and the bounded collection of the cells found. Not for windows:
// they read workbooks through platform/workbook.h.

#include "platform/workbook.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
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
// A serial day number of the workbook's date system as the date text (dd/MM/yyyy, a time
// of day other than midnight after it); a serial below 1 is a time of day alone
// (HH:mm:ss). False for a serial that is no date of the years 1900 to 9999.
bool serialDateText(double serial, bool from1904, QString *text);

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
    FormatShows(QString path, QString part) : path_(std::move(path)), part_(std::move(part)) {}
    void define(int id, const QString &code);
    NumberShape shows(int id) const;

private:
    QString path_, part_;
    QHash<int, NumberShape> defined_;
    int definitions_ = 0;
};
// The text of a number cell as its format shows it; false for a date or time outside the
// years 1900 to 9999 (or a negative duration).
bool shownNumberText(double value, NumberShape shape, bool from1904, QString *text);

// The cells found, keyed by (row, column); the range is their bounding box. Refuses a cell
// past the sheet's limits, a range larger than a statement holds and texts beyond the cap,
// as each cell comes, so nothing grows past them; and a cell given twice, whose first
// value would be lost without a word.
class Cells {
public:
    explicit Cells(QString path) : path_(std::move(path)) {}
    void put(int row, int col, const QString &text);
    // Refuses a range the sheet declares before its cells (0-based, its last row and column
    // within it) larger than a statement holds, naming the sheet and the range.
    void declare(const QString &sheet, qint64 firstRow, qint64 firstCol, qint64 lastRow, qint64 lastCol) const;
    WorkbookRange range(const QString &sheet) const;

private:
    QString path_;
    std::map<std::pair<int, int>, QString> cells_;
    int firstRow_ = 0, lastRow_ = -1, firstCol_ = 0, lastCol_ = -1;
    qint64 chars_ = 0;
};

// A workbook's shared strings. No statement's cells refer to more strings, or more text,
// than its range can hold: a table past that refuses the file, naming the table, as each
// string comes.
class SharedStrings {
public:
    SharedStrings(QString path, QString table) : path_(std::move(path)), table_(std::move(table)) {}
    void append(const QString &text);
    // Refuses a table of `count` strings (counted before they are read) past the cap.
    void expect(qint64 count) const;
    // The string a cell names by its index (written as the file has it); an index past the
    // table refuses the file, naming the cell.
    const QString &at(qint64 index, int row, int col, const QString &written) const;
    qsizetype size() const { return strings_.size(); }

private:
    QString path_;
    QString table_;
    QStringList strings_;
    qint64 chars_ = 0;
    [[noreturn]] void refuseTable() const;
};

// The BIFF8 (.xls) reader over the whole file.
WorkbookRange readBiff(const QString &path, const QByteArray &bytes);

} // namespace workbook
