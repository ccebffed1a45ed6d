/*
 * Builds spreadsheet files in memory for the fuzz tests: bank-statement workbooks laid out the way
 * LibreOffice writes xlsx, the same statement as a BIFF xls, and grid exports made by the report
 * writers. Every statement cell's text comes from statementText and every numeric cell's value
 * from statementNumber; both sit outside the anonymous namespace, so the content at any row and
 * column can be recomputed. The xlsx path runs monthlyOf. It first fills a Shared table of strings
 * and cell indices, then builds each month's sheet with sheetPart and the table with stringsPart.
 * Last, workbookOf adds the workbook, its relationships and styles, and zips everything through
 * workbookfiles. The Shared table is held by shared_ptr inside the row lambdas, so it lives as
 * long as the parts that read it.
 */
#include "tests/fuzz/envelopefiles.h"

#include "platform/report/biffwriter.h"
#include "platform/report/reportexport.h"
#include "tests/fuzz/workbookfiles.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <QHash>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace envelopefiles {

namespace {

// Twelve columns, A to L; the dimension ref "A1:L" in sheetPart and the flat index in Shared::cell
// both rely on this count.
constexpr int kCols = 12;
// Row 0 of every statement, column by column; statementText returns these unchanged for any month.
const char *const kHeader[kCols] = {"TANGGAL", "NOMOR",  "NAMA",  "PROGRAM STUDI", "KETERANGAN", "REFERENSI",
                                    "DEBET",   "KREDIT", "SALDO", "CABANG",        "TELLER",     "CATATAN"};
// Column 3's text cycles through these by row % 5, so they repeat and each is kept once in the
// shared strings.
const char *const kProgrammes[] = {"D3 TEKNIK MESIN", "D3 TEKNIK SIPIL", "D4 AKUNTANSI MANAJERIAL",
                                   "D3 ADMINISTRASI BISNIS", "D4 TEKNIK INFORMATIKA"};

// The serial day (1900 system) of the statement's row: a year of days, rows spread over it.
int serialOf(int row, int month)
{
    // Month and row both move the day: month 2, row 1200 gives 45658 + 60 + 2 = 45720; each block
    // of 600 rows shares a day.
    return 45658 + month * 30 + row / 600; // from 01/01/2025
}

qint64 numberOf(int row, int month)
{
    // Month 3, row 42 gives 300042, so the number stays unique across months while rows stay below
    // 100000.
    return qint64(month) * 100000 + row;
}

// A column's place in the shared strings when it is a text: LibreOffice adds each string
// as it meets it, rows down and cells across.
bool isText(int row, int col)
{
    // Row 0 is all header text; below it columns 0, 6, 7 and 8 are numbers and every other column
    // is text.
    return row == 0 || !(col == 0 || col == 6 || col == 7 || col == 8);
}

QByteArray escaped(const QString &text)
{
    // Escapes &, <, > and quotes so the text can sit in XML content and attributes, then encodes
    // it as UTF-8.
    return text.toHtmlEscaped().toUtf8();
}

QByteArray columnName(int col)
{
    QByteArray name;
    // Bijective base 26 over the 1-based number: col 27 gives c = 28, last letter 'B', then c = 1,
    // letter 'A', so "AB"; col 25 gives "Z" and col 26 "AA".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}

// A sheet's part as LibreOffice writes it, its text cells given by `textCell` (the whole
// <c> element of a text).
workbookfiles::ZipEntry sheetPart(const QString &name, int rows, int month, bool allText,
                                  const std::function<QByteArray(int, int, const QByteArray &)> &textCell)
{
    // The worksheet's opening up to <sheetData>; its dimension always spans columns A to L over
    // the given rows.
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
        "xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\" "
        "xmlns:xr2=\"http://schemas.microsoft.com/office/spreadsheetml/2015/revision2\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><sheetPr filterMode=\"false\">"
        "<pageSetUpPr fitToPage=\"false\"/></sheetPr><dimension ref=\"A1:L" +
        QByteArray::number(rows) +
        "\"/><sheetViews><sheetView showFormulas=\"false\" showGridLines=\"true\" tabSelected=\"true\" "
        "zoomScale=\"100\" workbookViewId=\"0\"><selection pane=\"topLeft\" activeCell=\"A1\" sqref=\"A1\"/>"
        "</sheetView></sheetViews><sheetFormatPr defaultColWidth=\"11.53515625\" defaultRowHeight=\"12.8\" "
        "zeroHeight=\"false\" outlineLevelRow=\"0\" outlineLevelCol=\"0\"/><sheetData>";
    // The lambda builds one row per 0-based index r, with rows as the count; the head and the
    // closing text bracket them.
    return workbookfiles::repeatedPart(
        name, head,
        [month, allText, textCell](qint64 r) {
            const QByteArray n = QByteArray::number(r + 1);
            QByteArray row = "<row r=\"" + n +
                             "\" customFormat=\"false\" ht=\"12.8\" hidden=\"false\" customHeight=\"false\" "
                             "outlineLevel=\"0\" collapsed=\"false\">";
            for (int c = 0; c < kCols; ++c) {
                const QByteArray ref = columnName(c) + n;
                double value = 0;
                // The value is written through qint64, which drops any fraction; statementNumber
                // only yields whole numbers. Style 1 is kStyles' date format, used only in column
                // 0.
                if (!allText && statementNumber(int(r), c, &value, month))
                    row += "<c r=\"" + ref + "\" s=\"" + (c == 0 ? "1" : "0") + "\" t=\"n\"><v>" +
                           QByteArray::number(qint64(value)) + "</v></c>";
                else
                    row += textCell(int(r), c, ref);
            }
            return row + "</row>";
        },
        rows,
        "</sheetData><printOptions headings=\"false\" gridLines=\"false\"/><pageMargins left=\"0.7875\" "
        "right=\"0.7875\" top=\"1.05277777777778\" bottom=\"1.05277777777778\" header=\"0.7875\" "
        "footer=\"0.7875\"/></worksheet>");
}

// cellXfs index 0 is the general style and index 1 applies numFmt 164 (dd/mm/yyyy); the s
// attributes in sheetPart refer to these indices.
const QByteArray kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"1\"><numFmt "
    "numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts><cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" "
    "fillId=\"0\" borderId=\"0\" applyFont=\"false\" applyBorder=\"false\" applyAlignment=\"false\" "
    "applyProtection=\"false\"/><xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" applyFont=\"false\" "
    "applyBorder=\"false\" applyAlignment=\"false\" applyProtection=\"true\"/></cellXfs></styleSheet>";

// The shared strings of the sheets, in the order LibreOffice adds them (the first time each
// is met, sheet by sheet, rows down and cells across), each kept as the cell it was first
// met in; and each text cell's index.
struct Shared {
    // Only the position is kept; stringsPart regenerates the text with statementText when the part
    // is written.
    struct First {
        int month, row, col;
    };
    std::vector<First> strings;
    // Entries for numeric cells stay 0 and are never read, as sheetPart writes those cells as
    // numbers.
    std::vector<quint32> cells;       // by (month, row, column)
    QHash<QString, quint32> repeated; // the texts of the columns whose texts repeat
    int rows = 0;
    // Flat index: with rows = 10, month 1, row 2, column 3 sits at (1*10 + 2)*12 + 3 = 147; cells
    // must be sized months*rows*kCols first.
    quint32 &cell(int month, int row, int col) { return cells[(size_t(month) * rows + row) * kCols + col]; }
};

workbookfiles::ZipEntry stringsPart(const std::shared_ptr<Shared> &shared)
{
    // count and uniqueCount are both the number of distinct entries.
    const QByteArray count = QByteArray::number(qint64(shared->strings.size()));
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst "
                            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
                            count + "\" uniqueCount=\"" + count + "\">";
    // The lambda holds the shared_ptr, so the table outlives monthlyOf for as long as the part
    // keeps the lambda.
    return workbookfiles::repeatedPart(
        QStringLiteral("xl/sharedStrings.xml"), head,
        [shared](qint64 i) {
            const Shared::First &f = shared->strings[size_t(i)];
            return "<si><t xml:space=\"preserve\">" + escaped(statementText(f.row, f.col, f.month)) + "</t></si>";
        },
        qint64(shared->strings.size()), "</sst>");
}

// Declared ahead so monthlyOf can call it before its definition.
QByteArray workbookOf(const QList<std::pair<QString, workbookfiles::ZipEntry>> &sheets,
                      const QList<workbookfiles::ZipEntry> &more);

// `months` sheets of `rows` rows each, one table of shared strings for all; with `allText`,
// every cell a text, and a string of its own.
QByteArray monthlyOf(int months, int rows, bool allText = false)
{
    auto shared = std::make_shared<Shared>();
    shared->rows = rows;
    // One slot per cell of every sheet, filled in the same month, row, column order that the
    // shared strings follow.
    shared->cells.resize(size_t(months) * rows * kCols);
    for (int m = 0; m < months; ++m)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kCols; ++c) {
                if (!allText && !isText(r, c))
                    continue;
                // The number, the name, the description, the reference and the note are each
                // row's own.
                const bool own = allText || (r > 0 && (c == 1 || c == 2 || c == 4 || c == 5 || c == 11));
                if (!own) {
                    const QString text = statementText(r, c, m);
                    // For the header and columns 3, 9 and 10, the first occurrence adds an entry
                    // and later ones reuse its index; month 1's header thus reuses month 0's
                    // entries.
                    const auto it = shared->repeated.constFind(text);
                    if (it != shared->repeated.cend()) {
                        shared->cell(m, r, c) = *it;
                        continue;
                    }
                    shared->repeated.insert(text, quint32(shared->strings.size()));
                }
                // A new entry's index is the table's size before the push.
                shared->cell(m, r, c) = quint32(shared->strings.size());
                shared->strings.push_back({m, r, c});
            }
    // Indexed by month when there is more than one, so months must then be at most 12; a single
    // month gets the sheet name "Mutasi" instead.
    static const char *const names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                        "Juli",    "Agustus",  "September", "Oktober", "Nopember", "Desember"};
    QList<std::pair<QString, workbookfiles::ZipEntry>> sheets;
    for (int m = 0; m < months; ++m)
        sheets.append({months == 1 ? QStringLiteral("Mutasi") : QLatin1String(names[m]),
                       sheetPart(QStringLiteral("xl/worksheets/sheet%1.xml").arg(m + 1), rows, m, allText,
                                 [shared, m](int r, int c, const QByteArray &ref) {
                                     return "<c r=\"" + ref + "\" s=\"0\" t=\"s\"><v>" +
                                            QByteArray::number(shared->cell(m, r, c)) + "</v></c>";
                                 })});
    // The shared strings go in as the extra part, so workbookOf also adds their relationship.
    return workbookOf(sheets, {stringsPart(shared)});
}

