// Workstations that share the server through the pooler in transaction mode, where one
// server session serves one workstation's transaction and then the next one's: no
// workstation makes a temporary object there, and each transaction starts as on a fresh
// session, whatever the transaction before it set.
#include "tests/support/testdb.h"

#include <QString>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

using PooledConnection = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// A workstation through the pooler, logged in as the program's login.
PooledConnection pooledWorkstation()
{
    const QByteArray host = testdb::host().toUtf8(), port = qEnvironmentVariable("TARVELO_TEST_POOL_PORT").toUtf8(),
                     db = testdb::database().toUtf8(), user = testdb::user().toUtf8(),
                     password = testdb::password().toUtf8();
    const char *keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char *values[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                            password.constData(), nullptr};
    PooledConnection c(PQconnectdbParams(keys, values, 0), &PQfinish);
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    return c;
}

// The SQLSTATE of the statement's refusal; empty when it ran.
QString pooledRefusal(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    const auto status = PQresultStatus(r);
    const QString state = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK
        ? QString() : QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    PQclear(r);
    return state;
}

} // namespace

// One workstation tries to shadow the fee lines with a temporary table and sets its session
// read-only, once per server session the pool may hold; the other's payment still reaches
// the real table.
TEST(PooledSessions, OneWorkstationLeavesNoTableNorSettingToTheNext)
{
    testdb::exec(QStringLiteral("delete from t_fakultas where f_kodefakultas = 'PS'"));
    const PooledConnection first = pooledWorkstation(), second = pooledWorkstation();
    ASSERT_EQ(PQstatus(first.get()), CONNECTION_OK);
    ASSERT_EQ(PQstatus(second.get()), CONNECTION_OK);

    EXPECT_EQ(pooledRefusal(first.get(), "create temp table t_keuangan (like public.t_keuangan)"), QStringLiteral("42501"));
    EXPECT_EQ(pooledRefusal(first.get(), "create function pg_temp.btrim(s text) returns text language sql as 'select s'"),
              QStringLiteral("42501"));
    // More times than the pool has server sessions (default_pool_size in scripts/lib/pgbouncer.sh):
    // each statement outside a transaction takes the next idle one.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(pooledRefusal(first.get(), "set default_transaction_read_only = on"), QString());

    // (its key is the sequence's to give, so the row is found by its code)
    EXPECT_EQ(pooledRefusal(second.get(), "insert into t_fakultas (f_kodefakultas, f_namafakultas) "
                                          "values ('PS', 'FAKULTAS POOL')"),
              QString());
    EXPECT_EQ(testdb::value(QStringLiteral("select f_namafakultas from t_fakultas where f_kodefakultas = 'PS'")),
              QStringLiteral("FAKULTAS POOL"));
}
