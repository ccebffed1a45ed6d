// The bill files of the registration billing numbers: N bills (30,000 unless the first
// argument gives another count) written by the export of the billing-number window, in
// files of 10,000, beside psql's copy of the same ordered select into a file, timed inside
// its session. Goal: the export within 1.5x of psql. Connection from TARVELO_BENCH_PGHOST /
// _PGPORT / _PGUSER / _DB.
#include "bank/unitExportFormulirbankMandiri.h"
#include "bench/benchutil.h"
#include "database/errors.h"
#include "database/statements.h"
#include "platform/sysinfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int bills = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 30000;
    const BenchConnection c;
    c.connectDataModule();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("export"));
    setProgramFolder(dir.path());
    try {
        // The bills of the settings' cohort: the bench's own, its stock emptied first.
        for (const char *sql : {
                 "insert into t_utility (f_angkatanpmb) select 2025 where not exists (select 1 from t_utility)",
                 "delete from t_billingformulir",
                 "insert into t_billingformulir (f_billing_no, f_angkatan, f_jumlahpilihan, f_urutan, f_hargaformulir,"
                 " f_tanggalawal, f_tanggalakhir) select u.f_angkatanpmb || '1' || lpad(g::text, 6, '0'),"
                 " u.f_angkatanpmb, 1, g, 150000, date '2025-01-02', date '2025-12-31'"
                 " from t_utility u, generate_series(1, :n) g"}) {
            const QString text = QString::fromLatin1(sql);
            execNative(text, text.contains(QStringLiteral(":n")) ? StatementParams{{QStringLiteral("n"), bills}}
                                                                 : StatementParams{});
        }
        // The new rows vacuumed, so neither side pays for marking them seen on its first read.
        psqlSessionMs(c, {QStringLiteral("-c"), QStringLiteral("vacuum analyze t_billingformulir")});
        TfrmExportBankMandiri window;
        QStringList files;
        const QString copyFile = dir.path() + QStringLiteral("/copy.txt");
        // The export, its chunk queries alone (each walks the view again up to its OFFSET) and
        // psql's COPY of the same select into a file (timed inside its session), taken in
        // turns, so a moment the server is busy weighs on each alike; the best of each. Each
        // works on a server process of its own, as each psql does, connected before its time.
        const auto freshSession = [] {
            disconnectNative();
            nativeValue(QStringLiteral("select 1"));
        };
        double exportMs = 1e18, queriesMs = 1e18, psqlMs = 1e18;
        for (int round = 0; round < 5; ++round) {
            freshSession();
            exportMs = std::min(exportMs, bestOf(1, [&] { files = window.ExportAll(); }));
            freshSession();
            queriesMs = std::min(queriesMs, bestOf(1, [&] {
                                     for (int k = 1; k <= TfrmExportBankMandiri::fileCount(bills); ++k)
                                         nativeRowsInRun(TfrmExportBankMandiri::chunkQuery(k));
                                 }));
            psqlMs = std::min(psqlMs, psqlSessionMs(c, {QStringLiteral("-c"),
                                                        QStringLiteral("copy (select * from web_export_mandiri order by f_1) to stdout")},
                                                    copyFile));
            // psql leaves its file to the page cache: flushed here, outside the times, so the
            // export's data sync of its own files does not wait for it.
            if (QFile copy(copyFile); copy.open(QIODevice::ReadOnly))
                ::fdatasync(copy.handle());
        }
        qint64 bytes = 0;
        for (const QString &f : files)
            bytes += QFileInfo(f).size();
        std::printf("bill files: %d bills in %lld files (%lld bytes) %.1f ms, of which the chunk queries %.1f ms; psql "
                    "copy of the same select %.1f ms (%lld bytes); ratio %.2f (goal <= 1.5)\n",
                    bills, (long long)files.size(), (long long)bytes, exportMs, queriesMs, psqlMs,
                    (long long)QFileInfo(copyFile).size(), exportMs / psqlMs);
        execNative(QStringLiteral("delete from t_billingformulir"));
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_bank: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
