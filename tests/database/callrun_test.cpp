#include "database/callrun.h"
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/statements.h"
#include "database/transaction.h"
#include "tests/support/casewatch.h"
#include "tests/support/printto.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QPair>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <poll.h>
#include <sys/socket.h>

namespace {

// Bounds a wait of the program's connection that would otherwise last for ever: after 20 s
// the connection's socket is shut, so the wait ends as a lost session.
class WaitBound : public CaseWatch {
public:
    explicit WaitBound(int socket)
        : CaseWatch([socket](CaseWatch &watch) {
              if (watch.endedWithin(std::chrono::seconds(20)))
                  return false;
              ::shutdown(socket, SHUT_RDWR);
              return true;
          })
    {
    }
};

// cr_put(n) takes a number from cr_seq (which no rollback gives back, so the sequence
// counts the calls that ran), writes n, and refuses a negative n after writing it.
class CallRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "drop table if exists cr_test; create table cr_test (f_n integer primary key);"
            "drop sequence if exists cr_seq; create sequence cr_seq;"
            "create or replace function cr_put(n integer) returns text language plpgsql as $$"
            " begin perform nextval('cr_seq'); insert into cr_test values (n);"
            " if n < 0 then raise exception 'ANGKA % DITOLAK', n; end if; return 'ok ' || n; end $$;"
            // cr_put_at(n, at, how) is cr_put that, at n = at, either ends its own session
            // ('end') or writes a row whose check refuses the commit ('late').
            "drop table if exists cr_late; create table cr_late (f_n integer);"
            "create or replace function cr_late_check() returns trigger language plpgsql as $$"
            " begin raise exception 'ANGKA % DITOLAK SAAT COMMIT', new.f_n; end $$;"
            "create constraint trigger cr_late_commit after insert on cr_late deferrable initially deferred"
            " for each row execute function cr_late_check();"
            "create or replace function cr_put_at(n integer, at integer, how text) returns text language plpgsql as $$"
            " begin perform nextval('cr_seq'); insert into cr_test values (n);"
            " if n = at and how = 'end' then perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); end if;"
            " if n = at and how = 'late' then insert into cr_late values (n); end if;"
            " if n < 0 then raise exception 'ANGKA % DITOLAK', n; end if;"
            " return 'ok ' || n; end $$"));
    }
    void SetUp() override
    {
        resetSession({.emptied = {"cr_test"}});
        testdb::exec(QStringLiteral("alter sequence cr_seq restart"));
    }

    // Calls cr_put for 0 .. count-1, the value at `refused` made negative; returns the
    // refusal's message, empty without one.
    QString run(int count, int refused, QList<QPair<int, QString>> *answers, int *refusedCall = nullptr)
    {
        NativeCallRun calls(QStringLiteral("select cr_put(:n)"),
                            [&](int call, const QString &answer) { answers->append({call, answer}); });
        try {
            for (int i = 0; i < count; ++i)
                calls.send({{QStringLiteral("n"), i == refused ? -1 - i : i}});
            calls.finish();
        } catch (const DatabaseError &e) {
            if (refusedCall)
                *refusedCall = calls.refusedCall();
            return e.message();
        }
        return QString();
    }
    static QStringList numbers(int from, int to)
    {
        QStringList list;
        for (int i = from; i < to; ++i)
            list << QString::number(i);
        return list;
    }
    static QStringList written() { return testdb::rows(QStringLiteral("select f_n from cr_test order by f_n")); }
    static int ran() { return testdb::value(QStringLiteral("select case when is_called then last_value else 0 end from cr_seq")).toInt(); }
};

TEST_F(CallRun, EveryCallRunsInOrderAndItsAnswerArrives)
{
    QList<QPair<int, QString>> answers;
    EXPECT_EQ(run(237, -1, &answers), QString());
    ASSERT_EQ(answers.size(), 237);
    for (int i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i], qMakePair(i, QStringLiteral("ok %1").arg(i)));
    EXPECT_EQ(written(), numbers(0, 237));
    EXPECT_EQ(ran(), 237);
    // The connection takes single statements again, outside any transaction.
    ASSERT_TRUE(DM->ZDBConn->Connected());
    EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
    EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from cr_test")), QStringLiteral("237"));
}

