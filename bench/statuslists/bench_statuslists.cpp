// The selects of the three registration status lists (active, on leave, not registered)
// over one department of 2,000 students with eight periods of bill lines each, a third of
// them registered, a tenth on leave. Goal: each under a quarter of a second, its connect
// included, as the list windows connect for each load. The data go into a department of
// their own and are removed again.
#include "bench/benchutil.h"
#include "database/errors.h"
#include "database/statements.h"
#include "finance/unitBrowseRegistrasi.h"
#include "finance/unitBrowseRegistrasiCuti.h"
#include "finance/unitBrowseRegistrasiTunda.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char *Setup =
    "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan)"
    "  select i, 'JENIS ' || i from generate_series(1, 4) i on conflict do nothing;"
    "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan) values (990, 'BN', 'BENCH');"
    "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values (990, 'BN', 'BENCH', 990);"
    "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
    "  f_programpendidikan, f_jalurmasuk, f_jeniskelamin)"
    "  select 500000 + i, 'BN' || i, 'MAHASISWA ' || i, 990, 990, '2025', 'A', 'A',"
    "         case when i % 2 = 0 then 'L' else 'P' end from generate_series(1, 2000) i;"
    "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester,"
    "  f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti)"
    "  select 500000 + i, f, 1000000, y || '/' || (y + 1), s, case when i % 3 = 0 then 1 else 0 end,"
    "         case when i % 3 = 0 then current_date end, case when i % 3 = 0 then '1' else '9' end,"
    "         case when i % 3 = 0 then 'B' || i end"
    "    from generate_series(1, 2000) i, generate_series(1, 4) f, generate_series(2022, 2025) y,"
    "         generate_series(1, 2) s;"
    "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif)"
    "  select 500000 + i, y || '/' || (y + 1), s, case when i % 10 = 0 then 'C' else 'A' end"
    "    from generate_series(1, 2000) i, generate_series(2022, 2025) y, generate_series(1, 2) s"
    "   where i % 3 = 0 or i % 10 = 0;"
    "analyze t_keuangan; analyze t_mahasiswahistori; analyze t_mahasiswa;";

// The bill lines first: a paid line keeps its student.
const char *Teardown =
    "delete from t_keuangan where f_mahasiswa_id in (select f_mahasiswa_id from t_mahasiswa where f_jurusan_id = 990);"
    "delete from t_mahasiswa where f_jurusan_id = 990; delete from t_progdi where f_progdi_id = 990;"
    "delete from t_jurusan where f_jurusan_id = 990;";

void execAll(const char *statements)
{
    for (const QString &sql : QString::fromLatin1(statements).split(u';', Qt::SkipEmptyParts))
        if (!sql.trimmed().isEmpty())
            execNative(sql);
}

void timeList(const char *name, const QString &sql, bool cohort)
{
    StatementParams params = {{QStringLiteral("thakad"), QStringLiteral("2025/2026")},
                              {QStringLiteral("semester"), 1},
                              {QStringLiteral("jurusan_id"), 990}};
    if (cohort)
        params << StatementParams{{QStringLiteral("progdi_id"), 990}, {QStringLiteral("angkatan"), QStringLiteral("2025")}};
    int rows = 0;
    const double ms = bestOf(3, [&] { rows = nativeRows(sql, params).RecordCount(); });
    std::printf("statuslists: %s %d rows in %.1f ms; ratio to the goal %.2f (goal < 1, 250 ms)\n", name, rows, ms,
                ms / 250.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        BenchConnection().connectDataModule();
        execAll(Teardown);
        execAll(Setup);
        timeList("active", TfrmBrowseRegistrasi::listSql(), true);
        timeList("on leave", TfrmBrowseRegistrasiCuti::listSql(), false);
        timeList("not registered", TfrmBrowseRegistrasiTunda::listSql(), false);
        execAll(Teardown);
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "bench_statuslists: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
