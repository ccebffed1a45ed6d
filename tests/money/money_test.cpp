// The amount type: reading, arithmetic, rounding, formatting and binding, one table per
// way in.
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/money.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// Both readers refuse the minimum 64-bit value itself, so no row can need it as an expected
// result.
constexpr qint64 kRefused = std::numeric_limits<qint64>::min(); // marks a refusal below

struct TextCase {
    const char *text;
    qint64 rupiah; // kRefused: a ConversionError is expected
};

// Each row goes through read. A kRefused row must throw ConversionError, and any other must give
// its rupiah. An unexpected ConversionError is recorded as a failure with its message instead of
// escaping, so the rows after it still run.
template <size_t N, class Read>
void expectCases(const TextCase (&cases)[N], Read read)
{
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        if (c.rupiah == kRefused) {
            EXPECT_THROW(read(text), ConversionError);
            continue;
        }
        try {
            EXPECT_EQ(read(text).rupiah(), c.rupiah);
        } catch (const ConversionError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

// parse accepts thousands groups separated by dots or by commas. The first group has one to three
// digits and every later group exactly three, so "1.50" fails on its two-digit group and
// "1234.567" on its four-digit first group. Surrounding blanks, a leading minus and a blank-only
// text (read as zero) are allowed.
TEST(Money, ReadsOperatorText)
{
    const TextCase cases[] = {
        {"1500000", 1500000},
        {"1.500.000", 1500000},
        {"1,500,000", 1500000},       // as "#,##0" shows it
        {"  1.500.000 ", 1500000},    // blanks around
        {"", 0},                      // a blank field is no amount at all
        {"   ", 0},
        {"0", 0},
        {"-250.000", -250000},
        {"999", 999},
        {"9.223.372.036.854.775.807", kMax},
        {"-9223372036854775807", -kMax},
        // outside the range: refused, never wrapped
        {"9223372036854775808", kRefused},
        {"-9223372036854775808", kRefused},
        {"99999999999999999999999", kRefused},
        // separators in the wrong places, or mixed
        {"1.50", kRefused},          // a decimal, not thousands
        {"1500.000,00", kRefused},
        {"1.500,000", kRefused},
        {"1500.000.0", kRefused},
        {"1234.567", kRefused},      // first group longer than three
        {".500", kRefused},
        {"1.", kRefused},
        {"1..500", kRefused},
        // not numbers
        {"Rp 1.500", kRefused},
        {"1 500", kRefused},
        {"abc", kRefused},
        {"1e6", kRefused},
        {"+100", kRefused},
        {"-", kRefused},
        {"--5", kRefused},
        {"١٢٣", kRefused},            // digits of another script
    };
    expectCases(cases, [](const QString &t) { return Money::parse(t); });
}

// fromNumeric reads plain server numerals with an optional sign, including +. A fraction is
// rounded half away from zero, so 1500000.5 gives 1500001 and -1500000.5 gives -1500001. Unlike
// parse, it refuses empty text, as well as grouping and exponents.
TEST(Money, ReadsServerNumbersRoundingFractionsHalfAwayFromZero)
{
    const TextCase cases[] = {
        {"1500000", 1500000},
        {"1500000.00", 1500000},
        {"1500000.49", 1500000},
        {"1500000.5", 1500001},
        {"1500000.50", 1500001},
        {"-1500000.5", -1500001},   // away from zero, as the server's round() does
        {"-1500000.49", -1500000},
        {"0.5", 1},
        {"-0.4", 0},
        {"+7", 7},
        {"9223372036854775807", kMax},
        {"9223372036854775807.4", kMax},
        {"9223372036854775807.5", kRefused}, // rounds out of the range
        {"-9223372036854775808", kRefused},
        {"NaN", kRefused},
        {"1.5e+20", kRefused},        // a float's text is no exact amount
        {"1,500", kRefused},
        {"", kRefused},
        {".", kRefused},
    };
    expectCases(cases, [](const QString &t) { return Money::fromNumeric(t); });
}

// Sums, differences, products and negation are exact 64-bit integers, and any result outside the
// range throws ConversionError instead of wrapping.
TEST(Money, ArithmeticIsExactAndRefusesOverflow)
{
    const Money a = Money::fromRupiah(1500000), b = Money::fromRupiah(250000);
    EXPECT_EQ((a + b).rupiah(), 1750000);
    EXPECT_EQ((b - a).rupiah(), -1250000);
    EXPECT_EQ((a * 3).rupiah(), 4500000);
    EXPECT_EQ((-a).rupiah(), -1500000);
    EXPECT_LT(b, a);
    EXPECT_EQ(a, Money::parse("1.500.000"));
    // Past 2^53 a double drops the ones; the amount keeps them.
    const QList<Money> lines = {Money::fromRupiah(9007199254740992), Money::fromRupiah(1), Money::fromRupiah(1)};
    EXPECT_EQ(sumOf(lines).rupiah(), 9007199254740994);

    const Money top = Money::fromRupiah(kMax);
    EXPECT_THROW(top + Money::fromRupiah(1), ConversionError);
    EXPECT_THROW(-top - Money::fromRupiah(1), ConversionError);
    EXPECT_THROW(top * 2, ConversionError);
    // kMax/2 + 1 is 4611686018427387904, and doubling it gives 2^63, one past kMax, so it throws.
    // kMax/2 doubled is 2^63 - 2, which is kMax - 1.
    EXPECT_THROW(Money::fromRupiah(kMax / 2 + 1) * 2, ConversionError);
    EXPECT_EQ((Money::fromRupiah(kMax / 2) * 2).rupiah(), kMax - 1);
    Money t = top;
    // tryAdd reports overflow by returning false and leaves the amount as it was.
    EXPECT_FALSE(t.tryAdd(Money::fromRupiah(1)));
    EXPECT_EQ(t, top);
}

// share(n, d) is amount × n / d rounded half away from zero, worked through a product wider than
// 64 bits. For example, 333 × 50 / 100 = 166.5 becomes 167. split returns that share and the rest,
// here 167 and 166, which always add back to the amount.
TEST(Money, SharesRoundHalfAwayFromZeroAndSplitsAddUp)
{
    struct Case {
        qint64 amount, numerator, denominator, share;
    };
    const Case cases[] = {
        {1000000, 10, 100, 100000},
        {333, 50, 100, 167},        // 166.5 up
        {-333, 50, 100, -167},      // and down, away from zero
        {1001, 1, 3, 334},          // 333.67
        {1000, 1, 3, 333},          // 333.33
        {1500000, 25, 1000, 37500}, // 2.5 %
        {kMax, 100, 100, kMax},     // the product passes 64 bits and comes back
        {kMax, 50, 100, kMax / 2 + 1},
        {7, 0, 100, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " * " << c.numerator << " / " << c.denominator);
        const Money whole = Money::fromRupiah(c.amount);
        EXPECT_EQ(whole.share(c.numerator, c.denominator).rupiah(), c.share);
        const auto [part, rest] = whole.split(c.numerator, c.denominator);
        EXPECT_EQ(part.rupiah(), c.share);
        EXPECT_EQ((part + rest).rupiah(), c.amount);
    }
    EXPECT_EQ(Money::fromRupiah(1234567).percent(15).rupiah(), 185185); // 185185.05
    // Doubling kMax cannot fit the range, so the percentage throws. A zero denominator throws as
    // well.
    EXPECT_THROW(Money::fromRupiah(kMax).percent(200), ConversionError);
    EXPECT_THROW(Money::fromRupiah(5).share(1, 0), ConversionError);
}

// format() groups with commas, and digits() and the "0" pattern give bare digits with a minus for
// negatives. words() spells the amount with a trailing blank; it is left unchecked for kMax.
TEST(Money, FormatsAndSpeaks)
{
    struct Case {
        qint64 rupiah;
        const char *grouped, *digits, *words;
    };
    const Case cases[] = {
        {0, "0", "0", "nol rupiah "},
        {1500000, "1,500,000", "1500000", "satu juta lima ratus ribu rupiah "},
        {-250000, "-250,000", "-250000", "minus dua ratus lima puluh ribu rupiah "},
        {kMax, "9,223,372,036,854,775,807", "9223372036854775807", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rupiah);
        const Money m = Money::fromRupiah(c.rupiah);
        EXPECT_EQ(m.format(), QString::fromLatin1(c.grouped));
        EXPECT_EQ(m.digits(), QString::fromLatin1(c.digits));
        EXPECT_EQ(m.format(QStringLiteral("0")), QString::fromLatin1(c.digits));
        if (c.words) {
            EXPECT_EQ(m.words(), QString::fromLatin1(c.words));
        }
    }
    // A pattern with a prefix and two decimals prints the whole amount with .00.
    EXPECT_EQ(Money::fromRupiah(1500000).format(QStringLiteral("Rp #,##0.00")), "Rp 1,500,000.00");
}

// Amounts go to the server as exact numeric text on both paths and come back unchanged,
// even where a double would lose digits.
class MoneyDatabase : public ::testing::Test {
protected:
    // The data module is connected once for the whole suite rather than per test.
    static void SetUpTestSuite() { testdb::connectDataModule(); }
};

TEST_F(MoneyDatabase, BindsAndReadsBackOnBothPaths)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it catches any path that
    // converts through a double.
    const qint64 amounts[] = {0, 1500000, -250000, 9007199254740993, kMax, -kMax};
    for (qint64 r : amounts) {
        SCOPED_TRACE(r);
        const Money m = Money::fromRupiah(r);

        TZQuery *q = DM->ZQueryRe;
        // f_sama compares the bound amount with the same number sent as plain text, so it is true
        // only if the server received the exact value.
        q->setSQL(QStringLiteral("select (:jumlah)::numeric(30,2) as f_jumlah, cast(:jumlah as numeric) = :teks::numeric as f_sama"));
        m.bind(q->ParamByName(QStringLiteral("jumlah")));
        q->ParamByName(QStringLiteral("teks")).setAsString(QString::number(r));
        q->Open();
        EXPECT_EQ(Money::fromField(q->FieldByName(QStringLiteral("f_jumlah"))), m);
        EXPECT_TRUE(q->FieldByName(QStringLiteral("f_sama")).asBoolean());
        q->Close();

        // The ADO path takes the amount through toParam() instead of bind().
        TADODataSet *d = DM->dtsRs;
        d->setCommandText(QStringLiteral("select cast(:jumlah as numeric(30,2)) as f_jumlah"));
        d->ParamByName(QStringLiteral("jumlah"), m.toParam());
        d->Open();
        EXPECT_EQ(Money::fromField(d->rows().FieldByName(QStringLiteral("f_jumlah"))), m);
        d->Close();
        CloseAdoConnection();
    }
}

TEST_F(MoneyDatabase, ReadsNullAsZeroAndRoundsTheServersFractions)
{
    TZQuery *q = DM->ZQueryRe;
    q->setSQL(QStringLiteral("select null::numeric as a, 1250000.50::numeric(14,2) as b, -0.5::numeric as c, 42::int8 as d"));
    q->Open();
    EXPECT_EQ(Money::fromField(q->FieldByName("a")).rupiah(), 0);
    EXPECT_EQ(Money::fromField(q->FieldByName("b")).rupiah(), 1250001);
    EXPECT_EQ(Money::fromField(q->FieldByName("c")).rupiah(), -1);
    EXPECT_EQ(Money::fromField(q->FieldByName("d")).rupiah(), 42);
    q->Close();
}

} // namespace