// A workbook of the sheets given (each its name and its part, the last one active), its
// styles and shared strings.
QByteArray workbookOf(const QList<std::pair<QString, workbookfiles::ZipEntry>> &sheets,
                      const QList<workbookfiles::ZipEntry> &more)
{
    QByteArray list, rels;
    // Sheet i gets sheetId and rId i + 1 and the target worksheets/sheet(i+1).xml, matching the
    // part names monthlyOf gives.
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        list += "<sheet name=\"" + escaped(sheets[i].first) + "\" sheetId=\"" + n + "\" state=\"visible\" r:id=\"rId" +
                n + "\"/>";
        rels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" +
                n + ".xml\"/>";
    }
    // The styles and the shared strings are named among the workbook's relationships too, as
    // LibreOffice writes them: office software finds them only so.
    const QByteArray others = QByteArray::number(sheets.size() + 1);
    // With 12 sheets the styles are rId13 and the shared strings rId14.
    rels += "<Relationship Id=\"rId" + others +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
            "Target=\"styles.xml\"/>";
    // Added only when the extra parts include the shared strings; inline-string workbooks have
    // none.
    if (std::any_of(more.cbegin(), more.cend(), [](const workbookfiles::ZipEntry &e) {
            return e.name == QLatin1StringView("xl/sharedStrings.xml");
        }))
        rels += "<Relationship Id=\"rId" + QByteArray::number(sheets.size() + 2) +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                "Target=\"sharedStrings.xml\"/>";
    // activeTab is the last sheet's 0-based index, 11 for twelve months. Parts go workbook,
    // relationships, styles, then the sheets, then the extra parts.
    QList<workbookfiles::ZipEntry> parts =
        {workbookfiles::part(QStringLiteral("xl/workbook.xml"),
                             workbookfiles::xlsxWorkbookPart("<bookViews><workbookView activeTab=\"" +
                                                             QByteArray::number(sheets.size() - 1) +
                                                             "\"/></bookViews><sheets>" + list + "</sheets>")),
         workbookfiles::part(QStringLiteral("xl/_rels/workbook.xml.rels"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                                 rels + "</Relationships>"),
         workbookfiles::part(QStringLiteral("xl/styles.xml"), kStyles)};
    for (const auto &s : sheets)
        parts.append(s.second);
    parts += more;
    return workbookfiles::xlsxWithParts(parts);
}

} // namespace

