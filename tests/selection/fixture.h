#pragma once
// The selection suite's fixture: a data module on the suite's database, the folders for
// snapshots and workbooks, the admission year 2031, three engineering programmes, and no
// subjects, codes, answer sheets, applicants or capacities at the start of each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class Selection : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        root = testdb::tempDir();
        for (const char *folder : {"cds", "data"})
            QDir(root).mkpath(QString::fromLatin1(folder));
    }

    void SetUp() override
    {
        // A main window made by a case sets the folders from its program folder.
        PathCds = root + QStringLiteral("/cds/");
        PathData = root + QStringLiteral("/data/");
        PathFastReport = QStringLiteral(TARVELO_SOURCE_DIR "/report/fastreport/");
        resetSession({.emptied = {"t_hasilujiancamaru", "t_jawabanmateriujian", "t_kodemateriujian", "t_materiujian",
                                  "t_kapasitascamaru", "t_camaru", "t_penjualanformulir", "t_progdipmb"}});
        testdb::exec(QStringLiteral(
            "delete from t_utility; insert into t_utility (f_angkatanpmb) values (2031);"
            "insert into k_lokasipendaftaran (f_kode, f_nama) values ('2', 'KAMPUS CABANG') on conflict do nothing;"
            "insert into t_progdipmb (f_progdipmb_id, f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  (1, 'R', 'PM', 'PM', 'TEKNIK MESIN'), (2, 'R', 'PL', 'PL', 'TEKNIK LISTRIK'),"
            "  (3, 'R', 'KG', 'KG', 'KONSTRUKSI GEDUNG');"));
    }

    // An applicant of 2031, engineering, written-test track.
    static void applicant(const QString &values)
    {
        testdb::exec(QStringLiteral("insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_jalurmasuk, "
                                    "f_lokasipendaftaran, f_noujian, f_nomorkwitansi, f_nama, f_pilihan_satu, "
                                    "f_pilihan_dua, f_pilihan_tiga) values ") + values);
    }

    static inline QString root;
};
