#pragma once
// The timetable fixture: one department with two programmes (the second without
// courses), four courses, three lecturers, three rooms, one standard lesson hour and,
// rebuilt before every test, the schedule rows of the period 2025/2026 semester 1:
//
//   9304 U101 ALJABAR 1A  Senin 07:30-09:00 R1, Rabu 10:00-11:00 R2; DOSEN SATU, DOSEN DUA
//   9303 U201 CITRA   1A  Senin 08:00-09:30 R2; no lecturer
//   9302 U101 ALJABAR 1B  DOSEN SATU, who taught its meeting 1 (so the row is in use)
//   9301 U102 BAHASA  2A
//   9305 U101 ALJABAR 1A  of 2024/2025

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "selectors/classchain.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

class Timetable : public ::testing::Test {
protected:
    // Once per executable: every suite deriving from this one shares the rows.
    static void SetUpTestSuite()
    {
        static bool done = false;
        if (done)
            return;
        done = true;
        testdb::connectDataModule();
        useSuiteFolders({"cds"});
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id, f_programpendidikan) values (901, 'U1', 'SIPIL UJI', 'E', 1, 1, 'A');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id, f_bebansks) values"
            "  (911, 'KA', 'GEDUNG UJI', 901, 110), (912, 'KB', 'JALAN UJI', 901, 112);"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values"
            "  (901, 'P901', 'DOSEN SATU'), (902, 'P902', 'DOSEN DUA'), (903, 'P903', 'DOSEN TIGA');"
            "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum,"
            "  f_sks, f_semester, f_statusaktif) values"
            "  (9101, 'U101', 'ALJABAR', 901, 911, '2012', 2, 1, 'A'), (9102, 'U102', 'BAHASA', 901, 911, '2012', 2, 2, 'A'),"
            "  (9103, 'U201', 'CITRA', 901, 911, '2012', 3, 1, 'A'), (9104, 'U105', 'LAMA', 901, 911, '2012', 2, 1, 'N');"
            "insert into t_ruang (f_ruang_id, f_jurusan_id, f_koderuang, f_statusaktif) values"
            "  (9201, 901, 'R1', 1), (9202, 901, 'R2', 1), (9203, null, 'AULA', 1);"
            "insert into t_jampelajaran (f_jampelajaran_id, f_jammulai, f_jamselesai) values (1, '07:30', '08:15');"));
    }

    void SetUp() override
    {
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("UJI"),
                      .yearA = QStringLiteral("2025/2026"),
                      .semesterA = 1,
                      .emptied = {QStringLiteral("t_jadwalujian"), QStringLiteral("t_absensidosen"),
                                  QStringLiteral("t_jadwaldosen"), QStringLiteral("t_jadwalpertemuan"),
                                  QStringLiteral("t_krs"), QStringLiteral("t_jadwal")}});
        testdb::exec(QStringLiteral(
            "delete from t_matakuliah where f_matakuliah_id > 9104;" // a course a test added
            "insert into t_jadwal (f_jadwal_id, f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester,"
            "  f_perkuliahan, f_matakuliah_id, f_paket, f_kelas) values"
            "  (9301, 901, 911, '2012', '2025/2026', 1, 1, 9102, 2, 'A'),"
            "  (9302, 901, 911, '2012', '2025/2026', 1, 1, 9101, 1, 'B'),"
            "  (9303, 901, 911, '2012', '2025/2026', 1, 1, 9103, 1, 'A'),"
            "  (9304, 901, 911, '2012', '2025/2026', 1, 1, 9101, 1, 'A'),"
            "  (9305, 901, 911, '2012', '2024/2025', 1, 1, 9101, 1, 'A');"
            "insert into t_jadwalpertemuan (f_jadwal_id, f_hari_id, f_jammulai, f_jamselesai, f_ruang_id) values"
            "  (9304, 3, '10:00', '11:00', 9202), (9304, 1, '07:30', '09:00', 9201), (9303, 1, '08:00', '09:30', 9202);"
            "insert into t_jadwaldosen (f_jadwal_id, f_pegawai_id, f_urutandosen) values"
            "  (9304, 901, 1), (9304, 902, 2), (9302, 901, 1);"
            "insert into t_absensidosen (f_jadwal_id, f_pegawai_id, f_pertemuanke, f_statushadir, f_jumlahjam)"
            "  values (9302, 901, 1, 'H', 2);"));
    }

    // The operator's choice of a department and programme in a chain.
    static void choose(TClassChain &chain, const char *jurusan, const char *progdi)
    {
        Q_EMIT chain.cmbJurusan->chosen(chain.cmbJurusan->selectByKey(QString::fromLatin1(jurusan)));
        Q_EMIT chain.cmbProgdi->chosen(chain.cmbProgdi->selectByKey(QString::fromLatin1(progdi)));
    }

    static int count(const char *table)
    {
        return testdb::value(QStringLiteral("select count(*) from ") + QString::fromLatin1(table)).toInt();
    }
};
