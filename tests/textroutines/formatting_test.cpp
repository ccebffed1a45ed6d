#include "database/errors.h"
#include "database/formatting.h"

#include <gtest/gtest.h>

namespace {

// A Sunday morning, with seconds and milliseconds that show up in the output.
const QDateTime Morning(QDate(2025, 8, 17), QTime(10, 5, 9, 7));
// A Monday evening in November, for the 12-hour clock and the "Nop" month.
const QDateTime Evening(QDate(2025, 11, 3), QTime(21, 4, 5));

struct DateCase {
    const char *format;
    QDateTime value;
    const char *expected;
};

TEST(FormatDateTime, SpecifiersNamesAndLiterals)
{
    const DateCase cases[] = {
        // The formats the screens use.
        {"dd/mm/yyyy", Morning, "17/08/2025"},
        {"DD/MM/YYYY", Morning, "17/08/2025"},
        {"DDDD DD MMMM YYYY HH:mm", Morning, "Minggu 17 Agustus 2025 10:05"},
        {"DDDD DD MMMM YYYY HH:mm", Evening, "Senin 03 Nopember 2025 21:04"},
        {"DDMMYYYY_HHmmss", Morning, "17082025_100509"},
        {"dd mmmm, yyyy", Morning, "17 Agustus, 2025"},
        {"d mmm yyyy", Morning, "17 Agust 2025"},
        {"DD MMM YYYY hh:mm", Evening, "03 Nop 2025 21:04"},
        {"DD MMM YYYYY", Morning, "17 Agust 2025"}, // five y's still give four digits
        {"DD MMMM YY", Evening, "03 Nopember 25"},
        {"dddd, DD MMMM yyyy", Evening, "Senin, 03 Nopember 2025"},
        {"h:mm:ss", Morning, "10:05:09"},
        {"DDDD, DD MM YYYY", Morning, "Minggu, 17 08 2025"},
        // Each specifier once.
        {"d/m/yy", Morning, "17/8/25"},
        {"ddd", Evening, "Sen"},
        {"mmm mmmm", QDateTime(QDate(2024, 9, 1), QTime()), "Sept September"},
        {"mmm mmmm", QDateTime(QDate(2024, 5, 1), QTime()), "Mei Mei"},
        {"ddddd", Morning, "17/08/2025"},
        {"dddddd", Morning, "17 Agustus, 2025"},
        {"h:n:s", QDateTime(QDate(2025, 1, 2), QTime(7, 8, 9)), "7:8:9"},
        {"hh:nn:ss.zzz z", Morning, "10:05:09.007 7"},
        {"t | tt", Morning, "10:05 | 10:05:09"},
        {"c", Morning, "17/08/2025 10:05:09"},
        {"c", QDateTime(QDate(2025, 8, 17), QTime(0, 0)), "17/08/2025"},
        // "m" is minutes only right after an hour; a day in between makes it a month again.
        {"HH:mm dd/mm", Morning, "10:05 17/08"},
        {"hh 'jam' mm", Morning, "10 jam 05"},
        {"mm:ss", Morning, "08:09"},
        // 12-hour clock only when a marker follows the hour; the marker keeps its case.
        {"hh:nn am/pm", Evening, "09:04 pm"},
        {"h AM/PM", Evening, "9 PM"},
        {"h a/p", Morning, "10 a"},
        {"h ampm", QDateTime(QDate(2025, 1, 1), QTime(0, 30)), "12 AM"},
        // Quoted text is copied, specifiers inside it included.
        {"'Tanggal' dd", Morning, "Tanggal 17"},
        {"\"dd/mm\" dd", Morning, "dd/mm 17"},
        {"'Pukul' HH:mm 'WIB'", Morning, "Pukul 10:05 WIB"},
        // Qt's own syntax means nothing here: no English names, "ap" is plain text.
        {"MMM MMMM dddd ap", Morning, "Agust Agustus Minggu ap"},
        // A NULL field prints as the zero date, which callers recognise by its year.
        {"dd/mm/yyyy hh:nn", QDateTime(), "30/12/1899 00:00"},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(FormatDateTime("DD MMMM YYYY", QDate(2025, 12, 1)), "01 Desember 2025");
}

struct FloatCase {
    const char *format;
    double value;
    const char *expected;
};

TEST(FormatFloat, PatternsOfDoubles)
{
    const FloatCase cases[] = {
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 0, "0"},
        {"#,##0", -1234.5, "-1,235"},     // half away from zero
        {"#,", 1500000, "1,500,000"},
        {"#,", 0, ""},                    // no "0" placeholder: zero shows nothing
        {"#,", 999.5, "1,000"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"0.00", 2.675, "2.68"},          // read as the 15 digits the double holds
        {"0.00", 1.005, "1.01"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", -0.4, "0"},                 // no "-0"
        {"0.##", 5, "5"},
        {"0.##", 5.1, "5.1"},
        {"000", 7, "007"},
        {".00", 12.5, "12.50"},
        {"00-00", 1234, "12-34"},
        {"Rp #,##0", 1500, "Rp 1,500"},
        {"#,##0;(#,##0);'nihil'", -1500, "(1,500)"},
        {"#,##0;(#,##0);'nihil'", 0, "nihil"},
        {"#,##0;(#,##0);'nihil'", 0.2, "nihil"}, // rounds to zero: the zero section
        {"#,##0;(#,##0)", -0.2, "0"},             // ... or the first, never "(0)"
        {"'#'0", 5, "#5"},
        {"", 2.5, "2.5"},
        {"0.0", 123456789012.25, "123456789012.3"},
    };
    for (const FloatCase &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected));
    }
}

TEST(FormatFloat, ExactDecimalsAndIntegers)
{
    EXPECT_EQ(FormatFloat("#,##0", QStringLiteral("1234567.5")), "1,234,568");
    EXPECT_EQ(FormatFloat("0.00", QStringLiteral("0.005")), "0.01");
    EXPECT_EQ(FormatFloat("0.00", QStringLiteral("-0.0049")), "0.00");
    EXPECT_EQ(FormatFloat("#,", QStringLiteral(" 2.5e3 ")), "2,500");
    EXPECT_EQ(FormatFloat("#,", QStringLiteral("123456789012345678901234.5")),
              "123,456,789,012,345,678,901,235");
    EXPECT_EQ(FormatFloat("#,", std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatFloat("0000", 42), "0042");
    for (const char *bad : {"abc", "1,500", "", ".", "1.2.3", "12x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FormatFloat("0", QString::fromUtf8(bad)), ConversionError);
    }
}

TEST(DateText, ShortDateBothWays)
{
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(DateToStr(QDate()), "");
    EXPECT_EQ(StrToDate("05/03/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(" 5/3/2024 "), QDate(2024, 3, 5));
    for (const char *bad : {"", "31/02/2024", "2024-03-05", "05/03/24", "05-03-2024", "aa/bb/cccc"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDate(QString::fromUtf8(bad)), ConversionError);
    }
    EXPECT_EQ(DateTimeToStr(Morning), "17/08/2025 10:05:09");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2025, 8, 17), QTime(0, 0))), "17/08/2025");
}

} // namespace
