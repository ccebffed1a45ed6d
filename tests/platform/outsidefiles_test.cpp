// Files from outside that would exhaust the workstation or pass as data: workbooks with
// far cells, inflating parts and impossible dates, line and result files past any real
// size, answer lines cut short; and the file dialogs' filters as the windows give them.
#include "database/errors.h"
#include "platform/linefile.h"
#include "platform/qtdialogs.h"
#include "platform/resultlines.h"
#include "platform/scanlines.h"
#include "platform/workbook.h"
#include "platform/workbookcells.h"
#include "tests/fuzz/workbookfiles.h"
#include "tests/support/costbounds.h"
#include "tests/support/files.h"
#include "tests/support/testdb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace workbookfiles;

// A failed comparison of texts shows the texts.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

namespace {


// The file is refused as no workbook, in words that say what is wrong with it.
void expectRefusedSaying(const QByteArray &bytes, const char *name, const QString &says)
{
    const QString refusal = workbookRefusal(bytes, QLatin1String(name));
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: ")
                                       .arg(QLatin1String(name))))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(says)) << refusal.toStdString();
}

// The refusal of a file whose formula in that cell was saved without its result.
QString formulaRefusal(const char *name, const char *cell)
{
    return QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: sel %2 berisi rumus yang disimpan tanpa "
                          "hasilnya; buka workbook di LibreOffice Calc lalu simpan ulang sebagai Excel 2007-365 (.xlsx)")
        .arg(QLatin1String(name), QLatin1String(cell));
}

// The refusal of a file whose table of shared strings holds more than any workbook's.
QString tableRefusal(const char *name, const char *table)
{
    return QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2 memuat lebih dari 2448000 string atau "
                          "48960000 karakter")
               .arg(QLatin1String(name), QLatin1String(table)) +
           workbook::splitAdvice();
}

QString tempFile(const QString &name, const QByteArray &bytes)
{
    return writeFileBytes(testdb::tempDir() + name, bytes);
}

// A committed fixture's path, and its bytes (none when it is missing).
QString fixturePath(const char *name)
{
    return QStringLiteral(WORKBOOK_FIXTURES "/") + QLatin1String(name);
}

QByteArray fixture(const char *name)
{
    QFile f(fixturePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The peak memory of this process so far, in megabytes.
long peakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The peak memory of this process since resetPeak(), in megabytes: the kernel's
// high-water mark of resident memory, which resetPeak() sets back to what is resident
// now, so that one reading is measured whatever the suite's cases before it took.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.errorString().toStdString();
    f.write("5");
}

long peakSinceResetMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB"))
                                          .match(QString::fromLatin1(f.readAll()));
    EXPECT_TRUE(m.hasMatch());
    return m.captured(1).toLong() / 1024;
}

} // namespace

TEST(HostileWorkbook, FarCellsAndImpossibleDatesAreRefusedNamingTheFileAndTheCell)
{
    const struct {
        const char *name;
        QByteArray file;
        const char *says; // part of the refusal
    } cases[] = {
        {"far-row.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"A2000000000\"><v>2</v></c></row>"),
         "\"A2000000000\" tidak sah atau di luar batas sheet"},
        {"far-column.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"ZZZZZZ1\"><v>2</v></c></row>"),
         "\"ZZZZZZ1\" tidak sah"},
        {"past-xfd.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"XFE1\"><v>2</v></c></row>"), "\"XFE1\" tidak sah"},
        {"letter.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"\xc3\x84" "1\"><v>2</v></c></row>"), "tidak sah"},
        {"sixteen.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"ABCDEFGHIJKLMNOP1\"><v>2</v></c></row>"), "tidak sah"},
        {"row-attribute.xlsx", xlsxAroundSheet("<row r=\"99999999999\"><c><v>2</v></c></row>"), "nomor baris"},
        {"whole-sheet.xlsx",
         xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v>"
                         "</c></row>"),
         "sel XFD1048576 membuat rentang data lebih dari 1048576 sel"},
        {"tall.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1048576\"><v>2</v></c></row>"),
         "sel B1048576 membuat rentang data"},
        {"date-huge.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"B3\" s=\"1\"><v>1e300</v></c></row>"),
         "sel B3: tanggal \"1e300\" di luar tahun 1900-9999"},
        {"date-nan.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>nan</v></c></row>"), "sel A1: tanggal"},
        {"date-inf.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>inf</v></c></row>"), "sel A1: tanggal"},
        {"date-negative.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"C1\" s=\"1\"><v>-700000</v></c></row>"),
         "sel C1: tanggal \"-700000\""},
        {"date-10000.xlsx", xlsxAroundSheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>2958466</v></c></row>"), "sel A1: tanggal"},
        {"date-huge.xls", compoundFile(biffWorkbook(biffNumber(2, 1, 1, 1e300))), "sel B3: tanggal di luar tahun 1900-9999"},
        {"date-nan.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 1, std::nan("")))), "sel A1: tanggal"},
        {"date-negative.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 1, -700000))), "sel A1: tanggal"},
        {"far-column.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1) + biffNumber(0, 20000, 0, 2))),
         "sel baris 1 kolom 20001 di luar batas sheet"},
        {"wide.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1) + biffNumber(65535, 255, 0, 2))),
         "lebih dari 1048576 sel"},
        {"truncated.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1))).left(1000), "file rusak"},
        {"cut-record.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1).left(10))), "file rusak"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedSaying(c.file, c.name, QString::fromUtf8(c.says));
    }
    // Dates within the years, a time of day alone, and the last column and row read.
    const WorkbookRange r = readWorkbookBytes(
        xlsxAroundSheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c><c r=\"B1\" s=\"1\"><v>2958465.5</v></c>"
                        "<c r=\"C1\" s=\"1\"><v>0.75</v></c><c r=\"D1\" s=\"1\"><v>46000.99999999</v></c></row>"),
        QStringLiteral("dates.xlsx"));
    EXPECT_EQ(r.rows, (QList<QStringList>{{"01/01/1900", "31/12/9999 12:00:00", "18:00:00", "10/12/2025"}}));
    const WorkbookRange last = readWorkbookBytes(
        xlsxAroundSheet("<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>"), QStringLiteral("last.xlsx"));
    EXPECT_EQ(last.firstRow, 1048575);
    EXPECT_EQ(last.firstCol, 16383);
    const WorkbookRange xls = readWorkbookBytes(
        compoundFile(biffWorkbook(biffNumber(4, 2, 1, 46000) + biffLabel(4, 3, QStringLiteral("TRF\nSATU")) +
                                  biffNumber(5, 3, 0, 2750000.5))),
        QStringLiteral("cells.xls"));
    EXPECT_EQ(xls.firstRow, 4);
    EXPECT_EQ(xls.firstCol, 2);
    EXPECT_EQ(xls.rows, (QList<QStringList>{{"09/12/2025", "TRF\r\nSATU"}, {"", "2750000.5"}}));
}

TEST(HostileWorkbook, InflatingPartsAreCutOffAndALyingSizeIsNotBelieved)
{
    // 200 MB of blanks in the sheet part, an element after each megabyte, deflated to a few
    // hundred kilobytes; made here. No statement deflates so far: it is named a made file,
    // not told to be split.
    ZipEntry bomb;
    int pieces = 0;
    const QByteArray blanks = QByteArray(1024 * 1024 - 4, ' ') + "<x/>";
    bomb.pieces = [&] {
        if (pieces == 0) {
            ++pieces;
            return QByteArray("<?xml version=\"1.0\"?><worksheet><sheetData>");
        }
        return pieces++ <= 200 ? blanks : QByteArray();
    };
    const QByteArray bombFile = xlsxWithSheetEntry(bomb);
    EXPECT_LT(bombFile.size(), 1024 * 1024);
    EXPECT_EQ(workbookRefusal(bombFile, QStringLiteral("bom.xlsx")),
              QStringLiteral("File bom.xlsx tidak dapat dibaca sebagai workbook Excel: bagian "
                             "xl/worksheets/sheet1.xml lebih dari 160 MB setelah diekstrak") +
                  workbook::madeFileNote());

    // An entry that declares 4 GB and holds a few bytes: nothing is sized by the claim.
    ZipEntry lying;
    lying.bytes = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c></row></sheetData></worksheet>";
    lying.deflate = true;
    lying.declaredSize = 0xFFFFFFFFll;
    const QString refusal = workbookRefusal(xlsxWithSheetEntry(lying), QStringLiteral("besar.xlsx"));
    // libzip may read the part or refuse its size; either way the claim allocates nothing.
    EXPECT_TRUE(refusal == QLatin1String("read") || refusal.startsWith(QStringLiteral("File besar.xlsx")))
        << refusal.toStdString();

    // A file larger than any statement is refused before it is read.
    const QString big = tempFile(QStringLiteral("besar.xls"), QByteArray(97 * 1024 * 1024, 'x'));
    try {
        readWorkbook(big);
        ADD_FAILURE() << "a 97 MB workbook was read";
    } catch (const TarveloError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File besar.xls tidak dapat dibaca sebagai workbook Excel: file lebih "
                                              "dari 96 MB") +
                                   workbook::splitAdvice());
    }
    // Every hostile workbook of this suite together stays far below what they asked for
    // (gigabytes).
    EXPECT_LT(peakMegabytes(), boundMb(1024));
}

TEST(HostileWorkbook, APartNestedDeeperThanAWorkbookNeedsIsRefusedNamingIt)
{
    // Made here: a few dozen kilobytes each, the sheet 60 MB of "<a>" once inflated (under
    // the part's cap), the others 9 MB.
    const struct {
        const char *part;
        qint64 depth;
    } cases[] = {
        {"xl/worksheets/sheet1.xml", 20000000}, {"xl/sharedStrings.xml", 3000000},       {"xl/styles.xml", 3000000},
        {"xl/workbook.xml", 3000000},           {"xl/_rels/workbook.xml.rels", 3000000},
    };
    QList<QByteArray> files;
    for (const auto &c : cases)
        files.append(xlsxWithParts({nestedPart(QLatin1String(c.part), c.depth)}));
    // Flat, but more shared strings than a statement's cells could refer to, in an .xls:
    // strings of one character, four bytes each, in an SST record and its CONTINUE records
    // (a 32 MB file holds eight million of them). Made before the measurement too.
    const QByteArray oneCharacter("\x01\x00\x00x", 4);
    const QByteArray counts(8, char(0xFF)); // as many strings as the record holds
    const QByteArray sstData = counts + oneCharacter.repeated(1000001);
    QByteArray sst = biffRecord(0x00FC, sstData.left(8224));
    for (qsizetype at = 8224; at < sstData.size(); at += 8224)
        sst += biffRecord(0x003C, sstData.mid(at, 8224));
    const QByteArray manyStrings = compoundFile(biffWorkbook(biffLabelSst(0, 0, 0), {}, -1, sst));
    resetPeak();
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].part);
        EXPECT_LT(files[i].size(), 300 * 1024);
        EXPECT_EQ(workbookRefusal(files[i], QStringLiteral("bersarang.xlsx")),
                  QStringLiteral("File bersarang.xlsx tidak dapat dibaca sebagai workbook Excel: bagian %1 bersarang "
                                 "lebih dari 64 tingkat (pada baris 1), lebih dalam dari yang diperlukan workbook mana "
                                 "pun")
                      .arg(QLatin1String(cases[i].part)));
    }
    // The table is refused by the count it declares, before its strings are read.
    EXPECT_EQ(workbookRefusal(manyStrings, QStringLiteral("string.xls")),
              tableRefusal("string.xls", "tabel string bersama (SST)"));
    // What an ordinary statement costs: the refusal of a nested part comes at the 65th
    // level, before the reader has inflated more than its first piece of the part.
    EXPECT_LT(peakSinceResetMegabytes(), boundMb(100));

    // Nested as deep as the cap allows, a sheet still reads.
    const QByteArray deepest = "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row>"
                               "</sheetData><extLst>" +
                               QByteArray("<x>").repeated(62) + QByteArray("</x>").repeated(62) +
                               "</extLst></worksheet>";
    EXPECT_EQ(readWorkbookBytes(xlsxAroundSheet(deepest), QStringLiteral("dalam.xlsx")).rows,
              (QList<QStringList>{{"7"}}));
    const QByteArray tooDeep = "<?xml version=\"1.0\"?><worksheet><sheetData/><extLst>" +
                               QByteArray("<x>").repeated(63) + QByteArray("</x>").repeated(63) +
                               "</extLst></worksheet>";
    EXPECT_TRUE(workbookRefusal(xlsxAroundSheet(tooDeep), QStringLiteral("dalam.xlsx"))
                    .endsWith(QStringLiteral("bersarang lebih dari 64 tingkat (pada baris 1), lebih dalam dari yang "
                                             "diperlukan workbook mana pun")));

    // Flat, but more shared strings than a statement's cells could refer to.
    ZipEntry strings = part(QStringLiteral("xl/sharedStrings.xml"),
                            "<sst>" + QByteArray("<si/>").repeated(workbook::kMaxSharedStrings + 1) + "</sst>");
    strings.deflate = true;
    EXPECT_EQ(workbookRefusal(xlsxWithParts({strings}), QStringLiteral("string.xlsx")),
              tableRefusal("string.xlsx", "xl/sharedStrings.xml"));
}

