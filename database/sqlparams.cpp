/*
 * Rewrites ":name" parameters in SQL text as numbered "$n" or "?" markers and holds the values
 * bound to them. parseNamedParams walks the text once, copies quoted strings, dollar-quoted bodies
 * and comments unchanged, and records each real parameter in order. That occurrence list then
 * feeds SqlParams::reset, which keeps one entry per distinct name, or OdbcParams::reset, which
 * keeps one entry per occurrence. wireText renders each value as the text the server parses. Names
 * are matched regardless of case throughout.
 */
#include "database/sqlparams.h"

#include "database/errors.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Length of a dollar-quote tag starting at i ("$$" or "$tag$"), 0 when there is none.
int dollarTag(const QString &s, int i)
{
    // Precondition: i lies inside s. A "$" followed by a digit, as in "$1", is no tag, so such a
    // marker falls to the plain-text branch.
    if (s[i] != u'$')
        return 0;
    int j = i + 1;
    if (j < s.size() && s[j] == u'$')
        return 2;
    if (j >= s.size() || !isIdentStart(s[j]))
        return 0;
    while (j < s.size() && isIdentChar(s[j]))
        ++j;
    // The tag must close with a second "$". For "$ab$x" the loop stops on the "$" three places on
    // and 4 is returned; "$ab x" gives 0.
    return (j < s.size() && s[j] == u'$') ? j - i + 1 : 0;
}

} // namespace

ParsedSql parseNamedParams(const QString &sql, const QString &placeholder)
{
    ParsedSql out;
    out.text.reserve(sql.size() + 16);
    const bool numbered = placeholder == QLatin1String("$");
    const int n = int(sql.size());
    int i = 0;
    auto copyUntil = [&](int end) {
        out.text.append(QStringView(sql).mid(i, end - i));
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Quoted text; a doubled quote stays inside. E'…' strings may escape with "\".
            const bool backslash = c == u'\'' && i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                && (i < 2 || !isIdentChar(sql[i - 2]));
            int j = i + 1;
            while (j < n) {
                if (backslash && sql[j] == u'\\') {
                    // The escaped character, a quote included, is skipped together with the
                    // backslash, so E'it\'s' stays one string.
                    j += 2;
                    continue;
                }
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote runs to the end of the text. The qMin also covers a final
            // backslash whose j += 2 steps past n.
            copyUntil(qMin(n, j + 1));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = int(sql.indexOf(u'\n', i));
            // The newline itself is left to the plain-text branch; a comment on the last line runs
            // to the end.
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            copyUntil(j < 0 ? n : j + 2);
        } else if (c == u'$' && dollarTag(sql, i) > 0) {
            const int len = dollarTag(sql, i);
            const QStringView tag = QStringView(sql).mid(i, len);
            // The body ends at the next copy of the same tag, so "$a$ :x $b$ $a$" keeps ":x" as
            // text. When the tag is unclosed, the body runs to the end.
            int j = int(sql.indexOf(tag, i + len));
            copyUntil(j < 0 ? n : j + len);
        } else if (c == u':') {
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                copyUntil(i + 2); // a cast or an assignment
            } else if (i + 1 < n && isIdentStart(sql[i + 1])) {
                int j = i + 1;
                while (j < n && isIdentChar(sql[j]))
                    ++j;
                out.occurrences.append(sql.mid(i + 1, j - i - 1));
                // Every occurrence gets its own number, repeated names included: "select :a, :b,
                // :a" becomes "select $1, $2, $3" with occurrences a, b, a, or "?" three times on
                // the ODBC path.
                out.text.append(numbered ? QStringLiteral("$%1").arg(out.occurrences.size()) : placeholder);
                i = j;
            } else {
                // A colon before anything else, such as in "a :1" or a final ":", is copied as it
                // stands.
                copyUntil(i + 1);
            }
        } else {
            // j starts past i, so a lone "-", "/" or "$" that opened nothing above is still copied
            // and the scan always advances. The run stops before any character that might open a
            // construct.
            int j = i + 1;
            while (j < n) {
                const QChar d = sql[j];
                if (d == u'\'' || d == u'"' || d == u'-' || d == u'/' || d == u'$' || d == u':')
                    break;
                ++j;
            }
            copyUntil(j);
        }
    }
    return out;
}

QByteArray wireText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QByteArray();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QByteArray::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // With 17 significant digits the server reads back the same double: 0.1 travels as
        // "0.10000000000000001".
        return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case QMetaType::QByteArray:
        // The hex is lower case after "\x": the bytes 0x01 0xAB travel as "\x01ab".
        return QByteArrayLiteral("\\x") + v.toByteArray().toHex();
    default:
        break;
    }
    return v.toString().toUtf8();
}

// Names that differ only in case collapse to the first spelling, so id, ID, nama give two
// parameters. Each kept name takes its value from the old list, looked up before list_ is
// replaced; a new name starts NULL.
void SqlParams::reset(const QStringList &names)
{
    QList<SqlParam> next;
    for (const QString &name : names) {
        bool seen = false;
        for (const SqlParam &p : next)
            if (p.name().compare(name, Qt::CaseInsensitive) == 0)
                seen = true;
        if (seen)
            continue;
        const SqlParam *old = find(name);
        next.append(old ? *old : SqlParam(name));
    }
    list_ = std::move(next);
}

// The pointer stays valid only until the next reset replaces list_.
const SqlParam *SqlParams::find(const QString &name) const
{
    for (const SqlParam &p : list_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

SqlParam &SqlParams::byName(const QString &name)
{
    for (SqlParam &p : list_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw DatabaseError(QStringLiteral("Parameter \"%1\" not found").arg(name));
}

// Unlike SqlParams::reset, repeats are kept and no value carries over: every parameter starts NULL
// after each reset.
void OdbcParams::reset(const QStringList &occurrences)
{
    QList<SqlParam> next;
    for (const QString &name : occurrences)
        next.append(SqlParam(name));
    list_ = std::move(next);
}

SqlParam &OdbcParams::operator[](int i)
{
    if (i < 0 || i >= list_.size())
        throw DatabaseError(QStringLiteral("Parameter index %1 out of range").arg(i));
    return list_[i];
}

void OdbcParams::setByName(const QString &name, const QVariant &value)
{
    // Each "?" position needs its own value, so every match is set. With occurrences a, b, a,
    // setByName("A", 5) fills positions 0 and 2.
    bool found = false;
    for (SqlParam &p : list_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0) {
            p.setValue(value);
            found = true;
        }
    if (!found)
        throw DatabaseError(QStringLiteral("Parameter \"%1\" not found").arg(name));
}

// Only the first match is returned, so a value set through it does not reach later occurrences of
// the same name.
SqlParam &OdbcParams::ParamByName(const QString &name)
{
    for (SqlParam &p : list_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw DatabaseError(QStringLiteral("Parameter \"%1\" not found").arg(name));
}
