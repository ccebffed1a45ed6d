/*
 * Turns prepared pages into CSV, HTML, RTF, .xlsx and .xls files. exportRows groups each page's
 * text items into rows of cells, and every format reads those rows. The two workbook formats also
 * lay the cells out in columns with layoutCells. An .xlsx is built by libxlsxwriter inside a
 * private temporary folder, then read back and checked as a zip of whole XML parts, and only then
 * written under the export's name. Report::exportTo picks the writer for a format.
 */
#include "platform/report/reportexport.h"

#include "platform/report/biffwriter.h"
#include "platform/report/report.h"
#include "platform/report/reporterror.h"

#include "database/csvtext.h"
#include "database/wholefile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zlib.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace report {

// Each text item is taken by pointer, so the items are never copied; items of other kinds are left
// out. A page without text items adds no row, so its page start is not marked.
QList<ExportRow> exportRows(const PreparedReport &rep)
{
    QList<ExportRow> rows;
    for (const Page &page : rep.pages) {
        QList<const PageItem *> items;
        for (const PageItem &it : page.items)
            if (it.kind == PageItem::Text)
                items << &it;
        // A stable sort keeps items with equal tops in their template order, which decides the
        // cell order when their left edges also agree.
        std::stable_sort(items.begin(), items.end(), [](const PageItem *a, const PageItem *b) {
            return a->rect.top() < b->rect.top();
        });
        bool first = true;
        for (int i = 0; i < items.size();) {
            const double top = items[i]->rect.top();
            int j = i;
            // A row is measured from its first item's top, not from its neighbours: tops 10.0,
            // 10.6 and 11.2 make one row of two items and a new row starting at 11.2.
            while (j < items.size() && items[j]->rect.top() - top < 1.0)
                ++j;
            QList<const PageItem *> line = items.mid(i, j - i);
            std::stable_sort(line.begin(), line.end(), [](const PageItem *a, const PageItem *b) {
                return a->rect.left() < b->rect.left();
            });
            ExportRow row;
            // Only a page's first row is marked; HTML and RTF use the mark to start a new table or
            // page.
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
    // Sorted edges 10, 11, 13 and 20 give columns at 10, 13 and 20; the 11 falls into the column
    // at 10.
    QList<double> edges;
    for (double x : xs)
        if (edges.isEmpty() || x - edges.last() >= 2.0)
            edges << x;
    return edges;
}

int columnOf(const QList<double> &edges, double x)
{
    // An x up to about 2 mm short of an edge counts as that edge's column. With edges 10, 13 and
    // 20: x 11 gives column 0, x 12 gives column 1, and an x left of every edge gives column 0.
    auto it = std::upper_bound(edges.begin(), edges.end(), x + 1.999);
    return std::max(0, int(it - edges.begin()) - 1);
}

// Calls put(row, column, text) for every non-empty cell. Rows are numbered in order from 0, so an
// export row is one sheet row.
template <class Put>
void layoutCells(const QList<ExportRow> &rows, Put put)
{
    const auto edges = columnEdges(rows);
    int r = 0;
    for (const ExportRow &row : rows) {
        int lastCol = -1;
        for (int i = 0; i < row.cells.size(); ++i) {
            // Two cells of a row that map to one column would overwrite each other, so the later
            // one moves to the next free column to its right.
            int c = std::max(columnOf(edges, row.x[i]), lastCol + 1);
            // An empty cell writes nothing but still takes its column.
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
    // One optional minus, an integer part without leading zeros, and an optional fraction: "0.5"
    // and "-12" match, while "0012", "+3", "1e5" and ".5" do not.
    static const QRegularExpression re(QStringLiteral("^-?(0|[1-9]\\d{0,14})(\\.\\d+)?$"));
    if (!re.match(text).hasMatch())
        return false;
    // A number cell holds 15 significant digits: every reader rounds a longer number
    // ("123456789012345.67" shows 123456789012346), so it stays text, as written.
    int significant = 0;
    // Leading zeros are not significant: "0.00123" counts 3 digits.
    for (const QChar c : text)
        if (c.isDigit() && (significant > 0 || c != u'0'))
            ++significant;
    if (significant > 15)
        return false;
    *value = text.toDouble();
    return true;
}

// Each row becomes one line of fields, each field passed through csvField with the same separator.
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
        // Each page gets its own table, with a horizontal rule between pages.
        if (row.pageStart) {
            if (open)
                out += QStringLiteral("</table>\n<hr>\n");
            out += QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">\n");
            open = true;
        }
        out += QStringLiteral("<tr>");
        // Escaping comes before the line breaks become <br>, so the inserted tags themselves stay
        // unescaped.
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
    // Cells of a row are separated by tabs and each row ends a paragraph; a page break comes
    // before every page start except the first.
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
    // Bijective base 26: column 0 is "A", 25 is "Z", 26 is "AA" (c is 27, giving 'A' and then 'A'
    // from c 1). Row 0 is "1".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(qint64(row) + 1);
}

QString excelCellText(QString text)
{
    // CRLF is replaced first, so that one break stays one LF instead of becoming two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void writeFileWhole(const QString &path, const QByteArray &bytes)
{
    const QString refused = writeWholeFile(path, bytes);
    if (!refused.isEmpty())
        throw ReportError(fileNotWrittenText(path, refused));
}

namespace {

// An .xlsx text holds "_xHHHH_" for the character of that code: a text that reads so
// itself keeps its underscore as "_x005F_", or every reader would show another character.
QString escapedText(const QString &text)
{
    // Only the underscore is replaced; the lookahead leaves the rest in place: "_x0041_" becomes
    // "_x005F_x0041_".
    static const QRegularExpression escape(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    QString out = text;
    out.replace(escape, QStringLiteral("_x005F_"));
    return out;
}

// What went wrong in libxlsxwriter, in the operator's words. Its file errors come from
// the temporary folder it assembles the workbook in: that folder is named, with the
// cause errno gave (`error`, 0 when none).
QString xlsxErrorText(lxw_error code, int error)
{
    // Every file, temporary-file and zip error is reported as the temporary folder not being
    // writable, with errno's cause when one is given.
    switch (code) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("memori tidak cukup");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("file sementara di folder %1 tidak dapat ditulis: %2")
            .arg(QDir::toNativeSeparators(QDir::tempPath()),
                 error ? fileErrorText(error) : QStringLiteral("folder itu penuh atau tidak dapat ditulis"));
    default: return QStringLiteral("kesalahan penulis .xlsx nomor %1").arg(int(code));
    }
}

// Reads `bytes` bytes at `at` as an unsigned little-endian number: 50 4B 05 06 gives 0x06054B50.
quint32 le(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uchar(b[at + i]);
    return v;
}

// libxlsxwriter does not check its writes into its temporary files: a full folder leaves
// a part cut short inside a file it calls written. The finished file is looked at whole:
// its zip directory where it says it is, and every XML part inflating to the length
// stated and to a whole XML document. `largest`: the length of its longest part.
bool xlsxWhole(const QByteArray &zip, qint64 *largest)
{
    // 22 is the fixed length of the zip end-of-directory record; a shorter file cannot be whole.
    constexpr qsizetype kEnd = 22;
    if (zip.size() < kEnd)
        return false;
    qsizetype end = -1;
    // The record is sought backwards from the last place it can start, no further than a zip
    // comment's greatest length (0xFFFF) allows.
    for (qsizetype at = zip.size() - kEnd; at >= 0 && at >= zip.size() - kEnd - 0xFFFF; --at)
        if (le(zip, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
    if (end < 0)
        return false;
    const quint32 entries = le(zip, end + 10, 2), dirSize = le(zip, end + 12, 4), dirAt = le(zip, end + 16, 4);
    // The directory must end exactly where the end record starts; a cut or shifted file fails
    // here.
    if (qint64(dirAt) + dirSize != end)
        return false;
    qsizetype at = dirAt;
    for (quint32 e = 0; e < entries; ++e) {
        if (at + 46 > end || le(zip, at, 4) != 0x02014b50)
            return false;
        // Offsets within a 46-byte central directory entry: method, packed size, plain size, then
        // the lengths of name, extra field and comment, and the local header's offset.
        const quint32 method = le(zip, at + 10, 2), packed = le(zip, at + 20, 4), size = le(zip, at + 24, 4);
        const quint32 nameLen = le(zip, at + 28, 2), extraLen = le(zip, at + 30, 2), noteLen = le(zip, at + 32, 2);
        const quint32 local = le(zip, at + 42, 4);
        const QByteArray name = zip.mid(at + 46, nameLen);
        *largest = std::max<qint64>(*largest, size);
        at += 46 + nameLen + extraLen + noteLen;
        // The local header (30 fixed bytes, its own name and extra lengths at 26 and 28) must lie
        // before the directory, and its data must end before it too.
        if (qint64(local) + 30 > dirAt || le(zip, local, 4) != 0x04034b50)
            return false;
        const qint64 data = qint64(local) + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        if (data + packed > dirAt)
            return false;
        QByteArray plain;
        if (method == 0) {
            plain = zip.mid(data, packed);
        } else if (method == 8) {
            plain.resize(size);
            z_stream z{};
            // Negative window bits make zlib read raw deflate data, as zip entries hold it,
            // without a zlib header.
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return false;
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zip.constData() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef *>(plain.data());
            z.avail_out = size;
            const int rc = inflate(&z, Z_FINISH);
            // A part cut short never reaches the end of its stream, and an output of another
            // length also fails the check.
            const bool whole = rc == Z_STREAM_END && z.total_out == size;
            inflateEnd(&z);
            if (!whole)
                return false;
        } else {
            return false;
        }
        // Only XML parts are parsed; a part of another kind is checked for its length alone.
        if (name.endsWith(".xml") || name.endsWith(".rels")) {
            QXmlStreamReader xml(plain);
            while (!xml.atEnd())
                xml.readNext();
            if (xml.hasError())
                return false;
        }
    }
    return true;
}

// Why libxlsxwriter's writes failed where it leaves no errno (`error`, 0): a file it wrote
// (`written` bytes long), or a part of it (`largest`), as long as the file-size limit lets
// a file grow stopped at that limit.
int xlsxWriteError(int error, qint64 written, qint64 largest)
{
    rlimit limit{};
    // When no limit is set, or neither the file nor its largest part reached it, the errno given
    // is returned unchanged.
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        std::max(written, largest) >= qint64(limit.rlim_cur))
        return EFBIG;
    return error;
}

} // namespace

// libxlsxwriter writes its file where it is told when the workbook closes; it writes into
// a folder of its own here, and the finished file takes the export's name whole.
XlsxSheet::XlsxSheet(const QString &path) : path_(path), dir_(std::make_unique<QTemporaryDir>())
{
    // Nothing has been written yet when this throws, so an existing file at the path is left as it
    // was.
    if (!dir_->isValid())
        throw ReportError(fileNotWrittenText(
            path, QStringLiteral("folder sementara tidak dapat dibuat di %1").arg(QDir::toNativeSeparators(QDir::tempPath()))));
    // Its own temporary files go into that folder too, so a full one is the one named.
    lxw_workbook_options options{};
    // options.tmpdir points into this member, so it has to outlive the workbook.
    tmpdir_ = QFile::encodeName(dir_->path());
    options.tmpdir = tmpdir_.data();
    book_ = workbook_new_opt(QFile::encodeName(dir_->filePath(QStringLiteral("export.xlsx"))).constData(), &options);
    // A workbook that could not be made leaves sheet_ null, and both failures are reported as lack
    // of memory.
    if (book_)
        sheet_ = workbook_add_worksheet(book_, nullptr);
    if (!sheet_)
        throw ReportError(fileNotWrittenText(path, xlsxErrorText(LXW_ERROR_MEMORY_MALLOC_FAILED, 0)));
}

// After save the pointer is null and nothing is freed here; an unsaved workbook is freed without
// being written.
XlsxSheet::~XlsxSheet()
{
    if (book_)
        lxw_workbook_free(book_);
}

// Numbers are checked by check as well, so a refused cell names its cell.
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
    // The limit is checked on the text after excelCellText and before the underscore escapes,
    // since a CRLF counts as one character in the cell.
    if (held.size() > BiffWorkbook::kMaxTextChars)
        throw ReportError(QStringLiteral("File tidak dapat ditulis: %1 (sel %2 memuat %3 karakter, lebih dari "
                                         "32.767 karakter yang dapat dimuat sel Excel)")
                              .arg(path_, cellName(row, col))
                              .arg(held.size()));
    check(row, col,
          worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(col), escapedText(held).toUtf8().constData(),
                                 nullptr));
}

// Sets the width of the single column col; no format is given.
void XlsxSheet::setColumnWidth(int col, double characters)
{
    worksheet_set_column(sheet_, lxw_col_t(col), lxw_col_t(col), characters, nullptr);
}

// A failed write names the cell in "A1" style.
void XlsxSheet::check(int row, int col, int error) const
{
    if (error != LXW_NO_ERROR)
        throw ReportError(fileNotWrittenText(
            path_, QStringLiteral("sel %1: %2").arg(cellName(row, col), xlsxErrorText(lxw_error(error), 0))));
}

void XlsxSheet::save()
{
    // errno is cleared before the close and read right after it, so the cause kept is one the
    // close set, or 0.
    errno = 0;
    const lxw_error err = workbook_close(book_);
    const int cause = errno;
    // workbook_close frees the workbook whether or not it succeeds, so the pointer is dropped at
    // once and the destructor does not free it again.
    book_ = nullptr;
    QFile written(dir_->filePath(QStringLiteral("export.xlsx")));
    if (err != LXW_NO_ERROR)
        throw ReportError(fileNotWrittenText(path_, xlsxErrorText(err, xlsxWriteError(cause, written.size(), 0))));
    if (!written.open(QIODevice::ReadOnly))
        throw ReportError(fileNotWrittenText(path_, xlsxErrorText(LXW_ERROR_READING_TMPFILE, 0)));
    const QByteArray bytes = written.readAll();
    qint64 largest = 0;
    // A close that reports success can still have left a part cut short in a full folder; that is
    // caught here, before the target file is touched.
    if (!xlsxWhole(bytes, &largest))
        throw ReportError(fileNotWrittenText(
            path_, xlsxErrorText(LXW_ERROR_CREATING_TMPFILE, xlsxWriteError(cause, bytes.size(), largest))));
    // The temporary folder with its copy goes away when the QTemporaryDir is destroyed.
    writeFileWhole(path_, bytes);
}

// save must come last: put writes cells into the open workbook only.
void writeXlsx(const PreparedReport &rep, const QString &path)
{
    XlsxSheet book(path);
    layoutCells(exportRows(rep), [&](int r, int c, const QString &text) { book.put(r, c, text); });
    book.save();
}

// A refused report writes no file, since the check comes before any workbook is made.
void writeXls(const PreparedReport &rep, const QString &path)
{
    // Counted before anything is laid out: the refusal names what the report needs.
    const QList<ExportRow> rows = exportRows(rep);
    if (rows.size() > BiffWorkbook::kMaxRows)
        throw ReportError(BiffWorkbook::tooLargeRefusal(path, QStringLiteral("laporan ini"), rows.size(), 0,
                                                        QStringLiteral("ekspor")));
    BiffWorkbook wb;
    wb.setFileName(path);
    layoutCells(rows, [&](int r, int c, const QString &text) {
        double v;
        if (looksNumeric(text, &v))
            wb.setNumber(r, c, v);
        else
            wb.setText(r, c, text);
    });
    wb.save(path);
}

// Every format reads pages_ as PrepareReport left them; an unprepared report exports its empty
// pages.
void Report::exportTo(ExportFormat format, const QString &path) const
{
    switch (format) {
    case ExportFormat::Csv: writeFileWhole(path, toCsv(pages_)); break;
    case ExportFormat::Html: writeFileWhole(path, toHtml(pages_, spec_.title)); break;
    case ExportFormat::Rtf: writeFileWhole(path, toRtf(pages_)); break;
    case ExportFormat::Xlsx: writeXlsx(pages_, path); break;
    case ExportFormat::Xls: writeXls(pages_, path); break;
    case ExportFormat::Pdf: saveToPdf(path); break;
    }
}

} // namespace report