TEST(HostileWorkbook, APartThatWouldCostTheReaderFarMoreThanItsSizeIsRefusedNamingIt)
{
    // Made here, small once deflated: one element of 200,000 attributes, each of which the
    // XML reader compared with all before it (minutes); a DTD whose entity of 4,000
    // characters a string refers to 20,000 times (80 million characters held, however
    // large the file's texts may be); the same entity in the sheet; a DTD whose parameter
    // entity declares an entity of 3,000 characters again at each of its 20,000 references;
    // a million elements inside 62 that declare 63 namespaces each, every one of which the
    // reader passed over for each element (seconds).
    const QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY e \"" + QByteArray(4000, 'E') + "\">]>";
    const QByteArray parameter = "<?xml version=\"1.0\"?>\n<!DOCTYPE styleSheet [<!ENTITY % p \"<!ENTITY x '" +
                                 QByteArray(3000, 'P') + "'>\">";
    QByteArray namespaces = "<worksheet xmlns:p0=\"u\">";
    for (int d = 0; d < 62; ++d) {
        namespaces += "<x";
        for (int k = 0; k < 63; ++k)
            namespaces += " xmlns:q" + QByteArray::number(d * 64 + k) + "=\"u\"";
        namespaces += ">";
    }
    const struct {
        const char *part;
        ZipEntry entry;
        const char *says; // after "bagian <part> "
    } cases[] = {
        {"xl/worksheets/sheet1.xml",
         repeatedPart(
             QStringLiteral("xl/worksheets/sheet1.xml"), "<?xml version=\"1.0\"?>\n<worksheet><sheetData>\n<c",
             [](qint64 i) -> QByteArray { return " a" + QByteArray::number(i) + "=\"1\""; }, 200000,
             "/></sheetData></worksheet>"),
         "memuat unsur dengan lebih dari 64 atribut (pada baris 3), lebih banyak dari yang diperlukan workbook mana pun"},
        {"xl/sharedStrings.xml",
         repeatedPart(
             QStringLiteral("xl/sharedStrings.xml"), dtd + "<sst><si><t>", [](qint64) { return QByteArray("&e;"); },
             20000, "</t></si></sst>"),
         "memuat DTD (<!DOCTYPE>, pada baris 1), yang tidak dimuat workbook mana pun"},
        {"xl/worksheets/sheet1.xml",
         repeatedPart(
             QStringLiteral("xl/worksheets/sheet1.xml"), dtd + "<worksheet><sheetData><row><c t=\"str\"><v>",
             [](qint64) { return QByteArray("&e;"); }, 20000, "</v></c></row></sheetData></worksheet>"),
         "memuat DTD (<!DOCTYPE>, pada baris 1), yang tidak dimuat workbook mana pun"},
        {"xl/worksheets/sheet1.xml",
         repeatedPart(
             QStringLiteral("xl/worksheets/sheet1.xml"), namespaces, [](qint64) { return QByteArray("<p0:a/>"); },
             1000000, QByteArray("</x>").repeated(62) + "</worksheet>"),
         "menyatakan lebih dari 64 namespace sekaligus (pada baris 1), lebih banyak dari yang diperlukan workbook "
         "mana pun"},
        {"xl/styles.xml",
         repeatedPart(
             QStringLiteral("xl/styles.xml"), parameter, [](qint64) { return QByteArray("%p;"); }, 20000,
             "]><styleSheet/>"),
         "memuat DTD (<!DOCTYPE>, pada baris 2), yang tidak dimuat workbook mana pun"},
    };
    QList<QByteArray> files;
    for (const auto &c : cases)
        files.append(xlsxWithParts({c.entry}));
    resetPeak();
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].says);
        EXPECT_LT(files[i].size(), 1024 * 1024);
        EXPECT_EQ(workbookRefusal(files[i], QStringLiteral("mahal.xlsx")),
                  QStringLiteral("File mahal.xlsx tidak dapat dibaca sebagai workbook Excel: bagian %1 %2")
                      .arg(QLatin1String(cases[i].part), QString::fromUtf8(cases[i].says)));
    }
    EXPECT_LT(peakSinceResetMegabytes(), boundMb(100));

    // As many attributes as the cap, quoted values holding "=" and ">", and a comment
    // that only looks like a tag read; one more attribute is refused.
    QByteArray attributes;
    for (int i = 0; i < 63; ++i)
        attributes += " a" + QByteArray::number(i) + "='x=>'";
    const QByteArray comment = "<!-- <b" + QByteArray(" =").repeated(30) + " -->";
    const auto sheet = [&](const QByteArray &more) {
        return xlsxAroundSheet("<?xml version=\"1.0\"?><worksheet><sheetData>" + comment + "<row r=\"1\"" + attributes +
                               more + "><c r=\"A1\"><v>7</v></c></row></sheetData></worksheet>");
    };
    EXPECT_EQ(readWorkbookBytes(sheet(""), QStringLiteral("atribut.xlsx")).rows, (QList<QStringList>{{"7"}}));
    EXPECT_TRUE(workbookRefusal(sheet(" b=\"1\""), QStringLiteral("atribut.xlsx"))
                    .endsWith(QStringLiteral("memuat unsur dengan lebih dari 64 atribut (pada baris 1), lebih banyak "
                                             "dari yang diperlukan workbook mana pun")));

    // A part is read in the encoding it is written in: UTF-16 by its byte-order mark, another
    // by its declaration; bytes that are no text in it refuse the part.
    const QString text = QStringLiteral(
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\u00c9\u65e5"
        "</t></is></c></row></sheetData></worksheet>");
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : text)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const auto sheetPart = [](const QByteArray &bytes) {
        return xlsxWithParts({part(QStringLiteral("xl/worksheets/sheet1.xml"), bytes)});
    };
    EXPECT_EQ(readWorkbookBytes(sheetPart(utf16), QStringLiteral("utf16.xlsx")).rows,
              (QList<QStringList>{{QStringLiteral("\u00c9\u65e5")}}));
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><worksheet><sheetData><row r=\"1\">"
                              "<c r=\"A1\" t=\"inlineStr\"><is><t>\xC9</t></is></c></row></sheetData></worksheet>";
    EXPECT_EQ(readWorkbookBytes(sheetPart(latin1), QStringLiteral("latin1.xlsx")).rows,
              (QList<QStringList>{{QStringLiteral("\u00c9")}}));
    EXPECT_EQ(workbookRefusal(sheetPart(QByteArray(latin1).replace(" encoding=\"ISO-8859-1\"", "")),
                              QStringLiteral("rusak.xlsx")),
              QStringLiteral("File rusak.xlsx tidak dapat dibaca sebagai workbook Excel: bagian "
                             "xl/worksheets/sheet1.xml bukan teks dalam encoding-nya (UTF-8)"));
}

// A part in UTF-8 is checked whole, however far into it its characters past ASCII stand: a
// character whose bytes lie across two of the pieces it is looked over in reads as itself;
// a sequence cut short there, or a byte that begins none far into the part, refuses it as
// bytes that are no text in UTF-8.
TEST(HostileWorkbook, BytesThatAreNoUtf8AreRefusedWhereverTheyStandInThePart)
{
    // The sheet with `bytes` in its one cell, `at` bytes into the part (a comment before it).
    const auto sheet = [](qsizetype at, const QByteArray &bytes) {
        const QByteArray cell = "--><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>";
        QByteArray part = "<worksheet><sheetData><!--";
        part += QByteArray(at - part.size() - cell.size(), 'k') + cell;
        return xlsxWithParts({workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"),
                                                  part + bytes + "a</t></is></c></row></sheetData></worksheet>")});
    };
    const QString refused = QStringLiteral("File utf8.xlsx tidak dapat dibaca sebagai workbook Excel: bagian "
                                           "xl/worksheets/sheet1.xml bukan teks dalam encoding-nya (UTF-8)");
    const struct {
        qsizetype at;
        QByteArray bytes;
        QString reads; // empty: refused
    } cases[] = {
        {65535, "\xC3\x89", QStringLiteral("\u00c9a")},
        {65534, "\xE6\x97\xA5", QStringLiteral("\u65e5a")},
        {65535, "\xC3", QString()},
        {65533, "\xE6\x97", QString()},
        {200000, "\xC9", QString()},
        {200000, "\xC3\x89", QStringLiteral("\u00c9a")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at);
        const QByteArray file = sheet(c.at, c.bytes);
        if (c.reads.isEmpty())
            EXPECT_EQ(workbookRefusal(file, QStringLiteral("utf8.xlsx")), refused);
        else
            EXPECT_EQ(readWorkbookBytes(file, QStringLiteral("utf8.xlsx")).rows, (QList<QStringList>{{c.reads}}));
    }
}

