/*
 * Tests the data module's two ways to the database against a live test database: the native way,
 * where ZQueryRs runs the SQL and ZRs holds its rows, and the ODBC way through dtsRs, Rs and
 * ExecRs. The suite creates its table dm_test once. Before each test the fixture empties that
 * table and closes the main query, its rows and the ODBC connection, so every test starts
 * disconnected. The tests check how parameters are bound, when each path connects and lets go, how
 * rows sent ahead and held queries behave, how typed values are read, and how server refusals are
 * worded for the operator, the last partly through pure wording functions.
 */
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/statements.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shared by most tests below. The table is created once per suite, and SetUp returns everything to
// a known state before each test.
class DataModule : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Connecting first leaves the data module ready before any test touches DM.
        testdb::connectDataModule();
        // Drop-then-create gives each run a fresh table even if an earlier run left one behind.
        // Its columns cover the types the read test checks: serial key, text, smallint, date,
        // numeric(12,2), boolean, large-object oid and bytea.
        testdb::exec(QStringLiteral(
            "drop table if exists dm_test; "
            "create table dm_test (f_id serial primary key, f_nama varchar(50), f_semester smallint, "
            " f_tgl date, f_jumlah numeric(12,2), f_aktif boolean, f_foto oid, f_data bytea);"
            // Its photos go to the program's role as those of the register do.
            "create trigger dm_test_foto after insert or update of f_foto on dm_test"
            " for each row execute function fn_fotomilikprogram()"));
    }
    void SetUp() override
    {
        // Emptying dm_test lets every test count rows from zero, whatever the tests before it
        // inserted.
        resetSession({.emptied = {"dm_test"}});
        DM->ZQueryRs->Close();
        DM->ZRs->Close();
        // SnapshotOfAFetchReloadsIntoTheSameRows points ZRs at a file. Clearing it makes ZRs open
        // from the query again rather than from a leftover snapshot.
        DM->ZRs->FileName.clear();
        // Tests that expect the ODBC connection closed (DBConn->Connected() false) rely on
        // starting from a closed connection.
        CloseAdoConnection();
    }
};

// :semester appears twice, once as the argument of cint2 and once compared with the smallint
// column, and a single string "2" is bound for both. The filter must return only row 'b', and s
// must read back as the integer 2.
TEST_F(DataModule, OneNameUsedTwiceIsInferredAtEachPlace)
{
    testdb::exec(QStringLiteral("insert into dm_test (f_nama, f_semester) values ('a', 1), ('b', 2)"));
    TZQuery *q = DM->ZQueryRs;
    q->setSQL(QStringLiteral("select f_nama, cint2(:semester) as s from dm_test where f_semester = :semester"));
    q->ParamByName(QStringLiteral("semester")).setAsString(QStringLiteral("2"));
    DM->ZRs->Open();
    ASSERT_EQ(DM->ZRs->RecordCount(), 1);
    EXPECT_EQ(DM->ZRs->FieldByName(QStringLiteral("f_nama")).asString(), QStringLiteral("b"));
    EXPECT_EQ(DM->ZRs->FieldByName(QStringLiteral("s")).asInteger(), 2);
    DM->ZRs->Close();
}

// If this text were pasted into the SQL, the quote would end the literal and the rest would drop
// the table. Bound as a value, it inserts one row and is stored exactly as written.
TEST_F(DataModule, OperatorTextIsBoundNeverPasted)
{
    const QString hostile = QStringLiteral("x'); drop table dm_test; --");
    TZQuery *q = DM->ZQueryRs;
    q->setSQL(QStringLiteral("insert into dm_test (f_nama) values (:nama)"));
    q->ParamByName(QStringLiteral("nama")).setAsString(hostile);
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    q->Close();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nama from dm_test")), hostile);
}

// Values set under the first text must survive setSQL. :nama keeps "kept", :semester is simply
// absent from the new text, and :tgl was never set, so it goes in as null, giving the row
// "kept|t".
TEST_F(DataModule, ParametersKeepTheirValueWhenTheTextIsReplacedAndUnsetOnesAreNull)
{
    TZQuery *q = DM->ZQueryRs;
    q->setSQL(QStringLiteral("insert into dm_test (f_nama, f_semester) values (:nama, cint2(:semester))"));
    q->ParamByName(QStringLiteral("nama")).setAsString(QStringLiteral("kept"));
    q->ParamByName(QStringLiteral("semester")).setAsInteger(2);
    q->setSQL(QStringLiteral("insert into dm_test (f_nama, f_tgl) values (:nama, :tgl)"));
    q->ExecSQL();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nama, f_tgl is null from dm_test")), QStringList{"kept|t"});
}

