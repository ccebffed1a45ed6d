#pragma once
// Exports of prepared pages. Text items become cells: items whose tops agree within 1 mm
// form one row, read left to right; Excel cells keep columns by the items' left edges.

#include "platform/report/reportmodel.h"

#include <QStringList>

namespace report {

struct ExportRow {
    QList<double> x;       // left edge of each cell, mm
    QStringList cells;
    bool pageStart = false;
};
QList<ExportRow> exportRows(const PreparedReport &rep);

QByteArray toCsv(const PreparedReport &rep);   // ";" between cells, CRLF, UTF-8
QByteArray toHtml(const PreparedReport &rep, const QString &title);
QByteArray toRtf(const PreparedReport &rep);
// Both throw ReportError when the file cannot be written, or when a cell cannot hold its
// text or the sheet its rows, before any file is written. A line break inside a cell is
// written as LF. An Excel 97 sheet (.xls) holds 65,536 rows: a longer report is refused
// there, naming the limit and the .xlsx export that holds it.
void writeXlsx(const PreparedReport &rep, const QString &path);
void writeXls(const PreparedReport &rep, const QString &path);

// Writes a file whole or not at all: into a file beside it that takes the name only once
// complete, so a failed write leaves an earlier file of that name as it was. Throws
// ReportError naming the path.
void writeFileWhole(const QString &path, const QByteArray &bytes);

// A cell's text as Excel holds it: every line break LF (a CR shows as "_x000D_" in .xlsx).
QString excelCellText(QString text);

// "A1" style name of a cell (0-based row and column).
QString cellName(int row, int col);

// Text that an Excel cell should hold as a number: plain decimal digits, no leading zero
// (codes such as "0012" stay text).
bool looksNumeric(const QString &text, double *value);

} // namespace report
