#pragma once
// The workbooks of the envelope (platform/workbookbudget.h), made as the office software
// and the program's own exports write them, for the tests and the workbook benchmark: a
// year's statement of twelve columns, twelve monthly sheets in one workbook, the largest
// exports; and the small workbooks made to cost as much as they can within the caps.

#include <QByteArray>
#include <QString>

namespace envelopefiles {

// The cell at (row, column) of the statement (0-based, its row 0 the header): date,
// number, name, programme, description, reference, debit, credit, balance, branch, teller,
// note; the date as its cell reads ("dd/MM/yyyy"), the amounts as plain digits. `month`
// sets the monthly sheets apart (their rows run on from month to month).
QString statementText(int row, int col, int month = 0);
// Whether that cell is a number in the workbook (the date, the amounts); its value.
bool statementNumber(int row, int col, double *value, int month = 0);

// A statement of `rows` rows (the header among them) as LibreOffice writes an .xlsx: its
// texts in the shared strings, each "<t xml:space="preserve">", its rows and cells with
// their attributes, the dates styled; or with its texts inline in the cells (inlineStr).
QByteArray statementXlsx(int rows, bool inlineStrings = false);
// The same year as twelve sheets of `rows` rows each, one table of shared strings for all;
// the last sheet active. With `allText`, the envelope's largest: every cell a text (its
// dates and amounts too, as a statement typed in from a bank's CSV file keeps them), each
// a string of its own.
QByteArray monthlyXlsx(int rows, bool allText = false);
// The statement as an .xls, written by the program's own .xls writer (BIFF8, its texts in
// the shared-string table, its dates as their texts).
QByteArray statementXls(int rows);
// The program's exports of `rows` x `cols` cells, each a text of its own ("B12 BARIS 12
// KOLOM 2"): .xlsx through the export's own writer (libxlsxwriter, shared strings) and .xls.
QString exportText(int row, int col);
QByteArray exportXlsx(int rows, int cols);
QByteArray exportXls(int rows, int cols);

} // namespace envelopefiles