TEST_F(DataModule, AnEmptyTextIsSentAsEmptyTextNotNull)
{
    // Both a null QString and an empty literal are tried. Each must arrive as '' and not as null,
    // through the native insert and then the ODBC update.
    for (const QString &empty : {QString(), QStringLiteral("")}) {
        testdb::emptyTables({"dm_test"});
        TZQuery *q = DM->ZQueryRs;
        q->setSQL(QStringLiteral("insert into dm_test (f_nama) values (:nama)"));
        q->ParamByName(QStringLiteral("nama")).setAsString(empty);
        q->ExecSQL();
        EXPECT_EQ(testdb::value(QStringLiteral("select f_nama is null from dm_test")), QStringLiteral("f"));
        DM->ExecRs->setSQL(QStringLiteral("update dm_test set f_nama = :nama"));
        DM->ExecRs->Parameters().setByName(QStringLiteral("nama"), empty);
        DM->ExecRs->ExecSQL();
        // ODBC statements stay connected until closed (see
        // OdbcStatementsWriteOperatorTextAsIs...). Closing here makes the next pass start
        // disconnected, as SetUp left it.
        CloseAdoConnection();
        EXPECT_EQ(testdb::value(QStringLiteral("select f_nama is null from dm_test")), QStringLiteral("f"));
    }
}

// connectCount counts the connects made. Two open/close rounds must add exactly two, and the
// connection must be down after each round.
TEST_F(DataModule, ZrsConnectsForEachOpenAndDisconnectsWhenTheMainQueryCloses)
{
    TZConnection *c = DM->ZDBConn;
    // Starting disconnected means the first Open has to connect, so the count grows by exactly one
    // per round.
    c->Disconnect();
    const int before = c->connectCount();
    for (int i = 0; i < 2; ++i) {
        DM->ZQueryRs->setSQL(QStringLiteral("select 1 as x"));
        DM->ZRs->Open();
        EXPECT_EQ(DM->ZRs->FieldByName(QStringLiteral("x")).asInteger(), 1);
        DM->ZRs->Close();
        DM->ZQueryRs->Close();
        EXPECT_FALSE(c->Connected());
    }
    EXPECT_EQ(c->connectCount(), before + 2);
}

TEST_F(DataModule, SingleValuesAndStatementsStayConnectedUntilTheMainQueryCloses)
{
    TZConnection *c = DM->ZDBConn;
    c->Disconnect();
    // A single value leaves the connection up afterwards, unlike the open/close cycle of the main
    // query tested above.
    EXPECT_EQ(GetSQLValue(QStringLiteral("select 'a' as v")), QStringLiteral("a"));
    EXPECT_TRUE(c->Connected());
    // So do the selects of a run, on one connection.
    const int connects = c->connectCount();
    // Two selects in a run, with :n bound to 1 and then 2, each read their own value without a new
    // connect, as checked at 415.
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(nativeRowsInRun(QStringLiteral("select :n::int as v"), {{QStringLiteral("n"), i}})
                      .FieldByName(QStringLiteral("v"))
                      .asInteger(),
                  i);
    EXPECT_TRUE(c->Connected());
    EXPECT_EQ(c->connectCount(), connects);
    DM->ZQueryRs->setSQL(QStringLiteral("insert into dm_test (f_nama) values ('x')"));
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close(); // never open: nothing to close, the connection stays
    EXPECT_TRUE(c->Connected());
    // Only opening the main query and closing it again lets the connection go.
    DM->ZQueryRs->setSQL(QStringLiteral("select count(*) from dm_test"));
    DM->ZQueryRs->Open();
    DM->ZQueryRs->Close();
    EXPECT_FALSE(c->Connected());
}