QString statementText(int row, int col, int month)
{
    // Row 0 ignores the month, so the header is the same on every sheet.
    if (row == 0)
        return QLatin1String(kHeader[col]);
    const qint64 n = numberOf(row, month);
    switch (col) {
    // Serial days of the 1900 system count from 30 December 1899, so this text is the date that
    // serialOf's number shows under the dd/mm/yyyy style.
    case 0: return QDate(1899, 12, 30).addDays(serialOf(row, month)).toString(QStringLiteral("dd/MM/yyyy"));
    // Zero-padded to ten digits: month 0, row 5 gives "0000000005".
    case 1: return QStringLiteral("%1").arg(n, 10, 10, QChar(u'0'));
    case 2: return QStringLiteral("PENYETOR KE-%1 WIYATA").arg(n);
    case 3: return QLatin1String(kProgrammes[row % 5]);
    case 4: return QStringLiteral("TRF DARI REK 13200%1 PEMBAYARAN SPP").arg(n, 7, 10, QChar(u'0'));
    case 5: return QStringLiteral("FT25%1X").arg(n, 9, 10, QChar(u'0'));
    // Row 14 gives "150000" and row 15 gives "0"; statementNumber parses these texts back into
    // numbers.
    case 6: return row % 7 == 0 ? QStringLiteral("150000") : QStringLiteral("0");
    case 7: return QString::number(2500000 + row % 1000);
    // Grows by 7 per step of n: month 0, row 3 gives 100000021.
    case 8: return QString::number(100000000 + n * 7);
    // Row 23 gives "KCP KARSAPURA 03".
    case 9: return QStringLiteral("KCP KARSAPURA %1").arg(row % 20, 2, 10, QChar(u'0'));
    case 10: return QStringLiteral("TLR%1").arg(row % 50, 3, 10, QChar(u'0'));
    default: return QStringLiteral("SETORAN BARIS %1").arg(n);
    }
}

