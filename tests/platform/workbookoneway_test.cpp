// Workbooks that one program reads one way and another program another: archives holding
// two directories, a directory apart from its end record or names libzip reads as one; the
// cells of an array formula or a data table saved with 0 for a text; and the way out a
// refusal gives, which works in the office software it names.
#include "database/errors.h"
#include "platform/workbook.h"
#include "platform/workbookbudget.h"
#include "platform/workbookformula.h"
#include "tests/fuzz/workbookfiles.h"

#include <QtEndian>

#include <zlib.h>

#include <gtest/gtest.h>

using namespace workbookfiles;

namespace {

// "read: <its rows>" for a workbook read, else its refusal after the file's name.
QString reading(const QByteArray &bytes, const char *name)
{
    try {
        QStringList rows;
        for (const QStringList &row : readWorkbookBytes(bytes, QLatin1String(name)).rows)
            rows.append(row.join(u','));
        return QStringLiteral("read: ") + rows.join(u'/');
    } catch (const TarveloError &e) {
        const QString head = QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: ").arg(QLatin1String(name));
        return e.message().startsWith(head) ? e.message().mid(head.size()) : e.message();
    }
}

// A case's expected reading: "read: <its rows>" as it stands, or the cell whose formula was
// saved without its result, refused naming it.
QString expectedReading(const char *reads)
{
    if (QLatin1String(reads).startsWith(QLatin1String("read: ")))
        return QLatin1String(reads);
    return QStringLiteral("sel %1 berisi rumus yang disimpan tanpa hasilnya; buka workbook di LibreOffice Calc lalu "
                          "simpan ulang sebagai Excel 2007-365 (.xlsx)")
        .arg(QLatin1String(reads));
}

void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void put64(QByteArray &out, quint64 v)
{
    put32(out, quint32(v));
    put32(out, quint32(v >> 32));
}

// ---- archives made by hand -----------------------------------------------------------------

// A stored entry: its name's bytes as they stand, its flags (0x0800: the name is UTF-8) and
// the extra field its directory entry holds.
struct Entry {
    QByteArray name;
    QByteArray data;
    quint16 flags = 0;
    QByteArray extra;
};

quint32 crcOf(const QByteArray &bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// Entries' local headers and data laid one after another from `at`, and a directory of them.
struct Laid {
    QByteArray locals;
    QByteArray directory;
    int count = 0;
};

Laid lay(const QList<Entry> &entries, qint64 at = 0)
{
    Laid laid;
    for (const Entry &e : entries) {
        const auto common = [&](QByteArray &h, const QByteArray &extra) {
            put16(h, 20); // version needed
            put16(h, e.flags);
            put16(h, 0); // stored
            put16(h, 0); // time
            put16(h, 0x21);
            put32(h, crcOf(e.data));
            put32(h, quint32(e.data.size()));
            put32(h, quint32(e.data.size()));
            put16(h, quint32(e.name.size()));
            put16(h, quint32(extra.size()));
        };
        const quint32 offset = quint32(at + laid.locals.size());
        put32(laid.locals, 0x04034b50);
        common(laid.locals, {});
        laid.locals += e.name + e.data;
        put32(laid.directory, 0x02014b50);
        put16(laid.directory, 20); // made by
        common(laid.directory, e.extra);
        put16(laid.directory, 0); // comment
        put16(laid.directory, 0); // disk
        put16(laid.directory, 0); // internal attributes
        put32(laid.directory, 0); // external attributes
        put32(laid.directory, offset);
        laid.directory += e.name + e.extra;
        ++laid.count;
    }
    return laid;
}

// A directory of these entries whose local headers lie where `laid` put them (by name).
QByteArray directoryOf(const Laid &laid, const QList<QByteArray> &names)
{
    QByteArray out;
    for (const QByteArray &name : names) {
        for (qsizetype at = 0; at < laid.directory.size();) {
            const int size = 46 + qFromLittleEndian<quint16>(laid.directory.constData() + at + 28) +
                             qFromLittleEndian<quint16>(laid.directory.constData() + at + 30);
            if (laid.directory.mid(at + 46, qFromLittleEndian<quint16>(laid.directory.constData() + at + 28)) == name)
                out += laid.directory.mid(at, size);
            at += size;
        }
    }
    return out;
}

QByteArray endRecord(int entries, qint64 directorySize, qint64 directoryAt, const QByteArray &comment = {})
{
    QByteArray out;
    put32(out, 0x06054b50);
    put32(out, 0); // disks
    put16(out, quint32(entries));
    put16(out, quint32(entries));
    put32(out, quint32(directorySize));
    put32(out, quint32(directoryAt));
    put16(out, quint32(comment.size()));
    return out + comment;
}

// The 64-bit end record at `at`, its locator and the end record that says to read them.
QByteArray endRecords64(int entries, qint64 directorySize, qint64 directoryAt, qint64 at)
{
    QByteArray out;
    put32(out, 0x06064b50);
    put64(out, 44);
    put16(out, 45);
    put16(out, 45);
    put32(out, 0);
    put32(out, 0);
    put64(out, quint64(entries));
    put64(out, quint64(entries));
    put64(out, quint64(directorySize));
    put64(out, quint64(directoryAt));
    put32(out, 0x07064b50);
    put32(out, 0);
    put64(out, quint64(at));
    put32(out, 1);
    put32(out, 0x06054b50);
    put32(out, 0);
    put16(out, 0xFFFF);
    put16(out, 0xFFFF);
    put32(out, 0xFFFFFFFF);
    put32(out, 0xFFFFFFFF);
    put16(out, 0);
    return out;
}

// The test workbook's parts (one sheet "Mutasi", a sheet part named by `sheetTarget` from
// xl/) with a sheet of one amount in A1.
QList<Entry> workbookEntries(const QByteArray &sheetTarget = "worksheets/sheet1.xml")
{
    QList<Entry> out;
    for (const ZipEntry &e : xlsxEntries({})) {
        if (e.name == QLatin1String("xl/worksheets/sheet1.xml"))
            continue;
        QByteArray data = e.bytes;
        data.replace("worksheets/sheet1.xml", sheetTarget);
        out.append({e.name.toUtf8(), data, 0, {}});
    }
    return out;
}

Entry sheetEntry(const QByteArray &name, const char *amount)
{
    return {name,
            QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>") + amount +
                "</v></c></row></sheetData></worksheet>",
            0,
            {}};
}

QList<QByteArray> namesOf(const QList<Entry> &entries)
{
    QList<QByteArray> names;
    for (const Entry &e : entries)
        names.append(e.name);
    return names;
}

} // namespace

// Office software and libzip read one directory of an archive, each its own way: LibreOffice
// the last end record's, libzip the first it can read (or the one it judges best); libzip
// a name that is neither ASCII nor flagged UTF-8 as CP437, or as its Unicode name field
// says. An archive they could read apart is refused as damaged, whichever directory holds a
// fault; the same parts laid out once read.
TEST(HostileWorkbook, AnArchiveThatCanBeReadTwoWaysIsRefusedAsDamaged)
{
    const QByteArray sheet = "xl/worksheets/sheet1.xml";
    const QList<Entry> parts = workbookEntries();
    const Entry small = sheetEntry(sheet, "250000"), large = sheetEntry(sheet, "2500000");
    // The parts and the sheet of 250,000; after them the sheet of 2,500,000.
    const Laid once = lay(parts + QList<Entry>{small});
    const Laid other = lay({large}, once.locals.size());
    const QByteArray locals = once.locals + other.locals;
    const qint64 first = locals.size(); // where the first directory starts
    const int count = once.count;
    // A directory of the parts with the other sheet, as a second directory.
    const QByteArray otherDirectory = directoryOf(once, namesOf(parts)) + other.directory;
    const QByteArray twice = once.directory + other.directory; // the sheet named twice

    // One after the other: a directory, and a second one with its end record in the first
    // end record's comment.
    const auto inComment = [&](const QByteArray &directory, int entries, const QByteArray &second,
                               int secondEntries) {
        const qint64 secondAt = first + directory.size() + 22;
        return locals + directory +
               endRecord(entries, directory.size(), first,
                         second + endRecord(secondEntries, second.size(), secondAt));
    };
    // A bare end record in the comment, naming the directory before the first.
    const QByteArray bare = locals + once.directory +
                            endRecord(count, once.directory.size(), first,
                                      endRecord(count, once.directory.size(), first));
    // The end record naming a directory that ends where another begins.
    const QByteArray elsewhere = locals + otherDirectory + once.directory +
                                 endRecord(count, otherDirectory.size(), first);
    const qint64 sixtyFourAt = first + once.directory.size();
    const qint64 elsewhere64At = first + otherDirectory.size() + once.directory.size();

    // Names: the sheet under a name of "ä" in UTF-8, flagged; beside it the same name in
    // CP437, which libzip reads as the UTF-8 one; and a part whose Unicode name field names
    // the sheet.
    const QByteArray utf8Name = "xl/worksheets/lembar\xc3\xa4.xml", cp437Name = "xl/worksheets/lembar\x84.xml";
    const QList<Entry> utf8Parts = workbookEntries("worksheets/lembar\xc3\xa4.xml");
    Entry utf8Sheet = sheetEntry(utf8Name, "250000"), cp437Sheet = sheetEntry(cp437Name, "2500000");
    utf8Sheet.flags = 0x0800;
    Entry renamed = sheetEntry("xl/worksheets/lain.xml", "2500000");
    {
        QByteArray field;
        put16(field, 0x7075);
        put16(field, quint32(5 + sheet.size()));
        field.append(char(1));
        put32(field, crcOf(renamed.name));
        renamed.extra = field + sheet;
    }
    const auto whole = [](const QList<Entry> &entries) {
        const Laid laid = lay(entries);
        return laid.locals + laid.directory + endRecord(laid.count, laid.directory.size(), laid.locals.size());
    };

    const struct {
        const char *name;
        QByteArray file;
        const char *reads; // its reading, or its refusal
    } cases[] = {
        {"once.xlsx", locals + once.directory + endRecord(count, once.directory.size(), first), "read: 250000"},
        {"second-directory.xlsx", inComment(once.directory, count, otherDirectory, count),
         "arsip xlsx rusak: akhir direktori arsip tercatat lebih dari sekali"},
        {"named-twice-first.xlsx", inComment(twice, count + 1, once.directory, count),
         "arsip xlsx rusak: akhir direktori arsip tercatat lebih dari sekali"},
        {"bare-end-record.xlsx", bare, "arsip xlsx rusak: akhir direktori arsip tercatat lebih dari sekali"},
        {"directory-elsewhere.xlsx", elsewhere,
         "arsip xlsx rusak: direktori arsip tidak bersambung dengan akhir direktorinya"},
        {"once-64.xlsx",
         locals + once.directory + endRecords64(count, once.directory.size(), first, sixtyFourAt),
         "read: 250000"},
        {"directory-elsewhere-64.xlsx",
         locals + otherDirectory + once.directory +
             endRecords64(count, otherDirectory.size(), first, elsewhere64At),
         "arsip xlsx rusak: direktori arsip tidak bersambung dengan akhir direktorinya"},
        {"utf8-name.xlsx", whole(utf8Parts + QList<Entry>{utf8Sheet}), "read: 250000"},
        {"cp437-and-utf8.xlsx", whole(utf8Parts + QList<Entry>{utf8Sheet, cp437Sheet}),
         "arsip xlsx rusak: nama bagian xl/worksheets/lembar\xef\xbf\xbd.xml bukan ASCII dan tidak ditandai UTF-8"},
        {"unicode-name-field.xlsx", whole(QList<Entry>{renamed} + parts + QList<Entry>{small}),
         "arsip xlsx rusak: bagian xl/worksheets/lain.xml membawa nama Unicode lain"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file, c.name).toStdString(), c.reads) << c.name;
}

namespace {

// An ARRAY record over rows and columns firstRow..lastRow, firstCol..lastCol of these parsed
// tokens, as it follows the FORMULA record of its first cell; a TABLE record (flags 0x04: a
// row input, 0x08: two inputs) likewise; and the tokens of a cell of the table whose first
// cell is at (row, col).
QByteArray biffArray(int firstRow, int lastRow, int firstCol, int lastCol, const QByteArray &tokens)
{
    QByteArray p;
    put16(p, quint32(firstRow));
    put16(p, quint32(lastRow));
    p.append(char(firstCol)).append(char(lastCol));
    put16(p, 0); // options
    put32(p, 0);
    put16(p, quint32(tokens.size()));
    return biffRecord(0x0221, p + tokens);
}

QByteArray biffTable(int firstRow, int lastRow, int firstCol, int lastCol, quint8 flags)
{
    QByteArray p;
    put16(p, quint32(firstRow));
    put16(p, quint32(lastRow));
    p.append(char(firstCol)).append(char(lastCol)).append(char(flags)).append(char(0));
    p.append(8, '\0'); // the input cells
    return biffRecord(0x0236, p);
}

QByteArray biffTableReference(int row, int col)
{
    QByteArray p(1, char(0x02));
    put16(p, quint32(row));
    put16(p, quint32(col));
    return p;
}

// A cell's formula result: a text (its STRING record after it) or a number.
struct Result {
    const char *text = nullptr;
    double number = 0;
};

// The FORMULA record of a cell of that result and tokens, with `after` (an ARRAY or TABLE
// record) between it and its text.
QByteArray formulaCell(int row, int col, const Result &result, const QByteArray &tokens,
                       const QByteArray &after = {})
{
    // A text's result is no number: its last two bytes are 0xFFFF.
    QByteArray value = QByteArray::fromHex("000000000000ffff");
    if (!result.text) {
        const double v = result.number;
        value = QByteArray(reinterpret_cast<const char *>(&v), 8);
    }
    QByteArray out = biffFormula(row, col, value, tokens) + after;
    if (result.text)
        out += biffString(QString::fromLatin1(result.text));
    return out;
}

QByteArray calculatedWorkbook(const QByteArray &cells)
{
    return compoundFile(biffWorkbook(cells, {}, -1, biffRecord(0x01C1, QByteArray::fromHex("c1010000548d0100"))));
}

} // namespace

// An array formula is saved as its tokens after its first cell and, in each cell, a reference
// to that cell; a data table's cells refer to the table, calculated by the formula at its
// edge. LibreOffice Calc saves the text results of either as 0 after the first: each cell is
// judged by the formula's tokens as a shared formula's is, and 0 for a text refused naming
// the cell; texts saved as texts read.
TEST(HostileWorkbook, ACellOfAnArrayFormulaOrDataTableIsJudgedByTheFormulasTokens)
{
    // B2:B6 hold 100 to 500; C2:C6 {=IF(B2:B6>250,"Y","N")}, its results as given.
    const QByteArray ifYes = QByteArray::fromHex("650100050001c001c0 1efa00 0d 19020700 17010059 19080300 1701004e "
                                                 "19080300 420301 00");
    const auto ifColumn = [&](const QList<Result> &results) {
        QByteArray cells;
        for (int i = 0; i < 5; ++i) {
            cells += biffNumber(1 + i, 1, 0, 100 * (i + 1));
            cells += formulaCell(1 + i, 2, results[i], biffSharedReference(1, 2),
                                 i == 0 ? biffArray(1, 5, 2, 2, ifYes) : QByteArray());
        }
        return calculatedWorkbook(cells);
    };
    const Result n{"N"}, y{"Y"}, zero{};
    // A1:A2 {=REPT("z",2)}; A1:A2 {=LEN("z")*2}.
    const auto small = [&](const char *tokens, const Result &a1, const Result &a2) {
        const QByteArray t = QByteArray::fromHex(tokens);
        return calculatedWorkbook(formulaCell(0, 0, a1, biffSharedReference(0, 0), biffArray(0, 1, 0, 0, t)) +
                                  formulaCell(1, 0, a2, biffSharedReference(0, 0)));
    };
    const char *rept = "1701007a 1e0200 411e00", *length = "1701007a 412000 1e0200 05";
    // Data tables of B2:C3 (their inputs aside): of a column input, calculated by B1 and C1;
    // of a row input, by A2 and A3; of two inputs, by A1. Each formula at the edge is
    // REPT("x",3) (a text) or LEN("x") (a number).
    const QByteArray text = formulaCell(0, 0, Result{"xxx"}, QByteArray::fromHex("17010078 1e0300 411e00"));
    const QByteArray number = formulaCell(0, 0, Result{nullptr, 1}, QByteArray::fromHex("17010078 412000"));
    const auto at = [](QByteArray formula, int row, int col) {
        qToLittleEndian<quint16>(quint16(row), formula.data() + 4);
        qToLittleEndian<quint16>(quint16(col), formula.data() + 6);
        return formula;
    };
    const auto table = [&](quint8 flags, const QByteArray &edges, const QList<Result> &results) {
        QByteArray cells = edges;
        for (int i = 0; i < 4; ++i)
            cells += formulaCell(1 + i / 2, 1 + i % 2, results[i], biffTableReference(1, 1),
                                 i == 0 ? biffTable(1, 2, 1, 2, flags) : QByteArray());
        return calculatedWorkbook(cells);
    };
    // The edges come in the stream's order: B1 and C1 before the table; A2 and A3 each
    // before its row's cells (written here before all, as their rows come first).
    const auto rowsOf = [&](const QByteArray &a2, const QByteArray &a3, const QList<Result> &results) {
        QByteArray cells = a2;
        for (int i = 0; i < 2; ++i)
            cells += formulaCell(1, 1 + i, results[i], biffTableReference(1, 1),
                                 i == 0 ? biffTable(1, 2, 1, 2, 0x04) : QByteArray());
        cells += a3;
        for (int i = 2; i < 4; ++i)
            cells += formulaCell(2, 1 + i % 2, results[i], biffTableReference(1, 1));
        return calculatedWorkbook(cells);
    };
    const Result one{nullptr, 1};
    const struct {
        const char *name;
        QByteArray file;
        const char *reads; // its reading (rows by "/"), or the cell named in the refusal
    } cases[] = {
        {"if-zero-below.xls", ifColumn({n, zero, y, y, y}), "C3"},
        {"if-zero-first.xls", ifColumn({zero, n, y, y, y}), "C2"},
        {"if-texts.xls", ifColumn({n, n, y, y, y}), "read: 100,N/200,N/300,Y/400,Y/500,Y"},
        {"rept-zero.xls", small(rept, Result{"zz"}, zero), "A2"},
        {"rept-texts.xls", small(rept, Result{"zz"}, Result{"zz"}), "read: zz/zz"},
        {"length-numbers.xls", small(length, Result{nullptr, 2}, Result{nullptr, 2}), "read: 2/2"},
        {"column-input-zero.xls", table(0, at(text, 0, 1) + at(number, 0, 2), {Result{"xxx"}, one, zero, one}),
         "B3"},
        {"column-input.xls", table(0, at(text, 0, 1) + at(number, 0, 2), {Result{"xxx"}, one, Result{"xxx"}, zero}),
         "read: xxx,1/xxx,1/xxx,0"},
        {"row-input-zero.xls", rowsOf(at(number, 1, 0), at(text, 2, 0), {one, one, Result{"xxx"}, zero}), "C3"},
        {"row-input.xls", rowsOf(at(number, 1, 0), at(text, 2, 0), {zero, one, Result{"xxx"}, Result{"x"}}),
         "read: 1,0,1/xxx,xxx,x"},
        {"two-inputs-zero.xls", table(0x08, at(text, 0, 0), {Result{"xxx"}, Result{"x"}, zero, Result{"x"}}),
         "B3"},
        {"two-inputs.xls", table(0x08, at(number, 0, 0), {one, zero, zero, one}), "read: 1,,/,1,0/,0,1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file, c.name).toStdString(), expectedReading(c.reads).toStdString()) << c.name;
}

// An .xlsx array formula is written in its first cell; the cells it covers beyond hold its
// results alone (XlsxWriter writes 0 in each). Each is judged by what the formula's text
// gives, and a number for a text refused naming the cell.
TEST(HostileWorkbook, ACellOfAnXlsxArrayFormulaIsJudgedByTheFormulasText)
{
    // B2:B6 hold 100 to 500, C2:C6 the array formula of that text ("%F" in C2) with C2's
    // result and the others' as given.
    const auto column = [](const char *formula, const char *c2, const QList<const char *> &others) {
        QByteArray rows;
        for (int i = 0; i < 5; ++i) {
            const QByteArray r = QByteArray::number(2 + i);
            rows += "<row r=\"" + r + "\"><c r=\"B" + r + "\"><v>" + QByteArray::number(100 * (i + 1)) + "</v></c>";
            rows += i == 0 ? QByteArray("<c r=\"C2\"") + c2 + "</c>" : "<c r=\"C" + r + "\"" + others[i - 1] + "</c>";
            rows += "</row>";
        }
        return xlsxAroundSheet(rows.replace("%F", formula));
    };
    const char *ifYes = "IF(B2:B6&gt;250,\"Y\",\"N\")";
    const char *textFirst = " t=\"str\"><f t=\"array\" ref=\"C2:C6\">%F</f><v>N</v>";
    const char *zero = "><v>0</v>", *n = " t=\"str\"><v>N</v>", *y = " t=\"str\"><v>Y</v>";
    const struct {
        const char *name;
        QByteArray file;
        const char *reads; // its reading (rows by "/"), or the cell named in the refusal
    } cases[] = {
        {"if-xlsxwriter.xlsx", column(ifYes, textFirst, {zero, zero, zero, zero}), "C3"},
        {"if-one-zero.xlsx", column(ifYes, textFirst, {n, y, zero, y}), "C5"},
        {"if-texts.xlsx", column(ifYes, textFirst, {n, y, y, y}), "read: 100,N/200,N/300,Y/400,Y/500,Y"},
        {"if-absolute.xlsx",
         column("IF($B$2:$B$6&gt;250,\"Y\",\"N\")", " t=\"str\"><f t=\"array\" ref=\"$C$2:$C$6\">%F</f><v>N</v>",
                {zero, y, y, y}),
         "C3"},
        {"joined.xlsx",
         column("\"x\"&amp;B2:B6", " t=\"str\"><f t=\"array\" ref=\"C2:C6\">%F</f><v>x100</v>", {zero, zero, zero, zero}),
         "C3"},
        {"if-mixed.xlsx", column("IF(B2:B6&gt;250,\"Y\",0)", "><f t=\"array\" ref=\"C2:C6\">%F</f><v>0</v>", {zero, y, y, y}),
         "read: 100,0/200,0/300,Y/400,Y/500,Y"},
        {"twice.xlsx",
         column("B2:B6*2", "><f t=\"array\" ref=\"C2:C6\">%F</f><v>200</v>",
                {"><v>400</v>", "><v>600</v>", "><v>800</v>", "><v>1000</v>"}),
         "read: 100,200/200,400/300,600/400,800/500,1000"},
        // Truth values as LibreOffice Calc writes them under a number format, as 1 and 0.
        {"compared.xlsx",
         column("B2:B6&gt;250", " t=\"b\"><f t=\"array\" ref=\"C2:C6\">%F</f><v>0</v>",
                {"><v>0</v>", " t=\"b\"><v>1</v>", "><v>1</v>", "><v>1</v>"}),
         "read: 100,FALSE/200,0/300,TRUE/400,1/500,1"},
        // The first cell is judged as well: 0 for a text is what a program left that did not
        // calculate it.
        {"rept-first.xlsx", column("REPT(\"z\",2)", "><f t=\"array\" ref=\"C2:C2\">%F</f><v>0</v>", {n, n, n, n}), "C2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reading(c.file, c.name).toStdString(), expectedReading(c.reads).toStdString()) << c.name;
}

// What a formula's text gives, read as Excel reads it; what cannot be told gives any kind.
TEST(WorkbookCells, AFormulasTextGivesTheKindItsOperatorsAndFunctionsGive)
{
    using workbook::Gives;
    const struct {
        const char *formula;
        Gives gives;
    } cases[] = {
        {"IF(B2:B6>250,\"Y\",\"N\")", Gives::Text},
        {"if( B2 > 250 , \"Y\" , \"N\" )", Gives::Text},
        {"REPT(\"z\",2)", Gives::Text},
        {"\"a\"\"b\"", Gives::Text},
        {"'Mutasi ''2026'''!A1&\"\"", Gives::Text},
        {"CHOOSE(A1,\"a\",\"b\")", Gives::Text},
        {"(((TRIM(A1))))", Gives::Text},
        {"_xlfn.CONCAT(A1,B1)", Gives::Any},
        {"B2*2", Gives::Number},
        {"-\"1\"", Gives::Number},
        {"5%", Gives::Number},
        {"1.5E+3", Gives::Number},
        {"SUM(A1:A3,[1]Lain!B1)", Gives::Number},
        {"B2>1", Gives::Boolean},
        {"TRUE", Gives::Boolean},
        {"IF(A1,\"x\",0)", Gives::Any},
        {"IF(A1,\"x\")", Gives::Any},
        {"IF(A1,,\"x\")", Gives::Any},
        {"CHOOSE(A1,\"a\",1)", Gives::Any},
        {"Mutasi!A1", Gives::Any},
        {"#N/A", Gives::Any},
        {"{1,\"a\"}", Gives::Any},
        {"1:3", Gives::Any},
        {"\"unclosed", Gives::Any},
        {"UPPER(A1)&", Gives::Any},
        {"TRIM(A1", Gives::Any},
        {"TRIM(A1))", Gives::Any},
        {"", Gives::Any},
    };
    // Each judged through a workbook's budget, as the reader judges it.
    const auto gives = [](const QString &formula) {
        workbook::Budget budget(QStringLiteral("rumus.xlsx"));
        return workbook::formulaTextGives(formula, budget, 0, 0);
    };
    for (const auto &c : cases)
        EXPECT_EQ(gives(QString::fromUtf8(c.formula)), c.gives) << c.formula;
    // Nested deeper than any formula Excel keeps, it is not walked to its end.
    EXPECT_EQ(gives(QString(100000, u'(') + u'1' + QString(100000, u')')), Gives::Any);
    EXPECT_EQ(gives(QString(100000, u'-') + u'1'), Gives::Any);
}

// A workbook office software opens that the reader does not: each refusal says to save it
// again in LibreOffice Calc as an .xlsx, which LibreOffice writes with every result.
TEST(HostileWorkbook, AnExcel95WorkbookIsRefusedSayingHowToSaveItAgain)
{
    QByteArray file = compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1)));
    const QByteArray stream = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    const qsizetype entry = file.indexOf(stream);
    ASSERT_GE(entry, 0);
    file.replace(entry, 16, QByteArray("B\0o\0o\0k\0", 8) + QByteArray(8, '\0'));
    qToLittleEndian<quint16>(10, file.data() + entry + 0x40);
    EXPECT_EQ(reading(file, "mutasi95.xls").toStdString(),
              "format Excel 5.0/95 tidak didukung; buka file itu di LibreOffice Calc lalu simpan ulang sebagai "
              "Excel 2007-365 (.xlsx)");
}