// A select of a run sent ahead: its rows are those it would read on its own, also when
// other statements run before they are taken (those take the rows first, so the select
// reads the table as it was sent), when the connection is let go meanwhile, or when it
// is sent with a parameter; a refusal reaches rows(), and one left untaken leaves the
// connection ready.
TEST_F(DataModule, RowsSentAheadAreTheRowsOfTheSelectAsSent)
{
    testdb::exec(QStringLiteral("insert into dm_test (f_nama) values ('a'), ('b')"));
    auto names = [](const Dataset &rows) {
        QStringList out;
        for (int r = 0; r < rows.RecordCount(); ++r)
            out.append(rows.cell(r, 0).asString());
        return out;
    };
    const QString select = QStringLiteral("select f_nama from dm_test order by f_nama");
    TZConnection *c = DM->ZDBConn;
    // The connection is up before the baseline is taken, so any connect made by rows sent ahead
    // would show as a change in connectCount.
    nativeValue(QStringLiteral("select 1"));
    const int connects = c->connectCount();
    {
        NativeRowsAhead ahead(select);
        // The rows come back as an active dataset positioned at record 0, and taking them keeps
        // the connection with no new connect.
        const Dataset rows = ahead.rows();
        EXPECT_EQ(names(rows), QStringList({"a", "b"}));
        EXPECT_TRUE(rows.Active());
        EXPECT_EQ(rows.RecNo(), 0);
    }
    EXPECT_TRUE(c->Connected());
    EXPECT_EQ(c->connectCount(), connects);

    {
        // Sent before 'c' is inserted. The insert, the count of 3 and a fresh select all see 'c',
        // but the rows sent ahead still read a, b.
        NativeRowsAhead ahead(select);
        execNative(QStringLiteral("insert into dm_test (f_nama) values ('c')"));
        EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from dm_test")), QStringLiteral("3"));
        EXPECT_EQ(names(nativeRowsInRun(select)), QStringList({"a", "b", "c"}));
        EXPECT_EQ(names(ahead.rows()), QStringList({"a", "b"}));
    }
    {
        NativeRowsAhead ahead(select);
        // The connection is dropped before the rows are taken. These rows include 'c', which the
        // previous block inserted and committed.
        disconnectNative();
        EXPECT_EQ(names(ahead.rows()), QStringList({"a", "b", "c"}));
    }
    {
        // With :after bound to 'a', only names greater than 'a' come back: b and c.
        NativeRowsAhead ahead(QStringLiteral("select f_nama from dm_test where f_nama > :after order by f_nama"),
                              {{QStringLiteral("after"), QStringLiteral("a")}});
        EXPECT_EQ(names(ahead.rows()), QStringList({"b", "c"}));
    }
    {
        // dm_test now has 3 rows, so this is 1 / (3 - 3). The division by zero (SQLSTATE 22012)
        // surfaces only at rows(), after an unrelated select has run fine in between.
        NativeRowsAhead refused(QStringLiteral("select 1 / (count(*) - 3) from dm_test"));
        EXPECT_EQ(nativeValue(QStringLiteral("select 'meanwhile'")), QStringLiteral("meanwhile"));
        try {
            refused.rows();
            ADD_FAILURE() << "the refused select gave rows";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        }
    }
    {
        // Destroyed without its rows being taken. The count that follows still returns 3 on the
        // same data module.
        NativeRowsAhead untaken(select);
    }
    EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from dm_test")), QStringLiteral("3"));
    {
        // Even a refused select left untaken must not spoil the next statement's rows.
        NativeRowsAhead untakenRefused(QStringLiteral("select * from no_such_table"));
    }
    EXPECT_EQ(names(nativeRowsInRun(select)), QStringList({"a", "b", "c"}));
}

TEST_F(DataModule, TypedColumnsLargeObjectsAndByteaAreRead)
{
    // The first row fills every column, with a large object made from bytes and a bytea. The
    // second row is null everywhere except the numeric and the boolean, so the test can compare
    // both cases.
    testdb::exec(QStringLiteral(
        "insert into dm_test (f_nama, f_tgl, f_jumlah, f_aktif, f_foto, f_data) values "
        "('foto', '2025-08-17', 1500000.00, true, lo_from_bytea(0, '\\xffd8ff00e0'::bytea), '\\x000102'::bytea), "
        "(null, null, 2.50, false, null, null)"));
    DM->ZQueryRs->setSQL(QStringLiteral("select * from dm_test order by f_id"));
    DM->ZRs->Open();
    TClientDataSet &rs = *DM->ZRs;
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_foto")).type(), FieldType::Blob);
    // The oid column is read as a Blob whose contents are the large object's bytes, not the oid
    // number.
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_foto")).asBytes(), QByteArray("\xff\xd8\xff\x00\xe0", 5));
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_data")).asBytes(), QByteArray("\x00\x01\x02", 3));
    // Dates read day-first. Numerics drop trailing zeros: 1500000.00 reads "1500000" and 2.50
    // reads "2.5". A boolean reads "True".
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_tgl")).asString(), QStringLiteral("17/08/2025"));
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_jumlah")).asString(), QStringLiteral("1500000"));
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_aktif")).asString(), QStringLiteral("True"));
    rs.Next();
    // A null text reads as an empty string, and a null oid reports isNull().
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_nama")).asString(), QString());
    EXPECT_TRUE(rs.FieldByName(QStringLiteral("f_foto")).isNull());
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_jumlah")).asString(), QStringLiteral("2.5"));
    rs.Close();
}

