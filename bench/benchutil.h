#pragma once
// What the benchmarks share: the best time of several runs, and the cluster that
// scripts/bench and scripts/test name in TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB.

#include "database/datamodule.h"
#include "database/errors.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <functional>

struct BenchConnection {
    QString host = qEnvironmentVariable("TARVELO_BENCH_PGHOST", QStringLiteral("127.0.0.1"));
    QString port = qEnvironmentVariable("TARVELO_BENCH_PGPORT", QStringLiteral("5432"));
    QString user = qEnvironmentVariable("TARVELO_BENCH_PGUSER", QStringLiteral("postgres"));
    QString db = qEnvironmentVariable("TARVELO_BENCH_DB", QStringLiteral("postgres"));

    // Creates the data module DM on this cluster.
    void connectDataModule() const
    {
        DM = new TDM;
        DM->setConnection(host, port, db, user, QString());
    }
};

// Milliseconds of the quickest of `runs` runs.
inline double bestOf(int runs, const std::function<void()> &f)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Milliseconds psql spends on its statements inside its own session: the sum of the
// times its \timing reports, one per statement, each from sending the statement to having
// taken its result. The start-up of the process, the log-in and the reading of a script do
// not count, so a ratio to it weighs the program's statements against the same statements.
// `input` are psql's arguments that name the work ("-f", a script; or "-c", a statement);
// query output goes to `output`. A failing run throws TarveloError with psql's message.
inline double psqlSessionMs(const BenchConnection &c, const QStringList &input,
                            const QString &output = QStringLiteral("/dev/null"))
{
    QProcess p;
    p.start(QStringLiteral("psql"), QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), c.host,
                                                QStringLiteral("-p"), c.port, QStringLiteral("-U"), c.user,
                                                QStringLiteral("-d"), c.db, QStringLiteral("-o"), output,
                                                QStringLiteral("-c"), QStringLiteral("\\timing on")}
                                        + input);
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw TarveloError(QString::fromUtf8(p.readAllStandardError()));
    // "Time: 12.345 ms", with " (00:01.234)" behind it from a second on.
    double ms = 0;
    int timed = 0;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("Time: ")) {
            ms += line.mid(6).split(' ').value(0).toDouble();
            ++timed;
        }
    if (timed == 0)
        throw TarveloError(QStringLiteral("psql reported no statement times"));
    return ms;
}

// The same for a script of statements.
inline double psqlScriptMs(const BenchConnection &c, const QString &script)
{
    return psqlSessionMs(c, {QStringLiteral("-f"), script});
}
