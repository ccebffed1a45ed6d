/*
 * Provides helpers for text, numbers, flags and dates, plus a spelled-out Indonesian reading of
 * amounts. Terbilang splits an amount at its last comma, passes the integer digits lowest first to
 * IntegerToWords and the decimals to FractionToWords, and appends "rupiah ". IntegerToWords reads
 * places from the highest down, and a place may rewrite the word of the place above it when the
 * two form a teen.
 */
#include "database/textroutines.h"

#include "database/errors.h"
#include "database/formatting.h"

#include <climits>

QString ReplaceChar(const QString &text, QChar from, QChar to)
{
    QString out = text;
    out.replace(from, to);
    return out;
}

QString ReplaceCharStr(const QString &text, const QString &from, QChar to)
{
    if (from.size() != 1)
        return text;
    return ReplaceChar(text, from.at(0), to);
}

QString FormatAmount(const QString &numericText)
{
    if (numericText.trimmed().isEmpty())
        return QStringLiteral("0");
    const QString out = FormatFloat(QStringLiteral("#,"), numericText);
    return out.isEmpty() ? QStringLiteral("0") : out;
}

QString FormatAmount(qint64 rupiah)
{
    const QString out = FormatFloat(QStringLiteral("#,"), rupiah);
    return out.isEmpty() ? QStringLiteral("0") : out;
}

QString StripSeparators(const QString &text)
{
    QString out = text;
    // Both separators are removed, whichever one stands for thousands: "1,500.000" becomes
    // "1500000".
    out.remove(u',');
    out.remove(u'.');
    return out;
}

bool IsEditEmpty(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool IsNonZero(quint8 value)
{
    return value != 0;
}

bool IsOne(quint8 value)
{
    return value == 1;
}

QChar BoolToYT(bool value)
{
    return value ? u'Y' : u'T';
}

bool IsY(const QString &text)
{
    return text == u"Y";
}

int CountParts(const QString &text, QChar separator)
{
    return int(text.count(separator)) + 1;
}

int TextToInt(const QString &text)
{
    qsizetype i = 0;
    // Blanks before the number are skipped but blanks after it are not, so "12 " throws.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    const qsizetype firstDigit = i;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Digits stop being added once the value passes 2^32, which keeps value*10 inside qint64.
        // The digits left over then make i differ from the size, so the text throws.
        if (c < u'0' || c > u'9' || value > qint64(1) << 32)
            break;
        value = value * 10 + (c - u'0');
    }
    if (negative)
        value = -value;
    // Text with no digits ("" or "-"), a trailing character, or a value past the int range throws:
    // "-2147483648" passes and "2147483648" does not.
    if (i == firstDigit || i != text.size() || value < INT_MIN || value > INT_MAX)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return int(value);
}

int TextToIntDef0(const QString &text)
{
    return text.trimmed().isEmpty() ? 0 : TextToInt(text);
}

int LastCommaPos(const QString &text)
{
    return int(text.lastIndexOf(u',')) + 1;
}

QString CopyTrim(const QString &text, int first, int last)
{
    // Positions are clamped to the text: CopyTrim(" abc ", 2, 10) takes positions 2 to 5, "abc ",
    // and trims it to "abc". A range ending before it starts gives empty text.
    const int from = qMax(first, 1);
    const int to = qMin<int>(last, int(text.size()));
    if (to < from)
        return QString();
    return text.mid(from - 1, to - from + 1).trimmed();
}

QString DateTextOrZero(const QString &dateText)
{
    return dateText.trimmed().isEmpty() ? QStringLiteral("20/12/1899") : dateText;
}

QString DateToTextOrBlank(const QDate &date)
{
    if (!date.isValid() || date.year() == 1899)
        return QString();
    return DateToStr(date);
}

QString ConductToWords(const QString &grade, const QString &language)
{
    if (grade.isEmpty() || (language != u"eng" && language != u"ind"))
        return QString();
    const bool english = language == u"eng";
    // Only the first character is read, so "B+" reads as "B".
    switch (grade.at(0).unicode()) {
    case u'B': return english ? QStringLiteral("Good") : QStringLiteral("Baik");
    case u'C': return english ? QStringLiteral("Average") : QStringLiteral("Cukup");
    case u'K': return english ? QStringLiteral("Poor") : QStringLiteral("Kurang");
    default: return QString();
    }
}

// ---------------------------------------------------------------- amounts in words

