/*
 * Builds and runs one UPDATE for a single row. change and expect add column guards, stamps are
 * written along with the changed columns, and exec joins them into "update table set ... where
 * (row) and guard and ...". Each value travels as a numbered parameter created by param. The row
 * is named either by a single key column or by a caller's condition given to where(). A failed
 * guard leaves zero rows updated, which exec turns into ChangedMeanwhile.
 */
#include "database/guardedwrite.h"

#include "database/dataset.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/sqlparams.h"
#include "database/transaction.h"

#include <utility>

ChangedMeanwhile::ChangedMeanwhile(const QString &line)
    : TarveloError(QStringLiteral("%1 sudah diubah atau dihapus di komputer lain sejak data dibuka, tidak ada yang "
                                  "disimpan. Data dimuat ulang, periksa kembali sebelum menyimpan")
                       .arg(line)),
      line_(line)
{
}

QVariant loadedValue(const Field &field)
{
    if (field.isNull())
        return QVariant();
    // A date as the server reads it whatever the date style; anything else as its text.
    if (field.type() == FieldType::Date)
        return sqlDate(field.asDate());
    return field.asString();
}

bool sameSqlValue(const QVariant &a, const QVariant &b)
{
    if (isSqlNull(a) || isSqlNull(b))
        return isSqlNull(a) == isSqlNull(b);
    return wireText(a) == wireText(b);
}

GuardedUpdate::GuardedUpdate(QString table, QString keyColumn, QVariant key, QString line)
    : table_(std::move(table)), keyColumn_(std::move(keyColumn)), line_(std::move(line)), key_(std::move(key))
{
}

GuardedUpdate GuardedUpdate::where(QString table, const QString &rowCondition, const StatementParams &params,
                                   QString line)
{
    GuardedUpdate update;
    update.table_ = std::move(table);
    update.line_ = std::move(line);
    update.rowCondition_ = rowCondition;
    update.params_ = params;
    return update;
}

QString GuardedUpdate::param(const QVariant &value)
{
    // next_ counts per object, giving gw_1, gw_2 and so on. The key uses gw_key, which this
    // counter never produces.
    const QString name = QStringLiteral("gw_%1").arg(++next_);
    params_.append({name, value});
    return u':' + name;
}

GuardedUpdate &GuardedUpdate::change(const QString &column, const QVariant &loaded, const QVariant &value)
{
    expect(column, loaded);
    // The guard is added even when the value is unchanged, so the row must still hold every column
    // that was read.
    if (!sameSqlValue(loaded, value))
        sets_ << column + QStringLiteral(" = ") + param(value);
    return *this;
}

GuardedUpdate &GuardedUpdate::expect(const QString &column, const QVariant &loaded)
{
    // "is not distinct from" matches a NULL that was read; the parameter takes the
    // column's type, as with "=".
    guards_ << column + QStringLiteral(" is not distinct from ") + param(loaded);
    return *this;
}

GuardedUpdate &GuardedUpdate::expectSql(const QString &condition)
{
    guards_ << u'(' + condition + u')';
    return *this;
}

GuardedUpdate &GuardedUpdate::stamp(const QString &assignment, const StatementParams &params)
{
    stamps_ << assignment;
    params_.append(params);
    return *this;
}

GuardedUpdate &GuardedUpdate::stampValue(const QString &column, const QVariant &value)
{
    stamps_ << column + QStringLiteral(" = ") + param(value);
    return *this;
}

GuardedUpdate &GuardedUpdate::stampOperator(const QString &userColumn)
{
    return stampValue(userColumn, LoginUserName.str())
        .stampValue(QStringLiteral("f_komputer"), LoginComputer.str())
        .stamp(QStringLiteral("f_tanggalupdate = now()"));
}

void GuardedUpdate::run() const
{
    exec(false);
}

void GuardedUpdate::runAlways() const
{
    exec(true);
}

void GuardedUpdate::exec(bool always) const
{
    // Without changed columns nothing is sent and the row is not checked either. Only runAlways
    // with stamps writes anyway.
    if (sets_.isEmpty() && !(always && !stamps_.isEmpty()))
        return;
    StatementParams params = params_;
    QString row = rowCondition_;
    if (row.isEmpty()) {
        params.append({QStringLiteral("gw_key"), key_});
        row = keyColumn_ + QStringLiteral(" = :gw_key");
    }
    // The row condition is bracketed, so an "or" inside it cannot bypass the guards joined with
    // "and".
    const QString sql = QStringLiteral("update %1 set %2 where (%3)%4")
                            .arg(table_, (sets_ + stamps_).join(QStringLiteral(", ")), row,
                                 guards_.isEmpty() ? QString() : QStringLiteral(" and ") + guards_.join(QStringLiteral(" and ")));
    // A row that is missing or fails a guard updates nothing, so zero means it was changed or
    // deleted meanwhile.
    if (execNative(sql, params) == 0)
        throw ChangedMeanwhile(line_);
}

bool runOrSayChanged(const GuardedUpdate &update)
{
    try {
        // The throw leaves this scope before commit, so nothing of this update stays. Other
        // exceptions propagate to the caller.
        NativeTransaction tx;
        update.run();
        tx.commit();
    } catch (const ChangedMeanwhile &e) {
        ShowMsg(e.message(), 0);
        return false;
    }
    return true;
}
