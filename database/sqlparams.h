#pragma once
// Named parameters in SQL text (":name") and their values.
//
// The scanner skips quoted text ('…', "…", E'…'), dollar-quoted bodies ($$…$$, $tag$…$tag$),
// comments (-- and /* */), casts (::) and assignments (:=), so only real parameters are
// replaced. The native path replaces each occurrence with its own "$n" bound to the name's
// value; the ODBC path replaces each occurrence with "?".

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct ParsedSql {
    QString text;           // the SQL with every parameter occurrence replaced
    QStringList occurrences; // parameter names in text order, one per occurrence
};

// placeholder: "$" to number occurrences $1, $2 …; "?" for the ODBC path.
ParsedSql parseNamedParams(const QString &sql, const QString &placeholder);

// One named value. A value never set is NULL.
class SqlParam {
public:
    explicit SqlParam(QString name = QString()) : name_(std::move(name)) {}
    const QString &name() const { return name_; }

    void setAsString(const QString &v) { value_ = v; }
    void setAsInteger(qint64 v) { value_ = v; }
    void setAsFloat(double v) { value_ = v; }
    void setAsBoolean(bool v) { value_ = v; }
    void setAsDateTime(const QDateTime &v) { value_ = v; }
    void setAsDate(const QDate &v) { value_ = v; }
    void setAsBlob(const QByteArray &v) { value_ = v; }
    void setValue(const QVariant &v) { value_ = v; }
    void clear() { value_ = QVariant(); }

    const QVariant &value() const { return value_; }
    bool isNull() const { return value_.isNull(); }
    QString asString() const { return value_.toString(); }

private:
    QString name_;
    QVariant value_;
};

// The parameters of one native query: one per distinct name, in order of first use.
class SqlParams {
public:
    // Re-reads the names of a new SQL text; values of names still used are kept.
    void reset(const QStringList &names);
    SqlParam &byName(const QString &name); // throws DatabaseError for a name the SQL lacks
    const SqlParam *find(const QString &name) const;
    int count() const { return int(list_.size()); }
    SqlParam &operator[](int i) { return list_[i]; }

private:
    QList<SqlParam> list_;
};

// The wire text of a value, as the server's input functions read it: integers and
// numbers in C locale, booleans "true"/"false", dates "yyyy-MM-dd", date-times ISO,
// blobs as bytea hex ("\x…"). A NULL value gives a null QByteArray.
QByteArray wireText(const QVariant &v);
// True for a value that travels as SQL NULL: never set, or set to an empty QVariant.
// An empty text is not NULL.
inline bool isSqlNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

// The parameters of one ODBC command: one per occurrence, in text order.
class OdbcParams {
public:
    void reset(const QStringList &occurrences);
    int count() const { return int(list_.size()); }
    SqlParam &operator[](int i); // by position; throws when out of range
    // Sets every occurrence of the name; throws DatabaseError when the text lacks it.
    void setByName(const QString &name, const QVariant &value);
    SqlParam &ParamByName(const QString &name); // the first occurrence
    const QList<SqlParam> &list() const { return list_; }

private:
    QList<SqlParam> list_;
};
