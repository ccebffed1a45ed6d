// What an .xls costs the reader: each formula judged once however many cells refer to it
// and every token walked charged, records no longer than the format allows, every cell
// (empty ones too) counted and found given twice, and the sheets a workbook lists capped.
// The files are made here, within every other cap, in the shapes that cost the reader most.
#include "database/errors.h"
#include "platform/workbook.h"
#include "platform/workbookcells.h"
#include "tests/fuzz/workbookfiles.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using namespace workbookfiles;

// A failed comparison of texts shows the texts.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

namespace {

void put16(QByteArray &out, quint32 v)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(v), b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}


// The globals' RECALCID: the workbook was calculated when it was saved.
QByteArray calculated()
{
    return biffRecord(0x01C1, QByteArray::fromHex("c1010000548d0100"));
}

// A formula's result as its record holds it: the number 1, an empty text (no STRING follows).
const QByteArray kOne = QByteArray::fromHex("000000000000f03f");
const QByteArray kEmptyText = QByteArray::fromHex("030000000000ffff");

// An ARRAY formula over rows and columns firstRow..lastRow, firstCol..lastCol, of these
// tokens, as it follows the FORMULA record of its first cell.
QByteArray biffArrayFormula(int firstRow, int lastRow, int firstCol, int lastCol, const QByteArray &tokens)
{
    QByteArray p;
    put16(p, quint32(firstRow));
    put16(p, quint32(lastRow));
    p.append(char(firstCol));
    p.append(char(lastCol));
    put16(p, 0); // options
    put32(p, 0); // reserved
    put16(p, quint32(tokens.size()));
    return biffRecord(0x0221, p + tokens);
}

// 1 followed by `count` calls of ABS: a formula of a number, of count + 1 tokens.
QByteArray absChain(int count)
{
    QByteArray tokens = QByteArray::fromHex("1e0100");
    for (int i = 0; i < count; ++i)
        tokens += QByteArray::fromHex("211800");
    return tokens;
}

} // namespace