TEST_F(DataModule, SnapshotOfAFetchReloadsIntoTheSameRows)
{
    // 50 rows, 'n1'…'n50', with semesters g % 3, so several rows and values are compared after the
    // reload.
    testdb::exec(QStringLiteral("insert into dm_test (f_nama, f_semester) select 'n' || g, g % 3 from generate_series(1, 50) g"));
    DM->ZQueryRs->setSQL(QStringLiteral("select * from dm_test order by f_id"));
    DM->ZRs->Open();
    const QString path = testdb::tempDir() + QStringLiteral("dm.cds");
    DM->ZRs->SaveToFile(path);
    // Taken while ZRs is still open, before Close, to compare with what the file reloads.
    Dataset fetched = *DM->ZRs;
    DM->ZRs->Close();
    DM->ZRs->FileName = path; // a print reads the snapshot through ZRs
    DM->ZRs->Open();
    EXPECT_TRUE(DM->ZRs->sameContent(fetched));
    DM->ZRs->Close();
    DM->ZRs->FileName.clear();
}

TEST_F(DataModule, GetSqlValueWithoutRowsIsEmptyAndServerTimeIsTheServers)
{
    // A select with no rows gives an empty string rather than an error.
    EXPECT_EQ(GetSQLValue(QStringLiteral("select f_nama from dm_test where false")), QString());
    const QDateTime server = GetServerTime();
    // The server's own clock is read as ISO text through testdb. Up to 5 seconds of difference are
    // allowed for the time between the two reads.
    const QDateTime expected = QDateTime::fromString(
        testdb::value(QStringLiteral("select to_char(now(), 'YYYY-MM-DD\"T\"HH24:MI:SS')")), Qt::ISODate);
    EXPECT_LE(qAbs(server.secsTo(expected)), 5);
}

TEST_F(DataModule, NativeErrorsCarryTheServersMessageAndState)
{
    DM->ZQueryRs->setSQL(QStringLiteral("select * from no_such_table"));
    try {
        DM->ZRs->Open();
        FAIL() << "expected a database error";
    } catch (const DatabaseError &e) {
        // 42P01 is the server's undefined-table state. origin names the query that raised the
        // error.
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("no_such_table")));
        EXPECT_EQ(e.origin(), QStringLiteral("ZQueryRs"));
    }
    // A failed Open leaves ZRs inactive rather than half open.
    EXPECT_FALSE(DM->ZRs->Active());
}

TEST_F(DataModule, ADroppedConnectionFailsOnceAndTheNextStatementReconnects)
{
    const QString pid = GetSQLValue(QStringLiteral("select pg_backend_pid()"));
    // Ends the data module's own server session, found through its backend pid.
    testdb::exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    if (testdb::pooled()) {
        // The pooler replaces a server connection lost between transactions; a statement
        // sees the loss only when it is lent that connection before the pooler noticed.
        int failures = 0;
        for (int i = 0; i < 3; ++i) {
            try {
                GetSQLValue(QStringLiteral("select 1"));
            } catch (const DatabaseError &) {
                ++failures;
            }
        }
        EXPECT_LE(failures, 1);
    } else {
        // Connected directly, the next statement meets the dead session and fails exactly once.
        EXPECT_THROW(GetSQLValue(QStringLiteral("select 1")), DatabaseError);
    }
    // Whichever branch ran, the statement after that reconnects and succeeds.
    EXPECT_EQ(GetSQLValue(QStringLiteral("select 2")), QStringLiteral("2"));
}

// ODBC path ------------------------------------------------------------------------------

