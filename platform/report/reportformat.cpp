#include "platform/report/reportformat.h"

#include "database/formatting.h"

#include <QRegularExpression>

// Display formats follow the program's own formatter, so a template's "#,##0" prints
// as the screens show it.
namespace report {

QString formatNumber(const QString &pattern, double value) { return FormatFloat(pattern, value); }

QString formatNumber(const QString &pattern, double value, const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return decimal.match(text).hasMatch() ? FormatFloat(pattern, text) : FormatFloat(pattern, value);
}

QString formatDate(const QString &pattern, const QDateTime &value)
{
    return value.isValid() ? FormatDateTime(pattern, value) : QString(); // NULL dates print blank
}

} // namespace report

QString QuotedStr(const QString &text)
{
    QString out = text;
    out.replace(u'\'', QStringLiteral("''"));
    return u'\'' + out + u'\'';
}
