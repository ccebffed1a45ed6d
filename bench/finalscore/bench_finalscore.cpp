// The final-score run of the score window over N written-test applicants (20,000 unless
// the first argument gives another count): its list, then one stored-function call per
// listed row with the progress of the batch walk, beside psql sending the same N calls
// from a script, timed inside its session. Goal: the run no slower than psql. Connection
// from TARVELO_BENCH_PGHOST / _PGPORT / _PGUSER / _DB (scripts/bench sets them).
#include "admission/selection/selectionbar.h"
#include "admission/selection/unitEntriNilaiCamaru.h"
#include "bench/benchutil.h"
#include "database/errors.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int applicants = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20000;
    const BenchConnection c;
    c.connectDataModule();
    try {
        // The applicants of the bench's own location, each with a scored answer sheet and
        // three choices, one of them weighing a non-written score in.
        const StatementParams n = {{QStringLiteral("n"), applicants}};
        for (const char *sql : {
                 "insert into k_lokasipendaftaran (f_kode, f_nama) values ('B', 'BENCH') on conflict do nothing",
                 "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi, f_bobottulis,"
                 " f_bobotnontulis) values ('R', 'BA', 'BA', 'BENCH A', 100, 0), ('R', 'BB', 'BB', 'BENCH B', 70, 30),"
                 " ('R', 'BC', 'BC', 'BENCH C', 100, 0) on conflict do nothing",
                 "insert into t_kodemateriujian (f_kelompokstudi, f_angkatan, f_nama)"
                 " select 'R', f_angkatanpmb::text, 'BENCH' from t_utility on conflict do nothing",
                 "delete from t_camaru where f_lokasipendaftaran = 'B'",
                 "insert into t_camaru (f_angkatan, f_kelompokstudi, f_jalurmasuk, f_lokasipendaftaran, f_noujian,"
                 " f_nomorkwitansi, f_nama, f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga, f_nilainontulis_2)"
                 " select u.f_angkatanpmb::text, 'R', 'A', 'B', 'B' || lpad(g::text, 6, '0'), '3B' || lpad(g::text, 6, '0'),"
                 "  'PESERTA ' || g, 'BA', 'BB', 'BC', g % 101 from t_utility u, generate_series(1, :n) g",
                 "insert into t_hasilujiancamaru (f_camaru_id, f_kodemateriujian_id, f_nilaitulis)"
                 " select c.f_camaru_id, k.f_kodemateriujian_id, (c.f_camaru_id * 37) % 10001 / 100.0"
                 " from t_camaru c, t_kodemateriujian k where c.f_lokasipendaftaran = 'B' and k.f_nama = 'BENCH'",
                 "analyze t_camaru", "analyze t_hasilujiancamaru"}) {
            const QString text = QString::fromLatin1(sql);
            execNative(text, text.contains(QStringLiteral(":n")) ? n : StatementParams{});
        }

        TfrmEntriNilaiCamaru w;
        w.Bar->cmbKelompokStudi->selectByKey(QStringLiteral("R"));
        w.Bar->cmbLokasi->selectByKey(QStringLiteral("B"));
        int listed = 0;
        const double run = bestOf(1, [&] {
            w.LoadFinalScoreList();
            listed = w.btnHitungClick();
        });
        if (listed != applicants)
            throw TarveloError(QStringLiteral("the list held %1 of %2 applicants").arg(listed).arg(applicants));

        QTemporaryDir dir;
        const QString script = dir.path() + QStringLiteral("/calls.sql");
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            throw TarveloError(QStringLiteral("cannot write %1").arg(script));
        const Dataset ids = nativeRows(QStringLiteral("select f_camaru_id from t_camaru where f_lokasipendaftaran = 'B' "
                                                      "order by f_noujian"));
        f.write("select f_camaru_id from t_camaru where f_lokasipendaftaran = 'B' order by f_noujian;\n");
        for (int r = 0; r < ids.RecordCount(); ++r)
            f.write(QStringLiteral("select fn_hitungnilaiakhircamaru(%1);\n").arg(QString::fromUtf8(ids.raw(r, 0))).toUtf8());
        f.close();
        const double psql = psqlScriptMs(c, script);
        std::printf("final scores: %d applicants listed and scored one call each %.1f ms; psql with the same calls "
                    "%.1f ms; ratio %.2f (goal <= 1)\n",
                    listed, run, psql, run / psql);
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_finalscore: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
