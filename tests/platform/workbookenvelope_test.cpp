// The envelope of outside workbooks (platform/workbookbudget.h): every honest workbook of it
// is read whole, as office software shows it, and no workbook made to cost more than it
// holds costs the reader more than the largest of them. How fast and in how much memory is
// bench/workbook's to show; here, what is read and what is refused.
#include "database/errors.h"
#include "platform/workbook.h"
#include "platform/workbookbudget.h"
#include "platform/workbookcells.h"
#include "tests/fuzz/envelopefiles.h"
#include "tests/fuzz/workbookfiles.h"

#include <QStringList>

#include <functional>
#include <iterator>

#include <gtest/gtest.h>

using namespace workbookfiles;

namespace {

// The refusal of a workbook, or "read" when it was read.
std::string refusalOf(const QByteArray &bytes, const QString &name)
{
    try {
        readWorkbookBytes(bytes, name);
    } catch (const TarveloError &e) {
        return e.message().toStdString();
    }
    return "read";
}

} // namespace

// The largest workbooks a Part takes, made as LibreOffice (shared strings, each text
// "<t xml:space="preserve">", and inline), XlsxWriter (libxlsxwriter, as the program's own
// .xlsx export writes) and the program's .xls writer (BIFF8 with its shared-string table)
// write them: each is read whole, its first and last cells as the sheet shows them. All
// were refused as past a million cells and strings together.
TEST(WorkbookEnvelope, EveryHonestWorkbookOfTheEnvelopeIsReadWhole)
{
    using namespace envelopefiles;
    const int statement = int(workbook::kStatementRows), month = int(workbook::kMonthRows);
    const int exportRows = int(workbook::kExportRows), exportCols = int(workbook::kExportCols);
    const std::function<QString(int, int)> statementCell = [](int r, int c) { return statementText(r, c); };
    const std::function<QString(int, int)> december = [](int r, int c) { return statementText(r, c, 11); };
    const std::function<QString(int, int)> exportCell = exportText;
    const struct {
        const char *name;
        std::function<QByteArray()> make;
        int rows, cols;
        const std::function<QString(int, int)> &cell;
    } cases[] = {
        {"tahunan-bersama.xlsx", [&] { return statementXlsx(statement); }, statement, 12, statementCell},
        {"tahunan-sebaris.xlsx", [&] { return statementXlsx(statement, true); }, statement, 12, statementCell},
        {"tahunan.xls", [&] { return statementXls(statement); }, statement, 12, statementCell},
        // The sheet shown is December's; the shared strings are the whole year's.
        {"bulanan.xlsx", [&] { return monthlyXlsx(month); }, month, 12, december},
        {"ekspor.xlsx", [&] { return exportXlsx(exportRows, exportCols); }, exportRows, exportCols, exportCell},
        {"ekspor.xls", [&] { return exportXls(exportRows, exportCols); }, exportRows, exportCols, exportCell},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookRange r;
        try {
            r = readWorkbookBytes(c.make(), QLatin1String(c.name));
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
            continue;
        }
        ASSERT_EQ(r.rows.size(), c.rows);
        ASSERT_EQ(r.columnCount(), c.cols);
        EXPECT_EQ(r.firstRow, 0);
        EXPECT_EQ(r.firstCol, 0);
        for (const int row : {0, 1, 2, c.rows / 2, c.rows - 1})
            for (const int col : {0, 1, 4, c.cols - 1})
                EXPECT_EQ(r.rows[row][col].toStdString(), c.cell(row, col).toStdString())
                    << "row " << row << " column " << col;
    }
}

