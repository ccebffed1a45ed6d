#pragma once
// The data module DM: the two shared database connections and the query components
// through which the screens send their SQL.
//
// Native path (libpq): ZDBConn with ZQueryRs (the main query), its in-memory dataset ZRs,
// ZQueryRx (combo fillers) and ZQueryRe (single values). ":name" parameters are rewritten
// to "$n" and bound, never pasted into the SQL text. ZDBConn connects on the first open or
// execute and disconnects when ZQueryRs is closed after having been open.
//
// ODBC path (unixODBC, data source "wiyatazo"): DBConn with dtsRs and dtsRx (rows), the
// offline dataset Rs (opened only through OpenClientData) and ExecRs (statements). DBConn
// is connected only between the start of a fetch or statement and CloseAdoConnection.

#include "database/dataset.h"
#include "database/errors.h"
#include "database/sqlparams.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

struct pg_conn;
struct pg_result;

// The server's refusal of a result as the operator reads it (primary message and detail;
// a lock wait that ran out says so plainly), its SQLSTATE into sqlState.
QString resultError(const pg_result *res, pg_conn *conn, QString *sqlState);
// Whether a refused result ends the session with it: the server ended it (an administrator's
// terminate, a restart) or the connection is gone. Nothing sent on it after that runs.
bool sessionEnded(const pg_result *res, pg_conn *conn);

// Every statement, on either path, waits at most this long for a row or table that another
// connection holds; the server then refuses it (SQLSTATE 55P03) and the operator reads
// lockTimeoutMessage(), so a row held at another workstation never freezes the window.
// The bound is set for the transaction the statement runs in (lockWaitBound()): a statement
// outside a transaction runs in one of its own that carries it, a NativeTransaction carries
// it from its begin, a call run from the begin of each of its transactions. A session SET or
// a start-up option would not hold through a connection pooler that lends each transaction
// any server connection; a transaction's own setting does.
inline constexpr int kLockTimeoutSeconds = 5;
// The statement that sets the bound for the rest of the transaction it runs in.
const QByteArray &lockWaitBound();
// The refusal of a statement whose wait for a held row ran out.
QString lockTimeoutMessage();
// Whether a refusal (by its SQLSTATE) ended a wait for a row another connection holds: the
// bound ran out (55P03), or the server broke off a wait of two connections that each held
// what the other waited for (40P01), which ends this one's transaction or call. Either way
// nothing of it stays and the operator reads lockTimeoutMessage().
bool heldRowWaitEnded(const QString &sqlState);
// A row refused because a unique key already holds its value (SQLSTATE 23505, the server's
// "Key (f_kode)=(1) already exists." among its words), said in the operators' words naming
// the field and the value: "KODE 1 SUDAH ADA". A key of several columns names its last, the
// code, the others being what the code is unique within. Any other refusal (a stored
// function's own words under that state too) is returned as it came.
QString duplicateKeyWords(const QString &sqlState, const QString &serverText);
// The words that name a unique key's column in that refusal: "KODE JURUSAN" for
// f_kodejurusan.
QString duplicateKeyField(const QString &column);
// A delete refused because rows of another table still refer to the row by a declared key
// (SQLSTATE 23503, the server's "update or delete on table "a" violates foreign key
// constraint "c" on table "b""), said as every used code's refusal is: "DATA MASIH
// DIPAKAI DI <what the operators call b>, TIDAK DAPAT DIHAPUS", without the constraint's
// name, whatever language the server speaks (the three quoted names of that message; an
// insert's or update's refusal names two). Any other text is returned as it came.
QString usedRowWords(const QString &sqlState, const QString &serverText);
// What the operators call a table that uses codes and reference rows ("t_jadwal": "JADWAL
// KULIAH"), as the database's fn_namatabel names them; "TABEL <NAME>" for one not listed.
QString usedTableWords(const QString &table);
// A key's refusal in the operators' words: usedRowWords, then duplicateKeyWords.
QString keyRefusalWords(const QString &sqlState, const QString &serverText);

// The words of a session with the database that ended under a statement (the server ended
// it, the connection broke): what was being done is not saved, and the next action
// connects anew (the connection is given up at once; inside a transaction, once the
// transaction has ended, as it has by the time an operator reads them). The server's own
// words follow in parentheses, when there are any.
QString sessionLostWords(const QString &serverText = QString());
// Whether a state says the session ended: connection failures (class 08, but for a connect
// that never succeeded) and the server's ending of it (57P01, 57P02).
bool sessionLostState(const QString &sqlState);

// What a setting of the program's own login could use to refuse or mislead its sessions,
// pinned as each session starts: the start-up packet's "options" value, "-c name=value"
// for each setting (datamodule.cpp lists them and says why). A connection pooler in
// transaction mode refuses "options"; there a session starts without them.
const QByteArray &sessionPinOptions();
// Whether a connection was refused for its "options" alone (a pooler's refusal): the same
// connection without them is then let in.
bool startupOptionsRefused(const QString &serverText);
// The words for a connection refused by the server: where the login's own setting refuses
// every session (a library to load into each session that the server lacks, a setting the
// pins above keep out where they can be sent), the operators' words naming the
// administrator's cure for `login`, with the server's words after them; otherwise the
// server's words as they came.
QString connectRefusalWords(const QString &serverText, const QString &login);

