/*
 * Gives each test executable a PostgreSQL database of its own, copied from a template and reached
 * through libpq as the administrator. suite() builds a SuiteDatabase on first use: it names the
 * database after the application and process id, copies the template, and keeps one open
 * connection that exec, value and rows share. At exit the static's destructor disconnects DM,
 * closes that connection and drops the database by force. An unset required environment variable
 * aborts the process, and a failed connection or statement throws DatabaseError.
 */
#include "tests/support/testdb.h"

#include "database/datamodule.h"
#include "database/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <unistd.h>
#include <memory>

namespace {

QString env(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty()) {
        // Tests need the server that scripts/test starts; running without it is an error.
        fprintf(stderr, "%s is not set: run the tests through scripts/test\n", name);
        // Aborting instead of throwing keeps any catch in a fixture from turning a missing setting
        // into a skipped or passing case.
        std::abort();
    }
    return v;
}

// Fixtures and checks go straight to the server, also in a pooled run.
PGconn *open(const QString &db)
{
    // Always the server's own port: only port(), which the data module uses, follows the pooled
    // setting.
    const QByteArray h = testdb::host().toUtf8(), p = env("TARVELO_TEST_PGPORT").toUtf8(),
                     u = testdb::adminUser().toUtf8(), d = db.toUtf8();
    const char *keys[] = {"host", "port", "user", "dbname", "client_encoding", "options", nullptr};
    // DateStyle ISO,DMY fixes how dates are written and read on this connection;
    // client_min_messages=warning keeps notices out of the test output.
    const char *vals[] = {h.constData(), p.constData(), u.constData(), d.constData(), "UTF8",
                          "-c DateStyle=ISO,DMY -c client_min_messages=warning", nullptr};
    // The last argument 0 keeps dbname a plain name rather than a connection string to expand.
    PGconn *c = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(c));
        // libpq returns a connection object even when it fails, so it is finished before the
        // throw.
        PQfinish(c);
        throw DatabaseError(QStringLiteral("test database %1: %2").arg(db, msg));
    }
    return c;
}

PGresult *run(PGconn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    // Queries give tuples and other statements command OK; any other status is an error carrying
    // the SQLSTATE when the server sent one.
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const QString code = state ? QString::fromLatin1(state) : QString();
        const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
        throw DatabaseError(msg, code, sql);
    }
    return r;
}

// A fresh copy of the template under NAME, as the administrator.
void copyTemplate(const QString &name)
{
    PGconn *admin = open(QStringLiteral("postgres"));
    try {
        // Any database left under the same name is dropped first, so the create cannot fail on an
        // old copy.
        PQclear(run(admin, QStringLiteral("drop database if exists \"%1\"").arg(name)));
        // Two suites copying the template at the same moment can collide; retry briefly.
        for (int attempt = 0;; ++attempt) {
            try {
                PQclear(run(admin, QStringLiteral("create database \"%1\" template \"%2\"")
                                       .arg(name, env("TARVELO_TEST_TEMPLATE"))));
                break;
            } catch (const DatabaseError &) {
                // At most 21 attempts 200 ms apart, about four seconds of waiting, before the last
                // error is rethrown.
                if (attempt >= 20)
                    throw;
                usleep(200000);
            }
        }
        // A copy takes its template's rows, not the rights on the database itself: it is given
        // what sql/01_roles.sql gives a loaded one, so no workstation makes a temporary object.
        PQclear(run(admin, QStringLiteral("revoke temporary on database \"%1\" from public").arg(name)));
    } catch (...) {
        // The admin connection is closed on the error path too, then the error passes on.
        PQfinish(admin);
        throw;
    }
    PQfinish(admin);
}

struct SuiteDatabase {
    QString name;
    PGconn *conn = nullptr;
    std::unique_ptr<QTemporaryDir> tmp;

