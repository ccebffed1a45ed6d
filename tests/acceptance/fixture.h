#pragma once
// The acceptance suite's fixture: a data module on the suite's database, the folders for
// snapshots and workbooks, the admission year 2031, three engineering admission
// programmes (PM, PL, KG), a morning study programme of PM and a BLK department ("51")
// with an evening programme of PM and one of KG, and no applicants or capacities at the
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

class Acceptance : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        admissionseed::branchCampus();
        testdb::exec(QStringLiteral(
            "insert into k_pilihanuniversitas (f_kode, f_nama) values ('7', 'UNIVERSITAS MITRA') on conflict do nothing;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_lokasikampus_id, f_waktukuliah_id) "
            "values (61, '21', 'TEKNIK MESIN', 1, 1), (51, '51', 'BALAI LATIHAN KERJA', 1, 2),"
            "       (71, 'X1', 'KODE HURUF', 1, 2) on conflict do nothing;"
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  ('R', 'PM', 'PM', 'TEKNIK MESIN'), ('R', 'KG', 'KG', 'KONSTRUKSI GEDUNG') on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb) "
            "values (61, 'TM', 'TEKNIK MESIN', 'R', 61, 'PM'), (51, 'BM', 'BLK MESIN', 'R', 51, 'PM'),"
            "       (52, 'BG', 'BLK GEDUNG', 'R', 51, 'KG'), (71, 'XX', 'HURUF MESIN', 'R', 71, 'PM') "
            "on conflict do nothing;"));
    }

    void SetUp() override
    {
        root = useSuiteFolders({"cds", "data"});
        resetSession({.emptied = {"t_kapasitascamaru", "t_camaru", "t_penjualanformulir", "t_progdipmb"}});
        admissionseed::year();
        admissionseed::engineeringProgrammes();
    }

public:
    // A scored engineering applicant of 2031 on the written-test track: id, location,
    // choices and the total of each choice (null where he has none), acceptance as SQL
    // values. Ranks come from the ranking run (rank()).
    static void camaru(int id, const char *lokasi, const char *choices, const char *totals,
                       const char *acceptance = "null, null, null, 0")
    {
        testdb::exec(QStringLiteral("insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_jalurmasuk, "
                                    "f_lokasipendaftaran, f_noujian, f_nomorkwitansi, f_nama, f_pilihan_satu, "
                                    "f_pilihan_dua, f_pilihan_tiga, f_totalnilai_1, f_totalnilai_2, f_totalnilai_3, "
                                    "f_totalnilaiujian, f_progditerima, f_kelas, f_progdi_id, f_statusdaftarulang, "
                                    "f_tgllahir, f_kodesmu, f_nilaisttb) values "
                                    "(%1, '2031', 'R', 'A', '%2', 'R%3', '1%3', 'NAMA %1', %4, %5, %6, "
                                    "'2013-05-0%7', 'S%1', %1.5)")
                         .arg(id)
                         .arg(QLatin1String(lokasi))
                         .arg(id, 4, 10, QLatin1Char('0'))
                         .arg(QLatin1String(choices), QLatin1String(totals), QLatin1String(acceptance))
                         .arg(id % 9 + 1));
    }

    static void rank()
    {
        testdb::exec(QStringLiteral("select fn_evaluasirangkingpmb('2031', 'R', '1'), fn_evaluasirangkingpmb('2031', 'R', '2')"));
    }

    // Capacities of an admission programme: morning, evening, reserve.
    static void capacity(int progdipmb, int pagi, int sore, int cadangan = 0)
    {
        testdb::exec(QStringLiteral("insert into t_kapasitascamaru (f_progdipmb_id, f_angkatan, f_pagi, f_sore, f_cadangan) "
                                    "values (%1, '2031', %2, %3, %4)")
                         .arg(progdipmb)
                         .arg(pagi)
                         .arg(sore)
                         .arg(cadangan));
    }

    // id|programme|class|placement|re-registration state of every applicant, by id.
    static QStringList placements()
    {
        return testdb::rows(QStringLiteral("select concat_ws('|', f_camaru_id, coalesce(f_progditerima, '-'), "
                                           "coalesce(f_kelas, '-'), coalesce(f_progdi_id::text, '-'), "
                                           "f_statusdaftarulang) from t_camaru order by f_camaru_id"));
    }

protected:
    static inline QString root;
};
