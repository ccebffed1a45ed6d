// Fetch of a 12-column select through ZRs (100,000 rows unless the first argument gives
// another count), the first fetch of the process apart, and the save and reload of its
// snapshot, each beside the time psql needs to copy the same select to /dev/null inside its
// session. A fetch through ZRs connects and lets the connection go again, as the screens
// do, so psql's side adds one connect of the program's. Prints the fetch's peak memory
// beside the size of the result's text. Goals: the fetch, and the first fetch of the
// process, within 1.5x of psql; snapshot save plus load faster than the fetch. Connection from
// TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB (scripts/bench sets them).
#include "bench/benchutil.h"
#include "database/datamodule.h"
#include "database/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 where the system has none.
qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak: the kernel's high-water mark of resident memory drops to the current.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rowsWanted = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100000;
    const int runs = rowsWanted > 200000 ? 3 : 5;
    const BenchConnection c;
    const QString table = QStringLiteral("bench_mahasiswa_%1").arg(rowsWanted);
    const QString select = QStringLiteral(
        "select f_mahasiswa_id, f_nim, f_nama, f_tempatlahir, f_tanggallahir, f_alamat, f_kota, "
        "f_semester, f_ipk, f_jumlah, f_aktif, f_tanggalupdate from %1 order by f_mahasiswa_id").arg(table);
    c.connectDataModule();
    try {
        TZQuery *q = DM->ZQueryRs;
        q->setSQL(QStringLiteral(
            "create table if not exists %1 as "
            "select g as f_mahasiswa_id, lpad(g::text, 10, '0') as f_nim, 'MAHASISWA NOMOR ' || g as f_nama, "
            " 'KARSAPURA' as f_tempatlahir, date '2000-01-01' + (g % 3000) as f_tanggallahir, "
            " 'JL. WIYATA RAYA NO. ' || (g % 200) || ' RT 0' || (g % 9) as f_alamat, 'KOTA KARSAPURA' as f_kota, "
            " (g % 8 + 1)::smallint as f_semester, round((2 + (g % 200) / 100.0)::numeric, 2) as f_ipk, "
            " (1500000 + g % 1000 * 1000)::numeric(14,2) as f_jumlah, g % 5 <> 0 as f_aktif, "
            " timestamp '2025-08-17 10:00' + g * interval '1 minute' as f_tanggalupdate "
            "from generate_series(1, %2) g").arg(table).arg(rowsWanted));
        q->ExecSQL();
        q->setSQL(QStringLiteral("analyze %1").arg(table));
        q->ExecSQL();

        QTemporaryDir dir;
        const QString textFile = dir.path() + QStringLiteral("/result.txt");
        psqlSessionMs(c, {QStringLiteral("-c"), QStringLiteral("copy (%1) to stdout").arg(select)}, textFile);
        const qint64 textBytes = QFileInfo(textFile).size();
        QFile::remove(textFile);

        // The peak of one fetch from an empty ZRs, above what the process held before it.
        DM->ZRs->Close();
        const qint64 before = statusKb("VmRSS");
        resetPeak();
        DM->ZQueryRs->setSQL(select);
        QElapsedTimer firstTimer;
        firstTimer.start();
        DM->ZRs->Open();
        const double first = firstTimer.nsecsElapsed() / 1e6;
        const qint64 peak = statusKb("VmHWM") - before;
        const qint64 held = statusKb("VmRSS") - before;

        int rows = 0;
        const double fetch = bestOf(runs, [&] {
            DM->ZRs->Close();
            DM->ZQueryRs->setSQL(select);
            DM->ZRs->Open();
            rows = DM->ZRs->RecordCount();
        });
        double copy = 1e18;
        for (int run = 0; run < runs; ++run)
            copy = std::min(copy, psqlSessionMs(c, {QStringLiteral("-c"), QStringLiteral("copy (%1) to stdout").arg(select)}));
        // The connect and log-in a fetch through ZRs includes.
        const double connect = bestOf(runs, [&] {
            DM->ZDBConn->Connect();
            DM->ZDBConn->Disconnect();
        });
        const double psqlSide = copy + connect;

        const QString file = dir.path() + QStringLiteral("/bench.cds");
        const double save = bestOf(runs, [&] { DM->ZRs->SaveToFile(file); });
        Dataset loaded;
        const double load = bestOf(runs, [&] { loaded.LoadFromFile(file); });
        if (loaded.RecordCount() != rows)
            throw TarveloError(QStringLiteral("snapshot reload lost rows"));

        std::printf("fetch: %d rows x 12 columns through ZRs %.1f ms; psql copy %.1f ms + a connect %.1f ms; ratio %.2f "
                    "(goal <= 1.5)\n",
                    rows, fetch, copy, connect, fetch / psqlSide);
        // The first fetch of the process maps its memory fresh; later ones reuse what an
        // earlier dataset freed.
        std::printf("first fetch of the process %.1f ms; ratio %.2f (goal <= 1.5)\n", first, first / psqlSide);
        if (peak >= 0)
            std::printf("memory: result text %.1f MB; fetch peak %.1f MB, held after it %.1f MB (%.2fx the text)\n",
                        textBytes / 1048576.0, peak / 1024.0, held / 1024.0, peak * 1024.0 / double(std::max<qint64>(textBytes, 1)));
        std::printf("snapshot: save %.1f ms + load %.1f ms = %.1f ms; ratio to fetch %.2f (goal < 1)\n",
                    save, load, save + load, (save + load) / fetch);
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_fetch: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