// What the data module asks of the user interface (cursor, connection LED, the screen shown
// as it is before a slow step, without handling the operator's input: showPending of
// platform/waitcursor.h). The main window installs its implementation; the data module has
// no widgets.
class DataModuleUi {
public:
    enum class Cursor { Default, HourGlass, SqlWait };
    enum class Led { Free, Busy };
    virtual ~DataModuleUi() = default;
    virtual void setCursor(Cursor) {}
    virtual void setOdbcLed(Led) {}
    virtual void showPending() {}
};

class TZConnection {
public:
    // Every connect pins the session's settings (sessionPinOptions) but where the server
    // at HostName and Port refused them once (a pooler): there it connects without.
    QString HostName;
    int Port = 5432;
    QString Database;
    QString User;
    QString Password;
    QStringList Properties; // "oidasblob=yes" is added before every connect

    ~TZConnection();
    // Ready for a statement: connects unless connected, and first takes the rows of a
    // select sent ahead (TZQuery::SendOpen) that are still out, so its Open finds them.
    void Connect();
    // Takes the rows sent ahead first, as Connect does.
    void Disconnect();
    bool Connected() const { return conn_ != nullptr; }
    pg_conn *handle() const { return conn_; }
    int connectCount() const { return connects_; } // connects since start, for tests

    // Set by NativeTransaction while it is open. A connection lost meanwhile stays lost
    // until the transaction ends: every Connect refuses with the loss, so no statement
    // reconnects and commits on its own outside the transaction.
    void setInTransaction(bool open);
    bool transactionLost() const { return transactionLost_; }
    static DatabaseError lostDuringTransaction();

    std::function<void()> AfterDisconnect;

private:
    friend class TZQuery;
    void takeRowsSentAhead();

    pg_conn *conn_ = nullptr;
    QString pinsRefusedBy_; // "host:port" of the server that refused the session's pins
    class TZQuery *sentAhead_ = nullptr; // the query whose rows are still out
    int connects_ = 0;
    bool inTransaction_ = false;
    bool transactionLost_ = false;
};

// A query on the native connection. After Open its rows are readable through rows()
// (and the cursor shortcuts); ExecSQL runs a statement and keeps no rows.
class TZQuery {
public:
    TZQuery(TZConnection *conn, QString name) : conn_(conn), name_(std::move(name)) {}
    // Takes and drops rows it sent ahead that are still out.
    ~TZQuery();
    TZQuery(const TZQuery &) = delete;
    TZQuery &operator=(const TZQuery &) = delete;

    // Replacing the SQL text keeps the value of every parameter whose name the new text
    // still uses; a name never set is sent as NULL.
    void setSQL(const QString &sql);
    const QString &SQL() const { return sql_; }
    SqlParam &ParamByName(const QString &name);
    SqlParams &Params() { return params_; }

    void Open();
    // Sends the select now and leaves its rows with the server until Open takes them, so
    // the caller's own work runs while the server reads them. A statement sent on the
    // connection meanwhile first takes these rows; a refusal is thrown by Open. Close
    // without Open takes them and drops them.
    void SendOpen();
    void ExecSQL();
    void Close();
    bool Active() const { return active_; }
    int RowsAffected() const { return rowsAffected_; }

    Dataset &rows() { return rows_; }
    const Dataset &rows() const { return rows_; }
    bool Eof() const { return rows_.Eof(); }
    void First() { rows_.First(); }
    void Next() { rows_.Next(); }
    int RecordCount() const { return rows_.RecordCount(); }
    Field FieldByName(const QString &n) const { return rows_.FieldByName(n); }
    Field Fields(int i) const { return rows_.Fields(i); }

    const QString &name() const { return name_; }
    TZConnection *connection() const { return conn_; }

    std::function<void()> BeforeOpen;
    std::function<void()> AfterOpen;
    std::function<void()> AfterClose;

private:
    friend class TZConnection;
    void run(bool wantRows);
    // run in its two halves: the statement sent (the bound's answer taken, the rows
    // asked for one at a time), then every result taken.
    void send(bool wantRows);
    void receive(bool wantRows);
    // The rows sent ahead into rows_, their refusal kept for Open.
    void takeSent();
    [[noreturn]] void fail(const pg_result *res);

    TZConnection *conn_;
    QString name_;
    QString sql_;
    ParsedSql parsed_; // sql_ with "$n" placeholders, read once when the text is set
    SqlParams params_;
    Dataset rows_;
    bool active_ = false;
    int rowsAffected_ = 0;
    bool pipeline_ = false; // the statement went with its bound as a pipeline
    bool sent_ = false;     // SendOpen'ed, not yet opened or closed
    std::exception_ptr sentRefusal_;
    struct ResultFree {
        void operator()(pg_result *res) const;
    };
    std::unique_ptr<pg_result, ResultFree> refusedBound_; // the bound's refusal, from send to receive
};

