#pragma once
// The applicant bills suite's fixture: the admission cohort 2026, admission programmes PM
// and PL of study group R, a tariff of BPP 2,750,000 and DPP 5,000,000 for class A, and
// three accepted class-A applicants of track A: 701 ANI (PM) and 702 BUDI (PL) registered
// at place 1, 703 CITRA (PM) at place 2. No bill lines, web form sales, web-track
// applicants or kept statement rows at the start of a case.

#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>

#include <gtest/gtest.h>

class ApplicantBills : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  ('R', 'PM', 'TM', 'TEKNIK MESIN'), ('R', 'PL', 'TL', 'TEKNIK LISTRIK') on conflict do nothing"));
    }

    void SetUp() override
    {
        root = useSuiteFolders({"cds"});
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("LOKET"),
                      .emptied = {QStringLiteral("t_keuangancamaru"), QStringLiteral("t_tarifcamaru"),
                                  QStringLiteral("t_camaru"), QStringLiteral("web_penjualanformulir"),
                                  QStringLiteral("t_keuanganmahasiswabaru"), QStringLiteral("t_mahasiswabaru"),
                                  QStringLiteral("t_mutasibankcamaru"), QStringLiteral("t_utility")}});
        testdb::exec(QStringLiteral(
            "insert into t_utility (f_angkatanpmb) values (2026);"
            "insert into t_tarifcamaru (f_angkatan, f_kelompokstudi, f_kodepmb, f_kelas, f_kode, f_tarif) values"
            "  ('2026', 'R', 'PM', 'A', '01', 2750000), ('2026', 'R', 'PM', 'A', '02', 5000000),"
            "  ('2026', 'R', 'PL', 'A', '01', 2750000), ('2026', 'R', 'PL', 'A', '02', 5000000);"
            "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk,"
            "  f_lokasipendaftaran, f_nama, f_noujian, f_pilihan_satu, f_progditerima, f_kelas) values"
            "  (701, '2026', 'R', '100701', 'A', '1', 'Ani', 'R26001', 'PM', 'PM', 'A'),"
            "  (702, '2026', 'R', '100702', 'A', '1', 'Budi', 'R26002', 'PL', 'PL', 'A'),"
            "  (703, '2026', 'R', '100703', 'A', '2', 'Citra', 'R26003', 'PM', 'PM', 'A')"));
    }

    static void postAll()
    {
        testdb::exec(QStringLiteral("select fn_postingtagihancamaru(f_camaru_id) from t_camaru"));
    }
    // "kode|nilaisaldo|jumlahbayar|tanggalbayar|statuslunas|lokasibayar" per line, by code.
    static QStringList lines(int applicant)
    {
        return testdb::rows(QStringLiteral("select f_kode, f_nilaisaldo, f_jumlahbayar, f_tanggalbayar, f_statuslunas, "
                                           "f_lokasibayar from t_keuangancamaru where f_camaru_id = %1 order by f_kode")
                                .arg(applicant));
    }
    static void choose(TColumnComboBox *cmb, const QString &key) { cmb->setItemIndex(cmb->selectByKey(key)); }
    // A payment desk on applicant 701's re-registration bill (R, A, location 1).
    template <class Desk> static void browseApplicant701(Desk &desk)
    {
        choose(desk.Bar.cmbKelompokStudi, QStringLiteral("R"));
        choose(desk.Bar.cmbJalurMasuk, QStringLiteral("A"));
        choose(desk.Bar.cmbLokasiDaftar, QStringLiteral("1"));
        desk.edtNoBilling->setText(QStringLiteral("100701"));
        desk.btnBrowse->click();
    }

    static inline QString root;
};
