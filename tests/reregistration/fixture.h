#pragma once
// The re-registration suite's fixture: a data module on the suite's database, the folders
// for snapshots and exports, the admission year 2031, two engineering admission programmes
// (PM, PL) with a morning and an evening study programme of PM, and no applicants at the
// start of each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/admissionseed.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class Reregistration : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        admissionseed::branchCampus();
        testdb::exec(QStringLiteral(
            "insert into k_kodetempat (f_kode, f_nama) values ('33741', 'SEMARANG') on conflict do nothing;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_lokasikampus_id, f_waktukuliah_id) "
            "values (81, '81', 'TEKNIK MESIN', 1, 1), (82, '82', 'TEKNIK MESIN SORE', 1, 2) on conflict do nothing;"
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  ('R', 'PM', 'PM', 'TEKNIK MESIN') on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb) "
            "values (81, 'TM', 'TEKNIK MESIN', 'R', 81, 'PM'), (82, 'TS', 'TEKNIK MESIN SORE', 'R', 82, 'PM') "
            "on conflict do nothing;"));
    }

    void SetUp() override
    {
        root = useSuiteFolders({"cds", "data", "export"});
        resetSession({.user = QStringLiteral("kasir"), .computer = QStringLiteral("MEJA-1"),
                      .emptied = {"t_camaru", "t_progdipmb", "t_kapasitascamaru"}});
        admissionseed::year();
        admissionseed::engineeringProgrammes(2);
    }

public:
    // An engineering applicant of 2031 on the written-test track 'A': id, location, test
    // number, acceptance (programme, class, study programme) and re-registration state as
    // SQL values.
    static void camaru(int id, const char *lokasi, const char *noujian,
                       const char *acceptance = "'PM', 'A', 81, 0")
    {
        testdb::exec(QStringLiteral("insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_jalurmasuk, "
                                    "f_lokasipendaftaran, f_noujian, f_nomorkwitansi, f_nama, f_pilihan_satu, "
                                    "f_totalnilaiujian, f_progditerima, f_kelas, f_progdi_id, f_statusdaftarulang) "
                                    "values (%1, '2031', 'R', 'A', '%2', '%3', 'K%1', 'NAMA %1', 'PM', 80, %4)")
                         .arg(id)
                         .arg(QLatin1String(lokasi), QLatin1String(noujian), QLatin1String(acceptance)));
    }

    // Capacities of admission programme 1 (PM): morning, evening, reserve.
    static void capacity(int pagi, int sore, int cadangan)
    {
        testdb::exec(QStringLiteral("insert into t_kapasitascamaru (f_progdipmb_id, f_angkatan, f_pagi, f_sore, f_cadangan) "
                                    "values (1, '2031', %1, %2, %3)")
                         .arg(pagi)
                         .arg(sore)
                         .arg(cadangan));
    }

    // id|class|class before|study programme|re-registration state of every applicant.
    static QStringList placements()
    {
        return testdb::rows(QStringLiteral("select concat_ws('|', f_camaru_id, coalesce(f_kelas, '-'), "
                                           "coalesce(f_kelas_original, '-'), coalesce(f_progdi_id::text, '-'), "
                                           "f_statusdaftarulang) from t_camaru order by f_camaru_id"));
    }

protected:
    static inline QString root;
};
