#pragma once
// The selection suite's fixture: a data module on the suite's database, the folders for
// snapshots and workbooks, the admission year 2031, three engineering programmes, and no
// subjects, codes, answer sheets, applicants or capacities at the start of each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/admissionseed.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class Selection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }

    void SetUp() override
    {
        // A main window made by a case sets the folders from its program folder.
        root = useSuiteFolders({"cds", "data"});
        resetSession({.emptied = {"t_hasilujiancamaru", "t_jawabanmateriujian", "t_kodemateriujian", "t_materiujian",
                                  "t_kapasitascamaru", "t_camaru", "t_penjualanformulir", "t_progdipmb"}});
        admissionseed::year();
        admissionseed::branchCampus();
        admissionseed::engineeringProgrammes();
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
