// A row that another workstation holds bounds the wait of every kind of write the program
// sends, on both paths and through the connection pooler alike: after the bound the
// statement is refused (55P03) with the one message, writes nothing, and leaves the
// connection as after any statement.

#include "database/callrun.h"
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/statements.h"
#include "database/transaction.h"
#include "tests/support/casewatch.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QThread>

#include <chrono>
#include <functional>

namespace {

class LockWait : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "drop table if exists lw_test; create table lw_test (f_id integer primary key, f_nama text);"
            "create or replace function lw_touch(nama text) returns text language sql as $$"
            " update lw_test set f_nama = nama where f_id = 1 returning 'ok' $$"));
    }
    void SetUp() override
    {
        resetSession({.emptied = {"lw_test"}});
        testdb::exec(QStringLiteral("insert into lw_test values (1, 'dipegang')"));
    }
};

// The server as a workstation of its own sees it, apart from the program's connections
// (and from the pooler, where the program goes through one).
QByteArray serverConnection(const char *options = "")
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 %5")
        .arg(testdb::host(), qEnvironmentVariable("TARVELO_TEST_PGPORT"), testdb::database(), testdb::adminUser(),
             QLatin1String(options))
        .toUtf8();
}

// The test's own bound on a wait, apart from the program's: while it lives, a wait for a
// row that lasts three times the program's bound is cancelled on the server, so a path
// that sends its statement without the bound fails its case in seconds, named, instead of
// hanging until the runner gives up.
class WaitGuard : public CaseWatch {
public:
    WaitGuard() : CaseWatch(watch) {}

private:
    static bool watch(CaseWatch &guard)
    {
        if (guard.endedWithin(std::chrono::seconds(3 * kLockTimeoutSeconds)))
            return false;
        PGconn *server = PQconnectdb(serverConnection().constData());
        bool fired = false;
        // Every second until the case ends: a call run may wait more than once.
        do {
            PGresult *r = PQexec(server, "select count(pg_cancel_backend(pid)) from pg_stat_activity "
                                         "where datname = current_database() and wait_event_type = 'Lock'");
            if (PQresultStatus(r) == PGRES_TUPLES_OK && qstrcmp(PQgetvalue(r, 0, 0), "0") != 0)
                fired = true;
            PQclear(r);
        } while (!guard.endedWithin(std::chrono::seconds(1)));
        PQfinish(server);
        return fired;
    }
};

struct Refusal {
    QString state;
    QString message;
};

Refusal refusalOf(const std::function<void()> &write)
{
    try {
        write();
    } catch (const DatabaseError &e) {
        return {e.sqlState(), e.message()};
    }
    // The ODBC fetch shows its refusal instead of throwing it.
    if (!testDialogs().shown.isEmpty())
        return {QStringLiteral("(shown)"), testDialogs().shown.last().text};
    return {};
}