// Wherever the refused call falls (first, inside a group, on a group's edge, last), the
// calls before it stay written, its own write is undone, and none after it runs.
TEST_F(CallRun, ARefusedCallKeepsTheCallsBeforeItAndRunsNoneAfter)
{
    for (int refused : {0, 1, 48, 49, 50, 51, 99, 100, 120, 199}) {
        SCOPED_TRACE(refused);
        SetUp();
        QList<QPair<int, QString>> answers;
        int refusedCall = -2;
        EXPECT_EQ(run(200, refused, &answers, &refusedCall), QStringLiteral("ANGKA %1 DITOLAK").arg(-1 - refused));
        EXPECT_EQ(refusedCall, refused);
        EXPECT_EQ(answers.size(), refused);
        EXPECT_EQ(written(), numbers(0, refused));
        EXPECT_EQ(ran(), refused + 1);
        EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from cr_test")), QString::number(refused));
    }
}

// A fault that is no call's refusal ends the run wherever it falls: the session ended by
// the server, or a commit the server refused. The calls of the transaction it hit are
// neither written nor answered, none after them runs, done() says how many stay, the run
// does not wait for answers that never come, and no transaction is left open.
TEST_F(CallRun, AFaultEndsTheRunWithOnlyTheCommittedCallsWrittenAndAnswered)
{
    struct Case {
        const char *how;
        int at;
    };
    const Case cases[] = {{"end", 0},   {"end", 30},   {"end", 50},   {"end", 120}, {"end", 199},
                          {"late", 10}, {"late", 60}, {"late", 120}, {"late", 199}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.how) + " at " + std::to_string(c.at));
        SetUp();
        testdb::exec(QStringLiteral("truncate cr_late"));
        QList<QPair<int, QString>> answers;
        QString message;
        int refusedCall = -2, done = -2;
        DM->ZDBConn->Connect();
        WaitBound bound(PQsocket(DM->ZDBConn->handle()));
        {
            NativeCallRun calls(QStringLiteral("select cr_put_at(:n, :at, :how)"),
                                [&](int call, const QString &answer) { answers.append({call, answer}); });
            try {
                for (int i = 0; i < 200; ++i)
                    calls.send({{QStringLiteral("n"), i}, {QStringLiteral("at"), c.at}, {QStringLiteral("how"), QString::fromLatin1(c.how)}});
                calls.finish();
            } catch (const DatabaseError &e) {
                message = e.message();
            }
            refusedCall = calls.refusedCall();
            done = calls.done();
        }
        EXPECT_FALSE(bound.end()) << "the run waited for answers that never came";
        // The calls go in transactions of 50.
        const int kept = c.at / 50 * 50;
        if (std::string_view(c.how) == "end") {
            EXPECT_FALSE(message.isEmpty());
        } else {
            EXPECT_EQ(message, QStringLiteral("ANGKA %1 DITOLAK SAAT COMMIT").arg(c.at));
        }
        EXPECT_EQ(refusedCall, -1);
        EXPECT_EQ(done, kept);
        EXPECT_EQ(answers.size(), kept);
        EXPECT_EQ(written(), numbers(0, kept));
        // An ended session ran nothing after the call that ended it; after a refused commit
        // the transaction it hit had run whole, and none after it ran.
        EXPECT_EQ(ran(), std::string_view(c.how) == "end" ? c.at + 1 : std::min(200, kept + 50));
        if (DM->ZDBConn->Connected()) {
            EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
        }
        EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from cr_test")), QString::number(kept));
    }
}

