#pragma once
// The reader of Excel workbooks (bank statements and the like): BIFF8 ".xls" with a reader
// of our own and ".xlsx" through libzip and Qt's XML reader, told apart by their content,
// not by the file name. It reads the used range of the sheet office software shows first,
// whole: the one that was active when the workbook was saved, or the first not hidden when
// that one is.
//
// Every workbook of the envelope (platform/workbookbudget.h: a year's statement of 60,000
// rows x 12 columns, twelve monthly sheets of 17,000 rows in one workbook, the program's own
// exports of 65,536 rows x 16 columns, as office software and the exports write them) is
// read whole. Workbooks come from outside, so the reader is bounded by it: a file over
// 96 MB, an .xlsx part that inflates past 160 MB, nests its elements more than 64 deep,
// gives an element more than 64 attributes or more than 64 namespaces around it, holds a
// DTD or is not text in its encoding (UTF-8 unless it says otherwise), a cell past the
// sheet's limits (1,048,576 rows, column XFD), a used range of more than 1,048,576 cells
// or more than 32M characters of cell text, shared strings past those of the twelve monthly
// sheets (2,448,000 strings of 20 characters on average), a cell or string of more than
// 4,096 elements or 32,767 characters, a text, tag, comment, processing instruction or CDATA
// section of a part longer than 1 MB (or comments and instructions longer together), more
// than 65,536 styles or number formats, and a date outside the years 1900 to 9999 refuse the
// file, naming it (and the cell, sheet or part); a refusal for a size an honest statement past
// the envelope reaches names the limit and says to split the statement by period, one that only a
// made or damaged file reaches (a part deflated to a hundredth of itself or less that
// inflates past the cap, say) names the file as such; a workbook whose formulas (an .xlsx
// array formula's operands, an .xls formula's tokens) and empty .xls records cost more than a
// statement's (its year's rows with four formulas of a dozen tokens each), or whose work
// passes the budget while its cells and strings account for little of it, is told it is no
// statement workbook the program can read. So does a part that is not what the archive records of
// it (its checksum and length), before anything read from it is used, named damaged also when its garbled bytes
// passed a cap first; an archive holding a name twice, whose local header names another part
// than its directory or disagrees with its directory record as libzip weighs them (method,
// time, "version needed", checksum and sizes, those a data descriptor gives after the data
// left zero), whose entries libzip reads elsewhere or other than its directory records them
// (libzip may take another directory in the file for the archive's), that holds more than
// one end record, whose directory does not end where
// its end record begins, that holds an end record's signature in its last 64 KB besides the
// one read (other than as data: in an entry's stored bytes, or in the end record's comment
// where LibreOffice looks for none and libzip reads none), that names a part it reads neither in ASCII nor in UTF-8 flagged as such (or by a
// Unicode name field), or whose directory lists more than 10,000 entries or 1 MB; an .xls
// with a record longer than the format's 8,224 bytes, more than 4,096 sheets, or more than
// 1,048,576 cells given (empty ones included); and a
// workbook past what the largest of the envelope costs as a whole (platform/workbookbudget.h:
// the bytes its parts inflate to, the work of its elements, attributes, cells, strings and
// number formats taken together, the characters read of them and of its number formats, the
// character references its parts expand), refused before the work where it is counted.
// So does a cell that refers to what is not there: a shared string by an index that is no
// plain number or lies past the table, a boolean other than 0 or 1, a sheet whose records
// would start inside the workbook's globals; a cell that cannot be read as it was written:
// two values, a number that is none, a type of cell no workbook has, a cell given twice;
// and a formula saved without its result: none, an empty one where the result is no text
// (an empty one of no type is an empty text where another formula of the sheet holds its
// result, as a writer that gives every formula its result writes one),
// a result of a kind the formula cannot give (an .xls formula of a number holding an empty
// text, of a text holding 0, a cell of a shared or array formula judged by that formula's
// tokens, one of a data table by the formula at the table's edge, a cell of an .xlsx array
// formula by the formula's text),
// an empty text in an .xls never calculated (saved without RECALCID), or 0 in a workbook marked to be calculated when it is opened (what a program
// that does not calculate leaves).
// A range the sheet declares, or a count of shared strings the workbook declares, past the
// caps above is refused before the cells or strings are read. A web page or an Excel 2003
// XML workbook (which office software opens, whatever its name) is refused saying what it
// is and how to save it as a workbook.
//
// Cell texts, each by its own style, else (an .xlsx cell without one) by its row's where the
// row sets one, else by its column's, as office software shows it: a text cell as it stands (the escapes "_xHHHH_" of .xlsx decoded), with every
// line break inside it held as CR LF; a date cell "dd/MM/yyyy" (a time of day other than
// midnight follows as " HH:mm:ss"), a time of day alone "HH:mm:ss", a duration ("[h]:mm")
// "HH:mm:ss" with as many hours as it holds; a number as LibreOffice Calc shows it in a
// General cell, built from its fifteen significant digits (a sixteenth of 5 rounded away from
// zero): written out, with "." only before a fraction, where that takes fewer than fifteen
// places on either side of the point (a whole number the double holds exactly, to 2^53,
// digit for digit), else its digits with an exponent ("1.2345678901234E+297", "1.5E-20"); a whole number shown through a format of
// zeros ("0000000000") padded with its leading zeros.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct WorkbookRange {
    QString sheet;
    // The used range's first row and column in the sheet (0-based).
    int firstRow = 0;
    int firstCol = 0;
    // Every row of the range, each with as many cells as the range has columns.
    QList<QStringList> rows;
    int columnCount() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
};

// Throws TarveloError naming the file for a file that is missing, is no workbook (text or
// HTML saved under an Excel name, say), is damaged or is past the bounds above.
//
// The reader keeps nothing between reads and shares nothing that changes, so a read may run
// on a thread of its own. Under a watch (platform/readwatch.h, set on the reading thread by
// a ReadWatchScope, as platform/backgroundread.h does) it tells the watch how far it came,
// as the largest share of the workbook's budget spent, and looks at the cancel as it goes:
// every step of it (a piece of the file read in or inflated, a record, an XML token, a
// formula's operand, a cell) passes the budget, and every few thousand units charged or
// steps paid for it looks; a cancelled read throws ReadCancelled there, whatever step it is
// in.
WorkbookRange readWorkbook(const QString &path);
// The same over the file's bytes; `path` names it in refusals.
WorkbookRange readWorkbookBytes(const QByteArray &bytes, const QString &path);

// A number cell's text by the rule above (exposed for its test).
QString workbookNumberText(double value);
