#pragma once
// The web-track suite's fixture: the intake year 2025, two departments (engineering 1,
// commerce 2, both D3 and morning) with programmes 11 KONSTRUKSI SIPIL, 12 KONSTRUKSI
// GEDUNG (engineering), 21 AKUNTANSI and 22 ADMINISTRASI BISNIS (commerce), fee types 1
// SPP, 2 DPP, 6 KTM, and no web-track applicants, online programmes, written-test
// applicants or students at the start of each case.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

class WebTracks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_jenjangstudi) values"
            "  (1, '01', 'TEKNIK SIPIL', 1, 'E'), (2, '04', 'AKUNTANSI', 1, 'E') on conflict do nothing;"
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  ('R', 'KS', 'KS', 'KONSTRUKSI SIPIL'), ('R', 'KG', 'KG', 'KONSTRUKSI GEDUNG'),"
            "  ('T', 'AK', 'AK', 'AKUNTANSI'), ('T', 'AN', 'AN', 'ADMINISTRASI BISNIS') on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
            "  values (11, 'KS', 'KONSTRUKSI SIPIL', 'R', 1, 'KS'), (12, 'KG', 'KONSTRUKSI GEDUNG', 'R', 1, 'KG'),"
            "  (21, 'AK', 'AKUNTANSI', 'T', 2, 'AK'), (22, 'AN', 'ADMINISTRASI BISNIS', 'T', 2, 'AN')"
            "  on conflict do nothing;"
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values"
            "  (1, 'SPP'), (2, 'DPP'), (6, 'KTM') on conflict do nothing;"));
    }

    void SetUp() override
    {
        root = useSuiteFolders({"cds", "data"});
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("LOKET"),
                      .emptied = {QStringLiteral("t_keuanganmahasiswabaru"), QStringLiteral("t_mahasiswabaru"),
                                  QStringLiteral("t_web_progdi"), QStringLiteral("t_camaru"),
                                  QStringLiteral("t_mahasiswa"), QStringLiteral("t_utility")}});
        testdb::exec(QStringLiteral("insert into t_utility (f_angkatanpmb) values (2025)"));
    }

    // A complete web-track applicant of 2025 (receipt "K" + id); a receipt equal to the
    // user name marks an incomplete one.
    static void applicant(int id, const char *track, const char *user, const char *name, int first, int second = 0,
                          const char *receipt = nullptr)
    {
        testdb::exec(QStringLiteral("insert into t_mahasiswabaru (f_mahasiswabaru_id, f_angkatan, f_jalurmasuk, "
                                    "f_referensi, f_nomorkwitansi, f_nama, f_namaijazah, f_tgllahir, f_pilihan_satu, "
                                    "f_pilihan_dua) values (%1, '2025', '%2', '%3', '%4', '%5', '%5', '2007-02-03', %6, %7)")
                         .arg(id)
                         .arg(QLatin1String(track), QLatin1String(user),
                              receipt ? QString::fromLatin1(receipt) : QStringLiteral("K%1").arg(id),
                              QLatin1String(name))
                         .arg(first)
                         .arg(second ? QString::number(second) : QStringLiteral("null")));
    }

    static void chooseYear(QComboBox *cmb, const QString &year = QStringLiteral("2025"))
    {
        cmb->setCurrentIndex(cmb->findText(year));
    }

    static inline QString root;
};