// libpq takes in what the server has sent while it sends, once a write finds the session
// gone; a later send then meets the end of the session, and from there libpq has forgotten
// the statements still out. So the run takes what has arrived before each send and before
// the Sync that closes a group, and the calls the server answered before the end stay
// counted and answered: in the run's own transactions the 50 that the commit of the first
// group keeps, inside the caller's transaction every call that ran. The calls here are
// large enough that each goes out whole when the next is sent; the server ends the session
// at call `end` of the second group, and the calls after the next are sent only once the
// server has closed the connection, so a write of theirs fails every time.
TEST_F(CallRun, WhatArrivedBeforeASendIsTakenWhenALaterSendFindsTheSessionEnded)
{
    struct Case {
        int end;
        bool inTransaction;
        int done; // and answered
    };
    // Mid-group, the end is met by a later call's send; on the last call of a group inside
    // the caller's transaction, by the Sync that closes it.
    for (const Case c : {Case{55, false, 50}, Case{96, true, 96}}) {
        SCOPED_TRACE(std::to_string(c.end) + (c.inTransaction ? " in a transaction" : ""));
        SetUp();
        const QString pad(70000, u'x');
        QList<QPair<int, QString>> answers;
        QString message;
        int done = -2;
        DM->ZDBConn->Connect();
        const int socket = PQsocket(DM->ZDBConn->handle());
        WaitBound bound(socket);
        {
            std::optional<NativeTransaction> tx;
            if (c.inTransaction)
                tx.emplace();
            NativeCallRun calls(QStringLiteral("select cr_put_at(:n, :at, 'end') where :pad::text <> ''"),
                                [&](int call, const QString &answer) { answers.append({call, answer}); });
            try {
                for (int i = 0; i < 200; ++i) {
                    calls.send({{QStringLiteral("n"), i}, {QStringLiteral("at"), c.end}, {QStringLiteral("pad"), pad}});
                    if (i == c.end + 1) {
                        // The connection's far end has closed: every answer the server gave
                        // is in the socket, and nothing more comes.
                        pollfd closed{socket, POLLRDHUP, 0};
                        ASSERT_EQ(poll(&closed, 1, 10000), 1) << "the server did not end the session";
                        ASSERT_TRUE(closed.revents & POLLRDHUP);
                    }
                }
                calls.finish();
            } catch (const DatabaseError &e) {
                message = e.message();
            }
            done = calls.done();
        }
        EXPECT_FALSE(bound.end()) << "the run waited for answers that never came";
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(done, c.done);
        ASSERT_EQ(answers.size(), c.done);
        EXPECT_EQ(answers.back(), qMakePair(c.done - 1, QStringLiteral("ok %1").arg(c.done - 1)));
        // The caller's transaction went with the session.
        EXPECT_EQ(written(), c.inTransaction ? QStringList() : numbers(0, c.done));
        EXPECT_EQ(ran(), c.end + 1);
    }
}

// Nothing goes out after a group of calls that commits until the server has answered it
// whole. Such a group may end with no transaction open (its commit refused), and a pooler
// in transaction mode gives the server session up there: what the run had sent on would
// go partly to that session, which then waits for the rest and is lost to the pool, and
// partly to another, where calls after the refused commit could run. The connection's
// messages are read from libpq's trace, in the order they went out and came in.
TEST_F(CallRun, NothingGoesOutAfterAGroupThatCommitsUntilItIsAnswered)
{
    DM->ZDBConn->Connect();
    PGconn *pg = DM->ZDBConn->handle();
    char *trace = nullptr;
    size_t traceSize = 0;
    FILE *traceFile = open_memstream(&trace, &traceSize);
    ASSERT_NE(traceFile, nullptr);
    PQtrace(pg, traceFile);
    PQsetTraceFlags(pg, PQTRACE_SUPPRESS_TIMESTAMPS);
    QList<QPair<int, QString>> answers;
    const QString message = run(120, -1, &answers);
    PQuntrace(pg);
    fclose(traceFile);
    const QStringList lines = QString::fromUtf8(trace, qsizetype(traceSize)).split(u'\n');
    free(trace);
    EXPECT_EQ(message, QString());
    EXPECT_EQ(answers.size(), 120);

    // Per Sync sent and not yet answered: whether its group commits.
    std::deque<bool> out;
    bool commits = false;
    int syncs = 0;
    for (const QString &line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() < 3)
            continue;
        if (f[0] == QLatin1String("F")) {
            ASSERT_TRUE(std::find(out.begin(), out.end(), true) == out.end())
                << "sent before a group that commits was answered: " << line.toStdString();
            if (f[2] == QLatin1String("Parse") && line.contains(QLatin1String("\"commit\"")))
                commits = true;
            if (f[2] == QLatin1String("Sync")) {
                out.push_back(std::exchange(commits, false));
                ++syncs;
            }
        } else if (f[0] == QLatin1String("B") && f[2] == QLatin1String("ReadyForQuery") && !out.empty()) {
            out.pop_front();
        }
    }
    // Three groups of calls and the last commit.
    EXPECT_EQ(syncs, 4);
}