// A workbook past the envelope is refused naming the limit as the operators know it and
// what to do: split the statement by period.
TEST(WorkbookEnvelope, ARefusalForSizeNamesTheLimitAndSaysToSplitTheStatement)
{
    const QString split = QStringLiteral(
        "; yang dapat dibaca paling banyak rekening koran setahun (60000 baris x 12 kolom), dua belas sheet bulanan "
        "17000 baris, atau 65536 baris x 16 kolom; pecah rekening koran per periode (misalnya per bulan atau per "
        "triwulan) lalu baca tiap filenya");
    EXPECT_EQ(workbook::splitAdvice(), split);
    const struct {
        const char *name;
        QByteArray file;
        QString says; // after "File <name> tidak dapat dibaca sebagai workbook Excel: "
    } cases[] = {
        {"rentang.xlsx",
         xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"65537\"><c r=\"P65537\"><v>2</v></c>"
                         "</row>"),
         QStringLiteral("sel P65537 membuat rentang data lebih dari 1048576 sel") + split},
        {"dimensi.xlsx",
         xlsxWithParts({part(QStringLiteral("xl/worksheets/sheet1.xml"),
                             "<worksheet><dimension ref=\"A1:Q65536\"/><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v>"
                             "</c></row></sheetData></worksheet>")}),
         QStringLiteral("sheet Mutasi menyatakan rentang data A1:Q65536 (1114112 sel), lebih dari 1048576 sel") +
             split},
        {"string.xlsx",
         xlsxWithParts(
             {part(QStringLiteral("xl/sharedStrings.xml"), "<sst uniqueCount=\"2448001\"><si><t>a</t></si></sst>")}),
         QStringLiteral("xl/sharedStrings.xml memuat lebih dari 2448000 string atau 48960000 karakter") + split},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusalOf(c.file, QLatin1String(c.name)),
                  (QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: ").arg(QLatin1String(c.name)) +
                   c.says)
                      .toStdString());
    }
}

// Small workbooks made to cost the reader more than they hold, each part within its own
// caps: the workbook's elements, attributes, cells and strings are charged together, so
// empty elements spread over five parts, and attributes whose prefixes the reader looks up
// among sixty namespaces, are refused once they would cost more than the largest honest
// workbook (both were read, for seconds). Just under the budget, empty elements read.
TEST(WorkbookEnvelope, SmallMadeWorkbooksCostNoMoreThanTheLargestHonestOne)
{
    const auto empty = [](qint64) { return QByteArray("<x/>"); };
    // Five parts of `each` empty elements; the sheet holds a cell.
    const auto fiveParts = [&](qint64 each) {
        return xlsxWithParts({
            repeatedPart(QStringLiteral("xl/workbook.xml"),
                         "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<sheets><sheet name=\"Mutasi\" sheetId=\"1\" r:id=\"rId1\"/></sheets>",
                         empty, each, "</workbook>"),
            repeatedPart(QStringLiteral("xl/_rels/workbook.xml.rels"),
                         "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>", empty, each,
                         "</Relationships>"),
            repeatedPart(QStringLiteral("xl/styles.xml"), "<styleSheet>", empty, each, "</styleSheet>"),
            repeatedPart(QStringLiteral("xl/sharedStrings.xml"), "<sst>", empty, each, "</sst>"),
            repeatedPart(QStringLiteral("xl/worksheets/sheet1.xml"),
                         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row>", empty, each,
                         "</sheetData></worksheet>"),
        });
    };
    // `count` elements of sixty attributes under sixty prefixes declared on the sheet.
    const auto prefixed = [](qint64 count) {
        QByteArray root = "<worksheet", element = "<n0:x";
        for (int i = 0; i < 60; ++i) {
            root += " xmlns:n" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
            element += " n" + QByteArray::number(i) + ":a=\"1\"";
        }
        return xlsxWithParts({repeatedPart(
            QStringLiteral("xl/worksheets/sheet1.xml"),
            root + "><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData><extLst>",
            [element](qint64) { return element + "/>"; }, count, "</extLst></worksheet>")});
    };
    const qint64 each = workbook::kMaxWork / 5;
    const std::string costsMore = "membuat workbook memuat unsur, atribut, sel dan string lebih banyak dari workbook "
                                  "terbesar yang dapat dibaca";
    const struct {
        const char *name;
        QByteArray file;
        const char *part; // that passed the budget
    } refused[] = {
        // The styles are read last.
        {"lima-bagian.xlsx", fiveParts(each), "bagian xl/styles.xml"},
        {"namespace.xlsx", prefixed(40000), "bagian xl/worksheets/sheet1.xml"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        const std::string refusal = refusalOf(c.file, QLatin1String(c.name));
        EXPECT_NE(refusal.find(std::string(c.part) + " " + costsMore), std::string::npos) << refusal;
    }
    EXPECT_EQ(readWorkbookBytes(fiveParts(each - 2000), QStringLiteral("lima-bagian.xlsx")).rows,
              (QList<QStringList>{{"7"}}));
}

// Cells are held as they come, in the sheet's order; a sheet that gives them in another
// reads them in their places all the same, and one giving a cell twice, in whatever order,
// is refused naming it.
TEST(WorkbookEnvelope, CellsGivenOutOfOrderReadInTheirPlacesAndACellGivenTwiceIsRefused)
{
    const WorkbookRange r = readWorkbookBytes(
        xlsxAroundSheet("<row r=\"3\"><c r=\"B3\"><v>6</v></c><c r=\"A3\"><v>5</v></c></row>"
                        "<row r=\"1\"><c r=\"B1\"><v>2</v></c></row><row r=\"2\"><c r=\"A2\"><v>3</v></c></row>"),
        QStringLiteral("acak.xlsx"));
    EXPECT_EQ(r.firstRow, 0);
    EXPECT_EQ(r.rows, (QList<QStringList>{{"", "2"}, {"3", ""}, {"5", "6"}}));
    const struct {
        const char *name;
        QByteArray file;
        const char *cell;
    } twice[] = {
        {"berurutan.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row>"),
         "A1"},
        {"acak.xlsx",
         xlsxAroundSheet("<row r=\"2\"><c r=\"C2\"><v>1</v></c></row><row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"
                         "<row r=\"2\"><c r=\"C2\"><v>3</v></c></row>"),
         "C2"},
        {"acak.xls",
         compoundFile(biffWorkbook(biffNumber(4, 2, 0, 1) + biffNumber(0, 0, 0, 2) + biffNumber(4, 2, 0, 3))), "C5"},
    };
    for (const auto &c : twice)
        EXPECT_EQ(refusalOf(c.file, QLatin1String(c.name)),
                  QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: sel %2 tercatat lebih dari sekali")
                      .arg(QLatin1String(c.name), QLatin1String(c.cell))
                      .toStdString());
}