TEST_F(DataModule, OdbcFetchBindsOnePlaceholderPerOccurrenceAndDisconnects)
{
    testdb::exec(QStringLiteral("insert into dm_test (f_nama, f_semester, f_tgl) values ('a', 1, '2025-01-02'), ('b', 2, null)"));
    TADODataSet *ds = DM->dtsRs;
    // Prepared is off while the text and parameters are set and turned on afterwards, the same
    // order the ODBC statement test uses.
    ds->Prepared = false;
    ds->setCommandText(QStringLiteral("select f_nama, f_tgl, cint2(:semester) as s from dm_test "
                                      "where f_semester = cint2(:semester) or f_nama = :nama order by f_id"));
    // Three placeholders, one per occurrence: :semester twice and :nama once.
    EXPECT_EQ(ds->Parameters().count(), 3);
    // Setting "semester" by name must fill both of its occurrences. Row 'a' with s = 1 shows both
    // read 1. Index 2 is :nama, set to a value that matches no row.
    ds->Parameters().setByName(QStringLiteral("semester"), QStringLiteral("1"));
    ds->Parameters()[2].setAsString(QStringLiteral("zz"));
    ds->Prepared = true;
    OpenClientData(*DM->Rs);
    EXPECT_TRUE(testDialogs().shown.isEmpty());
    TClientDataSet &rs = *DM->Rs;
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_nama")).asString(), QStringLiteral("a"));
    // 2025-01-02 reads day-first as 02/01/2025.
    EXPECT_EQ(rs.FieldByName(QStringLiteral("f_tgl")).asString(), QStringLiteral("02/01/2025"));
    EXPECT_EQ(rs.FieldByName(QStringLiteral("s")).asInteger(), 1);
    // The fetch leaves the ODBC connection closed once its rows are copied into Rs.
    EXPECT_FALSE(DM->DBConn->Connected());
    rs.Close();
}

// Values longer than one piece of the driver's buffer arrive whole, multi-byte text too.
TEST_F(DataModule, OdbcFetchReadsLongTextAndBytesWhole)
{
    // 5000 repeats of a three-character text with two multi-byte characters, and 21000 bytes (7000
    // × 3) that include zero and high bytes.
    DM->dtsRs->setCommandText(QStringLiteral(
        "select repeat('é€a', 5000) as t, decode(repeat('00ff7f', 7000), 'hex') as b"));
    OpenClientData(*DM->Rs);
    ASSERT_EQ(DM->Rs->RecordCount(), 1);
    EXPECT_EQ(DM->Rs->FieldByName(QStringLiteral("t")).asString(), QStringLiteral("é€a").repeated(5000));
    EXPECT_EQ(DM->Rs->FieldByName(QStringLiteral("b")).asBytes(), QByteArray("\x00\xff\x7f", 3).repeated(7000));
    DM->Rs->Close();
}

TEST_F(DataModule, OdbcFetchErrorShowsOneBoxClosesEverythingAndRaisesNothing)
{
    DM->dtsRs->setCommandText(QStringLiteral("select * from no_such_table"));
    OpenClientData(*DM->Rs);
    // A failed ODBC fetch shows exactly one box and does not throw, unlike the native path and
    // ODBC statements.
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_TRUE(testDialogs().shown[0].text.contains(QStringLiteral("no_such_table")));
    // Shown as an error, not as a question.
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_FALSE(DM->Rs->Active());
    EXPECT_FALSE(DM->DBConn->Connected());
    CloseAdoConnection(); // harmless afterwards
    EXPECT_FALSE(DM->DBConn->Connected());
}

TEST_F(DataModule, OdbcStatementsWriteOperatorTextAsIsAndStayConnectedUntilClosed)
{
    // A quote and a semicolon, which must be written as text and not run as SQL.
    const QString text = QStringLiteral("O'Neil; delete from dm_test; --");
    TADOQuery *q = DM->ExecRs;
    q->Prepared = false;
    q->setSQL(QStringLiteral("insert into dm_test (f_nama, f_semester) values (:nama, :semester)"));
    q->Parameters().setByName(QStringLiteral("nama"), text);
    // :semester is bound as an integer, not a string, and reads back as 2.
    q->Parameters().setByName(QStringLiteral("semester"), 2);
    q->Prepared = true;
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    // Unlike a fetch, a statement keeps the ODBC connection until CloseAdoConnection.
    EXPECT_TRUE(DM->DBConn->Connected());
    CloseAdoConnection();
    EXPECT_FALSE(DM->DBConn->Connected());
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nama, f_semester from dm_test")), QStringList{text + "|2"});
}