// Made here, a few dozen kilobytes each once deflated: one piece of markup of 63 MB (64 MB
// of blanks between rows) in a sheet or the shared strings, which the XML reader held whole
// (hundreds of megabytes) and, for a comment, an instruction or a CDATA section, read again
// from its start at each piece it was given (minutes); sixty-three comments or instructions
// just under the cap for one; a cell and a shared string of sixty-three CDATA sections just
// under it. Each is refused as the look-over passes the cap, before the reader holds it, or
// as the cell's text passes what a cell holds.
TEST(HostileWorkbook, ALongPieceOfMarkupIsRefusedBeforeTheReaderHoldsIt)
{
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml"), strings = QStringLiteral("xl/sharedStrings.xml");
    const QByteArray head = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray tail = "<row r=\"9\"><c r=\"A9\"><v>9</v></c></row></sheetData></worksheet>";
    const QByteArray inlineText = "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>";
    const QByteArray inlineEnd = "</t></is></c></row>";
    static const QByteArray megabyte(1024 * 1024, 'a'), blanks(1024 * 1024, ' ');
    static const QByteArray justUnder(1024 * 1024 - 100, 'a');
    const auto megabytes = [](const QByteArray &unit) { return [&unit](qint64) { return unit; }; };
    const auto within = [](const char *open, const char *close) {
        return [open, close](qint64) { return open + justUnder + close; };
    };
    const QString tooLong = QStringLiteral("bagian %1 memuat %2 lebih dari 1 MB (sampai baris 1), lebih panjang dari "
                                           "yang diperlukan workbook mana pun");
    const struct {
        const char *name;
        ZipEntry entry;
        QString says; // the refusal after the file's name
    } cases[] = {
        {"komentar.xlsx", repeatedPart(sheet, head + "<!--", megabytes(megabyte), 63, "-->" + tail),
         tooLong.arg(sheet, QStringLiteral("komentar"))},
        {"instruksi.xlsx", repeatedPart(sheet, head + "<?p ", megabytes(megabyte), 63, "?>" + tail),
         tooLong.arg(sheet, QStringLiteral("instruksi pemrosesan"))},
        {"cdata.xlsx",
         repeatedPart(sheet, head + inlineText + "<![CDATA[", megabytes(megabyte), 63, "]]>" + inlineEnd + tail),
         tooLong.arg(sheet, QStringLiteral("bagian CDATA"))},
        {"spasi.xlsx", repeatedPart(sheet, head, megabytes(blanks), 64, tail),
         tooLong.arg(sheet, QStringLiteral("teks"))},
        {"teks.xlsx", repeatedPart(sheet, head + inlineText, megabytes(megabyte), 63, inlineEnd + tail),
         tooLong.arg(sheet, QStringLiteral("teks"))},
        {"string.xlsx", repeatedPart(strings, "<sst><si><t>", megabytes(megabyte), 63, "</t></si></sst>"),
         tooLong.arg(strings, QStringLiteral("teks"))},
        {"atribut.xlsx", repeatedPart(sheet, head + "<row r=\"2\" spans=\"", megabytes(megabyte), 63, "\"/>" + tail),
         tooLong.arg(sheet, QStringLiteral("tag"))},
        {"komentar-banyak.xlsx", repeatedPart(sheet, head, within("<!--", "-->"), 63, tail),
         QStringLiteral("bagian %1 memuat komentar dan instruksi pemrosesan lebih dari 1 MB (sampai baris 1), lebih "
                        "banyak dari yang dimuat workbook mana pun")
             .arg(sheet)},
        {"instruksi-banyak.xlsx", repeatedPart(sheet, head, within("<?p ", "?>"), 63, tail),
         QStringLiteral("bagian %1 memuat komentar dan instruksi pemrosesan lebih dari 1 MB (sampai baris 1), lebih "
                        "banyak dari yang dimuat workbook mana pun")
             .arg(sheet)},
        // A text in pieces, each under the cap, is one text to the reader: it is measured
        // whole, before the reader gathers it.
        {"sel-cdata.xlsx",
         repeatedPart(sheet, head + inlineText, within("<![CDATA[", "]]>"), 63, inlineEnd + tail),
         tooLong.arg(sheet, QStringLiteral("teks"))},
        {"sel-teks.xlsx", repeatedPart(sheet, head + inlineText, within("", "<!---->"), 63, inlineEnd + tail),
         tooLong.arg(sheet, QStringLiteral("teks"))},
        {"string-cdata.xlsx",
         repeatedPart(strings, "<sst><si><t>a</t></si><si><t>", within("<![CDATA[", "]]>"), 63, "</t></si></sst>"),
         tooLong.arg(strings, QStringLiteral("teks"))},
    };
    QList<QByteArray> files;
    for (const auto &c : cases)
        files.append(xlsxWithParts({c.entry}));
    resetPeak();
    for (qsizetype i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_LT(files[i].size(), 100 * 1024);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(workbookRefusal(files[i], QLatin1String(cases[i].name)).toStdString(),
                  QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                      .arg(QLatin1String(cases[i].name), cases[i].says)
                      .toStdString());
        // How fast the refusal comes is the workbook benchmark's to show; held whole, or read
        // again and again, the comment took minutes.
        EXPECT_LT(clock.elapsed(), boundMs(3000));
    }
    // Held whole, the 63 MB text took 280 MB.
    EXPECT_LT(peakSinceResetMegabytes(), boundMb(100));
}

// Comments, processing instructions and CDATA sections mark nothing with the "<" they
// hold: a hundred of each in a sheet, one in each cell of a hundred rows, read as office
// software shows the sheet (a CDATA section as the text it holds), where each "<" counted
// as an element opened. As long as a cell holds and a comment nearly as long as the cap
// read; one character more than a cell holds is refused.
TEST(WorkbookCells, CommentsInstructionsAndCdataHoldingATagReadAsTheirText)
{
    QByteArray rows;
    for (int r = 1; r <= 100; ++r) {
        const QByteArray n = QByteArray::number(r);
        rows += "<!-- <row r=\"" + n + "\"> --><?tarvelo <c?><row r=\"" + n + "\"><c r=\"A" + n +
                "\" t=\"inlineStr\"><is><t><![CDATA[<" + n + ">]]></t></is></c></row>";
    }
    QList<QStringList> expected;
    for (int r = 1; r <= 100; ++r)
        expected.append({QStringLiteral("<%1>").arg(r)});
    EXPECT_EQ(readWorkbookBytes(xlsxAroundSheet("<?xml version=\"1.0\"?><worksheet><sheetData>" + rows +
                                                "</sheetData></worksheet>"),
                                QStringLiteral("komentar.xlsx"))
                  .rows,
              expected);

    const auto inlineCell = [](const QByteArray &text) {
        return xlsxAroundSheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>");
    };
    const QByteArray longest(32767, 'x');
    EXPECT_EQ(readWorkbookBytes(inlineCell(longest), QStringLiteral("panjang.xlsx")).rows,
              (QList<QStringList>{{QString::fromLatin1(longest)}}));
    // Each "_x0078_" is one character: the cell holds 32,767.
    EXPECT_EQ(readWorkbookBytes(inlineCell(QByteArray("_x0078_").repeated(32767)), QStringLiteral("panjang.xlsx")).rows,
              (QList<QStringList>{{QString::fromLatin1(longest)}}));
    EXPECT_EQ(workbookRefusal(inlineCell(longest + "x"), QStringLiteral("panjang.xlsx")),
              QStringLiteral("File panjang.xlsx tidak dapat dibaca sebagai workbook Excel: sel A1 memuat lebih dari "
                             "32767 karakter, lebih dari yang dapat dimuat sel Excel"));
    const QByteArray strings = "<sst><si><t>" + longest + "</t></si><si><t>" + longest + "y</t></si></sst>";
    EXPECT_EQ(workbookRefusal(xlsxWithParts({part(QStringLiteral("xl/sharedStrings.xml"), strings)}),
                              QStringLiteral("string.xlsx")),
              QStringLiteral("File string.xlsx tidak dapat dibaca sebagai workbook Excel: bagian xl/sharedStrings.xml: "
                             "string ke-2 memuat lebih dari 32767 karakter, lebih dari yang dapat dimuat sel Excel"));
    // Within the cap together with the part's declaration.
    const QByteArray comment = "<!--" + QByteArray(1024 * 1024 - 100, 'c') + "-->";
    EXPECT_EQ(readWorkbookBytes(xlsxAroundSheet("<?xml version=\"1.0\"?><worksheet><sheetData>" + comment +
                                                "<row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData></worksheet>"),
                                QStringLiteral("komentar.xlsx"))
                  .rows,
              (QList<QStringList>{{"7"}}));
}

// A statement whose sheet is deflated, one bit of it flipped ("mutasi-bit-terbalik.xlsx":
// made with Python's zipfile, its 1,082,500 in A1 and A7 read as 2,082,500 and the row
// number 1 as 2 while nothing summed what the part inflates to). Refused, naming the part,
// before any value of it is used; with the bit flipped back it reads. No other single bit
// flipped in the sheet's deflated bytes reads as anything but the statement, and a stored
// part one digit of which differs from what it was summed as is refused alike.
TEST(HostileWorkbook, APartThatIsNotWhatTheArchiveRecordsIsRefusedBeforeItsValuesAreUsed)
{
    const QByteArray damaged = fixture("mutasi-bit-terbalik.xlsx");
    ASSERT_FALSE(damaged.isEmpty());
    const QString refusal = QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: bagian "
                                           "xl/worksheets/sheet1.xml rusak: isinya tidak cocok dengan checksum yang "
                                           "tercatat di arsip");
    EXPECT_EQ(workbookRefusal(damaged, QStringLiteral("mutasi-bit-terbalik.xlsx")),
              refusal.arg(QStringLiteral("mutasi-bit-terbalik.xlsx")));

    // The sheet's deflated bytes: after its local header (30 bytes, its name, its extra field).
    const QByteArray name = "xl/worksheets/sheet1.xml";
    const qsizetype header = damaged.indexOf(name) - 30; // the local header comes before the directory
    ASSERT_GE(header, 0);
    ASSERT_EQ(damaged.mid(header, 4), QByteArray("PK\x03\x04"));
    const auto little = [&](qsizetype at, int bytes) {
        qsizetype v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v * 256 + uchar(damaged.at(at + i));
        return v;
    };
    const qsizetype data = header + 30 + little(header + 26, 2) + little(header + 28, 2);
    const qsizetype packed = little(header + 18, 4);
    QByteArray good = damaged;
    good[data + 207] = char(good[data + 207] ^ (1 << 3));
    const QList<QStringList> statement{{"1", "1082500"}, {"2", "250000"}, {"3", "1500000"}, {"4", "75000"},
                                       {"5", "2125000"}, {"6", "990000"}, {"7", "1082500"}, {"8", "310000"}};
    EXPECT_EQ(readWorkbookBytes(good, QStringLiteral("mutasi.xlsx")).rows, statement);
    int refused = 0;
    for (qsizetype at = data; at < data + packed; ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray flipped = good;
            flipped[at] = char(flipped[at] ^ (1 << bit));
            try {
                EXPECT_EQ(readWorkbookBytes(flipped, QStringLiteral("mutasi.xlsx")).rows, statement)
                    << "byte " << at - data << " bit " << bit;
            } catch (const TarveloError &) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);

    // A stored sheet, the digit of its amount changed after it was summed.
    const QByteArray stored = xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1082500</v></c></row>");
    const qsizetype digit = stored.indexOf("<v>1082500<");
    ASSERT_GE(digit, 0);
    QByteArray changed = stored;
    changed[digit + 3] = '2';
    EXPECT_EQ(readWorkbookBytes(stored, QStringLiteral("mutasi.xlsx")).rows, (QList<QStringList>{{"1082500"}}));
    EXPECT_EQ(workbookRefusal(changed, QStringLiteral("mutasi.xlsx")).toStdString(),
              refusal.arg(QStringLiteral("mutasi.xlsx")).toStdString());
}