// Cells in the sheet's order are written into their rows as they come; each row is laid out
// as wide as the range once all are in: a row beginning left or right of the others, rows
// without a cell between, an empty text (no cell of the range), and cells that turn out of
// order after some rows read in their places all the same.
TEST(WorkbookEnvelope, CellsAreLaidOutInTheirPlacesWhereverEachRowBeginsAndEnds)
{
    const QByteArray empty = "<c r=\"E1\" t=\"inlineStr\"><is><t></t></is></c>";
    const struct {
        const char *name;
        QByteArray cells;
        int firstRow, firstCol;
        QList<QStringList> rows;
    } cases[] = {
        {"kiri.xlsx",
         "<row r=\"1\"><c r=\"C1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\"><v>3</v></c>"
         "</row><row r=\"4\"><c r=\"D4\"><v>4</v></c></row>",
         0, 0, {{"", "", "1", ""}, {"2", "3", "", ""}, {"", "", "", ""}, {"", "", "", "4"}}},
        {"tengah.xlsx",
         "<row r=\"2\"><c r=\"C2\"><v>1</v></c><c r=\"D2\"><v>2</v></c></row><row r=\"3\"><c r=\"B3\"><v>3</v></c>"
         "</row><row r=\"6\"><c r=\"B6\"><v>4</v></c><c r=\"E6\"><v>5</v></c></row>",
         1, 1, {{"", "1", "2", ""}, {"3", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"4", "", "", "5"}}},
        {"kosong.xlsx", "<row r=\"1\"><c r=\"B1\"><v>1</v></c>" + empty + "</row><row r=\"2\"><c r=\"C2\"><v>2</v></c></row>",
         0, 1, {{"1", ""}, {"", "2"}}},
        {"acak-belakangan.xlsx",
         "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"C2\"><v>2</v></c></row><row r=\"3\"><c r=\"C3\"><v>3</v></c>"
         "</row><row r=\"1\"><c r=\"A1\"><v>4</v></c></row><row r=\"3\"><c r=\"A3\"><v>5</v></c></row>",
         0, 0, {{"4", "", ""}, {"", "1", "2"}, {"5", "", "3"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WorkbookRange r = readWorkbookBytes(xlsxAroundSheet(c.cells), QLatin1String(c.name));
        EXPECT_EQ(r.firstRow, c.firstRow);
        EXPECT_EQ(r.firstCol, c.firstCol);
        EXPECT_EQ(r.rows, c.rows);
    }
}

// A shared string is read as written whatever its characters: ASCII, Latin-1 and beyond,
// one after another in the same table.
TEST(WorkbookEnvelope, SharedStringsOfAnyCharactersReadAsWritten)
{
    const QStringList texts = {QStringLiteral("SPP"), QStringLiteral("\u00c9l\u00e8ve"), QStringLiteral("\u65e5\u672c"),
                               QString(), QStringLiteral("a\u0100"), QStringLiteral("RE\u00c7U"),
                               QStringLiteral("\U0001F600 senyum")};
    QByteArray strings = "<sst>", cells;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        strings += "<si><t>" + texts[i].toUtf8() + "</t></si>";
        cells += "<c r=\"" + QByteArray(1, char('A' + i)) + "1\" t=\"s\"><v>" + QByteArray::number(i) + "</v></c>";
    }
    const WorkbookRange r = readWorkbookBytes(
        xlsxWithParts({part(QStringLiteral("xl/sharedStrings.xml"), strings + "</sst>"),
                       part(QStringLiteral("xl/worksheets/sheet1.xml"),
                            "<worksheet><sheetData><row r=\"1\">" + cells + "</row></sheetData></worksheet>")}),
        QStringLiteral("huruf.xlsx"));
    EXPECT_EQ(r.rows, QList<QStringList>{texts});
}

// A text or a number a sheet repeats is built once for its cells; each cell still reads
// its own: strings a thousand and more apart in the table, alternating, and the same number
// shown as a date by one style and as a number by another.
TEST(WorkbookEnvelope, RepeatedStringsAndNumbersReadEachAsItsCellHoldsIt)
{
    QByteArray strings = "<sst>";
    for (int i = 0; i < 2100; ++i)
        strings += "<si><t>S" + QByteArray::number(i) + "</t></si>";
    const int named[] = {0, 1024, 0, 2048, 1024, 1, 1025, 1, 5, 5};
    QByteArray row = "<row r=\"1\">", numbers = "<row r=\"2\">";
    QStringList texts, shown;
    for (int i = 0; i < int(std::size(named)); ++i) {
        const QByteArray col(1, char('A' + i));
        row += "<c r=\"" + col + "1\" t=\"s\"><v>" + QByteArray::number(named[i]) + "</v></c>";
        texts << QStringLiteral("S%1").arg(named[i]);
        // 45658 is 1 January 2025: a date under style 1, a number under style 0.
        numbers += "<c r=\"" + col + "2\" s=\"" + QByteArray::number(i % 3 == 1) + "\"><v>45658</v></c>";
        shown << (i % 3 == 1 ? QStringLiteral("01/01/2025") : QStringLiteral("45658"));
    }
    const WorkbookRange r = readWorkbookBytes(
        xlsxWithParts({part(QStringLiteral("xl/sharedStrings.xml"), strings + "</sst>"),
                       part(QStringLiteral("xl/worksheets/sheet1.xml"),
                            "<worksheet><sheetData>" + row + "</row>" + numbers + "</row></sheetData></worksheet>")}),
        QStringLiteral("berulang.xlsx"));
    EXPECT_EQ(r.rows, (QList<QStringList>{texts, shown}));
}