namespace {

// Each word ends in a space, so words join without separators and every result ends in a space.
const char *const DigitWords[] = {"nol ",  "satu ", "dua ",     "tiga ",    "empat ",
                                  "lima ", "enam ", "tujuh ", "delapan ", "sembilan "};
// The group names of places 4, 7, 10, 13, 16 and 19.
const char *const GroupNames[] = {"ribu ", "juta ", "milyar ", "trilyun ", "bilyun ", "desiliyun "};
// Places above the last group name are read as bare digits.
constexpr int LastNamedPlace = 19;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString IntegerToWords(const QString &reversedDigits, int count)
{
    // count is clamped to the digits given; places above it read as 0, so looking one or two
    // places up from the top is allowed.
    count = qBound(0, count, int(reversedDigits.size()));
    // The digit at a 1-based place, -1 for a character that is not a digit.
    auto digit = [&](int place) {
        if (place > count)
            return 0;
        const QChar c = reversedDigits.at(place - 1);
        return isAsciiDigit(c) ? c.unicode() - u'0' : -1;
    };

    bool anyDigit = false;
    bool allZero = true;
    // The result is "nol" only when at least one real digit is present and none is above 0;
    // non-digits count as zero here, and text with no digit gives empty text.
    for (int p = 1; p <= count; ++p) {
        anyDigit = anyDigit || digit(p) >= 0;
        allZero = allZero && digit(p) <= 0;
    }
    // "0" is "nol"; so are "00" and "0.000", which would otherwise give no word at all.
    if (anyDigit && allZero)
        return QStringLiteral("nol ");

    QList<QString> words(count + 2);
    for (int p = count; p >= 1; --p) {
        const int d = digit(p);
        QString digitWord = d > 0 ? QString::fromLatin1(DigitWords[d]) : QString();
        QString suffix;
        // A group name goes on places 4, 7, 10 and so on when that place or either of the two
        // above it has a digit above 0, so 1000000 reads "satu juta " with no "ribu". Places above
        // 19 get only the digit word.
        if (p <= LastNamedPlace) {
            if (p % 3 == 2 && d > 0)
                suffix = QStringLiteral("puluh ");
            else if (p % 3 == 0 && d > 0)
                suffix = QStringLiteral("ratus ");
            else if (p % 3 == 1 && p >= 4 && (digit(p) > 0 || digit(p + 1) > 0 || digit(p + 2) > 0))
                suffix = QString::fromLatin1(GroupNames[(p - 4) / 3]);
        }
        QString &tens = words[p + 1];
        // The place above is already written, so "satu puluh " followed by a digit becomes a teen.
        // For 11000, place 4 turns place 5's "satu puluh " into "sebelas " and keeps only "ribu ",
        // giving "sebelas ribu ".
        if (tens == u"satu puluh " && d > 0) {
            tens = d == 1 ? QStringLiteral("sebelas ") : digitWord + QStringLiteral("belas ");
            digitWord.clear(); // the suffix stays: "sebelas ribu"
        }
        // A ten with 0 below it, as in 10, reads "sepuluh ".
        if (tens == u"satu puluh ")
            tens = QStringLiteral("sepuluh ");

        words[p] = digitWord + suffix;
        if (words[p] == u"satu ratus ")
            words[p] = QStringLiteral("seratus ");
        // "seribu" only when the whole thousands group is one: 21000 is "dua puluh satu
        // ribu", 101000 "seratus satu ribu".
        if (p == 4 && words[p] == u"satu ribu " && digit(5) <= 0 && digit(6) <= 0)
            words[p] = QStringLiteral("seribu ");
    }

    QString out;
    for (int p = count; p >= 1; --p)
        out += words[p];
    return out;
}

QString FractionToWords(const QString &amount)
{
    const qsizetype comma = amount.lastIndexOf(u',');
    if (comma < 1)
        return QString();
    QString words;
    // Each digit gives one word and other characters are skipped: "1,05" gives "koma nol lima ".
    for (QChar c : QStringView(amount).mid(comma + 1))
        if (isAsciiDigit(c))
            words += QString::fromLatin1(DigitWords[c.unicode() - u'0']);
    // A trailing "," with no digits after it is no fraction at all.
    return words.isEmpty() ? QString() : QStringLiteral("koma ") + words;
}

QString Terbilang(const QString &amount)
{
    const qsizetype comma = amount.lastIndexOf(u',');
    // Everything before the last comma is the integer part; its "." separators and any other
    // non-digits are dropped while reversing. "1.500,5" gives "seribu lima ratus koma lima rupiah
    // ", and ",5" gives only "rupiah ".
    const QStringView integerPart = comma < 0 ? QStringView(amount) : QStringView(amount).left(comma);
    QString reversed;
    for (qsizetype i = integerPart.size() - 1; i >= 0; --i)
        if (isAsciiDigit(integerPart.at(i)))
            reversed += integerPart.at(i);
    return IntegerToWords(reversed, int(reversed.size())) + FractionToWords(amount) + QStringLiteral("rupiah ");
}
