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
// Both throw ReportError when the file cannot be written.
void writeXlsx(const PreparedReport &rep, const QString &path);
void writeXls(const PreparedReport &rep, const QString &path);

// Text that an Excel cell should hold as a number: plain decimal digits, no leading zero
// (codes such as "0012" stay text).
bool looksNumeric(const QString &text, double *value);

} // namespace report