TEST_F(LockWait, EveryKindOfWriteIsRefusedAfterTheBoundWithOneMessage)
{
    const StatementParams named = {{QStringLiteral("nama"), QStringLiteral("diubah")}};
    struct Case {
        const char *name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"statement with parameters",
         [&] { execNative(QStringLiteral("update lw_test set f_nama = :nama where f_id = 1"), named); }},
        {"statement without parameters",
         [] { execNative(QStringLiteral("update lw_test set f_nama = 'diubah' where f_id = 1")); }},
        {"single value", [&] { nativeValue(QStringLiteral("select lw_touch(:nama)"), named); }},
        {"rows", [] { nativeRows(QStringLiteral("select lw_touch('diubah')")); }},
        {"call run",
         [&] {
             NativeCallRun run(QStringLiteral("select lw_touch(:nama)"));
             run.send(named);
             run.send(named);
             run.finish();
         }},
        {"ODBC statement", [&] { execOdbc(QStringLiteral("update lw_test set f_nama = :nama where f_id = 1"), named); }},
        {"ODBC fetch", [&] { odbcRows(QStringLiteral("select lw_touch(:nama)"), named); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        testdb::exec(QStringLiteral("begin; select * from lw_test for update"));
        bool unbounded = false;
        Refusal refusal;
        {
            WaitGuard guard;
            refusal = refusalOf(c.write);
            unbounded = guard.end();
        }
        testdb::exec(QStringLiteral("rollback"));
        EXPECT_FALSE(unbounded) << "the wait had no bound of its own: ended by the test after "
                                << 3 * kLockTimeoutSeconds << " s";
        if (refusal.state != QStringLiteral("(shown)")) {
            EXPECT_EQ(refusal.state, QStringLiteral("55P03")) << refusal.message.toStdString();
        }
        EXPECT_EQ(refusal.message, lockTimeoutMessage());
        EXPECT_EQ(testdb::value(QStringLiteral("select f_nama from lw_test")), QStringLiteral("dipegang"));
        // Nothing stays open behind the refusal: the next write goes through at once.
        if (DM->ZDBConn->Connected()) {
            EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
        }
        EXPECT_EQ(nativeValue(QStringLiteral("select lw_touch(:nama)"), {{QStringLiteral("nama"), QStringLiteral("lagi")}}),
                  QStringLiteral("ok"));
        EXPECT_EQ(testdb::value(QStringLiteral("select f_nama from lw_test")), QStringLiteral("lagi"));
        testdb::exec(QStringLiteral("update lw_test set f_nama = 'dipegang'"));
    }
    DM->ZQueryRs->Close();
    DM->ZDBConn->Disconnect();
}

// Two workstations that each hold a row the other then waits for: the server ends the wait
// of one of them at once instead of letting both run out. The one whose wait it ends reads
// the same message, nothing of its transaction stays, and the other goes on.
TEST_F(LockWait, AWaitTheServerEndsBetweenTwoHoldersReadsAsTheBound)
{
    testdb::exec(QStringLiteral("insert into lw_test values (2, 'kedua')"));
    // The other workstation, on the server itself; it never ends a wait of its own, so the
    // wait the server ends is always this program's.
    PGconn *other = PQconnectdb(serverConnection("options='-c deadlock_timeout=60s'").constData());
    ASSERT_EQ(PQstatus(other), CONNECTION_OK) << PQerrorMessage(other);
    auto run = [other](const char *sql) { PQclear(PQexec(other, sql)); };

    Refusal refusal;
    {
        NativeTransaction tx;
        execNative(QStringLiteral("update lw_test set f_nama = 'program' where f_id = 1"));
        run("begin");
        run("update lw_test set f_nama = 'lain' where f_id = 2");
        ASSERT_EQ(PQsendQuery(other, "update lw_test set f_nama = 'lain' where f_id = 1"), 1);
        const QString waits = QStringLiteral("select count(*) from pg_locks where pid = %1 and not granted")
                                  .arg(PQbackendPID(other));
        // The other's update needs a moment to reach the row; asked for about ten seconds at most.
        for (int tries = 0; tries < 1000 && testdb::value(waits) == u"0"; ++tries)
            QThread::msleep(10);
        ASSERT_NE(testdb::value(waits), QStringLiteral("0"));
        WaitGuard guard;
        refusal = refusalOf([] { execNative(QStringLiteral("update lw_test set f_nama = 'program' where f_id = 2")); });
        EXPECT_FALSE(guard.end()) << "the wait had no end of its own: ended by the test";
    }
    EXPECT_EQ(refusal.state, QStringLiteral("40P01")) << refusal.message.toStdString();
    EXPECT_EQ(refusal.message, lockTimeoutMessage());
    // The other workstation's update went through once the program's transaction was gone.
    while (PGresult *r = PQgetResult(other)) {
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    run("commit");
    PQfinish(other);
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nama from lw_test order by f_id")),
              (QStringList{QStringLiteral("lain"), QStringLiteral("lain")}));
    if (DM->ZDBConn->Connected()) {
        EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
    }
}

} // namespace
