/*
 * Writes one CSV cell and reads it back: csvField puts an apostrophe before a formula start found
 * past any leading apostrophes, then quotes; csvFieldText removes one apostrophe only where
 * csvField would have added it, so "'=A1" is written as "''=A1" and read back unchanged.
 */
#include "database/csvtext.h"

namespace {

bool formulaStart(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// Whether the text, past any apostrophes, begins like a formula.
bool needsApostrophe(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    return i < text.size() && formulaStart(text[i]) && !csvNumber(text.mid(i));
}

} // namespace

bool csvNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digit = false;
    QChar last;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u'.' && c != u',')
            return false;
        else if (last == u'.' || last == u',')
            return false; // two separators in a row
        last = c;
    }
    // A sign alone, or a text that ends in a separator, is no number: "-" and "5," give false,
    // while "-.5" gives true because no separator comes before the first one.
    return digit && last != u'.' && last != u',';
}

QString csvField(const QString &text, QChar delimiter)
{
    const QString s = needsApostrophe(text) ? u'\'' + text : text;
    if (!s.contains(delimiter) && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
        return s;
    QString q = s;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString csvFieldText(const QString &cell)
{
    // "'-5" stays as it is: "-5" reads as a number, so csvField never added that apostrophe.
    if (cell.startsWith(u'\'') && needsApostrophe(QStringView(cell).mid(1)))
        return cell.mid(1);
    return cell;
}