// Office software reads an archive by its directory: the last of two entries of one name,
// a part's data under the name the directory gives it. The reader takes each from where
// its local header lies, so an archive that shows one thing there and another here is
// refused as damaged.
TEST(HostileWorkbook, AnArchiveShowingAPartTwoWaysIsRefusedAsDamaged)
{
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    const auto amount = [&](const char *value) {
        return part(sheet, QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>") + value +
                               "</v></c></row></sheetData></worksheet>");
    };
    const QList<ZipEntry> entries = xlsxEntries({amount("250000")});
    ASSERT_EQ(readWorkbookBytes(zipArchive(entries), QStringLiteral("mutasi.xlsx")).rows,
              (QList<QStringList>{{"250000"}}));
    QList<ZipEntry> renamed = entries;
    for (ZipEntry &e : renamed)
        if (e.name == sheet)
            e.localName = QStringLiteral("xl/worksheets/sheet2.xml");
    const struct {
        QByteArray file;
        const char *says;
    } cases[] = {
        {zipArchive(entries + QList<ZipEntry>{amount("2500000")}),
         "arsip xlsx rusak: bagian xl/worksheets/sheet1.xml tercatat lebih dari sekali di direktori arsip"},
        {zipArchive(renamed),
         "arsip xlsx rusak: kepala lokal bagian xl/worksheets/sheet1.xml menamai bagian lain "
         "(xl/worksheets/sheet2.xml)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(workbookRefusal(c.file, QStringLiteral("mutasi.xlsx")),
                  QStringLiteral("File mutasi.xlsx tidak dapat dibaca sebagai workbook Excel: ") + QLatin1String(c.says));
}

// Each part within its caps, the workbook past what one may cost as a whole: refused before
// the work, naming the part that passed it (the costs are measured in bench/workbook).
TEST(HostileWorkbook, AWorkbookCostingMoreAsAWholeThanAnyIsRefusedBeforeTheWork)
{
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml"), strings = QStringLiteral("xl/sharedStrings.xml");
    // A part of `count` elements each holding `text`.
    const auto elements = [](const QString &name, const char *root, const QByteArray &text, qint64 count) {
        return repeatedPart(
            name, QByteArray("<") + root + "><sheetData>", [text](qint64) { return "<x>" + text + "</x>"; }, count,
            QByteArray("</sheetData></") + root + ">");
    };
    const QByteArray kilobyte(1000, 'a');
    QList<ZipEntry> manyEntries = xlsxEntries({});
    for (int i = 0; i < 10000; ++i)
        manyEntries.append(part(QStringLiteral("x/%1").arg(i), QByteArray()));
    QList<ZipEntry> wideEntries = xlsxEntries({});
    for (int i = 0; i < 70; ++i) {
        ZipEntry e = part(QStringLiteral("x/%1").arg(i), QByteArray());
        e.directoryExtra = QByteArray("\xff\xff\0\0", 4).repeated(4000); // empty fields of an unknown kind
        wideEntries.append(e);
    }
    const ZipEntry formats = numberFormatsPart({}, 600000, 2);
    const QByteArray cells = xlsxWithParts(
        {repeatedPart(strings, "<sst>", [](qint64) { return QByteArray("<si><t>a</t></si>"); }, 2400000, "</sst>"),
         repeatedPart(sheet, "<worksheet><sheetData>",
                      [](qint64 r) {
                          return "<row r=\"" + QByteArray::number(r + 1) + "\">" +
                                 QByteArray("<c t=\"s\" s=\"0\" a=\"1\" b=\"1\" c=\"1\"><v>0</v></c>").repeated(1000) +
                                 "</row>";
                      },
                      1000, "</sheetData><!DOCTYPE x></worksheet>")});
    // More bytes of formats than ten for each character the budget holds.
    const ZipEntry formatsLookedOver = numberFormatsPart("<a></b>", 1000000, 11);
    const struct {
        const char *name;
        QByteArray file;
        const char *says;
    } cases[] = {
        {"references.xlsx", xlsxWithParts({elements(sheet, "worksheet", QByteArray("&lt;").repeated(250000), 5)}),
         "bagian xl/worksheets/sheet1.xml membuat workbook melebihi 1000000 referensi karakter (&...;) seluruhnya"},
        {"bytes.xlsx",
         xlsxWithParts({elements(strings, "sst", kilobyte, 100000), elements(sheet, "worksheet", kilobyte, 100000)}),
         "bagian xl/worksheets/sheet1.xml membuat workbook melebihi 201326592 byte setelah diekstrak seluruhnya"},
        {"cells.xlsx", cells,
         "membuat workbook memuat unsur, atribut, sel dan string lebih banyak dari workbook terbesar yang dapat dibaca"},
        {"formats.xlsx", xlsxWithParts({formats}),
         "bagian xl/styles.xml membuat workbook melebihi 1048576 karakter format angka seluruhnya"},
        {"entries.xlsx", zipArchive(manyEntries), "direktori arsip xlsx mencatat 10005 bagian"},
        {"extras.xlsx", zipArchive(wideEntries), "lebih dari 10000 bagian atau 1024 KB"},
        {"namespace.xlsx",
         xlsxWithParts({part(sheet, "<worksheet xmlns:n=\"" + QByteArray(70000, 'n') + "\"><sheetData/></worksheet>")}),
         "bagian xl/worksheets/sheet1.xml menyatakan namespace lebih dari 65536 karakter sekaligus (pada baris 1)"},
        // The last two refused as they are looked over, before the reader meets the tags
        // that do not pair in front of them.
        {"namespace-looked-over.xlsx",
         xlsxWithParts({part(sheet, "<worksheet><a></b>\n<x xmlns=\"" + QByteArray(40000, 'n') + "\" xmlns:n = '" +
                                        QByteArray(30000, 'n') + "'/></worksheet>")}),
         "bagian xl/worksheets/sheet1.xml menyatakan namespace lebih dari 65536 karakter sekaligus (pada baris 2)"},
        {"formats-looked-over.xlsx", xlsxWithParts({formatsLookedOver}),
         "bagian xl/styles.xml membuat workbook melebihi 1048576 karakter format angka seluruhnya"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedSaying(c.file, c.name, QLatin1String(c.says));
    }
    // Its work is that of its cells and strings: a statement past the envelope, told how to
    // split it.
    EXPECT_TRUE(workbookRefusal(cells, QStringLiteral("cells.xlsx")).endsWith(workbook::splitAdvice()));

    // A range is only as large as its cells: the rows between two cells a million rows apart
    // are one empty row.
    const WorkbookRange far = readWorkbookBytes(
        xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1000000\"><c r=\"A1000000\"><v>2</v>"
                        "</c></row>"),
        QStringLiteral("jauh.xlsx"));
    ASSERT_EQ(far.rows.size(), 1000000);
    EXPECT_EQ(far.rows.first(), QStringList{"1"});
    EXPECT_EQ(far.rows.last(), QStringList{"2"});
    EXPECT_EQ(far.rows[1], QStringList{QString()});
    EXPECT_TRUE(far.rows[1].isSharedWith(far.rows[999998]));
}

// A refusal names what the part is: damaged when its sum is wrong, whatever its garbled
// bytes passed first; a comment, an instruction or a CDATA section as such; the XML
// reader's cause in the operators' words.
TEST(HostileWorkbook, ARefusalNamesWhatThePartIs)
{
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    // Nested past the cap (as a flipped bit can make a part) and then changed after it was summed.
    QByteArray deep = xlsxAroundSheet("<row r=\"1\">" + QByteArray("<x>").repeated(70) + QByteArray("</x>").repeated(70) +
                                      "</row>");
    deep[deep.indexOf("</x></row>")] = 'x';
    const QByteArray justOver(1024 * 1024 + 10, 'a');
    const auto sheetHolding = [&](const QByteArray &markup) {
        return xlsxWithParts({repeatedPart(
            sheet, "<worksheet><sheetData>", [markup](qint64) { return markup; }, 1, "</sheetData></worksheet>")});
    };
    const struct {
        const char *name;
        QByteArray file;
        const char *says;
    } cases[] = {
        {"deep-changed.xlsx", deep, "bagian xl/worksheets/sheet1.xml rusak: isinya tidak cocok dengan checksum"},
        {"comment.xlsx", sheetHolding("<!--" + justOver + "-->"),
         "bagian xl/worksheets/sheet1.xml memuat komentar lebih dari 1 MB"},
        {"instruction.xlsx", sheetHolding("<?p " + justOver + "?>"),
         "bagian xl/worksheets/sheet1.xml memuat instruksi pemrosesan lebih dari 1 MB"},
        {"cdata.xlsx", sheetHolding("<x><![CDATA[" + justOver + "]]></x>"),
         "bagian xl/worksheets/sheet1.xml memuat bagian CDATA lebih dari 1 MB"},
        {"mismatch.xlsx", xlsxWithParts({part(sheet, "<worksheet><sheetData></worksheet>")}),
         "xl/worksheets/sheet1.xml rusak: susunan XML-nya tidak sah (tag tidak berpasangan, entitas yang tidak "
         "dinyatakan, atau karakter yang tidak boleh ada) (pada baris 1, kolom"},
        {"entity.xlsx", xlsxWithParts({part(sheet, "<worksheet><sheetData>&e;</sheetData></worksheet>")}),
         "xl/worksheets/sheet1.xml rusak: susunan XML-nya tidak sah"},
        {"cut.xlsx", xlsxWithParts({part(sheet, "<worksheet><sheetData>")}),
         "xl/worksheets/sheet1.xml rusak: isinya berakhir sebelum dokumennya selesai (pada baris 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = workbookRefusal(c.file, QLatin1String(c.name));
        EXPECT_TRUE(refusal.contains(QLatin1String(c.says))) << refusal.toStdString();
    }
}

TEST(HostileWorkbook, ACellReferringToWhatIsNotThereIsRefusedNamingTheCellOrTheSheet)
{
    // The .xlsx helper's shared strings are "satu" and "dua".
    const auto xlsxCell = [](const char *cell) {
        return xlsxAroundSheet(QByteArray("<row r=\"2\">") + cell + "</row>");
    };
    const QStringList two{QStringLiteral("satu"), QStringLiteral("dua")};
    const struct {
        const char *name;
        QByteArray file;
        const char *says; // the refusal after the file's name
    } cases[] = {
        {"junk.xlsx", xlsxCell("<c r=\"B2\" t=\"s\"><v>junk</v></c>"),
         "sel B2: indeks string bersama \"junk\" bukan bilangan bulat"},
        {"fraction.xlsx", xlsxCell("<c r=\"B2\" t=\"s\"><v>1.9</v></c>"),
         "sel B2: indeks string bersama \"1.9\" bukan bilangan bulat"},
        {"minus-zero.xlsx", xlsxCell("<c r=\"B2\" t=\"s\"><v>-0</v></c>"),
         "sel B2: indeks string bersama \"-0\" bukan bilangan bulat"},
        {"blank-index.xlsx", xlsxCell("<c r=\"B2\" t=\"s\"><v> 1</v></c>"),
         "sel B2: indeks string bersama \" 1\" bukan bilangan bulat"},
        {"no-index.xlsx", xlsxCell("<c r=\"B2\" t=\"s\"/>"), "sel B2: indeks string bersama \"\" bukan bilangan bulat"},
        {"huge-index.xlsx", xlsxCell("<c r=\"B2\" t=\"s\"><v>99999999999</v></c>"),
         "sel B2: indeks string bersama 99999999999 di luar tabel (2 string)"},
        {"past-table.xlsx", xlsxCell("<c r=\"C2\" t=\"s\"><v>2</v></c>"),
         "sel C2: indeks string bersama 2 di luar tabel (2 string)"},
        {"boolean-two.xlsx", xlsxCell("<c r=\"D2\" t=\"b\"><v>2</v></c>"),
         "sel D2: nilai boolean \"2\" bukan 0 atau 1"},
        {"boolean-word.xlsx", xlsxCell("<c r=\"D2\" t=\"b\"><v>true</v></c>"),
         "sel D2: nilai boolean \"true\" bukan 0 atau 1"},
        {"formula.xlsx", xlsxCell("<c r=\"E2\"><f>SUM(A1:A2)</f></c>"),
         "sel E2 berisi rumus yang disimpan tanpa hasilnya; buka workbook di LibreOffice Calc lalu simpan ulang sebagai "
         "Excel 2007-365 (.xlsx)"},
        // A value the cell could not hold as written, and a cell given twice.
        {"two-values.xlsx", xlsxCell("<c r=\"B2\"><v>5</v><v>6</v></c>"), "sel B2 memuat lebih dari satu nilai"},
        {"not-a-number.xlsx", xlsxCell("<c r=\"C2\"><v>12abc</v></c>"), "sel C2: nilai \"12abc\" bukan bilangan"},
        {"typed-not-a-number.xlsx", xlsxCell("<c r=\"C2\" t=\"n\"><v>12abc</v></c>"),
         "sel C2: nilai \"12abc\" bukan bilangan"},
        {"unknown-type.xlsx", xlsxCell("<c r=\"D2\" t=\"zz\"><v>7</v></c>"), "sel D2: jenis sel \"zz\" tidak dikenal"},
        {"twice.xlsx", xlsxCell("<c r=\"E2\"><v>1</v></c><c r=\"E2\"><v>2</v></c>"),
         "sel E2 tercatat lebih dari sekali"},
        {"twice-emptied.xlsx", xlsxCell("<c r=\"E2\" t=\"s\"><v>0</v></c><c r=\"E2\"/>"),
         "sel E2 tercatat lebih dari sekali"},
        {"twice-unnamed.xlsx", xlsxCell("<c r=\"A2\"><v>1</v></c><c><v>2</v></c><c r=\"B2\"><v>3</v></c>"),
         "sel B2 tercatat lebih dari sekali"},
        {"twice.xls", compoundFile(biffWorkbook(biffNumber(1, 4, 0, 1) + biffLabel(1, 4, QStringLiteral("dua")))),
         "sel E2 tercatat lebih dari sekali"},
        {"sst-past.xls", compoundFile(biffWorkbook(biffLabelSst(2, 2, 5), two)),
         "sel C3: indeks string bersama 5 di luar tabel (2 string)"},
        {"sst-none.xls", compoundFile(biffWorkbook(biffLabelSst(0, 0, 0))),
         "sel A1: indeks string bersama 0 di luar tabel (0 string)"},
        {"offset-zero.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1), {}, 0)),
         "sheet Mutasi: letak awalnya (byte 0) menunjuk ke bagian global workbook, bukan ke sheet"},
        {"offset-globals.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1), {}, 20)),
         "sheet Mutasi: letak awalnya (byte 20) menunjuk ke bagian global workbook, bukan ke sheet"},
        {"offset-past.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1), {}, 1000000)),
         "sheet Mutasi: letak awalnya (byte 1000000) di luar stream workbook"},
        {"boolean-two.xls", compoundFile(biffWorkbook(biffBoolErr(0, 3, 2, false))),
         "sel D1: nilai boolean 2 bukan 0 atau 1"},
        {"formula-then-cell.xls", compoundFile(biffWorkbook(biffTextFormula(1, 4) + biffNumber(1, 5, 0, 1))),
         "sel E2 berisi rumus yang disimpan tanpa hasilnya; buka workbook di LibreOffice Calc lalu simpan ulang sebagai "
         "Excel 2007-365 (.xlsx)"},
        {"formula-last.xls", compoundFile(biffWorkbook(biffTextFormula(1, 4))),
         "sel E2 berisi rumus yang disimpan tanpa hasilnya; buka workbook di LibreOffice Calc lalu simpan ulang sebagai "
         "Excel 2007-365 (.xlsx)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)),
                  QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                      .arg(QLatin1String(c.name), QString::fromUtf8(c.says)));

    // What is there reads.
    EXPECT_EQ(readWorkbookBytes(xlsxCell(
                                    "<c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>0</v></c>"
                                    "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"b\"><v>0</v></c>"
                                    "<c r=\"E2\"><f>1+1</f><v>2</v></c><c r=\"F2\" t=\"str\"><f>\"\"</f><v></v></c>"
                                    "<c r=\"G2\" t=\"str\"><f>\"a\"</f><v>a</v></c>"),
                                QStringLiteral("ada.xlsx"))
                  .rows,
              (QList<QStringList>{{"dua", "satu", "TRUE", "FALSE", "2", "", "a"}}));
    EXPECT_EQ(readWorkbookBytes(compoundFile(biffWorkbook(biffLabelSst(0, 0, 1) + biffBoolErr(0, 1, 1, false) +
                                                              biffTextFormula(0, 2) +
                                                              biffString(QStringLiteral("hasil")),
                                                          two)),
                                QStringLiteral("ada.xls"))
                  .rows,
              (QList<QStringList>{{"dua", "TRUE", "hasil"}}));
}

TEST(HostileWorkbook, AFormulaWithoutATrueResultIsRefusedNamingTheCell)
{
    const auto xlsxCell = [](const QByteArray &cells) { return xlsxAroundSheet("<row r=\"2\">" + cells + "</row>"); };
    // Marked to be calculated when it is opened (or not), as the programs that write formulas
    // without calculating them mark it.
    const auto marked = [](const char *mark, const QByteArray &cells) {
        const QByteArray workbook =
            xlsxWorkbookPart("<sheets><sheet name=\"Mutasi\" sheetId=\"1\" r:id=\"rId1\"/></sheets><calcPr "
                             "calcId=\"124519\" fullCalcOnLoad=\"" +
                             QByteArray(mark) + "\"/>");
        return xlsxWithParts({part(QStringLiteral("xl/workbook.xml"), workbook),
                              part(QStringLiteral("xl/worksheets/sheet1.xml"),
                                   "<worksheet><sheetData><row r=\"2\">" + cells + "</row></sheetData></worksheet>")});
    };
    // An .xls formula in E2 of this result (eight bytes) and these parsed tokens, in a
    // workbook saved calculated (its globals hold RECALCID) or not.
    const auto xlsFormula = [](const char *result, const QByteArray &tokens, bool calculated) {
        return compoundFile(biffWorkbook(
            biffNumber(1, 2, 0, 5) + biffFormula(1, 4, QByteArray::fromHex(result), QByteArray::fromHex(tokens)), {},
            -1, calculated ? biffRecord(0x01C1, QByteArray::fromHex("c1010000548d0100")) : QByteArray()));
    };
    // Its result an empty text.
    const auto xlsEmpty = [&](const QByteArray &tokens) { return xlsFormula("030000000000ffff", tokens, true); };
    const char *c2 = "440100 02c0", *c2d2 = "250100 0100 02c0 03c0";
    const struct {
        const char *name;
        QByteArray file;
        const char *refused; // the cell named, or nullptr when E2 reads as an empty text
    } cases[] = {
        // Written by openpyxl (an empty result, the workbook marked), XlsxWriter (0 for every
        // result, the workbook marked) and xlwt (an empty text for every result, no
        // RECALCID; "jenis": E2 =IF(D2>0,"KREDIT","DEBET"), F2 =IF(D2>0,D2*2,0)); and that
        // xlwt file saved again by LibreOffice Calc 7.4 (headless --convert-to xls) without
        // calculating E2, which it holds as 0.
        {"saldo-openpyxl.xlsx", fixture("saldo-openpyxl.xlsx"), "E2"},
        {"saldo-xlsxwriter.xlsx", fixture("saldo-xlsxwriter.xlsx"), "E2"},
        {"saldo-xlwt.xls", fixture("saldo-xlwt.xls"), "E2"},
        {"jenis-xlwt.xls", fixture("jenis-xlwt.xls"), "E2"},
        {"jenis-libreoffice-tanpahitung.xls", fixture("jenis-libreoffice-tanpahitung.xls"), "E2"},
        {"empty.xlsx", xlsxCell("<c r=\"E2\"><f>C2+D2</f><v></v></c>"), "E2"},
        {"closed.xlsx", xlsxCell("<c r=\"E2\"><f>C2+D2</f><v/></c>"), "E2"},
        {"number.xlsx", xlsxCell("<c r=\"E2\" t=\"n\"><f>C2+D2</f><v/></c>"), "E2"},
        {"error.xlsx", xlsxCell("<c r=\"E2\" t=\"e\"><f>C2/D2</f><v></v></c>"), "E2"},
        {"boolean.xlsx", xlsxCell("<c r=\"E2\" t=\"b\"><f>C2&gt;D2</f><v></v></c>"), "E2"},
        {"text.xlsx", xlsxCell("<c r=\"E2\" t=\"str\"><f>TRIM(C2)</f><v></v></c>"), nullptr},
        {"marked.xlsx",
         marked("1", "<c r=\"A2\"><v>5</v></c><c r=\"B2\" t=\"str\"><f>\"a\"</f><v>a</v></c><c r=\"C2\"><f>A2*2</f>"
                     "<v>0</v></c>"),
         "C2"},
        {"marked-results.xlsx",
         marked("1", "<c r=\"C2\"><f>A2*2</f><v>10</v></c><c r=\"D2\" t=\"b\"><f>A2&gt;0</f><v>0</v></c><c r=\"E2\" "
                     "t=\"str\"><f>IF(A2&gt;0,\"\",\"x\")</f><v></v></c>"),
         nullptr},
        {"marked-true.xlsx", marked("true", "<c r=\"C2\"><f>A2*2</f><v>0</v></c>"), "C2"},
        {"not-marked.xlsx", marked("0", "<c r=\"E2\" t=\"str\"><f>\"\"</f><v></v></c>"), nullptr},
        // An empty value of no type: openpyxl's for every formula, XlsxWriter's for a result
        // that is an empty text. With no other formula holding a result the first is
        // refused; beside one that holds its result, before it or after, it reads as "".
        {"all-empty.xlsx",
         marked("1", "<c r=\"D2\"><f>A2*2</f><v/></c><c r=\"E2\"><f>IF(A2=0,\"\",A2)</f><v></v></c>"), "D2"},
        {"empty-before-result.xlsx",
         marked("1", "<c r=\"E2\"><f>IF(A2=0,\"\",A2)</f><v></v></c><c r=\"F2\"><f>A2*2</f><v>10</v></c>"), nullptr},
        {"empty-after-result.xlsx",
         xlsxCell("<c r=\"D2\" t=\"str\"><f>\"a\"</f><v>a</v></c><c r=\"E2\"><f>IF(A2=0,\"\",A2)</f><v></v></c>"),
         nullptr},
        {"empty-beside-placeholder.xlsx",
         marked("1", "<c r=\"E2\"><f>IF(A2=0,\"\",A2)</f><v></v></c><c r=\"F2\"><f>A2*2</f><v>0</v></c>"), "F2"},
        // .xls: C2+D2, -C2, 5, SUM(C2:D2) as a function call and as its own attribute,
        // (C2+D2) followed by a space; ="", =C2 and =TRIM(C2) may give an empty text.
        {"sum.xls", xlsEmpty("440100 02c0 440100 03c0 03"), "E2"},
        {"minus.xls", xlsEmpty("440100 02c0 13"), "E2"},
        {"five.xls", xlsEmpty("1e0500"), "E2"},
        {"sum-function.xls", xlsEmpty((QByteArray(c2d2) + "22 01 0400")), "E2"},
        {"sum-attribute.xls", xlsEmpty((QByteArray(c2d2) + "19 10 0000")), "E2"},
        {"spaced.xls", xlsEmpty("440100 02c0 440100 03c0 03 15 19 40 0001"), "E2"},
        {"empty-text.xls", xlsEmpty("17 00 00"), nullptr},
        {"reference.xls", xlsEmpty(c2), nullptr},
        {"trim.xls", xlsEmpty((QByteArray(c2) + "41 7600")), nullptr},
        {"unknown-token.xls", xlsEmpty("18 ff"), nullptr},
        // Saved without RECALCID, as xlwt saves: an empty text stands for any result.
        {"never-calculated.xls", xlsFormula("030000000000ffff", "17 00 00", false), "E2"},
        {"never-calculated-trim.xls", xlsFormula("030000000000ffff", QByteArray(c2) + "41 7600", false), "E2"},
        // A result of a kind its formula cannot give: 0 for ="a", for IF(C2>0,"A","B") and
        // for C2&""; an empty text for IF(C2>0,C2*2,0).
        {"text-as-zero.xls", xlsFormula("0000000000000000", "17 01 00 61", true), "E2"},
        {"if-text-as-zero.xls",
         xlsFormula("0000000000000000",
                    QByteArray(c2) + "1e0000 0d 19020700 17010041 19080300 17010042 19080300 420301 00", true),
         "E2"},
        {"joined-as-zero.xls", xlsFormula("0000000000000000", QByteArray(c2) + "170000 08", true), "E2"},
        {"if-number-as-empty.xls",
         xlsFormula("030000000000ffff",
                    QByteArray(c2) + "1e0000 0d 19020900" + c2 + "1e0200 05 19080300 1e0000 19080300 420301 00", true),
         "E2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.isEmpty());
        if (c.refused) {
            EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)), formulaRefusal(c.name, c.refused));
            continue;
        }
        try {
            const WorkbookRange r = readWorkbookBytes(c.file, QLatin1String(c.name));
            EXPECT_EQ(r.rows.value(0).value(4 - r.firstCol), QString());
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
    // The openpyxl and xlwt files once opened and saved again by office software: read as it
    // shows them.
    for (const char *name : {"saldo-openpyxl-disimpan.xlsx", "saldo-xlwt-disimpan.xls"}) {
        SCOPED_TRACE(name);
        const WorkbookRange r = readWorkbook(fixturePath(name));
        EXPECT_EQ(r.rows, (QList<QStringList>{{"TANGGAL", "URAIAN", "DEBET", "KREDIT", "SALDO"},
                                              {"02/01/2026", "SETORAN", "0", "2500000.5", "2500000.5"}}));
    }
}

// A column of one formula saved by office software as one shared formula: each cell holds
// only a reference to the formula's first cell, the formula's tokens follow that cell.
TEST(HostileWorkbook, ACellOfASharedFormulaIsJudgedByTheSharedFormulasTokens)
{
    const QByteArray text = QByteArray::fromHex("000000000000ffff"), zero(8, '\0');
    // B2 and B3 hold 300 and 100; C2:C3 the shared formula of these tokens, C2 and C3 the
    // results given (a text is followed by its STRING record).
    const auto column = [&](const char *tokens, const QByteArray &c2, const char *c2Text, const QByteArray &c3,
                            const char *c3Text) {
        QByteArray cells = biffNumber(1, 1, 0, 300) +
                           biffFormula(1, 2, c2, biffSharedReference(1, 2)) +
                           biffSharedFormula(1, 2, 2, 2, QByteArray::fromHex(tokens));
        if (c2Text)
            cells += biffString(QString::fromLatin1(c2Text));
        cells += biffNumber(2, 1, 0, 100) + biffFormula(2, 2, c3, biffSharedReference(1, 2));
        if (c3Text)
            cells += biffString(QString::fromLatin1(c3Text));
        return compoundFile(biffWorkbook(cells, {}, -1, biffRecord(0x01C1, QByteArray::fromHex("c1010000548d0100"))));
    };
    // IF(B2>250,"Y","N"), REPT("x",3), TEXT(B2,"0000") and B2*2, B2 relative to each cell.
    const char *ifYes = "4c0000ffc0 1efa00 0d 19020700 17010059 19080300 1701004e 19080300 420301 00";
    const char *rept = "17010078 1e0300 411e00";
    const char *textOf = "4c0000ffc0 17040030303030 413000";
    const char *twice = "4c0000ffc0 1e0200 05";
    const struct {
        const char *name;
        QByteArray file;
        const char *refused; // the cell named, or nullptr when the column reads as `c`
        QStringList c;
    } cases[] = {
        {"if-zero-below.xls", column(ifYes, text, "Y", zero, nullptr), "C3", {}},
        {"if-zero-first.xls", column(ifYes, zero, nullptr, text, "N"), "C2", {}},
        {"rept-zero.xls", column(rept, text, "xxx", zero, nullptr), "C3", {}},
        {"text-zero.xls", column(textOf, text, "0300", zero, nullptr), "C3", {}},
        {"if-texts.xls", column(ifYes, text, "Y", text, "N"), nullptr, {"Y", "N"}},
        {"twice-zero.xls", column(twice, zero, nullptr, zero, nullptr), nullptr, {"0", "0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused) {
            EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)), formulaRefusal(c.name, c.refused));
            continue;
        }
        try {
            const WorkbookRange r = readWorkbookBytes(c.file, QLatin1String(c.name));
            EXPECT_EQ(r.rows, (QList<QStringList>{{"300", c.c[0]}, {"100", c.c[1]}}));
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

TEST(HostileWorkbook, FlatJunkIsRefusedLongBeforeItIsParsedNamingThePart)
{
    // Made here, small once deflated: empty elements by the million between the cells of a
    // sheet, inside one cell, inside one shared string and between them, among the styles,
    // each more than the whole workbook's budget; more empty shared strings than the
    // envelope's workbooks hold; more styles and formats than office software keeps, in
    // either kind of workbook. Each is refused, whatever real cells come after, the empty
    // elements as a file whose work comes from no row data (no statement workbook, not one
    // to split), within its bound: over twice what its refusal takes on a busy machine (0.1
    // to 1.7 s), at most half of what parsing the junk takes (12.6 s between the cells, 9.6 s
    // between the strings, 2.7 s among the styles). Junk inside one cell or string costs the parser
    // about a second at most, and counting too many styles costs no more than refusing them,
    // so theirs is the two seconds of the rest.
    static const QByteArray empty("<x/>");
    const auto junk = [](qint64) { return empty; };
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml"), strings = QStringLiteral("xl/sharedStrings.xml"),
                  styles = QStringLiteral("xl/styles.xml");
    const QByteArray cell = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray after = "<row r=\"2\"><c r=\"A2\"><v>2</v></c></row></sheetData></worksheet>";
    QByteArray format;
    format.append(QByteArray::fromHex("a400010000") + "0"); // format 164: "0"
    const QByteArray xfs = biffRecord(0x00E0, QByteArray("\x00\x00\x00\x00", 4)).repeated(65535);
    const struct {
        const char *name;
        QByteArray file;
        const char *says; // the refusal after the file's name
        qint64 withinMs = 2000;
        QString ends = {}; // what the refusal ends in: what to do, or what the file is
    } cases[] = {
        {"between-cells.xlsx",
         xlsxWithParts({repeatedPart(sheet, "<worksheet><sheetData>" + cell, junk, 18000000, after)}),
         "bagian xl/worksheets/sheet1.xml membuat workbook memuat unsur, atribut, sel dan string lebih banyak dari "
         "workbook terbesar yang dapat dibaca",
         6000, workbook::notStatementNote()},
        {"in-a-cell.xlsx",
         xlsxWithParts({repeatedPart(sheet, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v>", junk, 1000000,
                                     "</c></row>" + after)}),
         "bagian xl/worksheets/sheet1.xml: sel A1 memuat lebih dari 4096 unsur, lebih banyak dari yang diperlukan sel "
         "mana pun"},
        {"between-strings.xlsx",
         xlsxWithParts({repeatedPart(strings, "<sst><si><t>a</t></si>", junk, 18000000, "<si><t>b</t></si></sst>")}),
         "bagian xl/sharedStrings.xml membuat workbook memuat unsur, atribut, sel dan string lebih banyak dari "
         "workbook terbesar yang dapat dibaca",
         4500, workbook::notStatementNote()},
        {"in-a-string.xlsx",
         xlsxWithParts({repeatedPart(strings, "<sst><si><t>a</t></si><si><t>b</t>", junk, 1000000, "</si></sst>")}),
         "bagian xl/sharedStrings.xml: string ke-2 memuat lebih dari 4096 unsur, lebih banyak dari yang diperlukan "
         "teks mana pun"},
        {"empty-strings.xlsx",
         xlsxWithParts({repeatedPart(
             strings, "<sst>", [](qint64) { return QByteArray("<si/>"); }, workbook::kMaxSharedStrings + 1, "</sst>")}),
         "xl/sharedStrings.xml memuat lebih dari 2448000 string atau 48960000 karakter", 2000,
         workbook::splitAdvice()},
        {"among-styles.xlsx",
         xlsxWithParts({repeatedPart(styles, "<styleSheet><cellXfs><xf numFmtId=\"0\"/>", junk, 18000000,
                                     "</cellXfs></styleSheet>")}),
         "bagian xl/styles.xml membuat workbook memuat unsur, atribut, sel dan string lebih banyak dari workbook "
         "terbesar yang dapat dibaca",
         1500, workbook::notStatementNote()},
        {"styles.xlsx",
         xlsxWithParts({repeatedPart(
             styles, "<styleSheet><cellXfs>", [](qint64) { return QByteArray("<xf numFmtId=\"0\"/>"); }, 65537,
             "</cellXfs></styleSheet>")}),
         "bagian xl/styles.xml memuat lebih dari 65536 gaya sel, lebih banyak dari yang diperlukan workbook mana pun"},
        {"formats.xlsx",
         xlsxWithParts({repeatedPart(
             styles, "<styleSheet><numFmts>",
             [](qint64 i) -> QByteArray {
                 return "<numFmt numFmtId=\"" + QByteArray::number(i) + "\" formatCode=\"0\"/>";
             },
             65537, "</numFmts></styleSheet>")}),
         "bagian xl/styles.xml memuat lebih dari 65536 format angka, lebih banyak dari yang diperlukan workbook mana "
         "pun"},
        // Two XFs of its own and 65,535 more.
        {"styles.xls", compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1), {}, -1, xfs)),
         "stream Workbook memuat lebih dari 65536 gaya sel (XF), lebih banyak dari yang diperlukan workbook mana pun"},
        {"formats.xls",
         compoundFile(biffWorkbook(biffNumber(0, 0, 0, 1), {}, -1, biffRecord(0x041E, format).repeated(65537))),
         "stream Workbook memuat lebih dari 65536 format angka, lebih banyak dari yang diperlukan workbook mana pun"},
    };
    resetPeak();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.file.size(), 1024 * 1024);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)),
                  QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                          .arg(QLatin1String(c.name), QString::fromUtf8(c.says)) +
                      c.ends);
        // How fast the refusal comes is the workbook benchmark's to show.
        EXPECT_LT(clock.elapsed(), boundMs(c.withinMs));
    }
    EXPECT_LT(peakSinceResetMegabytes(), boundMb(100));

    // As many styles and formats as office software keeps read.
    const QByteArray most = "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"0000\"/></numFmts><cellXfs>" +
                            QByteArray("<xf numFmtId=\"0\"/>").repeated(65535) +
                            "<xf numFmtId=\"164\"/></cellXfs></styleSheet>";
    EXPECT_EQ(readWorkbookBytes(xlsxWithParts({part(styles, most),
                                               part(sheet, "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" "
                                                           "s=\"65535\"><v>7</v></c></row></sheetData></worksheet>")}),
                                QStringLiteral("gaya.xlsx"))
                  .rows,
              (QList<QStringList>{{"0007"}}));
}

