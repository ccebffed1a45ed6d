#pragma once
// Another workstation on the suite's database: a connection of its own that runs
// statements in a transaction it keeps open (holding the rows they wrote), or sends one
// that goes on waiting for such a row while the test moves the other workstation on.

#include "tests/support/testdb.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <thread>
#include <unistd.h>

// A login of its own holding only `role`: the program's login as an installation makes it
// (tarvelo_program), or a second login of the bank's connector (artajasa). Roles belong to
// the cluster that the suites running at once share, so each suite names its own login.
inline QString loginHolding(const QString &login, const QString &role)
{
    testdb::exec(QStringLiteral("do $$ begin if not exists (select 1 from pg_roles where rolname = '%1') then"
                                "  create role %1 login; end if; end $$;"
                                "grant %2 to %1")
                     .arg(login, role));
    return login;
}

class Workstation {
public:
    // As the suite's user, or as another role of the database (the bank's connector).
    explicit Workstation(const QString &user = testdb::user())
    {
        const QByteArray info = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 options='-c lock_timeout=20s'")
                                    .arg(testdb::host())
                                    .arg(testdb::port())
                                    .arg(testdb::database(), user)
                                    .toUtf8();
        conn_ = PQconnectdb(info.constData());
        EXPECT_EQ(PQstatus(conn_), CONNECTION_OK) << PQerrorMessage(conn_);
        PQsetNoticeReceiver(conn_, &Workstation::receive, this);
    }
    ~Workstation() { PQfinish(conn_); }
    Workstation(const Workstation &) = delete;
    Workstation &operator=(const Workstation &) = delete;

    // Runs the statements and returns the first column of the last result ("ERROR: …" when
    // the server refused them).
    QString run(const QString &sql)
    {
        PGresult *r = PQexec(conn_, sql.toUtf8().constData());
        const QString answer = text(r);
        PQclear(r);
        return answer;
    }

    // Runs the statements and returns the SQLSTATE of the server's refusal, empty when they ran.
    QString state(const QString &sql)
    {
        PGresult *r = PQexec(conn_, sql.toUtf8().constData());
        const char *code = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const QString answer = code ? QString::fromLatin1(code) : QString();
        PQclear(r);
        return answer;
    }

    // The warnings and notices the server sent so far, each as its message, without severity.
    const QStringList &notices() const { return notices_; }

    // Sends the statement without waiting for its answer.
    void send(const QString &sql)
    {
        ASSERT_EQ(PQsendQuery(conn_, sql.toUtf8().constData()), 1) << PQerrorMessage(conn_);
    }
    // Whether the statement sent waits for a row another connection holds; asked until it
    // does (the statement needs a moment to get there), at most about ten seconds.
    bool waitsForARow() const
    {
        const QString query = QStringLiteral("select count(*) from pg_locks where pid = %1 and not granted")
                                  .arg(PQbackendPID(conn_));
        for (int tries = 0; tries < 1000; ++tries) {
            if (testdb::value(query) != u"0")
                return true;
            usleep(10000);
        }
        return false;
    }
    // Commits, from a thread of its own, once another connection waits for what this one
    // holds (at most about ten seconds after the start), so the test's own window may wait
    // for it meanwhile. Join the thread before using this workstation again.
    std::thread commitOnceWaitedFor()
    {
        return std::thread([this] {
            const QString waiting = QStringLiteral(
                "select count(*) from pg_locks where not granted and pg_backend_pid() = any (pg_blocking_pids(pid))");
            for (int tries = 0; tries < 1000 && run(waiting) == u"0"; ++tries)
                usleep(10000);
            run(QStringLiteral("commit"));
        });
    }
    // Whether the statement sent has answered, asked for about `seconds` seconds at most.
    bool answersWithin(int seconds)
    {
        for (int tries = 0; tries < seconds * 100; ++tries) {
            if (!PQconsumeInput(conn_) || !PQisBusy(conn_))
                return true;
            usleep(10000);
        }
        return false;
    }
    // The answer of the statement sent, once it is over.
    QString answer()
    {
        QString answer;
        while (PGresult *r = PQgetResult(conn_)) {
            answer = text(r);
            PQclear(r);
        }
        return answer;
    }

private:
    static void receive(void *self, const PGresult *r)
    {
        static_cast<Workstation *>(self)->notices_
            << QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    }

    static QString text(PGresult *r)
    {
        const auto status = PQresultStatus(r);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            return QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        return PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    }

    PGconn *conn_ = nullptr;
    QStringList notices_;
};
