// A row that another workstation holds bounds the wait of every kind of write the program
// sends, on both paths and through the connection pooler alike: after the bound the
// statement is refused (55P03) with the one message, writes nothing, and leaves the
// connection as after any statement.

#include "database/callrun.h"
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/statements.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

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
        const Refusal refusal = refusalOf(c.write);
        testdb::exec(QStringLiteral("rollback"));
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

} // namespace