TEST(WorkbookCells, TheSheetShownFirstIsReadAndZeroPaddedNumbersKeepTheirZeros)
{
    // Three sheets, each a cell naming it; the active one given by its place.
    const auto xlsx = [](const char *const *states, int active) {
        QByteArray sheets, rels;
        QList<ZipEntry> parts;
        for (int i = 0; i < 3; ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            sheets += "<sheet name=\"S" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"" +
                      (states[i] ? QByteArray(" state=\"") + states[i] + "\"" : QByteArray()) + "/>";
            rels += "<Relationship Id=\"rId" + n + "\" Target=\"worksheets/sheet" + n + ".xml\"/>";
            parts.append(part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                              "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>S" + n +
                                  "</t></is></c></row></sheetData></worksheet>"));
        }
        parts.append(part(QStringLiteral("xl/workbook.xml"),
                          xlsxWorkbookPart("<bookViews><workbookView activeTab=\"" + QByteArray::number(active) +
                                           "\"/></bookViews><sheets>" + sheets + "</sheets>")));
        parts.append(part(QStringLiteral("xl/_rels/workbook.xml.rels"), "<Relationships>" + rels + "</Relationships>"));
        return xlsxWithParts(parts);
    };
    const auto xls = [](const char *const *states, int active) {
        QList<BiffSheet> sheets;
        for (int i = 0; i < 3; ++i)
            sheets.append({QStringLiteral("S%1").arg(i + 1), states[i] != nullptr,
                           biffLabel(0, 0, QStringLiteral("S%1").arg(i + 1))});
        return compoundFile(biffWorkbook(sheets, active));
    };
    const struct {
        const char *states[3]; // nullptr: shown
        int active;
        const char *read;
    } cases[] = {
        {{nullptr, nullptr, nullptr}, 1, "S2"},
        {{"hidden", "hidden", nullptr}, 1, "S3"},
        {{nullptr, "veryHidden", nullptr}, 1, "S1"},
        {{"hidden", nullptr, "hidden"}, 2, "S2"},
        {{"hidden", "hidden", "hidden"}, 1, "S2"}, // none shown: the active one
        {{nullptr, nullptr, "hidden"}, 7, "S1"},   // none active: the first
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.read);
        for (const QByteArray &file : {xlsx(c.states, c.active), xls(c.states, c.active)}) {
            const WorkbookRange r = readWorkbookBytes(file, QStringLiteral("sheet"));
            EXPECT_EQ(r.sheet, QLatin1String(c.read));
            EXPECT_EQ(r.rows, (QList<QStringList>{{QLatin1String(c.read)}}));
        }
    }

    // A format of zeros pads a whole number to its digits, as office software shows it.
    const struct {
        const char *code;
        int padding;
    } formats[] = {{"0000000000", 10}, {"00000;-00000", 5}, {"0", 0},      {"0.00", 0},
                   {"#,##0", 0},       {"000-000", 0},      {"\"0\"0", 0}, {"", 0}};
    for (const auto &f : formats)
        EXPECT_EQ(workbook::formatPadding(QLatin1String(f.code)), f.padding) << f.code;
    const QByteArray stylesXml =
        "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"0000000000\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"00000;-00000\"/></numFmts><cellXfs>"
        "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/></cellXfs></styleSheet>";
    const QByteArray sheetXml = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>2031000042</v></c>"
                                "<c r=\"B1\" s=\"1\"><v>12345</v></c><c r=\"C1\" s=\"1\"><v>-42</v></c>"
                                "<c r=\"D1\" s=\"1\"><v>12.5</v></c><c r=\"E1\" s=\"1\"><v>123456789012</v></c>"
                                "<c r=\"F1\" s=\"2\"><v>7</v></c><c r=\"G1\"><v>12345</v></c></row></sheetData>"
                                "</worksheet>";
    const QStringList padded{"2031000042", "0000012345", "-0000000042", "12.5", "123456789012", "00007", "12345"};
    EXPECT_EQ(readWorkbookBytes(xlsxWithParts({part(QStringLiteral("xl/styles.xml"), stylesXml),
                                               part(QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml)}),
                                QStringLiteral("nomor.xlsx"))
                  .rows,
              (QList<QStringList>{padded}));
    // The same in an .xls: two FORMAT records and the XFs naming them after the workbook's two.
    const auto formatRecord = [](quint8 id, const QByteArray &code) {
        return biffRecord(0x041E, QByteArray(1, char(id)) + QByteArray(1, '\0') + char(code.size()) +
                                      QByteArray(1, '\0') + QByteArray(1, '\0') + code);
    };
    const QByteArray globals = formatRecord(164, "0000000000") + formatRecord(165, "00000;-00000") +
                               biffRecord(0x00E0, QByteArray("\x00\x00\xA4\x00", 4)) +
                               biffRecord(0x00E0, QByteArray("\x00\x00\xA5\x00", 4));
    const QByteArray cells = biffNumber(0, 0, 2, 2031000042) + biffNumber(0, 1, 2, 12345) + biffNumber(0, 2, 2, -42) +
                             biffNumber(0, 3, 2, 12.5) + biffNumber(0, 4, 2, 123456789012) + biffNumber(0, 5, 3, 7) +
                             biffNumber(0, 6, 0, 12345);
    EXPECT_EQ(readWorkbookBytes(compoundFile(biffWorkbook(cells, {}, -1, globals)), QStringLiteral("nomor.xls")).rows,
              (QList<QStringList>{padded}));
}