    SuiteDatabase()
    {
        // An empty application name falls back to "suite".
        const QString exe = QCoreApplication::applicationName().isEmpty()
            ? QStringLiteral("suite") : QCoreApplication::applicationName();
        // Example: application "Tests-Report" with pid 4242 gives t_tests_report_4242; the pid
        // keeps suites running at once apart.
        name = QStringLiteral("t_%1_%2").arg(exe.toLower().replace(u'-', u'_')).arg(QCoreApplication::applicationPid());
        copyTemplate(name);
        conn = open(name);
    }
    ~SuiteDatabase()
    {
        // DM's own connections to the database are closed before it is dropped.
        if (DM) {
            DM->ZDBConn->Disconnect();
            DM->DBConn->Close();
        }
        PQfinish(conn);
        // Errors are swallowed: this destructor runs at exit, where a throw would end the process.
        try {
            PGconn *admin = open(QStringLiteral("postgres"));
            PQclear(run(admin, QStringLiteral("drop database if exists \"%1\" with (force)").arg(name)));
            PQfinish(admin);
        } catch (...) {
        }
    }
};

SuiteDatabase &suite()
{
    // Made on the first call from any testdb function and destroyed at normal exit.
    static SuiteDatabase db;
    return db;
}

} // namespace

namespace testdb {

QString host() { return env("TARVELO_TEST_PGHOST"); }
bool pooled() { return qEnvironmentVariableIsSet("TARVELO_TEST_POOLED"); }
int port() { return env(pooled() ? "TARVELO_TEST_POOL_PORT" : "TARVELO_TEST_PGPORT").toInt(); }
QString password() { return env("TARVELO_TEST_PROGRAM_PASSWORD"); }
QString user() { return env("TARVELO_TEST_PROGRAM_USER"); }
QString adminUser() { return env("TARVELO_TEST_PGUSER"); }
QString database() { return suite().name; }

void connectDataModule()
{
    // DM is made once and reused; each call only points its connections again.
    if (!DM)
        DM = new TDM;
    DM->setConnection(host(), QString::number(port()), database(), user(), password());
}

void exec(const QString &sql)
{
    PQclear(run(suite().conn, sql));
}

QString value(const QString &sql)
{
    PGresult *r = run(suite().conn, sql);
    QString v;
    // No row or no column gives empty text, as does a NULL or empty value, since PQgetvalue
    // returns "" for NULL.
    if (PQntuples(r) > 0 && PQnfields(r) > 0)
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

QStringList rows(const QString &sql)
{
    PGresult *r = run(suite().conn, sql);
    QStringList out;
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList cols;
        for (int c = 0; c < PQnfields(r); ++c)
            cols << QString::fromUtf8(PQgetvalue(r, i, c));
        // A NULL column reads as empty text, so "a|" is either a NULL or an empty second column.
        out << cols.join(u'|');
    }
    PQclear(r);
    return out;
}

void emptyTables(const QStringList &tables)
{
    // The names go into the statement unquoted, so each must be a valid table name as written.
    exec(QStringLiteral("truncate %1 restart identity cascade").arg(tables.join(QStringLiteral(", "))));
}

// Example: suite database t_x_42 with suffix "login" gives t_x_42_login.
OtherDatabase::OtherDatabase(const QString &suffix) : name_(database() + u'_' + suffix)
{
    copyTemplate(name_);
}

OtherDatabase::~OtherDatabase()
{
    try {
        // The drop runs on the suite's connection as the administrator; errors are swallowed
        // because it runs in a destructor.
        exec(QStringLiteral("drop database if exists \"%1\" with (force)").arg(name_));
    } catch (...) {
    }
}

QString tempDir()
{
    SuiteDatabase &s = suite();
    // The folder is made on first use and held by the suite object, so it goes when that static is
    // destroyed at exit.
    if (!s.tmp)
        s.tmp = std::make_unique<QTemporaryDir>();
    return s.tmp->path() + u'/';
}

} // namespace testdb