// The operator reads what the server said, however the statement went: a stored
// function's refusal as its own text, a database error without the driver's severity
// prefix or its "Error while executing the query".
TEST_F(DataModule, RefusalsReadAsTheServerSaidThemOnBothPaths)
{
    // The function raises under 23505, the unique-violation state. Its own words must therefore
    // pass through unchanged rather than be reworded as a duplicate key.
    testdb::exec(QStringLiteral(
        "create or replace function dm_tolak(periode text) returns text language plpgsql as $$ begin"
        " raise exception 'MAHASISWA SUDAH MENDAPAT REDUKSI PADA PERIODE %', periode using errcode = '23505';"
        " end $$"));
    const QString refusal = QStringLiteral("MAHASISWA SUDAH MENDAPAT REDUKSI PADA PERIODE 2026/2027");
    const QString missing = QStringLiteral("relation \"no_such_table\" does not exist");
    const QString call = QStringLiteral("select dm_tolak(:periode)");
    const StatementParams periode{{QStringLiteral("periode"), QStringLiteral("2026/2027")}};
    // f_id 1 already exists, so the second insert breaks the primary key. That refusal is told as
    // "ID 1 SUDAH ADA", the field named from f_id.
    testdb::exec(QStringLiteral("insert into dm_test (f_id) values (1)"));
    const QString duplicate = QStringLiteral("insert into dm_test (f_id) values (1)");
    // A key's refusal is said in the operators' words, never in the server's.
    const QString twice = QStringLiteral("ID 1 SUDAH ADA");
    // What each path raises, or shows in its box for a fetch.
    const auto raised = [](const std::function<void()> &send) {
        try {
            send();
        } catch (const DatabaseError &e) {
            return e.message();
        }
        return testDialogs().texts().join(u'|');
    };
    const struct {
        const char *name;
        std::function<void()> send;
        QString told;
    } cases[] = {
        {"native call", [&] { nativeRows(call, periode); }, refusal},
        {"native statement", [&] { execNative(call, periode); }, refusal},
        {"ODBC fetch", [&] { odbcRows(call, periode); }, refusal},
        {"ODBC statement", [&] { execOdbc(call, periode); }, refusal},
        {"native error", [] { nativeRows(QStringLiteral("select * from no_such_table")); }, missing},
        {"ODBC fetch error", [] { odbcRows(QStringLiteral("select * from no_such_table")); }, missing},
        {"ODBC statement error", [] { execOdbc(QStringLiteral("update no_such_table set x = 1")); }, missing},
        {"native duplicate key", [&] { execNative(duplicate); }, twice},
        {"ODBC duplicate key", [&] { execOdbc(duplicate); }, twice},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the dialogs keeps each case's texts free of the previous case's.
        testDialogs().reset();
        EXPECT_EQ(raised(c.send).toStdString(), c.told.toStdString());
        // ODBC statements stay connected, so each case closes the connection before the next.
        CloseAdoConnection();
    }
}

