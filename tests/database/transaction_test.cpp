#include "database/datamodule.h"
#include "database/errors.h"
#include "database/transaction.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Transaction : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral("drop table if exists tx_test; create table tx_test (f_nama varchar(20) not null)"));
    }
    void SetUp() override
    {
        resetSession({.emptied = {"tx_test"}});
        DM->ZQueryRs->Close();
    }

    static void insert(const QString &name)
    {
        TZQuery *q = DM->ZQueryRs;
        q->setSQL(QStringLiteral("insert into tx_test (f_nama) values (:nama)"));
        q->ParamByName(QStringLiteral("nama")).setValue(name);
        q->ExecSQL();
    }
    // Opening and closing ZQueryRs ends the connection outside a transaction.
    static void openAndCloseMainQuery()
    {
        DM->ZQueryRs->setSQL(QStringLiteral("select count(*) from tx_test"));
        DM->ZQueryRs->Open();
        DM->ZQueryRs->Close();
    }
    static QStringList written() { return testdb::rows(QStringLiteral("select f_nama from tx_test order by 1")); }
};

TEST_F(Transaction, DestroyedUncommittedLeavesNothingWritten)
{
    {
        NativeTransaction tx;
        insert(QStringLiteral("a"));
        openAndCloseMainQuery();
        insert(QStringLiteral("b"));
        EXPECT_EQ(written(), QStringList()); // not visible to others before the commit
    }
    EXPECT_EQ(written(), QStringList());
}

TEST_F(Transaction, CommittedKeepsEveryStatementAndReleasesTheConnectionAfterwards)
{
    {
        NativeTransaction tx;
        insert(QStringLiteral("a"));
        openAndCloseMainQuery();
        EXPECT_TRUE(DM->ZDBConn->Connected());
        insert(QStringLiteral("b"));
        tx.commit();
    }
    EXPECT_EQ(written(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(DM->ZDBConn->Connected());
    // The usual release on close is back once the transaction is over.
    insert(QStringLiteral("c"));
    EXPECT_TRUE(DM->ZDBConn->Connected());
    openAndCloseMainQuery();
    EXPECT_FALSE(DM->ZDBConn->Connected());
}

TEST_F(Transaction, ARefusalHalfWayRollsBackWhatCameBefore)
{
    try {
        NativeTransaction tx;
        insert(QStringLiteral("a"));
        insert(QString(30, QLatin1Char('x'))); // longer than the column
        tx.commit();
        FAIL() << "the over-long text was not refused";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22001"));
    }
    EXPECT_EQ(written(), QStringList());
    insert(QStringLiteral("after"));
    EXPECT_EQ(written(), QStringList{QStringLiteral("after")});
}

// Once the transaction's connection is gone, whether the program closed it or the server
// ended it, every statement up to the end of the transaction fails with the loss: none
// reconnects and commits on its own, and the commit is refused.
TEST_F(Transaction, AfterTheConnectionIsLostEveryStatementAndTheCommitFail)
{
    struct Case { const char *name; std::function<void()> lose; };
    const Case cases[] = {
        {"closed by the program", [] { DM->ZDBConn->Disconnect(); }},
        {"ended by the server", [] {
             // Asked inside the transaction, so a pooler names the server connection it lent.
             const int pid = GetSQLValue(QStringLiteral("select pg_backend_pid()")).toInt();
             testdb::exec(QStringLiteral("select pg_terminate_backend(%1, 10000)").arg(pid));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::emptyTables({"tx_test"});
        {
            NativeTransaction tx;
            insert(QStringLiteral("a"));
            c.lose();
            for (const char *name : {"b", "c"}) {
                try {
                    insert(QString::fromLatin1(name));
                    ADD_FAILURE() << "statement " << name << " ran after the loss";
                } catch (const DatabaseError &e) {
                    EXPECT_EQ(e.sqlState(), QStringLiteral("08006")) << e.message().toStdString();
                }
            }
            EXPECT_THROW(GetSQLValue(QStringLiteral("select 1")), DatabaseError);
            try {
                tx.commit();
                ADD_FAILURE() << "the commit did not notice the lost transaction";
            } catch (const DatabaseError &e) {
                EXPECT_EQ(e.sqlState(), QStringLiteral("08006"));
            }
        }
        EXPECT_EQ(written(), QStringList());
        // The transaction is over: statements connect again as usual.
        insert(QStringLiteral("after"));
        EXPECT_EQ(written(), QStringList{QStringLiteral("after")});
        DM->ZQueryRs->Close();
        DM->ZDBConn->Disconnect();
    }
}

} // namespace

namespace {

// Reading a photo (a large object) needs a transaction of its own only outside one:
// inside a transaction it must neither commit nor abort what came before.
TEST_F(Transaction, LargeObjectReadsInsideAreNotCommittedEarly)
{
    // Its photo goes to the program's role as those of the register do.
    testdb::exec(QStringLiteral("drop table if exists tx_foto; create table tx_foto (f_foto oid); "
                                "create trigger tx_foto_foto after insert on tx_foto"
                                " for each row execute function fn_fotomilikprogram();"
                                "insert into tx_foto values (lo_from_bytea(0, '\\x0102'::bytea)), (424242), (null)"));
    {
        NativeTransaction tx;
        insert(QStringLiteral("a"));
        DM->ZQueryRs->setSQL(QStringLiteral("select f_foto from tx_foto order by f_foto"));
        DM->ZRs->Close();
        DM->ZRs->Open();
        ASSERT_EQ(DM->ZRs->RecordCount(), 3);
        EXPECT_EQ(DM->ZRs->cell(0, 0).asBytes(), QByteArray("\x01\x02", 2));
        EXPECT_TRUE(DM->ZRs->cell(1, 0).isNull()); // names no large object
        DM->ZRs->Close();
        insert(QStringLiteral("b"));
    }
    EXPECT_EQ(written(), QStringList());
}

} // namespace

// A row another connection holds is waited for a few seconds only, also through a
// connection pooler: the statement is refused (55P03) with a message that the record is
// being changed at another workstation, and the transaction writes nothing.
TEST_F(Transaction, ARowHeldElsewhereIsRefusedAfterTheLockTimeoutWithAClearMessage)
{
    testdb::exec(QStringLiteral("insert into tx_test (f_nama) values ('dipegang')"));
    testdb::exec(QStringLiteral("begin; select * from tx_test for update"));
    QString state, message;
    try {
        NativeTransaction tx;
        TZQuery *q = DM->ZQueryRs;
        q->setSQL(QStringLiteral("update tx_test set f_nama = 'diubah'"));
        q->ExecSQL();
        tx.commit();
    } catch (const DatabaseError &e) {
        state = e.sqlState();
        message = e.message();
    }
    testdb::exec(QStringLiteral("rollback"));
    EXPECT_EQ(state, QStringLiteral("55P03"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Data sedang diubah di komputer lain"))) << message.toStdString();
    EXPECT_EQ(written(), QStringList{"dipegang"});
}
