/*
 * Checks the text routines against fixed tables: amounts spelled out in Indonesian words, amounts
 * rounded and grouped by thousands, conduct grades turned into words, the blank-date convention,
 * strict integer parsing, and small text, flag and control helpers. Most tests loop over a table
 * and name each row with SCOPED_TRACE, so a failing row shows its input. Refusals are checked as a
 * thrown ConversionError.
 */
#include "database/errors.h"
#include "database/textroutines.h"

#include <gtest/gtest.h>

namespace {

// One table row: the input text and the exact output expected for it, shared by the Terbilang and
// FormatAmount tables.
struct Case {
    const char *input;
    const char *expected;
};

TEST(Terbilang, AmountsInWords)
{
    // Each word is followed by a blank, so every expected text ends in "rupiah " with a trailing
    // space. Thousands are read in groups of three: for 1021000 the 1 gives "satu juta", then 021
    // gives "dua puluh satu ribu", not "seribu".
    const Case cases[] = {
        {"0", "nol rupiah "},
        {"10", "sepuluh rupiah "},
        {"11", "sebelas rupiah "},
        {"19", "sembilan belas rupiah "},
        {"111", "seratus sebelas rupiah "},
        {"1000", "seribu rupiah "},
        {"1100", "seribu seratus rupiah "},
        {"11000", "sebelas ribu rupiah "},
        {"110000", "seratus sepuluh ribu rupiah "},
        {"215000", "dua ratus lima belas ribu rupiah "},
        {"1000000", "satu juta rupiah "},
        {"1001000", "satu juta seribu rupiah "},
        {"1500000", "satu juta lima ratus ribu rupiah "},
        {"2750500", "dua juta tujuh ratus lima puluh ribu lima ratus rupiah "},
        {"100000000000", "seratus milyar rupiah "},
        {"1000000000000000000", "satu desiliyun rupiah "},
        // "seribu" only when the thousands group as a whole is one.
        {"21000", "dua puluh satu ribu rupiah "},
        {"101000", "seratus satu ribu rupiah "},
        {"1021000", "satu juta dua puluh satu ribu rupiah "},
        // "." between thousands is skipped; "," starts the decimals, read digit by digit.
        {"1.500", "seribu lima ratus rupiah "},
        {"7,25", "tujuh koma dua lima rupiah "},
        {"1.000,50", "seribu koma lima nol rupiah "},
        // All zeros is still "nol", not an amount without words.
        {"000", "nol rupiah "},
        {"0,5", "nol koma lima rupiah "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Terbilang(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

TEST(Terbilang, WordParts)
{
    EXPECT_EQ(IntegerToWords("52", 2), "dua puluh lima ");
    // The second argument is how many leading digits are read, so "521" with 2 reads just "52".
    EXPECT_EQ(IntegerToWords("521", 2), "dua puluh lima "); // only `count` digits are read
    // After the comma each digit is spoken on its own and the "." is skipped, so "2.5" gives "dua
    // lima".
    EXPECT_EQ(FractionToWords("7,2.5"), "koma dua lima ");
    // The result is also empty when the comma is the last character or is absent, as the next two
    // lines show.
    EXPECT_EQ(FractionToWords(",5"), "");  // a comma in first position is no decimal mark
    EXPECT_EQ(FractionToWords("12,"), "");
    EXPECT_EQ(FractionToWords("125"), "");
}

TEST(FormatAmount, RoundedWithThousands)
{
    // Rounds half away from zero ("-2.5" to "-3", "999.5" to "1,000") and treats empty text as 0.
    const Case cases[] = {
        {"0", "0"},
        {"", "0"},
        {"1500000", "1,500,000"},
        {"1234567.5", "1,234,568"},
        {"1234567.49", "1,234,567"},
        {"0.4", "0"},
        {"-2.5", "-3"},
        {"999.5", "1,000"},
        {"1500000.00", "1,500,000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(FormatAmount(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(FormatAmount(qint64(1500000)), "1,500,000");
    EXPECT_EQ(FormatAmount(qint64(0)), "0");
    // Already formatted text is not a number: callers strip the separators first.
    EXPECT_THROW(FormatAmount("1,500"), ConversionError);
    EXPECT_THROW(FormatAmount("Rp 5"), ConversionError);
    // StripSeparators turns "1,500,000" into "1500000", which FormatAmount accepts.
    EXPECT_EQ(FormatAmount(StripSeparators("1,500,000")), "1,500,000");
}

TEST(ConductToWords, FirstCharacterUpperCaseOnly)
{
    // Matching is exact on the first character and the language code: lower case, a leading blank,
    // an unknown grade or "IND" all give empty, while "C+" still gives "Average".
    struct {
        const char *grade, *language, *expected;
    } cases[] = {
        {"B", "ind", "Baik"},     {"C", "ind", "Cukup"},    {"K", "ind", "Kurang"},
        {"B", "eng", "Good"},     {"C+", "eng", "Average"}, {"K", "eng", "Poor"},
        {"b", "ind", ""},         {" B", "ind", ""},        {"", "ind", ""},
        {"A", "ind", ""},         {"B", "IND", ""},         {"B", "fra", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.grade) + "/" + c.language);
        EXPECT_EQ(ConductToWords(QString::fromUtf8(c.grade), QString::fromUtf8(c.language)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(Dates, BlankDateTravelsAsYear1899)
{
    // Only blank or whitespace-only text becomes the 1899 date; any other text passes through
    // unchanged.
    EXPECT_EQ(DateTextOrZero(""), "20/12/1899");
    EXPECT_EQ(DateTextOrZero("   "), "20/12/1899");
    EXPECT_EQ(DateTextOrZero("05/06/2024"), "05/06/2024");
    // Both 1899 dates and the invalid date print blank, while 01/01/1900 prints.
    EXPECT_EQ(DateToTextOrBlank(QDate(1899, 12, 20)), "");
    EXPECT_EQ(DateToTextOrBlank(QDate(1899, 12, 30)), "");
    EXPECT_EQ(DateToTextOrBlank(QDate()), "");
    EXPECT_EQ(DateToTextOrBlank(QDate(1900, 1, 1)), "01/01/1900");
    EXPECT_EQ(DateToTextOrBlank(QDate(2024, 6, 5)), "05/06/2024");
}

TEST(TextToInt, NumbersAndRefusals)
{
    EXPECT_EQ(TextToIntDef0(""), 0);
    EXPECT_EQ(TextToIntDef0("   "), 0);
    EXPECT_EQ(TextToIntDef0("42"), 42);
    EXPECT_EQ(TextToIntDef0(" 42"), 42);
    EXPECT_EQ(TextToIntDef0("-7"), -7);
    EXPECT_EQ(TextToInt("2147483647"), 2147483647);
    // Written as a subtraction because the literal 2147483648 does not fit in int before the minus
    // is applied.
    EXPECT_EQ(TextToInt("-2147483648"), -2147483647 - 1);
    // The untrimmed text must hold the number: a trailing blank is refused.
    for (const char *bad : {"42 ", "abc", "4.2", "1,000", "-", "2147483648", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TextToIntDef0(QString::fromUtf8(bad)), ConversionError);
    }
    // Without the Def0 suffix, empty text is refused rather than read as 0.
    EXPECT_THROW(TextToInt(""), ConversionError);
}

struct FakeEdit {
    QString t;
    QString text() const { return t; }
};
struct FakeCheck {
    bool on;
    bool isChecked() const { return on; }
};

TEST(SmallRoutines, TextsFlagsAndControls)
{
    EXPECT_EQ(ReplaceChar("a_b_c", u'_', u'.'), "a.b.c");
    EXPECT_EQ(ReplaceCharStr("a_b_c", "_", u'.'), "a.b.c");
    EXPECT_EQ(ReplaceCharStr("a_b_c", "__", u'.'), "a_b_c");
    EXPECT_EQ(StripSeparators("1,234.50"), "123450");
    EXPECT_EQ(CountParts("a;b;c", u';'), 3);
    EXPECT_EQ(CountParts("", u';'), 1);
    EXPECT_EQ(LastCommaPos("1,2,3"), 4);
    EXPECT_EQ(LastCommaPos("123"), 0);
    // The expectations fit 1-based first and last positions: positions 1 to 5 of " abc def " are "
    // abc ", trimmed to "abc"; a last position past the end is clipped, and one before the first
    // gives empty.
    EXPECT_EQ(CopyTrim(" abc def ", 1, 5), "abc");
    EXPECT_EQ(CopyTrim("abc", 2, 10), "bc");
    EXPECT_EQ(CopyTrim("abc", 3, 2), "");
    EXPECT_EQ(BoolToYT(true), u'Y');
    EXPECT_EQ(BoolToYT(false), u'T');
    EXPECT_TRUE(IsY("Y"));
    EXPECT_FALSE(IsY("y"));
    EXPECT_FALSE(IsY("Y "));
    EXPECT_TRUE(IsNonZero(2));
    EXPECT_FALSE(IsNonZero(0));
    EXPECT_TRUE(IsOne(1));
    EXPECT_FALSE(IsOne(2));

    const FakeEdit blank{"  \t"}, filled{" x "};
    EXPECT_TRUE(IsEditEmpty(&blank));
    EXPECT_FALSE(IsEditEmpty(&filled));
    const FakeCheck on{true};
    EXPECT_TRUE(IsChecked(&on));
}

} // namespace
