#pragma once
// The test-day suite's fixture: a data module on the suite's database, folders for
// snapshots and photos, the admission year 2031 with an engineering test schedule on
// Monday 4 August 2031 at 08:00, two engineering programmes, and no rooms, allocations,
// applicants or seat cards at the start of each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/admissionseed.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class Testday : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }

    void SetUp() override
    {
        root = useSuiteFolders({"cds", "foto/camaru"});
        resetSession({.emptied = {"t_kartuujiancamaru", "t_nomorujiancamaru", "t_alokasiruangujian", "t_ruangujian",
                                  "web_registrasi", "t_camaru", "t_camaru_jadwalujian", "t_progdipmb"}});
        admissionseed::year();
        admissionseed::branchCampus();
        testdb::exec(QStringLiteral(
            "insert into t_camaru_jadwalujian values ('2031', 'R', 'GEDUNG KULIAH TEKNIK', '2031-08-04', '08:00')"));
        admissionseed::engineeringProgrammes(2);
    }

    // An applicant of 2031: id, study group, location, receipt, test number (SQL), name.
    static void applicant(int id, const char *kelompok, const char *lokasi, const char *kwitansi, const char *noujian,
                          const char *nama)
    {
        testdb::exec(QStringLiteral("insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_lokasipendaftaran, "
                                    "f_nomorkwitansi, f_noujian, f_nama, f_alamat, f_norumah, f_pilihan_satu, "
                                    "f_pilihan_dua) values (%1, '2031', '%2', '%3', '%4', %5, '%6', 'JL. PEMUDA', '7', "
                                    "'PM', 'PL')")
                         .arg(id)
                         .arg(QLatin1String(kelompok), QLatin1String(lokasi), QLatin1String(kwitansi),
                              QLatin1String(noujian), QLatin1String(nama)));
    }

    // A room of a building with its seats; returns its id.
    static int room(const char *kode, int seats, int gedung)
    {
        return testdb::value(QStringLiteral("insert into t_ruangujian (f_koderuang, f_dayatampung, f_gedung_id) values "
                                            "('%1', %2, %3) returning f_ruangujian_id")
                                 .arg(QLatin1String(kode))
                                 .arg(seats)
                                 .arg(gedung))
            .toInt();
    }

    static inline QString root;
};
