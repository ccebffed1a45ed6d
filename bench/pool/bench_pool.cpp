// One statement per connection, as the screens run them (connect, query, close), straight to
// the server and through the connection pooler, for 1 and for 50 clients at once, with the
// same statement repeated on one open connection beside them. Goals: pooled at least 10 times
// the direct rate, with and without the SCRAM log-in. Loopback only; every loop runs a fixed
// count. A direct connect waits for the server to start a backend; with a SCRAM log-in a
// pooled one costs mostly the client's own proof, which the 50 clients here compute on this
// one machine's cores, where a campus spreads it over as many workstations.
// The pooler resets each server session after every transaction (DISCARD ALL), so that no
// workstation's settings reach the next: the statements on open connections, 1 and 50
// clients, through the pooler and through one that skips the reset, weigh what it costs.
// Server from TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB; the poolers in front of it from
// TARVELO_BENCH_OPEN_POOL_PORT (no password), TARVELO_BENCH_UNRESET_POOL_PORT (the same
// without the reset) and TARVELO_BENCH_POOL_PORT with TARVELO_BENCH_POOL_PASSWORD (SCRAM);
// scripts/bench and scripts/test set them all.
#include "bench/benchutil.h"
#include "database/datamodule.h"
#include "database/errors.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Endpoint {
    QString host, port, database, user, password;
};

void point(TZConnection &c, const Endpoint &e)
{
    c.HostName = e.host;
    c.Port = e.port.toInt();
    c.Database = e.database;
    c.User = e.user;
    c.Password = e.password;
}

void selectOne(TZConnection &c)
{
    TZQuery q(&c, QStringLiteral("bench"));
    q.setSQL(QStringLiteral("select 1 as x"));
    q.Open();
    if (q.rows().RecordCount() != 1)
        throw TarveloError(QStringLiteral("select 1 returned no row"));
    q.Close();
}

// Statements a second: `clients` threads, each running `perClient` times either a whole
// connect + query + close or, on one connection it keeps open, the query alone.
double rate(const Endpoint &e, int clients, int perClient, bool connectEach)
{
    std::mutex lock;
    QString failure;
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t) {
        threads.emplace_back([&] {
            try {
                TZConnection kept;
                point(kept, e);
                for (int i = 0; i < perClient; ++i) {
                    if (!connectEach) {
                        selectOne(kept);
                        continue;
                    }
                    TZConnection c;
                    point(c, e);
                    selectOne(c);
                    c.Disconnect();
                }
            } catch (const TarveloError &err) {
                const std::lock_guard<std::mutex> guard(lock);
                failure = err.message();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    if (!failure.isEmpty())
        throw TarveloError(failure);
    return clients * perClient / (timer.nsecsElapsed() / 1e9);
}

QString required(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty())
        throw TarveloError(QStringLiteral("%1 is not set: run through scripts/bench").arg(QLatin1String(name)));
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        const BenchConnection server;
        const Endpoint direct{server.host, server.port, server.db, server.user, QString()};
        // The pooler as the direct connections meet the server, with no password on the
        // loopback, so the ratio weighs the connection start alone; and the pooler with
        // its SCRAM log-in, as a set-up runs it.
        Endpoint pooled = direct;
        pooled.port = required("TARVELO_BENCH_OPEN_POOL_PORT");
        Endpoint unreset = direct;
        unreset.port = required("TARVELO_BENCH_UNRESET_POOL_PORT");
        Endpoint scram = direct;
        scram.port = required("TARVELO_BENCH_POOL_PORT");
        scram.password = required("TARVELO_BENCH_POOL_PASSWORD");

        // One connect first, on this thread, so every later one finds the process ready.
        for (const Endpoint &e : {direct, pooled, unreset, scram}) {
            TZConnection c;
            point(c, e);
            selectOne(c);
        }

        struct Run {
            int clients, directEach, pooledEach;
        };
        // The direct connects are the slow ones: fewer of them give as steady a rate.
        for (const Run &r : {Run{1, 60, 600}, Run{50, 4, 40}}) {
            const double d = rate(direct, r.clients, r.directEach, true);
            const double p = rate(pooled, r.clients, r.pooledEach, true);
            const double s = rate(scram, r.clients, r.pooledEach / 4, true);
            std::printf("pool: connect + query + close, %2d client%s: direct %6.0f/s, pooled %6.0f/s; "
                        "ratio %.1f (goal >= 10); pooled with SCRAM log-in %6.0f/s, ratio %.1f (goal >= 10)\n",
                        r.clients, r.clients == 1 ? " " : "s", d, p, p / d, s, s / d);
        }
        for (const Run &r : {Run{1, 3000, 3000}, Run{50, 60, 60}}) {
            const double d = rate(direct, r.clients, r.directEach, false);
            const double p = rate(pooled, r.clients, r.pooledEach, false);
            const double u = rate(unreset, r.clients, r.pooledEach, false);
            std::printf("pool: query on one open connection, %2d client%s: direct %6.0f/s, pooled %6.0f/s; "
                        "pooled without the reset between transactions %6.0f/s, the reset costs %.0f%%\n",
                        r.clients, r.clients == 1 ? " " : "s", d, p, u, 100.0 * (u - p) / u);
        }
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_pool: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