TEST(WorkbookCells, TimeFormatsReadAsTimesAndEscapesAsTheirCharacters)
{
    using workbook::Shown;
    const struct {
        int id;
        const char *code;
        Shown shown;
    } formats[] = {
        {0, "", Shown::Number},
        {14, "", Shown::Date},
        {20, "", Shown::Date},
        {46, "", Shown::Duration},
        {164, "dd/mm/yyyy", Shown::Date},
        {164, "HH:MM", Shown::Date},
        {164, "h:mm:ss", Shown::Date},
        {164, "mm:ss", Shown::Date},
        {164, "[$-F400]h:mm:ss\\ AM/PM", Shown::Date},
        {164, "[h]:mm", Shown::Duration},
        {164, "[H]:MM:SS", Shown::Duration},
        {164, "[mm]:ss", Shown::Duration},
        {164, "#,##0.00", Shown::Number},
        {164, "#,##0.00_);[Red](#,##0.00)", Shown::Number},
        {164, "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", Shown::Number},
        {164, "0.0\" hours\"", Shown::Number},
        {164, "0\\h", Shown::Number},
        {164, "[$Rp-421]#,##0", Shown::Number},
        {164, "mm", Shown::Number}, // a month alone says nothing of a date here
        {164, "General", Shown::Number},
    };
    for (const auto &f : formats)
        EXPECT_EQ(int(workbook::formatShows(f.id, QString::fromUtf8(f.code))), int(f.shown)) << f.id << " " << f.code;

    // Read from a workbook: each style of the sheet below with a format of its own.
    const QByteArray styles =
        "<?xml version=\"1.0\"?><styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"HH:MM\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"h:mm:ss\"/><numFmt numFmtId=\"166\" formatCode=\"[h]:mm\"/>"
        "<numFmt numFmtId=\"167\" formatCode=\"#,##0.00_);(#,##0.00)\"/></numFmts><cellXfs><xf numFmtId=\"0\"/>"
        "<xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/></cellXfs>"
        "</styleSheet>";
    const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\">"
                             "<c r=\"A1\" s=\"1\"><v>0.5</v></c><c r=\"B1\" s=\"2\"><v>0.25</v></c>"
                             "<c r=\"C1\" s=\"3\"><v>1.5</v></c><c r=\"D1\" s=\"4\"><v>1234.5</v></c>"
                             "<c r=\"E1\" s=\"1\"><v>46000.75</v></c>"
                             "<c r=\"F1\" t=\"inlineStr\"><is><t>BARIS_x000D_\nDUA</t></is></c>"
                             "<c r=\"G1\" t=\"inlineStr\"><is><t>_x005F_x000D_ _x00e9_ _xZZZZ_ _x41</t></is></c>"
                             "</row></sheetData></worksheet>";
    EXPECT_EQ(readWorkbookBytes(xlsxWithParts({part(QStringLiteral("xl/styles.xml"), styles),
                                               part(QStringLiteral("xl/worksheets/sheet1.xml"), sheet)}),
                                QStringLiteral("waktu.xlsx"))
                  .rows,
              (QList<QStringList>{{"12:00:00", "06:00:00", "36:00:00", "1234.5", "09/12/2025 18:00:00", "BARIS\r\nDUA",
                                   QStringLiteral("_x000D_ \u00e9 _xZZZZ_ _x41")}}));
    // Shared strings, their runs joined, are decoded alike.
    const QByteArray shared =
        "<sst><si><t>TRF_x000D_\nSATU</t></si><si><r><t>A_x000D_</t></r><r><t>_x000A_B</t></r></si></sst>";
    const QByteArray cells = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                             "<c r=\"B1\" t=\"s\"><v>1</v></c></row></sheetData></worksheet>";
    EXPECT_EQ(readWorkbookBytes(xlsxWithParts({part(QStringLiteral("xl/sharedStrings.xml"), shared),
                                               part(QStringLiteral("xl/worksheets/sheet1.xml"), cells)}),
                                QStringLiteral("escape.xlsx"))
                  .rows,
              (QList<QStringList>{{"TRF\r\nSATU", "A\r\nB"}}));
}