// A call refused after a call that left a row whose check refuses the commit: going back
// to the refused call's savepoint keeps the calls before it only if their commit holds.
// When it is refused, nothing of that transaction stays, and the run names no refused call
// (a walk stops there instead of going on as if the calls before it were written).
TEST_F(CallRun, ACommitRefusedAfterARefusedCallEndsTheRunWithNothingOfItsTransaction)
{
    struct Case {
        int late;    // the call whose row refuses the commit
        int refused; // the call refused later in the same transaction
    };
    for (const Case c : {Case{10, 20}, Case{0, 49}, Case{60, 99}, Case{150, 151}}) {
        SCOPED_TRACE(std::to_string(c.late) + " then " + std::to_string(c.refused));
        SetUp();
        testdb::exec(QStringLiteral("truncate cr_late"));
        QList<QPair<int, QString>> answers;
        QString message;
        int refusedCall = -2, done = -2;
        {
            NativeCallRun calls(QStringLiteral("select cr_put_at(:n, :at, 'late')"),
                                [&](int call, const QString &answer) { answers.append({call, answer}); });
            try {
                for (int i = 0; i < 200; ++i)
                    calls.send({{QStringLiteral("n"), i == c.refused ? -1 - i : i}, {QStringLiteral("at"), c.late}});
                calls.finish();
            } catch (const DatabaseError &e) {
                message = e.message();
            }
            refusedCall = calls.refusedCall();
            done = calls.done();
        }
        const int kept = c.late / 50 * 50;
        EXPECT_EQ(message, QStringLiteral("ANGKA %1 DITOLAK SAAT COMMIT").arg(c.late));
        EXPECT_EQ(refusedCall, -1);
        EXPECT_EQ(done, kept);
        EXPECT_EQ(answers.size(), kept);
        EXPECT_EQ(written(), numbers(0, kept));
        if (DM->ZDBConn->Connected()) {
            EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
        }
    }
}

TEST_F(CallRun, AFinishedRunGoesOnWithTheNextSend)
{
    QStringList answers;
    NativeCallRun calls(QStringLiteral("select cr_put(:n)"), [&](int call, const QString &a) { answers << a; });
    for (int i = 0; i < 70; ++i) {
        calls.send({{QStringLiteral("n"), i}});
        if (i % 30 == 29) {
            calls.finish();
            EXPECT_FALSE(calls.running());
            // Between the sends the connection is free for a statement of its own.
            EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from cr_test")), QString::number(i + 1));
        }
    }
    calls.finish();
    EXPECT_EQ(answers.size(), 70);
    EXPECT_EQ(written(), numbers(0, 70));
}

TEST_F(CallRun, ARunLeftUnfinishedKeepsWhatItSent)
{
    {
        NativeCallRun calls(QStringLiteral("select cr_put(:n)"));
        for (int i = 0; i < 75; ++i)
            calls.send({{QStringLiteral("n"), i}});
    }
    EXPECT_EQ(written(), numbers(0, 75));
    EXPECT_EQ(nativeValue(QStringLiteral("select 1")), QStringLiteral("1"));
}

TEST_F(CallRun, InsideATransactionTheCallsJoinItAndARefusalFailsIt)
{
    {
        NativeTransaction tx;
        NativeCallRun calls(QStringLiteral("select cr_put(:n)"));
        for (int i = 0; i < 60; ++i)
            calls.send({{QStringLiteral("n"), i}});
        calls.finish();
        EXPECT_EQ(written(), QStringList()); // not visible before the commit
        tx.commit();
    }
    EXPECT_EQ(written(), numbers(0, 60));

    testdb::exec(QStringLiteral("delete from cr_test"));
    EXPECT_THROW(
        {
            NativeTransaction tx;
            NativeCallRun calls(QStringLiteral("select cr_put(:n)"));
            for (int i = 0; i < 60; ++i)
                calls.send({{QStringLiteral("n"), i == 55 ? -1 : i}});
            calls.finish();
            tx.commit();
        },
        DatabaseError);
    EXPECT_EQ(written(), QStringList());
}

} // namespace
