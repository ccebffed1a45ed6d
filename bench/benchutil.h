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

// Milliseconds psql takes to run the script in one session on the bench's cluster, its
// output thrown away; a failing script throws TarveloError with psql's message.
inline double psqlScriptMs(const BenchConnection &c, const QString &script)
{
    return bestOf(1, [&] {
        QProcess p;
        p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), c.host,
                                          QStringLiteral("-p"), c.port, QStringLiteral("-U"), c.user,
                                          QStringLiteral("-d"), c.db, QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                          QStringLiteral("-f"), script});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            throw TarveloError(QString::fromUtf8(p.readAllStandardError()));
    });
}