TEST(HostileWorkbook, ANumberFormatIsReadOnceHoweverManyStylesNameIt)
{
    // One format of tens of thousands of characters (the last ten a date) named by as many
    // styles as a workbook may hold: read again for each style, it held the reader for
    // minutes (663 s); read once, both workbooks take a fraction of a second.
    const QByteArray code = QByteArray("_x").repeated(32000) + "dd/mm/yyyy";
    QElapsedTimer clock;

    ZipEntry styles = part(QStringLiteral("xl/styles.xml"),
                           "<?xml version=\"1.0\"?><styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"" + code +
                               "\"/></numFmts><cellXfs>" + QByteArray("<xf numFmtId=\"164\"/>").repeated(65536) +
                               "</cellXfs></styleSheet>");
    styles.deflate = true;
    const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"65535\">"
                             "<v>45000</v></c></row></sheetData></worksheet>";
    const QByteArray xlsx = xlsxWithParts({styles, part(QStringLiteral("xl/worksheets/sheet1.xml"), sheet)});
    clock.start();
    EXPECT_EQ(readWorkbookBytes(xlsx, QStringLiteral("gaya.xlsx")).rows, (QList<QStringList>{{"15/03/2023"}}));
    EXPECT_LT(clock.elapsed(), boundMs(5000));

    // The same in an .xls: one FORMAT record, and XF records naming it after the workbook's two.
    // Its code within what one record holds (8,224 bytes of data).
    const QByteArray xlsCode = QByteArray("_x").repeated(4000) + "dd/mm/yyyy";
    QByteArray format;
    format.append("\xA4\x00", 2);                                                                 // format 164
    format.append(char(xlsCode.size() & 0xFF)).append(char(xlsCode.size() >> 8)).append(char(0)); // its length, 8-bit
    format += xlsCode;
    const QByteArray xfs = biffRecord(0x00E0, QByteArray("\x00\x00\xA4\x00", 4)).repeated(65534);
    const QByteArray xls =
        compoundFile(biffWorkbook(biffNumber(0, 0, 65535, 45000), {}, -1, biffRecord(0x041E, format) + xfs));
    clock.start();
    EXPECT_EQ(readWorkbookBytes(xls, QStringLiteral("gaya.xls")).rows, (QList<QStringList>{{"15/03/2023"}}));
    EXPECT_LT(clock.elapsed(), boundMs(5000));
}

TEST(HostileLineFiles, FilesLargerThanScannerAndBankFilesAreRefusedBeforeReading)
{
    // 17 MB of empty lines, made here: whole, they would cost gigabytes.
    const QString big = tempFile(QStringLiteral("kosong.txt"), QByteArray(17 * 1024 * 1024, '\n'));
    for (int reader = 0; reader < 3; ++reader) {
        SCOPED_TRACE(reader);
        try {
            if (reader == 0)
                LineFile::read(big);
            else if (reader == 1)
                LineFile::read(big, true);
            else
                ResultLines::read(big, kBniResultLineWidth);
            ADD_FAILURE() << "read";
        } catch (const LineFileError &e) {
            EXPECT_EQ(e.file(), big);
            EXPECT_EQ(e.line(), 0);
            EXPECT_TRUE(e.reason().startsWith(QStringLiteral("File lebih besar dari 16 MB"))) << e.message().toStdString();
        }
    }
    // The scanner file refused is left as it was.
    EXPECT_EQ(QFileInfo(big).size(), 17 * 1024 * 1024);

    // Within the size, more lines than such a file holds.
    const QByteArray manyLines(600000, '\n');
    EXPECT_THROW(LineFile::fromBytes(manyLines, QStringLiteral("banyak.txt")), LineFileError);
    EXPECT_THROW(ResultLines::fromBytes(manyLines, QStringLiteral("banyak.csv"), kBniResultLineWidth), LineFileError);
    EXPECT_EQ(LineFile::fromBytes(QByteArray(1000, '\n'), QStringLiteral("f")).lines.size(), 1000);
    EXPECT_EQ(ResultLines::fromBytes(QByteArray(1000, '\n'), QStringLiteral("f"), kBniResultLineWidth).lines.size(),
              1000);
    EXPECT_LT(peakMegabytes(), boundMb(1024));
}

