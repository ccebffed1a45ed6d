#pragma once
// Exports of prepared pages. Text items become cells: items whose tops agree within 1 mm
// form one row, read left to right; Excel cells keep columns by the items' left edges.

#include "platform/report/reportmodel.h"

#include <QStringList>

#include <memory>

class QTemporaryDir;
struct lxw_workbook;
struct lxw_worksheet;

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

// An .xlsx workbook of one sheet, written whole when saved (writeFileWhole). Every
// method throws ReportError naming the file (and the cell) when it cannot be written.
class XlsxSheet {
public:
    explicit XlsxSheet(const QString &path);
    ~XlsxSheet();
    XlsxSheet(const XlsxSheet &) = delete;
    XlsxSheet &operator=(const XlsxSheet &) = delete;

    // A number cell where the text looksNumeric, else a text cell.
    void put(int row, int col, const QString &text);
    // A text cell as it stands, its line breaks as excelCellText holds them.
    void putText(int row, int col, const QString &text);
    void setColumnWidth(int col, double characters);
    void save();

private:
    void check(int row, int col, int error) const;
    QString path_;
    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray tmpdir_; // the folder's name, for the workbook's own temporary files
    lxw_workbook *book_ = nullptr;
    lxw_worksheet *sheet_ = nullptr;
};

// Writes a file whole or not at all (writeWholeFile of database/wholefile.h): a failed
// write leaves an earlier file of that name as it was. Throws ReportError naming the path
// and the cause.
void writeFileWhole(const QString &path, const QByteArray &bytes);

// A cell's text as Excel holds it: every line break LF (a CR shows as "_x000D_" in .xlsx).
QString excelCellText(QString text);

// "A1" style name of a cell (0-based row and column).
QString cellName(int row, int col);

// Text that an Excel cell should hold as a number: plain decimal digits, no leading zero
// (codes such as "0012" stay text), at most the 15 significant digits a number cell keeps.
bool looksNumeric(const QString &text, double *value);

} // namespace report
