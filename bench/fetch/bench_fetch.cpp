// Fetch of 100,000 rows of a 12-column select through ZRs, and the save and reload of its
// snapshot, each beside the time psql needs to \copy the same select to /dev/null.
// Goals: the fetch within 1.5x of psql; snapshot save plus load faster than the fetch.
// Connection from TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB (scripts/bench sets them).
#include "bench/benchutil.h"
#include "database/datamodule.h"
#include "database/errors.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char *kSelect =
    "select f_mahasiswa_id, f_nim, f_nama, f_tempatlahir, f_tanggallahir, f_alamat, f_kota, "
    "f_semester, f_ipk, f_jumlah, f_aktif, f_tanggalupdate from bench_mahasiswa order by f_mahasiswa_id";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const BenchConnection c;
    const QString &host = c.host, &port = c.port, &user = c.user, &db = c.db;
    c.connectDataModule();
    try {
        TZQuery *q = DM->ZQueryRs;
        q->setSQL(QStringLiteral(
            "create table if not exists bench_mahasiswa as "
            "select g as f_mahasiswa_id, lpad(g::text, 10, '0') as f_nim, 'MAHASISWA NOMOR ' || g as f_nama, "
            " 'SEMARANG' as f_tempatlahir, date '2000-01-01' + (g % 3000) as f_tanggallahir, "
            " 'JL. PAHLAWAN NO. ' || (g % 200) || ' RT 0' || (g % 9) as f_alamat, 'KOTA SEMARANG' as f_kota, "
            " (g % 8 + 1)::smallint as f_semester, round((2 + (g % 200) / 100.0)::numeric, 2) as f_ipk, "
            " (1500000 + g % 1000 * 1000)::numeric(14,2) as f_jumlah, g % 5 <> 0 as f_aktif, "
            " timestamp '2025-08-17 10:00' + g * interval '1 minute' as f_tanggalupdate "
            "from generate_series(1, 100000) g"));
        q->ExecSQL();
        q->setSQL(QStringLiteral("analyze bench_mahasiswa"));
        q->ExecSQL();

        int rows = 0;
        const double fetch = bestOf(5, [&] {
            DM->ZRs->Close();
            DM->ZQueryRs->setSQL(QString::fromLatin1(kSelect));
            DM->ZRs->Open();
            rows = DM->ZRs->RecordCount();
        });

        const QString psql = QStringLiteral("\\copy (%1) to '/dev/null'").arg(QString::fromLatin1(kSelect));
        const double copy = bestOf(5, [&] {
            QProcess p;
            p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), host,
                                              QStringLiteral("-p"), port, QStringLiteral("-U"), user,
                                              QStringLiteral("-d"), db, QStringLiteral("-c"), psql});
            p.waitForFinished(-1);
            if (p.exitCode() != 0)
                throw TarveloError(QString::fromUtf8(p.readAllStandardError()));
        });

        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bench.cds");
        const double save = bestOf(5, [&] { DM->ZRs->SaveToFile(file); });
        Dataset loaded;
        const double load = bestOf(5, [&] { loaded.LoadFromFile(file); });
        if (loaded.RecordCount() != rows)
            throw TarveloError(QStringLiteral("snapshot reload lost rows"));

        std::printf("fetch: %d rows x 12 columns through ZRs %.1f ms; psql \\copy %.1f ms; ratio %.2f (goal <= 1.5)\n",
                    rows, fetch, copy, fetch / copy);
        std::printf("snapshot: save %.1f ms + load %.1f ms = %.1f ms; ratio to fetch %.2f (goal < 1)\n",
                    save, load, save + load, (save + load) / fetch);
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_fetch: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