TEST(HostileLineFiles, AnAnswerLineCutShortJoinedOrHoldingNulIsNamed)
{
    const QString full = QStringLiteral("R0001     RA   ") + QString(100, u'A');
    const struct {
        QString line;
        const char *fault;
    } cases[] = {
        {full, ""},
        {QString(), ""}, // blank lines are the database's to refuse
        {QStringLiteral("   "), ""},
        {QString(115, u' '), ""},
        // Past the sheet: what stands there would be dropped without a word.
        {full + QStringLiteral("  extra"), "Baris 7 terlalu panjang: 122 karakter, layout memerlukan 115 karakter"},
        {full + full, "Baris 7 terlalu panjang: 230 karakter, layout memerlukan 115 karakter"},
        {QString(116, u' '), "Baris 7 terlalu panjang: 116 karakter, layout memerlukan 115 karakter"},
        {full.left(40), "Baris 7 terpotong: 40 karakter, layout memerlukan 115 karakter"},
        {full.left(20) + QChar(0) + full.mid(21), "Baris 7 memuat karakter NUL pada kolom 21"},
        {QString(QChar(0)), "Baris 7 memuat karakter NUL pada kolom 1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scanLineFault(c.line, 7, 115), QLatin1String(c.fault)) << c.line.size();
    EXPECT_EQ(scanLineFault(QStringLiteral("short"), 1), QString());
}

TEST(FileDialogFilters, TheWindowsOldFiltersBecomeQtFilters)
{
    // The filters the windows pass, as they stand in the code.
    const struct {
        const char *given;
        const char *shown;
    } cases[] = {
        {"XLS Files|*.xls;*.xlsx", "XLS Files (*.xls *.xlsx)"},
        {"CSV Files|*.csv|Text Files|*.txt|All Files|*.*", "CSV Files (*.csv);;Text Files (*.txt);;All Files (*)"},
        {"All Files|*.*|Text Files|*.txt|Dat Files|*.dat", "All Files (*);;Text Files (*.txt);;Dat Files (*.dat)"},
        {"File Text|*.txt|File Dat|*.dat", "File Text (*.txt);;File Dat (*.dat)"},
        {"JPEG files (*.jpg)", "JPEG files (*.jpg)"},
        {"JPEG IMAGE (*.JPG *.jpg)", "JPEG IMAGE (*.JPG *.jpg)"},
        {"Excel 97 (*.xls)", "Excel 97 (*.xls)"},
        {"", ""},
        {"Teks|", "Teks (*)"},
    };
    const QRegularExpression qtForm(QStringLiteral("^[^()|;]+ \\((\\*[^ ()]*)( \\*[^ ()]*)*\\)$"));
    for (const auto &c : cases) {
        const QString shown = qtFileFilter(QString::fromUtf8(c.given));
        EXPECT_EQ(shown, QLatin1String(c.shown)) << c.given;
        if (shown.isEmpty())
            continue;
        for (const QString &entry : shown.split(QStringLiteral(";;")))
            EXPECT_TRUE(qtForm.match(entry).hasMatch()) << entry.toStdString();
    }
}

TEST(HostileLineFiles, AScannerFileHoldingNulIsRefusedNamingTheLine)
{
    const QString path = tempFile(QStringLiteral("scan.dat"), QByteArray("1234\r\n12\0004\r\n", 12));
    try {
        ScanLines::read(path);
        ADD_FAILURE() << "read";
    } catch (const LineFileError &e) {
        EXPECT_EQ(e.message(), path + QStringLiteral(", baris 2, kolom 3: Baris ini memuat karakter NUL, yang tidak "
                                                     "ditulis pemindai mana pun; tidak ada yang dibaca."));
    }
    EXPECT_EQ(QFileInfo(path).size(), 12);
}

// Ordinary workbooks without formulas, as openpyxl (inline strings, one left empty, a
// fraction written with an exponent, the workbook marked to be calculated when opened)
// and xlwt write them, read whole as office software shows them.
TEST(WorkbookCells, OrdinaryWorkbooksWithoutFormulasReadAsOfficeSoftwareShowsThem)
{
    const struct {
        const char *name;
        const char *secondDate;
    } cases[] = {{"mutasi-openpyxl.xlsx", "03/01/2026 14:30:00"}, {"mutasi-xlwt.xls", "03/01/2026"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const WorkbookRange r = readWorkbook(fixturePath(c.name));
            EXPECT_EQ(r.sheet, QStringLiteral("Mutasi"));
            EXPECT_EQ(r.rows, (QList<QStringList>{
                                  {"TANGGAL", "NIM", "URAIAN", "JUMLAH", "LUNAS", "KODE"},
                                  {"02/01/2026", "0012001", "SETORAN\r\nTUNAI", "2500000.5", "TRUE", "0000000012"},
                                  {QLatin1String(c.secondDate), "0012002", "BIAYA ADMIN", "-6500", "FALSE", "7"},
                                  {"05/01/2026", "0012003", "", "0.00001", "", "123456789012345"}}));
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

// Formulas as office software and the writers that calculate save them read as office
// software shows them: a class list whose grade ("A", "E") and yes/no ("Y", "") come from
// formulas, made by openpyxl and saved as .xls by Gnumeric 1.12 (ssconvert; its texts in
// STRING records of three and four bytes, no RECALCID) and by LibreOffice Calc 7.4
// (headless --convert-to xls); and a statement written by XlsxWriter with each formula's
// result given, the workbook marked to be calculated when it is opened.
TEST(WorkbookCells, FormulaResultsOfOfficeWorkbooksReadAsOfficeSoftwareShowsThem)
{
    const QList<QStringList> classList{{"NIM", "NAMA", "NILAI", "HURUF", "LULUS", "CATATAN"},
                                       {"0012001", "ANDI WIRAWAN", "86", "A", "Y", "172"},
                                       {"0012002", "BUDI SANTOSA", "45", "E", "", "90"},
                                       {"0012003", "CITRA LESTARI", "0", "E", "", ""}};
    const struct {
        const char *name;
        QList<QStringList> rows;
    } cases[] = {
        {"kelas-gnumeric.xls", classList},
        {"kelas-libreoffice.xls", classList},
        {"jenis-xlsxwriter-hasil.xlsx",
         {{"TANGGAL", "URAIAN", "DEBET", "KREDIT", "JENIS", "SALDO", "TANDA"},
          {"02/01/2026", "SETORAN", "0", "2500000.5", "KREDIT", "2500000.5", "Y"}}},
        // The same with a second row in XlsxWriter's form (written with Python's zipfile):
        // its TANDA =IF(D3>0,"Y","") given the empty text it gives, which XlsxWriter
        // writes as an empty value of no type.
        {"saldo-xlsxwriter-kosong.xlsx",
         {{"TANGGAL", "URAIAN", "DEBET", "KREDIT", "JENIS", "SALDO", "TANDA"},
          {"02/01/2026", "SETORAN", "0", "2500000.5", "KREDIT", "2500000.5", "Y"},
          {"03/01/2026", "BIAYA ADMIN", "6500", "0", "DEBET", "2494000.5", ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(readWorkbook(fixturePath(c.name)).rows, c.rows);
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

// Files that office software opens as workbooks whatever their name, named .xls: an Excel
// 2003 XML workbook saved by LibreOffice Calc 7.4 (its million empty rows after the three
// taken out) and the same in UTF-16, web pages saved by LibreOffice Calc 7.4 and Gnumeric
// 1.12 (ssconvert), their http namespace and DTD addresses put under example domains
// (what tells the kind is the rest). Each is refused saying what it is and how to save it
// as a workbook.
TEST(HostileWorkbook, AWebPageOrAnExcel2003XmlFileIsRefusedSayingHowToSaveItAsAWorkbook)
{
    const QByteArray xml = fixture("mutasi-xml2003-libreoffice.xls");
    ASSERT_FALSE(xml.isEmpty());
    QString text = QString::fromUtf8(xml);
    text.replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : std::as_const(text))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const QString saveAs = QStringLiteral("; buka file itu di LibreOffice Calc lalu simpan ulang sebagai Excel "
                                          "2007-365 (.xlsx) dan pilih file yang disimpan");
    const QString isXml = QStringLiteral("isinya XML Spreadsheet 2003 (Excel 2003 XML), bukan workbook Excel") + saveAs;
    const QString isHtml = QStringLiteral("isinya halaman web (HTML), bukan workbook Excel") + saveAs;
    const struct {
        const char *name;
        QByteArray file;
        QString says;
    } cases[] = {
        {"mutasi-xml2003-libreoffice.xls", xml, isXml},
        {"mutasi-xml2003-utf16.xls", utf16, isXml},
        {"mutasi-html-libreoffice.xls", fixture("mutasi-html-libreoffice.xls"), isHtml},
        {"mutasi-html-gnumeric.xls", fixture("mutasi-html-gnumeric.xls"), isHtml},
        {"tabel.xls", "\n  <TABLE border=1><TR><TD>TANGGAL</TD></TR></TABLE>", isHtml},
        {"teks.xls", "TANGGAL;URAIAN\n02/01/2026;SETORAN\n",
         QStringLiteral("isi file bukan workbook Excel (.xls atau .xlsx)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.isEmpty());
        EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)).toStdString(),
                  QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                      .arg(QLatin1String(c.name), c.says)
                      .toStdString());
    }
}

// A sheet declaring a range of one row past what the envelope holds (1,049 rows of 1,000
// cells, every cell there), and a workbook declaring more shared strings than it holds
// (a million and one there), are refused by what they declare, before the cells or the
// strings are read: read first, they cost the reader seconds and a hundred megabytes and
// more. Files as small, declaring the same over a cell or two, are refused alike.
TEST(HostileWorkbook, ADeclaredRangeOrStringCountPastTheCapIsRefusedBeforeTheCells)
{
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml"), strings = QStringLiteral("xl/sharedStrings.xml");
    static const QByteArray row = "<row>" + QByteArray("<c><v>1</v></c>").repeated(1000) + "</row>";
    const QByteArray dimension = "<worksheet><dimension ref=\"A1:ALL1049\"/><sheetData>";
    // A DIMENSIONS record: rows 0 to 1,048 and columns 0 to 999, each its last plus one.
    const QByteArray dimensions = biffRecord(0x0200, QByteArray::fromHex("00000000 19040000 0000 e803 0000"));
    QByteArray mulrks; // the .xls's 1,049 rows of 1,000 numbers
    for (int r = 0; r < 1049; ++r) {
        QByteArray p;
        p.append(char(r & 0xFF)).append(char(r >> 8)).append(2, '\0');
        p += QByteArray::fromHex("0000 05000000").repeated(1000);
        p.append(char(0xE7)).append(char(0x03));
        mulrks += biffRecord(0x00BD, p);
    }
    // An SST of `count` empty strings declaring `declared`: its counts and as many as one record
    // holds, the rest in CONTINUE records.
    const auto sst = [](quint32 count, quint32 declared) {
        QByteArray out;
        QByteArray head(8, '\0');
        qToLittleEndian<quint32>(declared, head.data());
        qToLittleEndian<quint32>(declared, head.data() + 4);
        const QByteArray empty("\0\0\0", 3);
        quint32 left = count;
        const quint32 first = std::min<quint32>(left, 2738);
        out += biffRecord(0x00FC, head + empty.repeated(first));
        left -= first;
        while (left > 0) {
            const quint32 n = std::min<quint32>(left, 2741);
            out += biffRecord(0x003C, empty.repeated(n));
            left -= n;
        }
        return out;
    };
    const QString range = QStringLiteral("sheet Mutasi menyatakan rentang data A1:ALL1049 (1049000 sel), lebih dari "
                                         "1048576 sel") +
                          workbook::splitAdvice();
    const struct {
        const char *name;
        QByteArray file;
        QString says;
    } cases[] = {
        {"rentang.xlsx",
         xlsxWithParts({repeatedPart(
             sheet, dimension, [](qint64) { return row; }, 1049, "</sheetData></worksheet>")}),
         range},
        {"rentang-kecil.xlsx",
         xlsxWithParts(
             {part(sheet, dimension + "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>")}),
         range},
        {"rentang.xls", compoundFile(biffWorkbook(dimensions + mulrks)), range},
        {"rentang-kecil.xls", compoundFile(biffWorkbook(dimensions + biffNumber(0, 0, 0, 1))), range},
        {"string.xls", compoundFile(biffWorkbook(biffLabelSst(0, 0, 0), {}, -1, sst(1000001, 2448001))),
         tableRefusal("string.xls", "tabel string bersama (SST)").section(QStringLiteral(": "), 1)},
        {"string-kecil.xlsx",
         xlsxWithParts(
             {part(strings, "<sst count=\"2\" uniqueCount=\"2448001\"><si><t>a</t></si><si><t>b</t></si></sst>")}),
         tableRefusal("string-kecil.xlsx", "xl/sharedStrings.xml").section(QStringLiteral(": "), 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetPeak();
        const long before = peakSinceResetMegabytes();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)).toStdString(),
                  QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                      .arg(QLatin1String(c.name), c.says)
                      .toStdString());
        // Refused by the declaration, the reader spends milliseconds and a few megabytes;
        // reading the cells first cost it over a second and 140 MB.
        EXPECT_LT(clock.elapsed(), boundMs(500));
        EXPECT_LT(peakSinceResetMegabytes() - before, boundMb(40));
    }
}

// A part refused as it is first looked at (here the workbook part, holding a DTD) leaves
// no part of the archive open: read a thousand times, such a workbook takes no memory for
// good. Left open, each deflated part kept its inflater, tens of kilobytes.
TEST(HostileWorkbook, APartRefusedAsItIsLookedAtLeavesNothingOpen)
{
    ZipEntry workbook = part(QStringLiteral("xl/workbook.xml"), "<?xml version=\"1.0\"?><!DOCTYPE w><workbook/>");
    workbook.deflate = true;
    const QByteArray file = xlsxWithParts({workbook});
    const QString refusal = workbookRefusal(file, QStringLiteral("dtd.xlsx"));
    ASSERT_TRUE(refusal.contains(QStringLiteral("memuat DTD"))) << refusal.toStdString();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i)
        workbookRefusal(file, QStringLiteral("dtd.xlsx"));
    EXPECT_LT(mallinfo2().uordblks, before + 1024 * 1024);
}