// A column of one shared (or array) formula of 2,700 function tokens, as long as a record
// holds, over 10,000 cells: judged once, its tokens cost the reader 2,701 steps. Judged again
// for every cell they would cost 27 million, past what the largest honest workbook costs.
TEST(BiffCost, AFormulaIsJudgedOnceHoweverManyCellsReferToIt)
{
    constexpr int kCells = 10000;
    const QByteArray tokens = absChain(2700);
    for (const bool array : {false, true}) {
        SCOPED_TRACE(array ? "array" : "shared");
        QByteArray cells = biffFormula(0, 0, kOne, biffSharedReference(0, 0)) +
                           (array ? biffArrayFormula(0, kCells - 1, 0, 0, tokens)
                                  : biffSharedFormula(0, kCells - 1, 0, 0, tokens));
        for (int row = 1; row < kCells; ++row)
            cells += biffFormula(row, 0, kOne, biffSharedReference(0, 0));
        try {
            const WorkbookRange r =
                readWorkbookBytes(compoundFile(biffWorkbook(cells, {}, -1, calculated())), QStringLiteral("abs.xls"));
            ASSERT_EQ(r.rows.size(), kCells);
            EXPECT_EQ(r.rows.first(), QStringList{QStringLiteral("1")});
            EXPECT_EQ(r.rows.last(), QStringList{QStringLiteral("1")});
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

// Each cell's own formula is charged by the tokens walked, as work that holds no row data:
// 1,800 formulas of 8,198 tokens each (a number and its parentheses, as many as a record
// holds) walk 14.8 million, more than the largest honest workbook's whole work; refused at
// the formula that passes the far smaller budget of formulas and empty records, as no
// statement workbook.
TEST(BiffCost, EveryTokenWalkedIsChargedToTheWorkbook)
{
    constexpr qint64 kTokens = 8198;
    const QByteArray tokens = QByteArray::fromHex("1e0100") + QByteArray(kTokens - 1, '\x15');
    QByteArray cells;
    cells.reserve(1800 * (tokens.size() + 26));
    for (int row = 0; row < 1800; ++row)
        cells += biffFormula(row, 0, kOne, tokens);
    EXPECT_EQ(workbookRefusal(compoundFileOfAnySize(biffWorkbook(cells, {}, -1, calculated())),
                              QStringLiteral("kurung.xls")),
              refusedAs("kurung.xls", QStringLiteral("rumus sel %1 membuat workbook memuat teks rumus dan rekaman "
                                                     "kosong lebih banyak dari rekening koran mana pun")
                                          .arg(workbook::cellName(int(workbook::kMaxUnheldWork / kTokens), 0))) +
                  workbook::notStatementNote());
}

// BIFF8 holds at most 8,224 bytes of data in a record; a longer one is no writer's (one formula
// of 21,800 tokens in 65 KB), named damaged, with no word of splitting the statement.
TEST(BiffCost, ARecordLongerThanTheFormatAllowsIsRefusedAsDamaged)
{
    // At byte 68 a record of the globals follows their two styles.
    const auto tooLong = [](qsizetype at, qsizetype bytes) {
        return refusedAs("rekaman.xls",
                         QStringLiteral("file rusak atau bukan format Excel 97-2003 (rekaman BIFF pada byte %1 memuat %2 "
                                        "byte data, lebih dari 8224 byte yang diizinkan format)")
                             .arg(at)
                             .arg(bytes));
    };
    // A formula of 7,267 tokens shared by A1 and A2; its record (21,811 bytes of data) follows
    // A1's, where the sheet would end without it.
    const QByteArray a1 = biffFormula(0, 0, kOne, biffSharedReference(0, 0));
    const QByteArray longFormula =
        a1 + biffSharedFormula(0, 1, 0, 0, absChain(7266)) + biffFormula(1, 0, kOne, biffSharedReference(0, 0));
    const qsizetype longAt = biffWorkbook(a1, {}, -1, calculated()).size() - 4;
    const struct {
        const char *name;
        QByteArray stream;
        QString refused; // empty: read
    } cases[] = {
        {"as-long-as-allowed", biffWorkbook(biffNumber(0, 0, 0, 7), {}, -1, biffRecord(0x00EB, QByteArray(8224, 'x'))),
         {}},
        {"one-byte-more", biffWorkbook(biffNumber(0, 0, 0, 7), {}, -1, biffRecord(0x00EB, QByteArray(8225, 'x'))),
         tooLong(68, 8225)},
        {"long-shared-formula", biffWorkbook(longFormula, {}, -1, calculated()), tooLong(longAt, 21811)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString refused = workbookRefusal(compoundFileOfAnySize(c.stream), QStringLiteral("rekaman.xls"));
        EXPECT_EQ(refused, c.refused.isEmpty() ? QStringLiteral("read") : c.refused);
    }
}

// A formula whose result is an empty text is a cell as any other: given twice it is refused
// naming it, in the sheet's order or out of it, beside an empty cell or one of a text; given
// once, in any order, it reads as an empty cell.
TEST(BiffCost, AnEmptyCellGivenTwiceIsRefusedNamingIt)
{
    // A formula ="" whose result its STRING record holds, or that holds its empty result.
    const auto emptyString = [](int row, int col) { return biffTextFormula(row, col) + biffString(QString()); };
    const auto emptyResult = [](int row, int col) {
        return biffFormula(row, col, kEmptyText, QByteArray::fromHex("170000"));
    };
    const auto label = [](int row, int col, const char *text) { return biffLabel(row, col, QLatin1String(text)); };
    const struct {
        const char *name;
        QByteArray cells;
        const char *twice; // the cell named, or nullptr when the sheet reads as `rows`
        QList<QStringList> rows;
    } cases[] = {
        {"string-twice", emptyString(0, 0) + emptyString(0, 0), "A1", {}},
        {"result-twice", label(0, 0, "a") + emptyResult(1, 1) + emptyResult(1, 1), "B2", {}},
        {"empty-then-text", emptyResult(0, 0) + label(0, 0, "a"), "A1", {}},
        {"text-then-empty", label(0, 0, "a") + emptyString(0, 0), "A1", {}},
        {"empty-twice-out-of-order", emptyResult(1, 0) + label(0, 1, "a") + emptyString(1, 0), "A2", {}},
        {"empty-and-text-out-of-order", emptyString(1, 1) + label(0, 0, "a") + label(1, 1, "b"), "B2", {}},
        {"once", label(0, 0, "a") + emptyString(0, 1) + emptyResult(0, 2) + label(0, 3, "b"), nullptr,
         {{"a", "", "", "b"}}},
        {"once-out-of-order", emptyString(0, 2) + label(0, 0, "a") + emptyResult(0, 1) + label(0, 3, "b"), nullptr,
         {{"a", "", "", "b"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = compoundFile(biffWorkbook(c.cells, {}, -1, calculated()));
        if (c.twice) {
            EXPECT_EQ(workbookRefusal(file, QStringLiteral("dua.xls")),
                      refusedAs("dua.xls", QStringLiteral("sel %1 tercatat lebih dari sekali").arg(QLatin1String(c.twice))));
            continue;
        }
        try {
            EXPECT_EQ(readWorkbookBytes(file, QStringLiteral("dua.xls")).rows, c.rows);
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

// Empty cells count against the cells a sheet may give: 1,048,576 empty texts (as many cells
// as the largest sheet read holds) and a formula with an empty result after them are refused
// at that formula.
TEST(BiffCost, EmptyCellsCountAgainstTheCellsASheetMayGive)
{
    constexpr int kCols = 17;
    constexpr qint64 kCells = workbook::kMaxRangeCells;
    // Each an empty LABEL, its row and column written into one record.
    const QByteArray label = biffLabel(0, 0, QString());
    QByteArray cells(kCells * label.size(), Qt::Uninitialized);
    for (qint64 k = 0; k < kCells; ++k) {
        char *at = cells.data() + k * label.size();
        std::memcpy(at, label.constData(), size_t(label.size()));
        qToLittleEndian<quint16>(quint16(k / kCols), at + 4);
        qToLittleEndian<quint16>(quint16(k % kCols), at + 6);
    }
    cells += biffFormula(int(kCells / kCols), int(kCells % kCols), kEmptyText, QByteArray::fromHex("170000"));
    EXPECT_EQ(workbookRefusal(compoundFileOfAnySize(biffWorkbook(cells, {}, -1, calculated())), QStringLiteral("kosong.xls")),
              refusedAs("kosong.xls", QStringLiteral("sel %1 membuat sheet memuat lebih dari %2 sel (sel kosong termasuk)")
                                          .arg(workbook::cellName(int(kCells / kCols), int(kCells % kCols)))
                                          .arg(kCells)) +
                  workbook::splitAdvice());
}

// A workbook lists at most 4,096 sheets, hidden ones included: one listing more is refused
// as it lists them, naming what it holds too many of; one listing as many is read.
TEST(BiffCost, AFloodOfSheetsIsRefusedNamingIt)
{
    const auto listing = [](int sheets) {
        QList<BiffSheet> list{{QStringLiteral("Mutasi"), false, biffNumber(0, 0, 0, 7)}};
        for (int i = 1; i < sheets; ++i)
            list.append({QStringLiteral("S%1").arg(i), true, QByteArray()});
        return compoundFileOfAnySize(biffWorkbook(list, 0));
    };
    try {
        const WorkbookRange r = readWorkbookBytes(listing(workbook::kMaxSheets), QStringLiteral("sheet.xls"));
        EXPECT_EQ(r.sheet, QStringLiteral("Mutasi"));
        EXPECT_EQ(r.rows, QList<QStringList>{{QStringLiteral("7")}});
    } catch (const TarveloError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    EXPECT_EQ(workbookRefusal(listing(workbook::kMaxSheets + 1), QStringLiteral("sheet.xls")),
              refusedAs("sheet.xls", QStringLiteral("stream Workbook memuat lebih dari 4096 sheet, lebih banyak dari "
                                                    "yang diperlukan workbook mana pun")));
}

// Every record is charged as it is walked: a 94.7 MB workbook of a formula's text followed by
// empty CONTINUE records (each 4 bytes, nothing in it) was walked free, its records held
// (562 MB), and a cancel waited 12 seconds; then it was walked until it passed the budget of
// the largest honest workbook and told to be split by period. Its empty records pass the far
// smaller budget of formulas and empty records, and it is refused there as the stream that
// passed it, no statement workbook.
TEST(BiffCost, EmptyContinueRecordsAreChargedAsTheyAreWalked)
{
    const QByteArray text = biffTextFormula(0, 0) + biffString(QStringLiteral("a"));
    const qsizetype count = (qsizetype(94.7 * 1024 * 1024) - text.size()) / 4;
    QByteArray cells(text.size() + count * 4, '\0');
    std::memcpy(cells.data(), text.constData(), size_t(text.size()));
    for (qsizetype i = 0; i < count; ++i)
        cells[text.size() + i * 4] = '\x3C'; // CONTINUE, of no data
    EXPECT_EQ(workbookRefusal(compoundFileOfAnySize(biffWorkbook(cells, {}, -1, calculated())),
                              QStringLiteral("lanjutan.xls")),
              refusedAs("lanjutan.xls", QStringLiteral("stream Workbook membuat workbook memuat teks rumus dan rekaman "
                                                       "kosong lebih banyak dari rekening koran mana pun")) +
                  workbook::notStatementNote());
}

// A number near 1e297 is a cell of its fifteen significant digits and an exponent, as
// LibreOffice Calc shows it, charged as any cell: 1.9 MB of them (105,000 NUMBER records)
// cost the characters of 20 for each, where they cost 298 (and 27 seconds) written out.
TEST(BiffCost, ANumberNear1e297IsACellOfItsFifteenDigits)
{
    constexpr int kCells = 105000;
    QByteArray cells;
    cells.reserve(kCells * 18);
    for (int i = 0; i < kCells; ++i)
        cells += biffNumber(i / 2, i % 2, 0, 1.2345678901234e297);
    workbook::Budget budget(QStringLiteral("angka.xls"));
    try {
        const WorkbookRange r = workbook::readWorkbookBytes(compoundFileOfAnySize(biffWorkbook(cells)), budget);
        ASSERT_EQ(r.rows.size(), kCells / 2);
        EXPECT_EQ(r.rows.first(), QStringList(2, QStringLiteral("1.2345678901234E+297")));
        EXPECT_EQ(r.rows.last(), QStringList(2, QStringLiteral("1.2345678901234E+297")));
    } catch (const TarveloError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    EXPECT_LE(budget.spent(workbook::Budget::Characters), qint64(kCells) * 20 + 100);
}
