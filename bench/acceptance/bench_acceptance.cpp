// The evaluation run of the run window over N written-test applicants (20,000 unless the
// first argument gives another count) choosing among 60 admission programmes: its four
// steps, each timed. Goal: the whole run under 60 s. Connection from TARVELO_BENCH_PGHOST
// / _PGPORT / _PGUSER / _DB (scripts/bench sets them).
#include "bench/benchutil.h"
#include "database/errors.h"
#include "database/statements.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Any platform already set in the environment is kept; only when none is set does offscreen
    // apply. This must happen before the QApplication exists, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A count that does not parse, or parses to zero or below, becomes 1; "abc" gives toInt 0, so
    // the run uses 1 applicant.
    const int applicants = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20000;
    const BenchConnection c;
    c.connectDataModule();
    try {
        // 60 programmes with 100 morning and 100 evening places each, each with a morning
        // and an evening study programme; the applicants of the bench's own location with
        // three different choices, scored and ranked.
        const StatementParams n = {{QStringLiteral("n"), applicants}};
        // The statements run in order. Each "on conflict" clause lets setup be repeated, and the
        // delete clears location V's earlier applicants before the insert. Programme codes run
        // from g=0 to Q0 through g=59 to V9, which is the pattern the capacity insert matches. In
        // the applicant insert, g=1 gives choices Q1, Q8 (from 8) and R5 (from 15), and scores of
        // 0.37, 0.41 and 0.43. The ranking runs after the insert, and analyze comes last so the
        // planner sees the new rows.
        for (const char *sql : {
                 "insert into k_lokasipendaftaran (f_kode, f_nama) values ('V', 'BENCH RUN') on conflict do nothing",
                 "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi)"
                 " select 'R', chr(81 + g / 10) || g % 10, chr(81 + g / 10) || g % 10, 'BENCH ' || g"
                 " from generate_series(0, 59) g on conflict do nothing",
                 "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_lokasikampus_id, f_waktukuliah_id)"
                 " values (9001, '91', 'BENCH PAGI', 1, 1), (9002, '92', 'BENCH SORE', 1, 2) on conflict do nothing",
                 "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
                 " select 9000 + g * 2 + w, chr(81 + g / 10 + 32 * w) || g % 10, 'BENCH ' || g, 'R', 9001 + w,"
                 " chr(81 + g / 10) || g % 10"
                 " from generate_series(0, 59) g, generate_series(0, 1) w on conflict do nothing",
                 "insert into t_kapasitascamaru (f_progdipmb_id, f_angkatan, f_pagi, f_sore)"
                 " select p.f_progdipmb_id, u.f_angkatanpmb::text, 100, 100 from t_progdipmb p, t_utility u"
                 " where p.f_kodepmb ~ '^[Q-V][0-9]$' on conflict (f_progdipmb_id, f_angkatan) do update"
                 " set f_pagi = 100, f_sore = 100",
                 "delete from t_camaru where f_lokasipendaftaran = 'V'",
                 "insert into t_camaru (f_angkatan, f_kelompokstudi, f_jalurmasuk, f_lokasipendaftaran, f_noujian,"
                 " f_nomorkwitansi, f_nama, f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga, f_totalnilai_1,"
                 " f_totalnilai_2, f_totalnilai_3, f_totalnilaiujian)"
                 " select u.f_angkatanpmb::text, 'R', 'A', 'V', 'V' || lpad(g::text, 6, '0'), '3V' || lpad(g::text, 6, '0'),"
                 "  'PESERTA ' || g, chr(81 + g % 60 / 10) || g % 10, chr(81 + (g * 7 + 1) % 60 / 10) || (g * 7 + 1) % 10,"
                 "  chr(81 + (g * 13 + 2) % 60 / 10) || (g * 13 + 2) % 10, (g * 37) % 10001 / 100.0, (g * 41) % 10001 / 100.0,"
                 "  (g * 43) % 10001 / 100.0, (g * 37) % 10001 / 100.0 from t_utility u, generate_series(1, :n) g",
                 "select fn_evaluasirangkingpmb(f_angkatanpmb::text, 'R', 'V') from t_utility",
                 "analyze t_camaru"}) {
            const QString text = QString::fromLatin1(sql);
            // Only the applicant insert names :n, so it alone is bound to the count; the others
            // get no parameters.
            execNative(text, text.contains(QStringLiteral(":n")) ? n : StatementParams{});
        }
        // The cohort is read from the first t_utility row, which is the same table the setup
        // statements drew it from.
        const StatementParams run = {
            {QStringLiteral("angkatan"), nativeValue(QStringLiteral("select f_angkatanpmb from t_utility limit 1"))},
            {QStringLiteral("lokasipendaftaran"), QStringLiteral("V")}};
        // The sort step runs twice, once after each evaluation step.
        const char *const steps[] = {
            "select fn_evaluasipenerimaancamaru(:angkatan, :lokasipendaftaran)",
            "select fn_prosespenerimaancamaru_pagisore_sort(:angkatan, :lokasipendaftaran)",
            "select fn_evaluasipenerimaancamaru_step_2(:angkatan, :lokasipendaftaran)",
            "select fn_prosespenerimaancamaru_pagisore_sort(:angkatan, :lokasipendaftaran)"};
        double total = 0;
        for (const char *step : steps) {
            // Each step is timed once; the value it returns is discarded.
            const double ms = bestOf(1, [&] { nativeValue(QString::fromLatin1(step), run); });
            // Adding 7 skips "select ", so only the function call is printed.
            std::printf("evaluation run: %s %.1f ms\n", step + 7, ms);
            total += ms;
        }
        // Counts the applicants given class A or B by the run.
        const QString placed = nativeValue(QStringLiteral("select count(*) from t_camaru where f_lokasipendaftaran = 'V' "
                                                          "and f_kelas in ('A', 'B')"));
        std::printf("evaluation run: %d applicants over 60 programmes, %s placed, four steps %.1f ms (goal < 60000)\n",
                    applicants, qPrintable(placed), total);
        // Removed only on success; after an error, the rows stay until the next run's setup
        // deletes them.
        execNative(QStringLiteral("delete from t_camaru where f_lokasipendaftaran = 'V'"));
    } catch (const TarveloError &e) {
        // Any database error ends the run with its message on stderr and exit code 1.
        std::fprintf(stderr, "bench_acceptance: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