// A unique key's refusal names the field and the value, the code of a key of several
// columns (the others are what the code is unique within), whatever language the server
// speaks; a stored function's own words under the same state, and other refusals, stay.
TEST(DuplicateKeyWords, NameTheFieldAndTheValue)
{
    // Each case is state, server text and expected words, checked against duplicateKeyWords alone
    // without a database.
    const struct {
        const char *state;
        const char *said;
        const char *told;
    } cases[] = {
        {"23505", "duplicate key value violates unique constraint \"k_agama_pkey\"\nKey (f_kode)=(1) already exists.",
         "KODE 1 SUDAH ADA"},
        {"23505", "duplicate key value violates unique constraint \"t_fakultas_kode\"\n"
                  "Key (f_kodefakultas)=(FT) already exists.", "KODE FAKULTAS FT SUDAH ADA"},
        {"23505", "duplicate key value violates unique constraint \"t_matakuliah_kode\"\n"
                  "Key (f_progdi_id, f_kurikulum, f_kodemk)=(5, 2022, EL201) already exists.",
         "KODE MATAKULIAH EL201 SUDAH ADA"},
        {"23505", "duplicate key value violates unique constraint \"t_ruang_kode\"\n"
                  "Key (f_jurusan_id, f_koderuang)=(1, A101 (B), LT 2) already exists.", "KODE RUANG A101 (B), LT 2 SUDAH ADA"},
        // Codes compared as the operators read them: the key is the code trimmed, in capitals.
        {"23505", "duplicate key value violates unique constraint \"t_fakultas_kode\"\n"
                  "Key (upper(btrim((f_kodefakultas)::text)))=(FT) already exists.", "KODE FAKULTAS FT SUDAH ADA"},
        {"23505", "duplicate key value violates unique constraint \"t_ruang_kode\"\n"
                  "Key (f_jurusan_id, upper(btrim((f_koderuang)::text)))=(1, A101 (B), LT 2) already exists.",
         "KODE RUANG A101 (B), LT 2 SUDAH ADA"},
        {"23505", "duplicate key value violates unique constraint \"t_progdi_kode\"\n"
                  "Key (f_jurusan_id, upper(btrim(f_kodeprogdi::text)))=(1, KS) already exists.", "KODE PROGDI KS SUDAH ADA"},
        {"23505", "duplicate key value violates unique constraint \"t_jeniskeuangan_nama\"\n"
                  "Key (upper(btrim((f_namajeniskeuangan)::text)))=(SPP) already exists.",
         "JENIS TRANSAKSI KEUANGAN SPP SUDAH ADA"},
        {"23505", "doppelter Schl\u00fcsselwert verletzt Unique-Constraint \u00bbk_agama_pkey\u00ab\n"
                  "Schl\u00fcssel \u00bb(f_kode)=(1)\u00ab existiert bereits.", "KODE 1 SUDAH ADA"},
        {"23505", "MAHASISWA SUDAH CUTI PADA PERIODE 2026/2027", "MAHASISWA SUDAH CUTI PADA PERIODE 2026/2027"},
        {"23503", "insert or update on table \"t_jurusan\" violates foreign key constraint \"x\"\n"
                  "Key (f_fakultas_id)=(9) is not present in table \"t_fakultas\".",
         "insert or update on table \"t_jurusan\" violates foreign key constraint \"x\"\n"
         "Key (f_fakultas_id)=(9) is not present in table \"t_fakultas\"."},
    };
    // For example, "f_kode" with value 1 gives "KODE 1". In a key of two columns with values "1,
    // A101 (B), LT 2", the leading column's value is dropped and the rest is kept whole, commas
    // and parentheses included. Keys on upper(btrim(...)) name the column inside the call. Texts
    // without a Key line, and other states, come back unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(duplicateKeyWords(QString::fromLatin1(c.state), QString::fromUtf8(c.said)), QString::fromUtf8(c.told))
            << c.said;
}

// A delete refused because another table's rows still refer to the row is told as a used
// code is, naming that table in the operators' words and not the constraint, whatever
// language the server speaks; an insert's refusal and our own words under the state stay.
TEST(UsedRowWords, NameWhatStillUsesTheRow)
{
    // Each case is server text and expected words under state 23503.
    const struct {
        const char *said;
        const char *told;
    } cases[] = {
        {"update or delete on table \"t_ruangujian\" violates foreign key constraint \"t_alokasiruangujian_f_ruangujian_id_fkey\""
         " on table \"t_alokasiruangujian\"\nKey (f_ruangujian_id)=(5) is still referenced from table \"t_alokasiruangujian\".",
         "DATA MASIH DIPAKAI DI ALOKASI RUANG UJIAN, TIDAK DAPAT DIHAPUS"},
        {"update or delete on table \"t_matakuliah\" violates foreign key constraint \"x\" on table \"t_jadwal\"\n"
         "Key is still referenced from table \"t_jadwal\".",
         "DATA MASIH DIPAKAI DI JADWAL KULIAH, TIDAK DAPAT DIHAPUS"},
        {"update or delete on table \"t_gedung\" violates foreign key constraint \"x\" on table \"t_contoh_pakai\"",
         "DATA MASIH DIPAKAI DI TABEL CONTOH_PAKAI, TIDAK DAPAT DIHAPUS"},
        {"Aktualisieren oder L\u00f6schen in Tabelle \u00bbt_ruangujian\u00ab verletzt Fremdschl\u00fcssel-Constraint "
         "\u00bbx\u00ab von Tabelle \u00bbt_alokasiruangujian\u00ab",
         "DATA MASIH DIPAKAI DI ALOKASI RUANG UJIAN, TIDAK DAPAT DIHAPUS"},
        {"insert or update on table \"t_jurusan\" violates foreign key constraint \"x\"\n"
         "Key (f_fakultas_id)=(9) is not present in table \"t_fakultas\".",
         "insert or update on table \"t_jurusan\" violates foreign key constraint \"x\"\n"
         "Key (f_fakultas_id)=(9) is not present in table \"t_fakultas\"."},
        {"KODE 01 MASIH DIPAKAI DI DATA MAHASISWA, TIDAK DAPAT DIHAPUS",
         "KODE 01 MASIH DIPAKAI DI DATA MAHASISWA, TIDAK DAPAT DIHAPUS"},
    };
    for (const auto &c : cases) {
        // The referring table gives the words. t_alokasiruangujian reads "ALOKASI RUANG UJIAN",
        // while an unmapped t_contoh_pakai falls back to "TABEL CONTOH_PAKAI". An insert's
        // missing-key refusal and already-worded text stay as given.
        EXPECT_EQ(keyRefusalWords(QStringLiteral("23503"), QString::fromUtf8(c.said)), QString::fromUtf8(c.told))
            << c.said;
        // Under another state the same words are not this rule's.
        EXPECT_EQ(keyRefusalWords(QStringLiteral("42P01"), QString::fromUtf8(c.said)), QString::fromUtf8(c.said));
    }
}

