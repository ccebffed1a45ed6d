// What an .xlsx costs the reader and how it shows its cells: dates and times built without
// a format read or a time zone applied for each, attributes charged as the XML reader
// compares them, a cell without a style of its own shown by its row's or column's (as
// Gnumeric writes a statement's dates), and refusals that say whether the file is past the
// envelope or no office software's. The files are made here.
#include "database/errors.h"
#include "platform/workbook.h"
#include "platform/workbookcells.h"
#include "tests/fuzz/workbookfiles.h"

#include <QDate>

#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

using namespace workbookfiles;

// A failed comparison of texts shows the texts.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

namespace {

const QString kSheet = QStringLiteral("xl/worksheets/sheet1.xml");


// The workstation's time zone for as long as it lives, given back after.
class TimeZone {
public:
    explicit TimeZone(const char *zone)
    {
        if (const char *was = std::getenv("TZ"))
            was_ = QByteArray(was);
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (was_)
            setenv("TZ", was_->constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<QByteArray> was_;
};

} // namespace

// Gnumeric gives a statement's date column its format (<col ... style="1">) and writes the
// cells without a style; a row may carry one for its cells likewise (customFormat). Their
// dates read as dates, as office software shows them; a cell's own style comes first, then
// its row's, then its column's.
TEST(XlsxStyles, ACellWithoutAStyleOfItsOwnTakesItsRowsElseItsColumns)
{
    // Style 1 of the workbook around the sheet shows a date (format 14).
    const QByteArray head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    const struct {
        const char *name;
        QByteArray sheet;
        QList<QStringList> rows;
    } cases[] = {
        {"gnumeric.xlsx",
         head + "<cols><col min=\"1\" max=\"1\" width=\"10.5\" style=\"1\" customWidth=\"1\"/>"
                "<col min=\"2\" max=\"3\" width=\"20\" style=\"0\"/></cols><sheetData>"
                "<row r=\"1\"><c r=\"A1\"><v>46023</v></c><c r=\"B1\"><v>46023</v></c>"
                "<c r=\"C1\" t=\"inlineStr\"><is><t>SPP</t></is></c></row>"
                "<row r=\"2\"><c r=\"A2\"><v>46054.5</v></c><c r=\"B2\"><v>2750000</v></c></row>"
                "</sheetData></worksheet>",
         {{"01/01/2026", "46023", "SPP"}, {"01/02/2026 12:00:00", "2750000", ""}}},
        // A column named twice takes the last; a cell's own style comes before its column's.
        {"kolom.xlsx",
         head + "<cols><col min=\"1\" max=\"3\" style=\"1\"/><col min=\"2\" max=\"2\" style=\"0\"/></cols><sheetData>"
                "<row r=\"1\"><c r=\"A1\"><v>46023</v></c><c r=\"B1\"><v>46023</v></c><c r=\"C1\"><v>46023</v></c>"
                "<c r=\"D1\"><v>46023</v></c></row><row r=\"2\"><c r=\"A2\" s=\"0\"><v>46023</v></c></row>"
                "</sheetData></worksheet>",
         {{"01/01/2026", "46023", "01/01/2026", "46023"}, {"46023", "", "", ""}}},
        // A row's style counts only with customFormat, and before its column's.
        {"baris.xlsx",
         head + "<cols><col min=\"2\" max=\"2\" style=\"1\"/></cols><sheetData>"
                "<row r=\"1\" s=\"1\" customFormat=\"1\"><c r=\"A1\"><v>46023</v></c><c r=\"B1\" s=\"0\"><v>46023</v>"
                "</c></row><row r=\"2\" s=\"1\"><c r=\"A2\"><v>46023</v></c><c r=\"B2\"><v>46023</v></c></row>"
                "<row r=\"3\" s=\"0\" customFormat=\"true\"><c r=\"A3\"><v>46023</v></c><c r=\"B3\"><v>46023</v></c>"
                "</row></sheetData></worksheet>",
         {{"01/01/2026", "46023"}, {"46023", "01/01/2026"}, {"46023", "46023"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(readWorkbookBytes(xlsxAroundSheet(c.sheet), QLatin1String(c.name)).rows, c.rows);
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
    // A sheet has a <col> for each column at most.
    EXPECT_EQ(workbookRefusal(xlsxWithParts({repeatedPart(
                          kSheet, head + "<cols>", [](qint64) { return QByteArray("<col min=\"1\" max=\"16384\"/>"); },
                          16385, "</cols><sheetData/></worksheet>")}),
                      QStringLiteral("kolom.xlsx")),
              refusedAs("kolom.xlsx", QStringLiteral("bagian xl/worksheets/sheet1.xml memuat lebih dari 16384 kolom "
                                                     "(<col>), lebih banyak dari yang diperlukan workbook mana pun")));
}

// A date cell (t="d") reads as the date and time it holds, whatever zone it names and
// whatever the workstation's: a time the workstation's clocks skip (02:30 of the morning
// New York's clocks go forward) is still the time written.
TEST(XlsxDates, ADateCellReadsAsWrittenWhateverTheWorkstationsZone)
{
    const TimeZone newYork("America/New_York");
    const struct {
        const char *written;
        const char *reads; // nullptr: refused
    } cases[] = {
        {"2026-03-08T02:30:00", "08/03/2026 02:30:00"},
        {"2026-11-01T01:30:00", "01/11/2026 01:30:00"},
        {"2026-01-01", "01/01/2026"},
        {"2026-01-01T00:00:00", "01/01/2026"},
        {"2026-01-01T08:30", "01/01/2026 08:30:00"},
        {"2026-01-01T08:30:15.750Z", "01/01/2026 08:30:15"},
        {"2025-12-31T23:59:59+07:00", "31/12/2025 23:59:59"},
        {"2025-12-31T23:59:59-0500", "31/12/2025 23:59:59"},
        {"2024-02-29 06:00:00", "29/02/2024 06:00:00"},
        {"2025-12-31T24:00:00", "01/01/2026"},
        {"1900-01-01", "01/01/1900"},
        {"9999-12-31T23:59:59", "31/12/9999 23:59:59"},
        // No date: the text as it stands.
        {"2026-02-29", "2026-02-29"},
        {"2026-13-01", "2026-13-01"},
        {"2026-01-01T25:00:00", "2026-01-01T25:00:00"},
        {"2026-01-01T08:30:00x", "2026-01-01T08:30:00x"},
        {"kemarin", "kemarin"},
        {"1899-12-31", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        const QByteArray file = xlsxAroundSheet(QByteArray("<row r=\"1\"><c r=\"A1\" t=\"d\"><v>") + c.written +
                                                "</v></c></row>");
        if (!c.reads) {
            EXPECT_EQ(workbookRefusal(file, QStringLiteral("tanggal.xlsx")),
                      refusedAs("tanggal.xlsx", QStringLiteral("sel A1: tanggal di luar tahun 1900-9999")));
            continue;
        }
        try {
            EXPECT_EQ(readWorkbookBytes(file, QStringLiteral("tanggal.xlsx")).rows,
                      (QList<QStringList>{{QString::fromLatin1(c.reads)}}));
        } catch (const TarveloError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

// A number under a date, time or duration format reads as it shows, built digit by digit:
// the same text as the calendar gives, day by day through 1900 and its false leap day,
// and across the years to 9999 in both date systems.
TEST(XlsxDates, ASerialReadsAsTheCalendarShowsIt)
{
    const auto serial = [](double value, bool from1904) {
        QString text;
        return workbook::serialDateText(value, from1904, &text) ? text : QStringLiteral("refused");
    };
    EXPECT_EQ(serial(1, false), "01/01/1900");
    EXPECT_EQ(serial(59, false), "28/02/1900");
    EXPECT_EQ(serial(61, false), "01/03/1900");
    EXPECT_EQ(serial(46023.75, false), "01/01/2026 18:00:00");
    EXPECT_EQ(serial(0.5, false), "12:00:00");
    EXPECT_EQ(serial(0, true), "00:00:00");
    EXPECT_EQ(serial(1, true), "02/01/1904");
    EXPECT_EQ(serial(2958465.99998, false), "31/12/9999 23:59:58");
    EXPECT_EQ(serial(2958466, false), "refused");
    EXPECT_EQ(serial(-1, false), "refused");
    const QDate from1900(1899, 12, 30), from1904(1904, 1, 1);
    for (qint64 day = 61; day <= 2958465; day += day < 3000 ? 1 : 29) {
        EXPECT_EQ(serial(double(day), false), from1900.addDays(day).toString(QStringLiteral("dd/MM/yyyy")))
            << "serial " << day;
        if (from1904.addDays(day).year() <= 9999) {
            EXPECT_EQ(serial(double(day) + 0.25, true),
                      from1904.addDays(day).toString(QStringLiteral("dd/MM/yyyy")) + " 06:00:00")
                << "serial " << day;
        }
    }
    const auto shown = [](double value, workbook::Shown as, int padding = 0) {
        QString text;
        return workbook::shownNumberText(value, {as, quint8(padding)}, false, &text) ? text : QStringLiteral("refused");
    };
    EXPECT_EQ(shown(1.5, workbook::Shown::Duration), "36:00:00");
    EXPECT_EQ(shown(0.0006944444, workbook::Shown::Duration), "00:01:00");
    EXPECT_EQ(shown(5000, workbook::Shown::Duration), "120000:00:00");
    EXPECT_EQ(shown(-1, workbook::Shown::Duration), "refused");
    EXPECT_EQ(shown(42, workbook::Shown::Number, 6), "000042");
}

// The XML reader compares each attribute of an element with every one before it: an element
// of 63 attributes costs it some 1,953 comparisons more, more than its attributes
// themselves. A part of 100,000 such elements (a few hundred kilobytes deflated, under
// every cap and under the work of its elements and attributes alone) is refused as it is
// looked over, before the reader parses it, as no office software's; a fifth of them is
// read. (The honest workbooks of the envelope, read whole by their own test, are charged
// their comparisons too.)
TEST(XlsxCost, AttributesAreChargedAsTheReaderComparesThem)
{
    const auto crowded = [](int attributes) {
        QByteArray element = "<x";
        for (int i = 0; i < attributes; ++i)
            element += " a" + QByteArray::number(i) + "=\"\"";
        return element + "/>";
    };
    const auto sheetWith = [](const QByteArray &unit, qint64 count) {
        return xlsxWithParts({repeatedPart(
            kSheet,
            "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData><extLst>",
            [unit](qint64) { return unit; }, count, "</extLst></worksheet>")});
    };
    const QString crowdedRefusal =
        QStringLiteral("bagian xl/worksheets/sheet1.xml memuat unsur dengan begitu banyak atribut sehingga membacanya "
                       "lebih berat dari workbook terbesar yang dapat dibaca") +
        workbook::madeFileNote();
    const struct {
        const char *name;
        QByteArray file;
        QString says; // "read", or the refusal after the file's name
    } cases[] = {
        {"atribut-63.xlsx", sheetWith(crowded(63), 100000), crowdedRefusal},
        {"atribut-sedikit.xlsx", sheetWith(crowded(63), 20000), QStringLiteral("read")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.file.size(), 1024 * 1024);
        const QString got = workbookRefusal(c.file, QLatin1String(c.name));
        EXPECT_EQ(got, c.says == QLatin1String("read") ? c.says : refusedAs(c.name, c.says));
        EXPECT_FALSE(got.contains(QStringLiteral("pecah rekening koran")));
    }
}

// A refusal says what it refuses: a file past what no statement holds, however long (a
// megabyte of number formats, elements of dozens of attributes), is named damaged or no
// office software's, and not told to be split; one past the envelope's size is told how
// to split it.
TEST(XlsxRefusals, AMadeFileIsNamedSoAndOnlyAFilePastTheEnvelopeIsToldToSplit)
{
    const auto formats = [](const QByteArray &before, int length, qint64 count) {
        return xlsxWithParts({numberFormatsPart(before, length, count)});
    };
    const QString madeFormats = QStringLiteral("bagian xl/styles.xml membuat workbook melebihi 1048576 karakter format "
                                               "angka seluruhnya, lebih dari yang ditulis program spreadsheet mana "
                                               "pun") +
                                workbook::madeFileNote();
    const struct {
        const char *name;
        QByteArray file;
        QString says; // after "File <name> tidak dapat dibaca sebagai workbook Excel: "
    } cases[] = {
        // Read, and refused as the formats are defined; and refused as the part is looked over.
        {"format.xlsx", formats({}, 600000, 2), madeFormats},
        {"format-panjang.xlsx", formats("<a></b>", 1000000, 11), madeFormats},
        // Past the envelope's range: split it.
        {"rentang.xlsx",
         xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"65537\"><c r=\"P65537\"><v>2</v></c>"
                         "</row>"),
         QStringLiteral("sel P65537 membuat rentang data lebih dari 1048576 sel") + workbook::splitAdvice()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(workbookRefusal(c.file, QLatin1String(c.name)), refusedAs(c.name, c.says));
    }
    EXPECT_FALSE(madeFormats.contains(QStringLiteral("pecah rekening koran")));
    EXPECT_TRUE(workbook::splitAdvice().contains(QStringLiteral("pecah rekening koran per periode")));
}

// An array formula's text is judged for what it gives, each operand charged as it is read, as
// work that holds no row data: 690 array formulas of 229,000 characters (a file of some 260
// KB, read for 50 seconds when they were judged free, then refused only once they had spent
// the whole budget of the largest honest workbook, longer than the program's own largest
// export takes to read) pass the far smaller budget of formulas and empty records at a
// formula, having cost the reader less work than that export, and are refused there as no
// statement workbook; as many as that budget holds are read.
TEST(XlsxCost, AnArrayFormulasTextIsChargedAsItIsJudged)
{
    QByteArray text;
    while (text.size() + 2 <= 229000)
        text += "1+";
    text += "1";
    const auto formulas = [&](qint64 count) {
        return xlsxWithParts({repeatedPart(
            kSheet, "<worksheet><sheetData>",
            [&](qint64 i) {
                const QByteArray ref = "A" + QByteArray::number(i + 1);
                return "<row r=\"" + QByteArray::number(i + 1) + "\"><c r=\"" + ref + "\"><f t=\"array\" ref=\"" + ref +
                       "\">" + text + "</f><v>1</v></c></row>";
            },
            count, "</sheetData></worksheet>")});
    };
    // What one of them costs, and how many the budget of formulas holds.
    workbook::Budget one(QStringLiteral("larik.xlsx"));
    try {
        workbook::readWorkbookBytes(formulas(1), one);
    } catch (const TarveloError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    const qint64 each = one.spent(workbook::Budget::Unheld);
    ASSERT_GT(each, 100000);
    const qint64 held = workbook::kMaxUnheldWork / each;

    const QByteArray many = formulas(690);
    EXPECT_LT(many.size(), 512 * 1024);
    workbook::Budget budget(QStringLiteral("larik.xlsx"));
    QString refused;
    try {
        workbook::readWorkbookBytes(many, budget);
    } catch (const TarveloError &e) {
        refused = e.message();
    }
    EXPECT_EQ(refused, refusedAs("larik.xlsx", QStringLiteral("rumus sel A%1 membuat workbook memuat teks rumus dan "
                                                              "rekaman kosong lebih banyak dari rekening koran mana pun")
                                                   .arg(held + 1)) +
                           workbook::notStatementNote());
    EXPECT_FALSE(refused.contains(QStringLiteral("pecah rekening koran")));
    EXPECT_LT(budget.spent(workbook::Budget::Work), workbook::kExportWork);
    try {
        const WorkbookRange r = readWorkbookBytes(formulas(held), QStringLiteral("larik.xlsx"));
        ASSERT_EQ(r.rows.size(), held);
        EXPECT_EQ(r.rows.last(), QStringList{QStringLiteral("1")});
    } catch (const TarveloError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
}

// A number shows its fifteen significant digits as LibreOffice Calc shows them in a General
// cell: written out within fifteen places of the point, else with an exponent, a sixteenth
// digit of 5 rounded away from zero. A number
// near 1e297 was written out digit by digit, 298 of them, the last 282 binary noise, at a
// cell's price; it is now a cell of 20 characters, charged as any other.
TEST(WorkbookCells, ANumberShowsItsFifteenSignificantDigitsAsOfficeSoftwareShowsIt)
{
    const struct {
        double value;
        const char *shows;
    } cases[] = {
        {1.2345678901234e297, "1.2345678901234E+297"},
        {-1.2345678901234e297, "-1.2345678901234E+297"},
        {1.2345678901234567e297, "1.23456789012346E+297"},
        {1e20, "1E+20"},
        {1.5e-20, "1.5E-20"},
        {1e-15, "1E-15"},
        {1.25e-14, "0.0000000000000125"},
        {0.00001, "0.00001"},
        {0.1 + 0.2, "0.3"},
        {2500000.5, "2500000.5"},
        {-6500, "-6500"},
        {123456789012345, "123456789012345"},
        {1e15, "1000000000000000"},
        {9007199254740992.0, "9.00719925474099E+15"},
        {-0.0, "0"},
        // A sixteenth digit of 5 the double holds exactly rounds away from zero, as office
        // software shows it (the C library rounds it to even); one just short of it down,
        // however many of its digits after it are zeros.
        {100000000000000.5, "100000000000001"},
        {-100000000000000.5, "-100000000000001"},
        {999999999999990.5, "999999999999991"},
        {12345678901234.25, "12345678901234.3"},
        {1234567890123.125, "1234567890123.13"},
        {1.000030517578125, "1.00003051757813"},
        {999999999999999.5, "1E+15"},
        {5.714538543127255e102, "5.71453854312726E+102"},
        {7.430912432450805e84, "7.4309124324508E+84"}, // 7.430912432450804999995…E+84
    };
    for (const auto &c : cases)
        EXPECT_EQ(workbookNumberText(c.value), QLatin1String(c.shows)) << c.shows;

    // 100,000 cells of it cost the characters of their texts, as many cells of 1.5 cost theirs.
    const auto cells = [](const QByteArray &value) {
        return xlsxWithParts({repeatedPart(
            kSheet, "<worksheet><sheetData>",
            [&](qint64 i) {
                return "<row r=\"" + QByteArray::number(i + 1) + "\"><c r=\"A" + QByteArray::number(i + 1) + "\"><v>" +
                       value + "</v></c></row>";
            },
            100000, "</sheetData></worksheet>")});
    };
    const QByteArray far = cells("1.2345678901234E+297"), near = cells("1.5");
    workbook::Budget farBudget(QStringLiteral("jauh.xlsx")), nearBudget(QStringLiteral("dekat.xlsx"));
    try {
        const WorkbookRange r = workbook::readWorkbookBytes(far, farBudget);
        ASSERT_EQ(r.rows.size(), 100000);
        EXPECT_EQ(r.rows.last(), QStringList{QStringLiteral("1.2345678901234E+297")});
        workbook::readWorkbookBytes(near, nearBudget);
    } catch (const TarveloError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    EXPECT_EQ(farBudget.spent(workbook::Budget::Characters) - nearBudget.spent(workbook::Budget::Characters),
              100000 * (20 - 3));
    EXPECT_EQ(farBudget.spent(workbook::Budget::Work), nearBudget.spent(workbook::Budget::Work));
}