// The offline dataset fed by a provider query (ZRs from ZQueryRs). Opening it runs the
// query and copies all its rows; the query is closed again, as a provider does with a
// source it found closed. With FileName set it reads that snapshot instead.
class TClientDataSet : public Dataset {
public:
    explicit TClientDataSet(std::function<void(Dataset &)> provider = {})
        : provider_(std::move(provider)) {}
    QString FileName;
    void Open();
    void setProvider(std::function<void(Dataset &)> p) { provider_ = std::move(p); }

private:
    std::function<void(Dataset &)> provider_;
};

// ODBC side ---------------------------------------------------------------------------

class TADOConnection {
public:
    // The ODBC connection string, and the libpq options the driver passes on (pqopt); each
    // connect adds the session's pins (sessionPinOptions) to those, but where the same
    // connection string was refused for them once (a pooler). User names the login in the
    // words of a refused connect.
    QString ConnectionString;
    QString PqOptions;
    QString User;
    ~TADOConnection();
    void Open();
    void Close();
    bool Connected() const { return dbc_ != nullptr; }
    void *handle() const { return dbc_; }
    int connectCount() const { return connects_; }

    std::function<void()> WillConnect;
    std::function<void()> Disconnected;

private:
    void *env_ = nullptr;
    void *dbc_ = nullptr;
    int connects_ = 0;
    QString pinsRefusedBy_; // the connection string whose connect refused the session's pins
};

// A command with "?" per parameter occurrence. Parameters are set by name (every
// occurrence of the name) or by position.
class TADOCommandBase {
public:
    TADOCommandBase(TADOConnection *conn, QString name) : conn_(conn), name_(std::move(name)) {}
    void setText(const QString &sql);
    const QString &text() const { return sql_; }
    OdbcParams &Parameters() { return params_; }
    OdbcParams &ParamByName(const QString &n, const QVariant &v) { params_.setByName(n, v); return params_; }
    bool Prepared = false;
    const QString &name() const { return name_; }

protected:
    // Runs the statement in a transaction of its own, committed once its rows are read; fills
    // rows when given. Returns rows affected.
    int execute(Dataset *rows);
    int executeBound(Dataset *rows);
    TADOConnection *conn_;
    QString name_;
    QString sql_;
    ParsedSql parsed_; // sql_ with "?" placeholders, read once when the text is set
    OdbcParams params_;
};

class TADODataSet : public TADOCommandBase {
public:
    using TADOCommandBase::TADOCommandBase;
    void setCommandText(const QString &sql) { setText(sql); }
    const QString &CommandText() const { return sql_; }
    void Open();  // fetches every row into rows()
    void Close();
    bool Active() const { return active_; }
    Dataset &rows() { return rows_; }

private:
    Dataset rows_;
    bool active_ = false;
};

class TADOQuery : public TADOCommandBase {
public:
    using TADOCommandBase::TADOCommandBase;
    void setSQL(const QString &sql) { setText(sql); }
    const QString &SQL() const { return sql_; }
    void ExecSQL() { rowsAffected_ = execute(nullptr); }
    int RowsAffected() const { return rowsAffected_; }

private:
    int rowsAffected_ = 0;
};

class TDM {
public:
    TDM();
    ~TDM();

    TZConnection *ZDBConn;
    TZQuery *ZQueryRs;
    TClientDataSet *ZRs;
    TZQuery *ZQueryRx;
    TZQuery *ZQueryRe;

    TADOConnection *DBConn;
    TADODataSet *dtsRs;
    TADODataSet *dtsRx;
    TClientDataSet *Rs;
    TADOQuery *ExecRs;

    void setUi(DataModuleUi *ui) { ui_ = ui; }
    DataModuleUi &ui();

    // Sets both connections from a profile: ZDBConn's fields and DBConn's ODBC
    // connection string "DSN=wiyatazo;Server=…;Port=…;Database=…;UID=…;PWD=…".
    void setConnection(const QString &host, const QString &port, const QString &database,
                       const QString &user, const QString &password);

private:
    std::unique_ptr<TZConnection> zconn_;
    std::unique_ptr<TZQuery> zqueryRs_, zqueryRx_, zqueryRe_;
    std::unique_ptr<TClientDataSet> zrs_, rs_;
    std::unique_ptr<TADOConnection> dbconn_;
    std::unique_ptr<TADODataSet> dtsRs_, dtsRx_;
    std::unique_ptr<TADOQuery> execRs_;
    DataModuleUi *ui_ = nullptr;
};

// The one data module, created at start-up before the main window.
inline TDM *DM = nullptr;

// Shared query routines.
void CloseAdoConnection();
// Opens an ODBC-fed dataset (DM->Rs). A database error is shown in one OK box with the
// driver's text; the connection and the dataset are then closed and nothing is raised.
void OpenClientData(TClientDataSet &ds);
QString GetSQLValue(const QString &sql);
QDateTime GetServerTime();
