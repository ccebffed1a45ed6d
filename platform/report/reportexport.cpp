#include "platform/report/reportexport.h"

#include "platform/report/biffwriter.h"
#include "platform/report/report.h"
#include "platform/report/reporterror.h"

#include "database/csvtext.h"
#include "database/wholefile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace report {

QList<ExportRow> exportRows(const PreparedReport &rep)
{
    QList<ExportRow> rows;
    for (const Page &page : rep.pages) {
        QList<const PageItem *> items;
        for (const PageItem &it : page.items)
            if (it.kind == PageItem::Text)
                items << &it;
        std::stable_sort(items.begin(), items.end(), [](const PageItem *a, const PageItem *b) {
            return a->rect.top() < b->rect.top();
        });
        bool first = true;
        for (int i = 0; i < items.size();) {
            const double top = items[i]->rect.top();
            int j = i;
            while (j < items.size() && items[j]->rect.top() - top < 1.0)
                ++j;
            QList<const PageItem *> line = items.mid(i, j - i);
            std::stable_sort(line.begin(), line.end(), [](const PageItem *a, const PageItem *b) {
                return a->rect.left() < b->rect.left();
            });
            ExportRow row;
            row.pageStart = first;
            first = false;
            for (const PageItem *it : line) {
                row.x << it->rect.left();
                row.cells << it->text();
            }
            rows << row;
            i = j;
        }
    }
    return rows;
}

namespace {

// Columns of a workbook: the distinct left edges of all cells, 2 mm apart at least.
QList<double> columnEdges(const QList<ExportRow> &rows)
{
    QList<double> xs;
    for (const ExportRow &r : rows)
        xs += r.x;
    std::sort(xs.begin(), xs.end());
    QList<double> edges;
    for (double x : xs)
        if (edges.isEmpty() || x - edges.last() >= 2.0)
            edges << x;
    return edges;
}

int columnOf(const QList<double> &edges, double x)
{
    auto it = std::upper_bound(edges.begin(), edges.end(), x + 1.999);
    return std::max(0, int(it - edges.begin()) - 1);
}

template <class Put>
void layoutCells(const QList<ExportRow> &rows, Put put)
{
    const auto edges = columnEdges(rows);
    int r = 0;
    for (const ExportRow &row : rows) {
        int lastCol = -1;
        for (int i = 0; i < row.cells.size(); ++i) {
            int c = std::max(columnOf(edges, row.x[i]), lastCol + 1);
            if (!row.cells[i].isEmpty())
                put(r, c, row.cells[i]);
            lastCol = c;
        }
        ++r;
    }
}

} // namespace

bool looksNumeric(const QString &text, double *value)
{
    static const QRegularExpression re(QStringLiteral("^-?(0|[1-9]\\d{0,14})(\\.\\d+)?$"));
    if (!re.match(text).hasMatch())
        return false;
    // A number cell holds 15 significant digits: every reader rounds a longer number
    // ("123456789012345.67" shows 123456789012346), so it stays text, as written.
    int significant = 0;
    for (const QChar c : text)
        if (c.isDigit() && (significant > 0 || c != u'0'))
            ++significant;
    if (significant > 15)
        return false;
    *value = text.toDouble();
    return true;
}

QByteArray toCsv(const PreparedReport &rep)
{
    QString out;
    for (const ExportRow &row : exportRows(rep)) {
        QStringList f;
        for (const QString &c : row.cells)
            f << csvField(c, u';');
        out += f.join(u';') + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QByteArray toHtml(const PreparedReport &rep, const QString &title)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n")
                      .arg(title.toHtmlEscaped());
    bool open = false;
    for (const ExportRow &row : exportRows(rep)) {
        if (row.pageStart) {
            if (open)
                out += QStringLiteral("</table>\n<hr>\n");
            out += QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">\n");
            open = true;
        }
        out += QStringLiteral("<tr>");
        for (const QString &c : row.cells)
            out += QStringLiteral("<td>") + c.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</td>");
        out += QStringLiteral("</tr>\n");
    }
    if (open)
        out += QStringLiteral("</table>\n");
    out += QStringLiteral("</body></html>\n");
    return out.toUtf8();
}

QByteArray toRtf(const PreparedReport &rep)
{
    auto esc = [](const QString &s) {
        QByteArray o;
        for (QChar ch : s) {
            const ushort u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') { o += '\\'; o += char(u); }
            else if (u == '\n') o += "\\line ";
            else if (u < 128) o += char(u);
            else o += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
        return o;
    };
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs18\n";
    bool first = true;
    for (const ExportRow &row : exportRows(rep)) {
        if (row.pageStart && !first)
            out += "\\page\n";
        first = false;
        QByteArray line;
        for (int i = 0; i < row.cells.size(); ++i)
            line += (i ? "\\tab " : "") + esc(row.cells[i]);
        out += line + "\\par\n";
    }
    out += "}\n";
    return out;
}

QString cellName(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(qint64(row) + 1);
}

QString excelCellText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void writeFileWhole(const QString &path, const QByteArray &bytes)
{
    const QString refused = writeWholeFile(path, bytes);
    if (!refused.isEmpty())
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, refused));
}