TEST_F(DataModule, OdbcStatementErrorsReachTheCaller)
{
    DM->ExecRs->setSQL(QStringLiteral("update no_such_table set x = 1"));
    // Unlike an ODBC fetch, which shows a box, an ODBC statement's error is thrown to the caller.
    EXPECT_THROW(DM->ExecRs->ExecSQL(), DatabaseError);
    CloseAdoConnection();
}

} // namespace

namespace {

// The cursor the data module last asked for.
struct CursorRecorder : DataModuleUi {
    // Holds the most recent cursor the data module asked for, so a test can read where a call left
    // it.
    Cursor last = Cursor::Default;
    void setCursor(Cursor c) override { last = c; }
};

} // namespace

// The held main query keeps the connection for as long as it is open, however it ends:
// closed by hand, closed twice, or left at the end of its scope.
TEST_F(DataModule, AHeldMainQueryKeepsItsConnectionUntilItCloses)
{
    testdb::exec(QStringLiteral("insert into dm_test (f_nama, f_semester) values ('a', 1), ('b', 2)"));
    TZConnection *c = DM->ZDBConn;
    // The three endings: an explicit close, a close repeated, and no close at all, leaving the
    // query to the end of its scope.
    const std::function<void(HeldMainQuery &)> endings[] = {
        [](HeldMainQuery &q) { q.close(); },
        [](HeldMainQuery &q) {
            q.close();
            q.close();
        },
        [](HeldMainQuery &) {},
    };
    for (const auto &end : endings) {
        // Each ending starts disconnected, so the held query's own connect is the one checked.
        c->Disconnect();
        {
            HeldMainQuery q(QStringLiteral("select f_nama from dm_test where f_semester >= :s order by f_id"),
                            {{QStringLiteral("s"), 1}});
            ASSERT_TRUE(q.isOpen());
            EXPECT_EQ(q.rows().RecordCount(), 2);
            EXPECT_EQ(q.rows().FieldByName(QStringLiteral("f_nama")).asString(), QStringLiteral("a"));
            // A single value meanwhile rides on the held connection.
            const int connects = c->connectCount();
            EXPECT_EQ(GetSQLValue(QStringLiteral("select 'x'")), QStringLiteral("x"));
            EXPECT_TRUE(c->Connected());
            EXPECT_EQ(c->connectCount(), connects);
            end(q);
        }
        // However the query ended, leaving its scope releases the connection and leaves ZQueryRs
        // inactive.
        EXPECT_FALSE(c->Connected());
        EXPECT_FALSE(DM->ZQueryRs->Active());
    }
}

// A refused select, held or not, leaves the main query closed and the default cursor back
// instead of the wait cursor its opening asked for.
TEST_F(DataModule, ARefusedSelectOnTheMainQueryGivesTheDefaultCursorBack)
{
    const QString refused = QStringLiteral("select * from no_such_table");
    const std::function<void()> selects[] = {
        [&] { HeldMainQuery q(refused); },
        [&] { nativeRows(refused); },
        [&] { readNativeRow(refused); },
    };
    CursorRecorder ui;
    DM->setUi(&ui);
    for (const auto &select : selects) {
        // Preset to the wait cursor, so reading Default afterwards shows the refused select itself
        // put the default cursor back.
        ui.last = DataModuleUi::Cursor::SqlWait;
        EXPECT_THROW(select(), DatabaseError);
        EXPECT_EQ(ui.last, DataModuleUi::Cursor::Default);
        EXPECT_FALSE(DM->ZQueryRs->Active());
    }
    // The recorder is local to this test, so the data module is given no UI again before it goes
    // away.
    DM->setUi(nullptr);
}
