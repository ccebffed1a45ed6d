#pragma once
// Money: an exact amount of whole rupiah, held as a 64-bit integer and never as a double.
//
// Rules, one place for the whole program:
//  - Numbers from the server (numeric, integer columns, numeric text) may carry a fraction
//    ("1500000.00", "12.5"): it is rounded half away from zero to whole rupiah, the rule
//    the server's round() and the "#,##0" display both follow, so an amount is what the
//    screen shows. A NULL field reads as zero.
//  - Operator text is whole rupiah: digits with an optional leading "-", either without
//    separators or with "." (or ",") between every group of three digits ("1.500.000",
//    "1,500,000", "1500000"). Blanks around it are ignored; blank text is zero. Anything
//    else, a decimal part included, is refused with ConversionError.
//  - A share of an amount (a percentage, a fraction) is rounded half away from zero;
//    split() gives the share and the rest, and the two always add up to the whole.
//  - Every result outside the 64-bit range is refused with ConversionError, never wrapped.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>
#include <utility>

class Field;
class SqlParam;

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromRupiah(qint64 rupiah) { return Money(rupiah); }

    // Numeric text as the server sends it (see the rules above); throws ConversionError.
    static Money fromNumeric(QStringView text);
    static Money fromField(const Field &field);
    // The amount when the text is a number in range whose fraction, if any, is zero;
    // nothing otherwise. For sums that must stay exact or leave the amount rules alone.
    static std::optional<Money> wholeFromNumeric(QStringView text);
    // Text the operator typed; throws ConversionError naming the text.
    static Money parse(const QString &operatorText);

    qint64 rupiah() const { return rupiah_; }
    bool isZero() const { return rupiah_ == 0; }
    bool isNegative() const { return rupiah_ < 0; }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator-() const;
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    // Adds unless the total would leave the range; false (and unchanged) then.
    bool tryAdd(Money other);
    // Times a whole count (a number of credits, of instalments).
    Money operator*(qint64 count) const;
    auto operator<=>(const Money &) const = default;

    // numerator/denominator of the amount, rounded half away from zero; the denominator
    // must be positive. percent(10) is a tenth; share(25, 1000) is 2.5 %.
    Money share(qint64 numerator, qint64 denominator) const;
    Money percent(qint64 percent) const { return share(percent, 100); }
    // {the share, the rest}: share + rest == *this exactly.
    std::pair<Money, Money> split(qint64 numerator, qint64 denominator = 100) const;

    // Through FormatFloat: "#,##0" for screens and reports.
    QString format(const QString &pattern = QStringLiteral("#,##0")) const;
    // Plain digits with a "-" when negative: bank files and SQL parameters.
    QString digits() const { return QString::number(rupiah_); }
    // In Indonesian words through Terbilang ("satu juta rupiah "); "minus " before a
    // negative amount.
    QString words() const;

    // A parameter value carrying the exact numeric text; both paths send it as text, and
    // the server reads it into the numeric or integer column it is compared with.
    QVariant toParam() const { return digits(); }
    void bind(SqlParam &param) const;

private:
    explicit constexpr Money(qint64 rupiah) : rupiah_(rupiah) {}
    qint64 rupiah_ = 0;
};

// Sums the amounts; a total outside the range throws ConversionError.
template <class Range>
Money sumOf(const Range &amounts)
{
    Money total;
    for (const Money &m : amounts)
        total += m;
    return total;
}