bool statementNumber(int row, int col, double *value, int month)
{
    // Text cells give no number and leave *value untouched; column 0 uses the serial day rather
    // than parsing its dd/MM/yyyy text.
    if (isText(row, col))
        return false;
    *value = col == 0 ? serialOf(row, month) : statementText(row, col, month).toDouble();
    return true;
}

QByteArray statementXlsx(int rows, bool inlineStrings)
{
    // One "Mutasi" sheet of month 0, each text in its own <is> element, with no shared strings
    // part.
    if (inlineStrings)
        return workbookOf({{QStringLiteral("Mutasi"),
                            sheetPart(QStringLiteral("xl/worksheets/sheet1.xml"), rows, 0, false,
                                      [](int r, int c, const QByteArray &ref) {
                                          return "<c r=\"" + ref + "\" s=\"0\" t=\"inlineStr\"><is><t>" +
                                                 escaped(statementText(r, c)) + "</t></is></c>";
                                      })}},
                          {});
    // Otherwise the one-sheet case of the shared-strings builder.
    return monthlyOf(1, rows);
}

QByteArray monthlyXlsx(int rows, bool allText)
{
    // Twelve sheets, one per month, each with its own dates and numbers.
    return monthlyOf(12, rows, allText);
}

QByteArray statementXls(int rows)
{
    report::BiffWorkbook book(QStringLiteral("Mutasi"));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kCols; ++c) {
            // The writer keeps no styles: a date goes as its text, as a grid's export writes it.
            double value = 0;
            // Column 0 and row 0 both fall to setText, row 0 because statementNumber refuses it.
            if (c > 0 && statementNumber(r, c, &value))
                book.setNumber(r, c, value);
            else
                book.setText(r, c, statementText(r, c));
        }
    return book.toBytes();
}

QString exportText(int row, int col)
{
    // Row 0, column 27 gives "AB1 BARIS 1 KOLOM 28", so each cell's text names its own place.
    return QStringLiteral("%1 BARIS %2 KOLOM %3")
        .arg(QLatin1String(columnName(col)) + QString::number(row + 1))
        .arg(row + 1)
        .arg(col + 1);
}

QByteArray exportXlsx(int rows, int cols)
{
    // The file lives only in this directory, which is removed with dir on return, after its bytes
    // are read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ekspor.xlsx"));
    {
        // The inner scope ends the sheet's life after save and before the file is opened.
        report::XlsxSheet sheet(path);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                sheet.put(r, c, exportText(r, c));
        sheet.save();
    }
    QFile f(path);
    // An empty array when the file can't be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray exportXls(int rows, int cols)
{
    // The same texts as exportXlsx, written as BIFF by a book constructed without a name.
    report::BiffWorkbook book;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            book.setText(r, c, exportText(r, c));
    return book.toBytes();
}

} // namespace envelopefiles
