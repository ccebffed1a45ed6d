/*
 * Formats dates, times and numbers in the program's own pattern syntax, and reads and writes its
 * short date. Date patterns are walked left to right by appendFormatted, which turns each run of
 * one letter into a field and recurses for the composite specifiers. Every public date entry gives
 * it a valid date, using ZeroDate at midnight when the value is invalid. Numbers of all three
 * kinds first become a Decimal of sign and digit strings. formatDecimal then picks a section,
 * rounds to that section's fraction places and lets layOut place the digits, so no written amount
 * depends on binary rounding.
 */
#include "database/formatting.h"

#include "database/errors.h"

#include <QRegularExpression>

#include <cmath>

// A function-local static, so the list is built once on the first call and every caller shares it.
// The order must match the index that appendFormatted computes as dayOfWeek() % 7.
const QStringList &LongDayNames()
{
    static const QStringList names{"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
    return names;
}

const QStringList &ShortDayNames()
{
    static const QStringList names{"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
    return names;
}

const QStringList &LongMonthNames()
{
    static const QStringList names{"Januari", "Februari", "Maret",    "April",   "Mei",      "Juni",
                                   "Juli",    "Agustus",  "September", "Oktober", "Nopember", "Desember"};
    return names;
}

const QStringList &ShortMonthNames()
{
    static const QStringList names{"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                   "Jul", "Agust", "Sept", "Okt", "Nop", "Des"};
    return names;
}

// ---------------------------------------------------------------- dates and times

namespace {

QString padded(int number, int digits)
{
    // rightJustified only pads and never truncates, so padded(2024, 2) stays "2024". That is why
    // the year case reduces the number with % 100 before padding.
    return QString::number(number).rightJustified(digits, u'0');
}

// Length of the run of the same letter (either case) starting at i.
int runLength(const QString &s, qsizetype i)
{
    // Comparing upper case makes "Dd" one run of length 2. The caller must pass an i inside the
    // string.
    const QChar c = s.at(i).toUpper();
    qsizetype j = i;
    while (j < s.size() && s.at(j).toUpper() == c)
        ++j;
    return int(j - i);
}

bool startsWithCi(const QString &s, qsizetype i, QLatin1StringView what)
{
    return QStringView(s).mid(i).startsWith(what, Qt::CaseInsensitive);
}

// Steps the quoting of a format over one character: true for a quote mark and for what
// stands between quote marks, a literal that is no pattern letter.
bool quotedStep(QChar c, QChar &quote)
{
    // Inside a quote every character is literal until the same mark closes it, so a double quote
    // inside single quotes stays literal.
    if (!quote.isNull()) {
        if (c == quote)
            quote = QChar();
        return true;
    }
    if (c == u'\'' || c == u'"') {
        quote = c;
        return true;
    }
    return false;
}

// An hour uses the 12-hour clock when an am/pm marker follows it before the next hour.
bool twelveHourAhead(const QString &f, qsizetype from)
{
    QChar quote;
    for (qsizetype i = from; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (quotedStep(c, quote))
            continue;
        // The next hour specifier ends the search, so in "hh am/pm hh" only the first hour uses
        // the 12-hour clock.
        if (c == u'h' || c == u'H')
            return false;
        else if (c == u'a' || c == u'A') {
            // Only these three spellings count. An unquoted "a" that starts none of them does not
            // switch the clock.
            if (startsWithCi(f, i, QLatin1StringView("am/pm")) || startsWithCi(f, i, QLatin1StringView("a/p"))
                || startsWithCi(f, i, QLatin1StringView("ampm")))
                return true;
        }
    }
    return false;
}

void appendFormatted(QString &out, const QString &f, const QDate &date, const QTime &time)
{
    // lastToken remembers the latest pattern letter and is not changed by separators or quoted
    // text. So the mm in "HH:mm" becomes minutes, while the mm in "dd/mm" stays the month.
    QChar lastToken;
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar raw = f.at(i);
        if (raw == u'\'' || raw == u'"') {
            // An unclosed quote makes the rest of the format literal. i then passes the end and
            // the loop stops.
            qsizetype end = f.indexOf(raw, i + 1);
            if (end < 0)
                end = f.size();
            out += QStringView(f).mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        QChar token = raw.toUpper();
        if (token >= u'A' && token <= u'Z') {
            // N is the token for minutes, so an m right after an hour joins the same case that a
            // written n reaches.
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        // The run is measured regardless of case. Most cases consume the whole run, while C, A and
        // the default case advance by their own lengths.
        const int count = runLength(f, i);
        switch (token.unicode()) {
        case u'D':
            switch (count) {
            case 1: out += QString::number(date.day()); break;
            case 2: out += padded(date.day(), 2); break;
            // Qt numbers Monday 1 to Sunday 7, so % 7 turns Sunday into index 0, the first entry
            // of the name lists.
            case 3: out += ShortDayNames().at(date.dayOfWeek() % 7); break;
            case 4: out += LongDayNames().at(date.dayOfWeek() % 7); break;
            // Five d's write the short date and six or more the long date, by formatting those
            // patterns into the same output.
            case 5: appendFormatted(out, ShortDateFormat, date, time); break;
            default: appendFormatted(out, LongDateFormat, date, time); break;
            }
            i += count;
            break;
        case u'M':
            switch (count) {
            case 1: out += QString::number(date.month()); break;
            case 2: out += padded(date.month(), 2); break;
            case 3: out += ShortMonthNames().at(date.month() - 1); break;
            // Four or more m's give the long month name.
            default: out += LongMonthNames().at(date.month() - 1); break;
            }
            i += count;
            break;
        case u'Y':
            // For 2024, "yy" writes 2024 % 100 = 24 padded to "24". A single y also counts here,
            // and three or more y's give four digits.
            out += count <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            i += count;
            break;
        case u'H': {
            int hour = time.hour();
            // The search starts after this run, so the run's own letters never stop it.
            if (twelveHourAhead(f, i + count)) {
                // 14 becomes 2, and both 0 and 12 become 12.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += count == 1 ? QString::number(hour) : padded(hour, 2);
            i += count;
            break;
        }
        case u'N':
            out += count == 1 ? QString::number(time.minute()) : padded(time.minute(), 2);
            i += count;
            break;
        case u'S':
            out += count == 1 ? QString::number(time.second()) : padded(time.second(), 2);
            i += count;
            break;
        case u'Z':
            // z writes the milliseconds unpadded and zzz pads them to three digits, so 7 ms gives
            // "7" and "007". More than three z's still pad to three.
            out += padded(time.msec(), qMin(count, 3));
            i += count;
            break;
        case u'T':
            appendFormatted(out, count == 1 ? ShortTimeFormat : LongTimeFormat, date, time);
            i += count;
            break;
        case u'C':
            appendFormatted(out, ShortDateFormat, date, time);
            // The time is left out only at exactly midnight, which is also the time used for a
            // bare date and for an invalid value.
            if (time != QTime(0, 0)) {
                out += u' ';
                appendFormatted(out, LongTimeFormat, date, time);
            }
            // Each c is a specifier of its own, so "cc" writes the combination twice.
            i += 1;
            break;
        case u'A': {
            const bool pm = time.hour() >= 12;
            if (startsWithCi(f, i, QLatin1StringView("am/pm"))) {
                // The marker is copied from the format itself, characters 0-1 for the morning and
                // 3-4 for the afternoon. So "AM/PM" writes "PM" while "am/pm" writes "pm".
                out += pm ? f.mid(i + 3, 2) : f.mid(i, 2); // keeps the case the format wrote
                i += 5;
            } else if (startsWithCi(f, i, QLatin1StringView("a/p"))) {
                out += pm ? f.at(i + 2) : f.at(i);
                i += 3;
            } else if (startsWithCi(f, i, QLatin1StringView("ampm"))) {
                // Unlike the other two markers, ampm always writes upper case.
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
                i += 4;
            } else {
                // An "a" that starts no marker is copied as written.
                out += raw;
                i += 1;
            }
            break;
        }
        default:
            out += raw; // "/" and ":" are the program's own separators already
            i += 1;
            break;
        }
    }
}

// The date written for an invalid value.
const QDate ZeroDate(1899, 12, 30);

} // namespace

QString FormatDateTime(const QString &format, const QDateTime &value)
{
    QString out;
    // An empty format means "c", the short date plus the time unless it is midnight.
    if (value.isValid())
        appendFormatted(out, format.isEmpty() ? QStringLiteral("c") : format, value.date(), value.time());
    else
        appendFormatted(out, format.isEmpty() ? QStringLiteral("c") : format, ZeroDate, QTime(0, 0));
    return out;
}

QString FormatDateTime(const QString &format, const QDate &value)
{
    QString out;
    appendFormatted(out, format.isEmpty() ? QStringLiteral("c") : format, value.isValid() ? value : ZeroDate,
                    QTime(0, 0));
    return out;
}

QString DateToStr(const QDate &date)
{
    return date.isValid() ? FormatDateTime(ShortDateFormat, date) : QString();
}

QDate StrToDate(const QString &text)
{
    // Day and month may have one or two digits and the year exactly four. A date like 31/02/2024
    // matches the pattern, but QDate makes it invalid, so it throws just like text that does not
    // match.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = re.match(text);
    QDate date;
    if (m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date;
}

QString DateTimeToStr(const QDateTime &value)
{
    return FormatDateTime(QStringLiteral("c"), value);
}

// ---------------------------------------------------------------- numbers

namespace {

// A number as sign and decimal digits, so that amounts never pass through binary
// floating point on their way to the screen.
struct Decimal {
    // Kept apart from the digits, so a negative zero can exist. isZero and the callers decide
    // whether a minus sign is shown.
    bool negative = false;
    QString whole;    // integer digits without leading zeros ("" for zero)
    QString fraction; // digits after the decimal mark

    // Checks each digit rather than emptiness, because fraction can hold zeros. For example,
    // rounding 0.004 to two places leaves fraction "00".
    bool isZero() const
    {
        for (QChar c : whole)
            if (c != u'0')
                return false;
        for (QChar c : fraction)
            if (c != u'0')
                return false;
        return true;
    }
};

// Digits with an implied decimal exponent: value = 0.d1d2d3... x 10^exponent.
Decimal fromDigits(bool negative, QString digits, int pointAfter)
{
    Decimal d;
    d.negative = negative;
    // With digits "12345": pointAfter 2 gives whole "12" and fraction "345", pointAfter -1 gives
    // fraction "012345", and pointAfter 7 gives whole "1234500".
    if (pointAfter <= 0) {
        d.fraction = QString(-pointAfter, u'0') + digits;
    } else if (pointAfter >= digits.size()) {
        d.whole = digits + QString(pointAfter - digits.size(), u'0');
    } else {
        d.whole = digits.left(pointAfter);
        d.fraction = digits.mid(pointAfter);
    }
    // Only the whole part loses its leading zeros, such as those of a parsed "007", which keeps
    // zero as the empty string. Trailing zeros of fraction stay.
    qsizetype lead = 0;
    while (lead < d.whole.size() && d.whole.at(lead) == u'0')
        ++lead;
    d.whole.remove(0, lead);
    return d;
}

bool parseDecimal(const QString &text, Decimal &out)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d{1,4}))?\\s*$"));
    const auto m = re.match(text);
    // A sign or exponent alone is rejected because at least one digit must stand before or after
    // the mark. So "." and "-" fail, while ".5" and "5." pass.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    const QString intPart = m.captured(2);
    const int exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    // For "-1.5e2", the digits are "15" and pointAfter is 1 + 2 = 3, which gives whole "150",
    // fraction "" and negative true.
    out = fromDigits(m.captured(1) == u"-", intPart + m.captured(3), int(intPart.size()) + exponent);
    return true;
}

// A double is read at the 15 significant digits it holds, so 1.005 is 1.005 and rounds
// up, as the operator who typed it expects.
Decimal fromDouble(double v)
{
    // The sign is handled separately. Scientific notation with 14 decimals gives exactly 15
    // significant digits, so 1.005 becomes "1.00500000000000e+00" and its binary error lies beyond
    // them.
    const QString e = QString::number(std::fabs(v), 'e', 14); // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf(u'e');
    // The leading digit plus the 14 after the point form the digits. Exponent + 1 is fromDigits'
    // pointAfter, so e+00 puts the mark after the first digit.
    const QString digits = e.left(1) + e.mid(2, ePos - 2);
    return fromDigits(v < 0, digits, e.mid(ePos + 1).toInt() + 1);
}

Decimal fromInteger(qint64 v)
{
    Decimal d;
    d.negative = v < 0;
    // Through the unsigned type, so that the smallest qint64 keeps its digits.
    d.whole = QString::number(v < 0 ? 0 - quint64(v) : quint64(v));
    // Keeps the rule that zero is an empty whole.
    if (d.whole == u"0")
        d.whole.clear();
    return d;
}

// Rounds the magnitude half away from zero to the given number of decimals.
void roundTo(Decimal &d, int decimals)
{
    // A fraction that already fits is left as it is. Padding is layOut's task.
    if (d.fraction.size() <= decimals)
        return;
    // Only the first dropped digit decides, and the sign is untouched, which rounds half away from
    // zero. For example, 2.345 to two places sees '5' and becomes 2.35.
    const bool up = d.fraction.at(decimals) >= u'5';
    d.fraction.truncate(decimals);
    if (!up)
        return;
    QString digits = d.whole + d.fraction;
    qsizetype i = digits.size() - 1;
    // The carry runs from the last kept digit. 9.96 to one place gives digits "99", becoming "00"
    // and then "100" through the prepend, which splits into whole "10" and fraction "0".
    for (; i >= 0; --i) {
        if (digits.at(i) == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            break;
        }
    }
    if (i < 0)
        digits.prepend(u'1');
    // The split counts decimals from the right. With decimals 0, fraction becomes empty and every
    // digit is whole.
    d.whole = digits.left(digits.size() - decimals);
    d.fraction = digits.right(decimals);
}

QStringList splitSections(const QString &format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        // A semicolon inside quotes stays part of the section.
        if (!quotedStep(c, quote) && c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // There is always at least one section, and "0;" gives two, the second empty.
    sections << current;
    return sections;
}

struct SectionLayout {
    int wholePlaces = 0;     // "0" and "#" before the decimal mark
    int firstZero = -1;      // index of the first "0" among them
    int fractionPlaces = 0;  // "0" and "#" after it
    int minFraction = 0;     // up to and including the last "0" after it
    // Set by a comma anywhere outside quotes, before or after the mark.
    bool thousands = false;
};

// "#,##0.0#" gives wholePlaces 4, firstZero 3, fractionPlaces 2, minFraction 1 and thousands true.
SectionLayout scanSection(const QString &section)
{
    SectionLayout l;
    bool point = false;
    QChar quote;
    for (QChar c : section) {
        if (quotedStep(c, quote))
            continue;
        if (c == u'0' || c == u'#') {
            if (point) {
                ++l.fractionPlaces;
                if (c == u'0')
                    l.minFraction = l.fractionPlaces;
            } else {
                if (c == u'0' && l.firstZero < 0)
                    l.firstZero = l.wholePlaces;
                ++l.wholePlaces;
            }
        } else if (c == u'.') {
            point = true;
        } else if (c == u',') {
            l.thousands = true;
        }
    }
    return l;
}

// Lays the rounded magnitude into the section: each placeholder takes its digit, the
// first one also the digits the pattern has no room for; literals stay where they are.
QString layOut(const QString &section, const SectionLayout &l, const Decimal &d, bool minus)
{
    QString whole = d.whole;
    // From the first "0" on, placeholders force that many whole digits. "#,##0" has minWhole 1, so
    // 0.5 under "#,##0.0" reads "0.5". A pattern without "0" prints nothing for a zero whole.
    const int minWhole = l.firstZero < 0 ? 0 : l.wholePlaces - l.firstZero;
    if (whole.size() < minWhole)
        whole = whole.rightJustified(minWhole, u'0');
    // The fraction is padded to the section's places, then trimmed back to minFraction. With
    // "0.0#", 1.5 reads "1.5" and 1.25 reads "1.25".
    QString fraction = d.fraction.leftJustified(l.fractionPlaces, u'0');
    while (fraction.size() > l.minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString out;
    if (minus)
        out += u'-';
    const qsizetype n = whole.size();
    auto emitWhole = [&](qsizetype from, qsizetype to) { // indices [from, to)
        for (qsizetype k = qMax<qsizetype>(from, 0); k < to; ++k) {
            out += whole.at(k);
            // A comma follows each digit that has a multiple of three digits after it. For
            // "1234567" that is after index 0 and index 3, giving "1,234,567".
            if (l.thousands && k < n - 1 && (n - 1 - k) % 3 == 0)
                out += u',';
        }
    };
    // When the section has whole placeholders they write the whole part. Otherwise it is written
    // at the mark or at the end.
    bool wholeDone = l.wholePlaces > 0;
    int wholeSeen = 0;
    int fractionSeen = 0;
    bool point = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if ((c == u'0' || c == u'#') && !point) {
            // The first placeholder also takes every extra leading digit. For "1234567" under
            // "#,##0", n is 7 and the first k is 3, so it writes indices 0..3. A negative k, with
            // fewer digits than placeholders, writes nothing.
            const qsizetype k = n - l.wholePlaces + wholeSeen; // this placeholder's digit
            emitWhole(wholeSeen == 0 ? 0 : k, k + 1);
            ++wholeSeen;
        } else if (c == u'.' && !point) {
            point = true;
            if (!wholeDone) { // a pattern like ".00" still shows the whole part
                emitWhole(0, n);
                wholeDone = true;
            }
            // The mark is written only when fraction digits will follow.
            if (!fraction.isEmpty())
                out += u'.';
        } else if (c == u'0' || c == u'#') {
            if (fractionSeen < fraction.size())
                out += fraction.at(fractionSeen);
            ++fractionSeen;
        } else if (c != u',') {
            out += c;
        }
    }
    // With neither placeholders nor a mark, the digits come after all the literals.
    if (!wholeDone)
        emitWhole(0, n);
    return out;
}

QString plainDecimal(const Decimal &d)
{
    QString fraction = d.fraction;
    // The plain form does not round. It only drops trailing zeros, writes "0" for an empty whole
    // and never writes "-0".
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString out = d.whole.isEmpty() ? QStringLiteral("0") : d.whole;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    if (d.negative && !d.isZero())
        out.prepend(u'-');
    return out;
}

QString formatDecimal(const QString &format, const Decimal &value)
{
    const QStringList sections = splitSections(format);
    auto section = [&](int i) { return i < sections.size() ? sections.at(i) : QString(); };

    // Zero takes section 2, negative values section 1 and the rest section 0. A missing or empty
    // section falls back to section 0.
    int index = value.isZero() ? 2 : value.negative ? 1 : 0;
    if (section(index).isEmpty())
        index = 0;
    if (section(index).isEmpty())
        return plainDecimal(value);

    SectionLayout layout = scanSection(section(index));
    Decimal rounded = value;
    roundTo(rounded, layout.fractionPlaces);
    // A value that rounds to zero is written as zero: with the zero section when there is
    // one, else never with the negative section's brackets.
    const int zeroIndex = !section(2).isEmpty() ? 2 : 0;
    // For -0.004 under "0.00;(0.00)", section 1 rounds to zero. There is no zero section, so
    // section 0 is used, and with a rounded zero it writes "0.00" with no minus.
    if (index != zeroIndex && rounded.isZero()) {
        index = zeroIndex;
        layout = scanSection(section(index));
        rounded = value;
        roundTo(rounded, layout.fractionPlaces);
    }
    // Only the first section carries the minus sign; the others write their own.
    const bool minus = index == 0 && value.negative && !rounded.isZero();
    return layOut(section(index), layout, rounded, minus);
}

} // namespace

QString FormatFloat(const QString &format, double value)
{
    // NaN and infinities bypass the pattern.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return formatDecimal(format, fromDouble(value));
}

QString FormatFloat(const QString &format, qint64 value)
{
    // Integers keep all their digits, without the 15-digit limit of the double form.
    return formatDecimal(format, fromInteger(value));
}

QString FormatFloat(const QString &format, const QString &decimalText)
{
    Decimal d;
    // Invalid text throws rather than formatting as zero.
    if (!parseDecimal(decimalText, d))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(decimalText));
    return formatDecimal(format, d);
}
