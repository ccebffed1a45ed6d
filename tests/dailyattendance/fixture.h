#pragma once
// The attendance fixture on the registration fixture: students N01 ZAKI, N02 BUDI and
// N03 CAKRA of class 1A registered on ALJABAR (9304), N04 DEWI of class B. Lesson hours
// of department 901: Monday 7, Tuesday 5, Thursday 4, Friday 6, none on Wednesday. Its
// calendar of 2025/2026 semester 1: week 1 from Monday 01/09/2025, week 2 from 08/09/2025.

#include "tests/krs/fixture.h"

#include "students/attendanceday.h"

#include <QLineEdit>

class Attendance : public Krs {
protected:
    void SetUp() override
    {
        Krs::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_mahasiswaabsensi; delete from t_mingguperkuliahan; delete from t_jamkuliah;"
            "update t_mahasiswa set f_nama = 'ZAKI' where f_mahasiswa_id = 9501;"
            "insert into t_jamkuliah (f_jurusan_id, f_hari_id, f_jumlahjam) values"
            "  (901, 1, 7), (901, 2, 5), (901, 4, 4), (901, 5, 6);"
            "insert into t_mingguperkuliahan (f_jurusan_id, f_thakad, f_semester, f_minggu_ke, f_tglawal, f_tglakhir)"
            "  values (901, '2025/2026', 1, 1, '2025-09-01', '2025-09-07'),"
            "         (901, '2025/2026', 1, 2, '2025-09-08', '2025-09-14');"));
        for (int student : {9501, 9502, 9503})
            registerOn(student, 9304);
    }

public:
    // The chain on programme 911, 2025/2026 semester 1, class 1A.
    static void chooseClass(TClassChain &chain)
    {
        choose(chain, "901", "911");
        chain.cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
        Q_EMIT chain.cmbThakad->activated(chain.cmbThakad->currentIndex());
        chain.cmbSemester->setCurrentIndex(0);
    }

    // A stored day: hours 1 to 9 as the letters of `hours` (a blank is an empty hour).
    static void storeDay(int student, const char *date, int week, const char *hours, int terlambat = 0)
    {
        const QString h = QString::fromLatin1(hours).leftJustified(9, u' ');
        QStringList values;
        for (QChar c : h)
            values << (c == u' ' ? QStringLiteral("''") : QStringLiteral("'%1'").arg(c));
        testdb::exec(QStringLiteral("insert into t_mahasiswaabsensi (f_mahasiswa_id, f_thakad, f_semester, f_tanggal,"
                                    " f_minggu_ke, f_hadir_jam_1, f_hadir_jam_2, f_hadir_jam_3, f_hadir_jam_4,"
                                    " f_hadir_jam_5, f_hadir_jam_6, f_hadir_jam_7, f_hadir_jam_8, f_hadir_jam_9,"
                                    " f_terlambat) values (%1, '2025/2026', 1, '%2', %3, %4, %5)")
                         .arg(student)
                         .arg(QLatin1String(date))
                         .arg(week)
                         .arg(values.join(u','))
                         .arg(terlambat));
    }

    // The stored hours of a student's days, "NIM:date:hours" with "." for an empty hour.
    static QStringList storedHours()
    {
        return testdb::rows(QStringLiteral(
            "select m.f_nim || ':' || a.f_tanggal || ':' || coalesce(nullif(a.f_hadir_jam_1, ''), '.') ||"
            " coalesce(nullif(a.f_hadir_jam_2, ''), '.') || coalesce(nullif(a.f_hadir_jam_3, ''), '.') ||"
            " coalesce(nullif(a.f_hadir_jam_4, ''), '.') || coalesce(nullif(a.f_hadir_jam_5, ''), '.') ||"
            " coalesce(nullif(a.f_hadir_jam_6, ''), '.') || coalesce(nullif(a.f_hadir_jam_7, ''), '.') ||"
            " coalesce(nullif(a.f_hadir_jam_8, ''), '.') || coalesce(nullif(a.f_hadir_jam_9, ''), '.')"
            "  from t_mahasiswaabsensi a join t_mahasiswa m using (f_mahasiswa_id) order by m.f_nim, a.f_tanggal"));
    }

    // Commits typed text into a cell as its editor does when the cell is left.
    static void commitTyped(TStringGrid &grid, int col, int row, const QString &text)
    {
        QLineEdit editor;
        editor.setText(text);
        grid.itemDelegateForColumn(col)->setModelData(&editor, grid.model(), grid.model()->index(row - 1, col));
    }
};
