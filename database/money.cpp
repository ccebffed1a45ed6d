/*
 * Turns server numerics and operator text into whole-rupiah amounts, and does arithmetic on them
 * without loss. Each parser reduces its text to a sign and a digit string and builds the value in
 * a 128-bit magnitude. A range check then either brings the result back to 64 bits or throws
 * ConversionError. Sums, differences, products and shares are widened to 128 bits before that
 * check. split takes the rest by subtraction, so share plus rest always equals the whole.
 */
#include "database/money.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "database/sqlparams.h"
#include "database/textroutines.h"

#include <limits>

namespace {

// The lowest 64-bit value has no positive partner; leaving it out keeps negation exact.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

[[noreturn]] void outOfRange(const QString &what)
{
    throw ConversionError(QStringLiteral("'%1' is out of range for an amount").arg(what));
}

[[noreturn]] void notAnAmount(QStringView text)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid amount").arg(text.toString()));
}

// Both bounds are symmetric, so the lowest 64-bit value is refused too. Parsed values and the
// results of +, -, * and share all pass through here.
qint64 checked(__int128 v, const QString &what)
{
    if (v > kMax || v < -__int128(kMax))
        outOfRange(what);
    return qint64(v);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Appends the digits to a magnitude; false when it passes the range.
bool addDigits(QStringView digits, __int128 &magnitude)
{
    for (QChar c : digits) {
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // The limit is one past the maximum, so a magnitude of exactly the lowest value's size is
        // still built; checked refuses it afterwards. Stopping at the first digit over the limit
        // keeps a long digit string from overflowing 128 bits.
        if (magnitude > __int128(kMax) + 1)
            return false;
    }
    return true;
}

// numerator / denominator rounded half away from zero (denominator > 0).
__int128 roundedDivision(__int128 numerator, __int128 denominator)
{
    // Division truncates toward zero, so the remainder carries the numerator's sign. For -25/10, q
    // is -2 and r is -5; twice |r| is 10 >= 10, giving -3. For 25/10 it gives 3.
    const __int128 q = numerator / denominator;
    const __int128 r = numerator % denominator;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice >= denominator)
        return numerator < 0 ? q - 1 : q + 1;
    return q;
}

} // namespace

Money Money::fromNumeric(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t[0] == u'-';
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+'))
        ++i;
    const qsizetype intStart = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    const QStringView whole = t.mid(intStart, i - intStart);
    QStringView fraction;
    if (i < t.size() && t[i] == u'.') {
        const qsizetype fracStart = ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        fraction = t.mid(fracStart, i - fracStart);
    }
    // Leftover characters, a lone sign and a lone dot are refused. "12." and ".5" pass, because
    // one side of the dot holds digits.
    if (i != t.size() || (whole.isEmpty() && fraction.isEmpty()))
        notAnAmount(text);
    __int128 magnitude = 0;
    if (!addDigits(whole, magnitude))
        outOfRange(text.toString());
    // Only the first fraction digit decides the rounding: "12.5" gives 13 and "12.49" gives 12.
    // The sign is applied afterwards, so "-12.5" gives -13.
    if (!fraction.isEmpty() && fraction[0] >= u'5')
        ++magnitude;
    return Money(checked(negative ? -magnitude : magnitude, text.toString()));
}

Money Money::fromField(const Field &field)
{
    if (field.isNull())
        return Money();
    return fromNumeric(QString::fromUtf8(field.asBytes()));
}

std::optional<Money> Money::wholeFromNumeric(QStringView text)
{
    // Any character after the dot other than '0' gives no value before parsing: "100.00" yields
    // 100, while "100.50" and "100.0x" yield nothing.
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        for (QChar c : text.mid(dot + 1).trimmed())
            if (c != u'0')
                return std::nullopt;
    // Format and range failures become an empty result instead of an exception.
    try {
        return fromNumeric(text);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

Money Money::parse(const QString &operatorText)
{
    const QStringView t = QStringView(operatorText).trimmed();
    if (t.isEmpty())
        return Money();
    qsizetype i = 0;
    const bool negative = t[0] == u'-';
    if (negative)
        ++i;
    // Groups of digits between separators: the first of one to three digits, every later
    // one of exactly three, one separator character throughout.
    QChar separator;
    QString digits;
    qsizetype groupStart = i;
    bool grouped = false;
    // The loop runs one step past the end so that the last group is checked too. "1.500.000" is
    // read as groups 1, 500 and 000. "1.50" fails because its last group has two digits,
    // "1500.000" because a first group of four digits meets a separator, and "1,500.000" because
    // the separator changes.
    for (; i <= t.size(); ++i) {
        if (i < t.size() && isDigit(t[i])) {
            digits += t[i];
            continue;
        }
        const qsizetype len = i - groupStart;
        const bool last = i == t.size();
        if (len == 0 || (grouped && len != 3))
            notAnAmount(operatorText);
        if (last)
            break;
        const QChar c = t[i];
        if ((c != u'.' && c != u',') || (!separator.isNull() && c != separator) || (!grouped && len > 3))
            notAnAmount(operatorText);
        separator = c;
        grouped = true;
        groupStart = i + 1;
    }
    __int128 magnitude = 0;
    if (!addDigits(digits, magnitude))
        outOfRange(operatorText);
    return Money(checked(negative ? -magnitude : magnitude, operatorText));
}

Money Money::operator+(Money other) const
{
    return Money(checked(__int128(rupiah_) + other.rupiah_, QStringLiteral("%1 + %2").arg(rupiah_).arg(other.rupiah_)));
}

bool Money::tryAdd(Money other)
{
    const __int128 total = __int128(rupiah_) + other.rupiah_;
    if (total > kMax || total < -__int128(kMax))
        return false;
    rupiah_ = qint64(total);
    return true;
}

Money Money::operator-(Money other) const
{
    return Money(checked(__int128(rupiah_) - other.rupiah_, QStringLiteral("%1 - %2").arg(rupiah_).arg(other.rupiah_)));
}

Money Money::operator-() const
{
    return Money(-rupiah_);
}

Money Money::operator*(qint64 count) const
{
    return Money(checked(__int128(rupiah_) * count, QStringLiteral("%1 * %2").arg(rupiah_).arg(count)));
}

Money Money::share(qint64 numerator, qint64 denominator) const
{
    if (denominator <= 0)
        throw ConversionError(QStringLiteral("A share of an amount needs a positive denominator"));
    // The product is formed in 128 bits before dividing. For 1005 with share(1, 10): 1005/10 is
    // 100 remainder 5, twice 5 reaches 10, so the result is 101.
    return Money(checked(roundedDivision(__int128(rupiah_) * numerator, denominator),
                         QStringLiteral("%1 * %2 / %3").arg(rupiah_).arg(numerator).arg(denominator)));
}

std::pair<Money, Money> Money::split(qint64 numerator, qint64 denominator) const
{
    // Only the share is rounded. For 1005 with split(50), the part is 503 (502.5 rounded up) and
    // the rest is 502.
    const Money part = share(numerator, denominator);
    return {part, *this - part};
}

QString Money::format(const QString &pattern) const
{
    return FormatFloat(pattern, rupiah_);
}

QString Money::words() const
{
    // Terbilang receives only the magnitude, with the '-' removed; the sign is spelled out in
    // front of the words.
    const QString magnitude = digits().remove(u'-');
    return (rupiah_ < 0 ? QStringLiteral("minus ") : QString()) + Terbilang(magnitude);
}

void Money::bind(SqlParam &param) const
{
    param.setValue(toParam());
}
