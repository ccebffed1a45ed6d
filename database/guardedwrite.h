#pragma once
// Writes of money that another workstation may change at the same time. A window reads a
// row, the operator decides on what he saw, and the save writes back only the columns
// whose value he changed, on the condition that the row still holds every value that was
// read. A row that no longer does (changed or deleted at another desk meanwhile) updates
// nothing: the save then throws ChangedMeanwhile, which, thrown inside a NativeTransaction,
// rolls back every line the save wrote before it. The window says so and reloads, so the
// operator decides again on what the database now holds. Last writer wins nowhere.
//
//   NativeTransaction tx;
//   GuardedUpdate line(QStringLiteral("t_keuangan"), QStringLiteral("f_keuangan_id"), id, name);
//   line.change(QStringLiteral("f_keterangan"), loadedNote, typedNote);
//   line.run();            // throws ChangedMeanwhile when the row is not as loaded
//   tx.commit();

#include "database/errors.h"
#include "database/statements.h"

#include <QList>
#include <QString>
#include <QVariant>

// The row named `line` was changed or deleted at another workstation after it was read.
class ChangedMeanwhile : public TarveloError {
public:
    explicit ChangedMeanwhile(const QString &line);
    const QString &line() const { return line_; }

private:
    QString line_;
};

// A value as read from a field, to guard on: NULL stays NULL, a date is a date parameter
// (sqlDate), anything else is its text.
QVariant loadedValue(const Field &field);

// Two values that travel as the same SQL value (both NULL, or the same wire text).
bool sameSqlValue(const QVariant &a, const QVariant &b);

class GuardedUpdate {
public:
    // The row of `table` whose `keyColumn` is `key`; `line` names it for the operator.
    GuardedUpdate(QString table, QString keyColumn, QVariant key, QString line);
    // The row of `table` that `rowCondition` (SQL with its ":name" `params`) names, for a
    // key of several columns.
    static GuardedUpdate where(QString table, const QString &rowCondition, const StatementParams &params,
                               QString line);

    // The column was read as `loaded`: the row must still hold it, and it takes `value`
    // when that differs.
    GuardedUpdate &change(const QString &column, const QVariant &loaded, const QVariant &value);
    // The column was read as `loaded` and is not written: the row must still hold it.
    GuardedUpdate &expect(const QString &column, const QVariant &loaded);
    // A condition of its own on the row, as SQL on its columns ("f_statuslunas = 0").
    GuardedUpdate &expectSql(const QString &condition);
    // Written along with a change (never alone): an audit stamp, a derived column. The
    // expression is SQL; `params` are its ":name" values.
    GuardedUpdate &stamp(const QString &assignment, const StatementParams &params = {});
    // A column written whatever it held, along with a change.
    GuardedUpdate &stampValue(const QString &column, const QVariant &value);
    // Who wrote the row and where, along with a change: the operator's login name into
    // `userColumn`, the workstation into f_komputer and the server time into
    // f_tanggalupdate.
    GuardedUpdate &stampOperator(const QString &userColumn = QStringLiteral("f_username"));

    // Whether any column takes a new value.
    bool changes() const { return !sets_.isEmpty(); }
    // Writes the changes (nothing when there are none). Throws ChangedMeanwhile when the
    // row is no longer as it was read, DatabaseError when the server refuses.
    void run() const;
    // The same, writing the stamps even when no column changed (an action such as "pay"
    // whose writes are all stamps).
    void runAlways() const;

private:
    void exec(bool always) const;

    GuardedUpdate() = default;
    QString table_, keyColumn_, line_, rowCondition_;
    QVariant key_;
    QStringList sets_, stamps_, guards_;
    StatementParams params_;
    int next_ = 0;
    QString param(const QVariant &value);
};

// The update in a transaction of its own: true once written. A row changed meanwhile is
// said in the warning box in ChangedMeanwhile's words, nothing is written, and the answer
// is false: the window then shows the row as the database holds it.
bool runOrSayChanged(const GuardedUpdate &update);
