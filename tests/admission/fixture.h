#pragma once
// The admission suite's fixture: a data module on the suite's database, a folder for the
// snapshots and one per case for the printed receipts, the admission year 2031 with its
// form prices, and no sales or applicants at the start of each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/report/frreport.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class Admission : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        root = useSuiteFolders({"cds"});
    }

    void SetUp() override
    {
        resetSession({.user = QStringLiteral("kasir"),
                      .computer = QStringLiteral("LOKET-UJI"),
                      .emptied = {QStringLiteral("t_penjualanformulir"), QStringLiteral("t_camaru"),
                                  QStringLiteral("t_camaru_jadwalujian"), QStringLiteral("t_pembukaanpmb"),
                                  QStringLiteral("t_utility")}});
        testdb::exec(QStringLiteral(
            "insert into t_utility (f_angkatanpmb, f_tarifsatupilihan, f_tarifduapilihan, f_tariftigapilihan,"
            "  f_dendapmb, f_pesanpmb) values (2031, 150000, 225000, 1250000, 50000, 'PESAN');"));
    }

    // The n-th receipt printed in this case (1 the first).
    QString printed(int n) const { return prints.job(n); }

    PrintFolder prints;

    static inline QString root;
};
