#pragma once
// The class evaluation fixture: the marks fixture's class 1A of 2025/2026 semester 1 with
// a third course, 9306 U301 DESAIN (2 credits), so that package 1 class A has three
// courses in course order: 9304 ALJABAR (2), 9303 CITRA (3), 9306 DESAIN (2).
//
//   ANI   (9501): ALJABAR A, CITRA B, DESAIN C
//   BUDI  (9502): ALJABAR B, CITRA E, DESAIN no mark
//   CAKRA (9503): ALJABAR C, DESAIN A, not registered on CITRA (the middle course)
//   DEWI  (9504): class 1B, never listed

#include "tests/grades/fixture.h"

#include "grades/classevaluation.h"
#include "tests/support/printto.h"

class Evaluation : public Grades {
protected:
    void SetUp() override
    {
        Grades::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_transkrip; delete from t_mahasiswaabsensi;"
            "update t_mahasiswa set f_ipk = 0 where f_mahasiswa_id between 9501 and 9504;"
            "insert into t_kurikulum (f_kurikulum, f_default) values ('2012', '1') on conflict do nothing;"
            "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum,"
            "  f_sks, f_semester, f_statusaktif, f_kelompokmatakuliah_ikw) values"
            "  (9106, 'U301', 'DESAIN', 901, 911, '2012', 2, 1, 'A', '3');"
            "insert into t_jadwal (f_jadwal_id, f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester,"
            "  f_perkuliahan, f_matakuliah_id, f_paket, f_kelas) values"
            "  (9306, 901, 911, '2012', '2025/2026', 1, 1, 9106, 1, 'A');"));
        for (int s : {9501, 9502})
            registerOn(s, 9303);
        for (int s : {9501, 9502, 9503})
            registerOn(s, 9306);
        const struct {
            int student, jadwal, uas;
        } marks[] = {{9501, 9304, 85}, {9501, 9303, 75}, {9501, 9306, 65}, {9502, 9304, 75},
                     {9502, 9303, 30}, {9503, 9304, 65}, {9503, 9306, 90}};
        for (const auto &m : marks)
            testdb::exec(QStringLiteral("update t_krs set f_uas = %1 where (f_mahasiswa_id, f_jadwal_id) = (%2, %3)")
                             .arg(m.uas)
                             .arg(m.student)
                             .arg(m.jadwal));
    }

    // The timetable fixture deletes the courses a test added before the next test; their
    // transcript rows go first.
    void TearDown() override
    {
        testdb::exec(QStringLiteral("delete from t_transkrip"));
        Grades::TearDown();
    }

public:
    // The chain on programme 911, curriculum 2012, 2025/2026 semester 1, package 1 class A.
    static void chooseClass(TClassChain &chain, const char *paket = "1")
    {
        choose(chain, "901", "911");
        chain.cmbKurikulum->setCurrentText(QStringLiteral("2012"));
        chain.cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
        chain.cmbSemester->setCurrentIndex(0);
        if (chain.cmbPerkuliahan)
            chain.cmbPerkuliahan->setCurrentIndex(0);
        chain.cmbSemesterMK->setCurrentText(QString::fromLatin1(paket));
        chain.cmbKelas->setCurrentText(QStringLiteral("A"));
        Q_EMIT chain.changed(TClassChain::Kelas);
    }

    static QString history(int student, const char *columns)
    {
        return testdb::value(QStringLiteral("select concat_ws('|', %1) from t_mahasiswahistori where f_mahasiswa_id = %2 "
                                            "and (f_thakad, f_semester) = ('2025/2026', 1)")
                                 .arg(QLatin1String(columns))
                                 .arg(student));
    }
};
