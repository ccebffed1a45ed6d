#pragma once
// The web suite's fixture: the admission year 2031, programmes of every lecture time in
// both study groups (beside the institution-wide department '00'), and no online
// programmes, web registrations, applicants (of either kind) or capacities at the start of
// each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class AdmissionWeb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Departments 901 to 904: '00' and one of each lecture time (1 morning, 2
        // afternoon, 3 reserve); programmes 901 to 906 in them.
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id) values"
            "  (901, '00', 'UMUM', 1), (902, 'W1', 'JURUSAN PAGI', 1), (903, 'W2', 'JURUSAN SIANG', 2),"
            "  (904, 'W3', 'JURUSAN CADANGAN', 3) on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id) values"
            "  (901, 'U0', 'UMUM PAGI', 'R', 901), (902, 'P1', 'SIPIL', 'R', 902), (903, 'P2', 'MESIN', 'R', 902),"
            "  (904, 'S1', 'SIPIL', 'R', 903), (905, 'C1', 'SIPIL', 'R', 904), (906, 'N1', 'NIAGA', 'T', 902)"
            "  on conflict do nothing;"));
    }

    void SetUp() override
    {
        resetSession({.user = QStringLiteral("pmb"),
                      .computer = QStringLiteral("LOKET-WEB"),
                      .emptied = {QStringLiteral("t_web_progdi"), QStringLiteral("web_registrasi"),
                                  QStringLiteral("t_camaru"), QStringLiteral("t_penjualanformulir"),
                                  QStringLiteral("t_kapasitascamaru"), QStringLiteral("t_mahasiswabaru"),
                                  QStringLiteral("t_utility")}});
        root = useSuiteFolders({"cds", "foto"});
        testdb::exec(QStringLiteral("insert into t_utility (f_angkatanpmb, f_pesanpmb) values (2031, 'SELAMAT DATANG')"));
    }

    static inline QString root;
};
