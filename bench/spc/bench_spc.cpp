// The import of a BNI result file of N lines (10,000 unless the first argument gives
// another count): every line sent whole to fn_spc_import with the progress line shown,
// beside psql sending the same N calls from a script, timed inside its session. Goal: no
// slower than psql. Connection from TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB.
#include "bank/resultimport.h"
#include "bench/benchutil.h"
#include "database/errors.h"
#include "database/statements.h"
#include "platform/resultlines.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The count comes from the first argument, and at least 1. Text that is not a number gives 0
    // from toInt, so max raises it to 1.
    const int lines = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10000;
    const BenchConnection c;
    c.connectDataModule();
    try {
        // One bill per bench student in a department and period of the bench's own.
        const StatementParams n = {{QStringLiteral("n"), lines}};
        // The department and programme use on conflict do nothing, so a rerun does not fail.
        // Earlier bench imports and exports, with billing numbers starting 2099 and period
        // 2099/2100, are deleted before the students and bills are inserted again.
        for (const char *sql : {
                 "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan) values (9990, 'BX', 'BENCH')"
                 " on conflict do nothing",
                 "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
                 " (9990, 'BX', 'BENCH', 9990) on conflict do nothing",
                 "delete from t_spc_bni_import where f_billing_no like '2099%'",
                 "delete from t_spc_bni_export where f_thakad = '2099/2100'",
                 "insert into t_mahasiswa (f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan)"
                 " select 'BX.' || g, 'BENCH ' || g, 9990, 9990, '2099' from generate_series(1, :n) g"
                 " on conflict (f_nim) do nothing",
                 "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_angkatan, f_thakad,"
                 " f_semester, f_perkuliahan, f_billing_no, f_payee_id, f_bill_first_name, f_amount_total, f_amount_3)"
                 " select m.f_mahasiswa_id, 9990, 9990, '2099', '2099/2100', 1, 1, '20991' || lpad(g::text, 5, '0'),"
                 " m.f_nim, m.f_nama, 1000000, 1000000 from generate_series(1, :n) g"
                 " join t_mahasiswa m on m.f_nim = 'BX.' || g",
                 "analyze t_spc_bni_export"}) {
            const QString text = QString::fromLatin1(sql);
            // Only statements that contain :n get the line count bound. The rest run with no
            // parameters.
            execNative(text, text.contains(QStringLiteral(":n")) ? n : StatementParams{});
        }

        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/bni.csv");
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            throw TarveloError(QStringLiteral("cannot write %1").arg(file));
        // The header plus lines − 1 records gives lines lines in all. With 10,000, the records run
        // from k = 1 to 9,999.
        f.write("BILLING_NO;PAYEE_ID;BILL_FIRST_NAME\r\n");
        // Each billing number is padded to match an export row. k = 42 gives 2099100042 and payee
        // BX.42, the same billing number and student the set-up created for g = 42.
        for (int k = 1; k < lines; ++k)
            f.write(QStringLiteral("20991%1;BX.%2;BENCH %2;;HER;BENCH;;;;1000000;0;0;1000000;0;0;0;0;0;0;0;;;;PAID;"
                                   "LUNAS;05/01/2100 10:00:00;J%2;TELLER;0101;CASH;\r\n")
                       .arg(k, 5, 10, QLatin1Char('0'))
                       .arg(k)
                       .toLatin1());
        f.close();

        QWidget window;
        // The window and its layout are handed to the import to hold its progress display while it
        // runs.
        auto *layout = new QVBoxLayout(&window);
        TResultFileImport import(&window, layout, nullptr);
        int sent = 0;
        const double run = bestOf(1, [&] {
            // sent is set inside the timed lambda, so the printed line count comes from the import
            // itself.
            sent = import.importFile(file, QStringLiteral("select fn_spc_import(:data)"), kBniResultLineWidth);
        });
        // Removing the imported rows lets the psql script meet the same starting state as the
        // import did.
        execNative(QStringLiteral("delete from t_spc_bni_import where f_billing_no like '2099%'"));

        const QString script = dir.path() + QStringLiteral("/calls.sql");
        QFile s(script);
        if (!s.open(QIODevice::WriteOnly))
            throw TarveloError(QStringLiteral("cannot write %1").arg(script));
        // The script is built from the lines as ResultLines reads them with the same width. The
        // $spc$ dollar quotes pass each line whole, with no escaping of quotes or semicolons.
        for (const QString &line : ResultLines::read(file, kBniResultLineWidth).lines)
            s.write((QStringLiteral("select fn_spc_import($spc$") + line + QStringLiteral("$spc$);\n")).toUtf8());
        s.close();
        const double psql = psqlScriptMs(c, script);
        // A ratio above 1 means the import was slower than psql.
        std::printf("BNI result import: %d lines sent one call each %.1f ms; psql with the same calls %.1f ms; "
                    "ratio %.2f (goal <= 1)\n",
                    sent, run, psql, run / psql);
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_spc: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
