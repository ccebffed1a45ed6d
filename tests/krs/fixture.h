#pragma once
// The registration fixture: the timetable fixture's schedule rows of 2025/2026 semester 1
// (class 1A: 9304 ALJABAR and 9303 CITRA; 9302 ALJABAR 1B; 9301 BAHASA 2A) and, rebuilt
// before every test, four students of intake 2020 active in that period, three of them
// in class A (N01 to N03, religions 1, 2, 1) and one in class B (N04).

#include "tests/timetable/fixture.h"

#include "platform/stringgrid.h"

class Krs : public Timetable {
protected:
    static void SetUpTestSuite()
    {
        Timetable::SetUpTestSuite();
        static bool done = false;
        if (done)
            return;
        done = true;
        testdb::exec(QStringLiteral(
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
            "  f_kurikulum, f_agama) values"
            "  (9501, 'N01', 'ANI', 901, 911, '2020', '2012', '1'), (9502, 'N02', 'BUDI', 901, 911, '2020', '2012', '2'),"
            "  (9503, 'N03', 'CAKRA', 901, 911, '2020', '2012', '1'), (9504, 'N04', 'DEWI', 901, 911, '2020', '2012', '1')"));
    }

    void SetUp() override
    {
        Timetable::SetUp();
        testdb::exec(QStringLiteral(
            "update t_mahasiswa set f_angkatan = '2020' where f_mahasiswa_id between 9501 and 9504;"
            "delete from t_mahasiswahistori where f_mahasiswa_id between 9501 and 9504;"
            "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif, f_kelas) values"
            "  (9501, '2025/2026', 1, 'A', 'A'), (9502, '2025/2026', 1, 'A', 'A'),"
            "  (9503, '2025/2026', 1, 'A', 'A'), (9504, '2025/2026', 1, 'A', 'B')"));
    }

public:
    using Timetable::choose;

    // The chain on programme 911 in 2025/2026 semester 1, teaching mode 1, class 1A.
    static void choosePeriod(TClassChain &chain)
    {
        choose(chain, "901", "911");
        chain.cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
        Q_EMIT chain.cmbThakad->activated(chain.cmbThakad->currentIndex());
        chain.cmbSemester->setCurrentIndex(0);
        chain.cmbPerkuliahan->setCurrentIndex(0);
    }

    static void registerOn(int student, int jadwal)
    {
        testdb::exec(QStringLiteral("select fn_inputkrspaket(%1, %2, 'uji', 'UJI')").arg(jadwal).arg(student));
    }

    // "student:jadwal" per registration, in the order they were made.
    static QStringList registrations()
    {
        return testdb::rows(QStringLiteral("select f_mahasiswa_id, f_jadwal_id from t_krs order by f_krs_id"))
            .replaceInStrings(QStringLiteral("|"), QStringLiteral(":"));
    }
};
