#pragma once
// The doorways of window code to the database. Window code names no DM-> component: it
// sends its SQL through these functions (and the grid fills fillNative and fillOdbc of
// platform/), with every value as a bound ":name" parameter, never pasted into the text.
//
// The connection rules live here and in NativeTransaction, not in windows: the native
// connection opens on the first statement and closes when the main query (ZQueryRs)
// closes after it was open, so every native doorway leaves the connection closed again
// unless a NativeTransaction holds it; the ODBC connection is open only for the length of
// one fetch or statement. Each doorway closes what it used also when the server refuses
// the statement (the error is rethrown as DatabaseError).

#include "database/dataset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

// ":name" parameters and their values.
using StatementParams = QList<std::pair<QString, QVariant>>;

// A date parameter: bound as an ISO date ("yyyy-MM-dd") that the server reads as a date
// whatever the workstation's format, so SQL compares or stores it without to_date. An
// invalid (empty) date is bound as NULL.
QVariant sqlDate(const QDate &date);

// --- native path (libpq) ------------------------------------------------------------------

// Every row of a select, with the cursor on the first row.
Dataset nativeRows(const QString &sql, const StatementParams &params = {});
// The same on a query that leaves the connection open, as nativeValue does: for a run of
// selects (a file in chunks), each of which would otherwise connect anew.
Dataset nativeRowsInRun(const QString &sql, const StatementParams &params = {});
// A select of a run sent now and its rows taken later, so the caller's own work (showing
// one chunk of a file, writing it) runs while the server reads the next: rows() gives
// what nativeRowsInRun gives, or throws its refusal. A statement sent meanwhile first
// takes these rows, so rows() still has them. Left without rows(), it takes them and
// drops them.
class NativeRowsAhead {
public:
    explicit NativeRowsAhead(const QString &sql, const StatementParams &params = {});
    ~NativeRowsAhead();
    NativeRowsAhead(const NativeRowsAhead &) = delete;
    NativeRowsAhead &operator=(const NativeRowsAhead &) = delete;

    Dataset rows();

private:
    std::unique_ptr<class TZQuery> query_;
};
// The first row of a select; an empty dataset (IsEmpty) when there is none.
Dataset readNativeRow(const QString &sql, const StatementParams &params = {});
// The first column of the first row as text; empty text when there is no row.
QString nativeValue(const QString &sql, const StatementParams &params = {});
// One statement; returns the rows it affected.
int execNative(const QString &sql, const StatementParams &params = {});
// A select on the main query held open, with the native connection, until close() or the
// end of its scope. It is for the one sequence whose order includes the main query's life:
// the login reads the account's row and shows its refusals while the query is still open,
// then closes it at the steps its order names. Closing ends the connection, as closing the
// main query always does. A refused select leaves the query closed, the default cursor
// back and the error rethrown.
class HeldMainQuery {
public:
    explicit HeldMainQuery(const QString &sql, const StatementParams &params = {});
    ~HeldMainQuery();
    HeldMainQuery(const HeldMainQuery &) = delete;
    HeldMainQuery &operator=(const HeldMainQuery &) = delete;

    // The rows with the cursor on the first; empty once closed.
    const Dataset &rows() const;
    bool isOpen() const { return open_; }
    void close();

private:
    bool open_ = false;
};

// Lets the native connection go now (the combo fillers leave it open); the next
// statement connects again.
void disconnectNative();

// --- ODBC path ----------------------------------------------------------------------------

// Every row of a select. A failed fetch is shown in one box with the driver's text and
// gives an inactive, empty dataset (nothing is raised), as every ODBC fetch does.
Dataset odbcRows(const QString &sql, const StatementParams &params = {});
// The first row of a select; an empty dataset when there is none or the fetch failed.
Dataset readOdbcRow(const QString &sql, const StatementParams &params = {});
// One statement; returns the rows it affected.
int execOdbc(const QString &sql, const StatementParams &params = {});

// The name of a member of staff (fn_namapegawai) for the id text a hint holds.
QString staffName(const QString &staffId);

// Runs fn; an error it throws goes to the default error box, as an error no handler
// caught does in the running program (see runGuarded in database/dialogs.h).
void guarded(const std::function<void()> &fn);