namespace {

// An .xlsx text holds "_xHHHH_" for the character of that code: a text that reads so
// itself keeps its underscore as "_x005F_", or every reader would show another character.
QString escapedText(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    QString out = text;
    out.replace(escape, QStringLiteral("_x005F_"));
    return out;
}

} // namespace

// libxlsxwriter writes its file where it is told when the workbook closes; it writes into
// a folder of its own here, and the finished file takes the export's name whole.
XlsxSheet::XlsxSheet(const QString &path) : path_(path), dir_(std::make_unique<QTemporaryDir>())
{
    if (dir_->isValid())
        book_ = workbook_new(QFile::encodeName(dir_->filePath(QStringLiteral("export.xlsx"))).constData());
    if (book_)
        sheet_ = workbook_add_worksheet(book_, nullptr);
    if (!sheet_)
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1").arg(path));
}

XlsxSheet::~XlsxSheet()
{
    if (book_)
        lxw_workbook_free(book_);
}

void XlsxSheet::put(int row, int col, const QString &text)
{
    double v;
    if (looksNumeric(text, &v))
        check(row, col, worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(col), v, nullptr));
    else
        putText(row, col, text);
}

void XlsxSheet::putText(int row, int col, const QString &text)
{
    // Counted as the cell holds it: each line break one character.
    const QString held = excelCellText(text);
    if (held.size() > BiffWorkbook::kMaxTextChars)
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (sel %2 memuat %3 karakter, lebih dari "
                                         "32.767 karakter yang dapat dimuat sel Excel)")
                              .arg(path_, cellName(row, col))
                              .arg(held.size()));
    check(row, col,
          worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(col), escapedText(held).toUtf8().constData(),
                                 nullptr));
}

void XlsxSheet::setColumnWidth(int col, double characters)
{
    worksheet_set_column(sheet_, lxw_col_t(col), lxw_col_t(col), characters, nullptr);
}

void XlsxSheet::check(int row, int col, int error) const
{
    if (error != LXW_NO_ERROR)
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (sel %2: %3)")
                              .arg(path_, cellName(row, col), QString::fromUtf8(lxw_strerror(lxw_error(error)))));
}

void XlsxSheet::save()
{
    const lxw_error err = workbook_close(book_);
    book_ = nullptr;
    if (err != LXW_NO_ERROR)
        throw ReportError(
            QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path_, QString::fromUtf8(lxw_strerror(err))));
    QFile written(dir_->filePath(QStringLiteral("export.xlsx")));
    if (!written.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path_, written.errorString()));
    writeFileWhole(path_, written.readAll());
}

void writeXlsx(const PreparedReport &rep, const QString &path)
{
    XlsxSheet book(path);
    layoutCells(exportRows(rep), [&](int r, int c, const QString &text) { book.put(r, c, text); });
    book.save();
}

void writeXls(const PreparedReport &rep, const QString &path)
{
    // Counted before anything is laid out: the refusal names what the report needs.
    const QList<ExportRow> rows = exportRows(rep);
    if (rows.size() > BiffWorkbook::kMaxRows)
        throw ReportError(BiffWorkbook::tooLargeRefusal(path, QStringLiteral("laporan ini"), rows.size(), 0,
                                                        QStringLiteral("ekspor")));
    BiffWorkbook wb;
    layoutCells(rows, [&](int r, int c, const QString &text) {
        double v;
        if (looksNumeric(text, &v))
            wb.setNumber(r, c, v);
        else
            wb.setText(r, c, text);
    });
    wb.save(path);
}

void Report::exportTo(ExportFormat format, const QString &path) const
{
    switch (format) {
    case ExportFormat::Csv: writeFileWhole(path, toCsv(pages_)); break;
    case ExportFormat::Html: writeFileWhole(path, toHtml(pages_, spec_.title)); break;
    case ExportFormat::Rtf: writeFileWhole(path, toRtf(pages_)); break;
    case ExportFormat::Xlsx: writeXlsx(pages_, path); break;
    case ExportFormat::Xls: writeXls(pages_, path); break;
    case ExportFormat::Pdf: {
        // The PDF writer writes as it paints: it paints into a folder of its own, and the
        // finished file takes the export's name whole.
        QTemporaryDir dir;
        const QString painted = dir.filePath(QStringLiteral("export.pdf"));
        if (!dir.isValid())
            throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, dir.errorString()));
        saveToPdf(painted);
        QFile f(painted);
        if (!f.open(QIODevice::ReadOnly))
            throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, f.errorString()));
        writeFileWhole(path, f.readAll());
        break;
    }
    }
}

} // namespace report
