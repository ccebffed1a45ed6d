// Warning letters on the real database: who is a candidate of which level, and the
// letter dialog's save and print.

#include "tests/dailyattendance/fixture.h"

#include "grades/unitSP.h"
#include "platform/datepicker.h"
#include "platform/stringgrid.h"
#include "selectors/filterbar.h"
#include "tests/support/gui.h"
#include "tests/support/printto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test begins with no stored warning letters and with employee 902 as the head of department
// 901, the signer the letter dialog shows as DOSEN DUA with NIP P902.
class WarningLetters : public Attendance {
protected:
    void SetUp() override
    {
        Attendance::SetUp();
        // The letter dialog decides between inserting and updating by whether a row already
        // exists, so the table is emptied first and suratExists() starts false in every test.
        testdb::exec(QStringLiteral("delete from t_suratperingatan; update t_jurusan set f_kajur = 902 where f_jurusan_id = 901"));
    }

    // Unexcused hours (at most nine a day, on successive days from 01/09/2025) and
    // minutes of lateness on the first day.
    static void absence(int student, int hours, int late)
    {
        QDate day(2025, 9, 1);
        bool first = true;
        // The first pass always runs, so one day is stored even when hours is zero and lateness
        // alone is recorded. For example, 15 hours become 9 on 01/09 and 6 on 02/09, which is the
        // absence range the letter later shows.
        while (hours > 0 || first) {
            const int n = qMin(hours, 9);
            // The string holds n 'T' marks, one per unexcused hour. Lateness is stored only on the
            // first day, so later days add hours alone.
            storeDay(student, qPrintable(day.toString(Qt::ISODate)), 1, qPrintable(QString(n, u'T')), first ? late : 0);
            hours -= n;
            first = false;
            day = day.addDays(1);
        }
    }

    // It is a template because the candidate window and the letter list both expose the same
    // filter members. It selects department 901, programme 911, 2025/2026 and the first semester,
    // then browses.
    template <class W>
    static void browse(W &w)
    {
        w.filterBar->choose(QStringLiteral("901"), QStringLiteral("911"));
        w.cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
        w.cmbSemester->setCurrentIndex(0);
        w.btnBrowse->click();
    }

    // The levels whose candidate list holds the NIM.
    static QList<int> levelsListing(const QString &nim)
    {
        QList<int> out;
        for (int level = 1; level <= 3; ++level) {
            // A new window per level, so one level's list never carries over into the next.
            TfrmSP w(nullptr, level);
            browse(w);
            // Column 2 of the candidate grid holds the NIM.
            if (column(w.Grid, 2).contains(nim))
                out << level;
        }
        return out;
    }
};

// The minute totals in the cases are hours × 45 plus lateness, e.g. 14 × 45 + 44 = 674, one short
// of level 1's 675. Level 1 covers 675 to 1349, level 2 covers 1350 to 1664, and level 3 starts at
// 1665, each band including its lower bound.
TEST_F(WarningLetters, EachLevelTakesItsBandOfAbsenceMinutesWithTheLowerBoundIncluded)
{
    const struct {
        int hours, late;
        QList<int> levels;
    } cases[] = {
        {14, 44, {}},   // 674 minutes
        {15, 0, {1}},   // 675
        {14, 45, {1}},  // 675 from lateness
        {29, 44, {1}},  // 1349
        {30, 0, {2}},   // 1350
        {36, 44, {2}},  // 1664
        {37, 0, {3}},   // 1665
        {50, 10, {3}},
    };
    for (const auto &c : cases) {
        // absence() only adds rows, so without this delete each case would sum onto the previous
        // one's hours.
        testdb::exec(QStringLiteral("delete from t_mahasiswaabsensi"));
        absence(9501, c.hours, c.late);
        EXPECT_EQ(levelsListing(QStringLiteral("N01")), c.levels) << c.hours << "h " << c.late << "m";
    }
    TfrmSP w(nullptr, 3);
    browse(w);
    // After the loop only the last case's absence is stored: 50 hours and 10 minutes, and 50 × 45
    // + 10 = 2260, the last column.
    EXPECT_EQ(gridRows(w.Grid, 0, 8), QStringList({"1|9501|N01|ZAKI|0|0|50|10|2260"}))
        << "the last case: columns as summed";
}

TEST_F(WarningLetters, OnlyActiveStudentsWithCreditsAndAttendanceInThePeriodAreCandidates)
{
    absence(9501, 15, 0);
    absence(9502, 15, 0);
    // Each excluded student fails one condition while holding the same 15 hours, so their absence
    // alone would have made them candidates.
    absence(9504, 15, 0); // no course registration in the period
    // The SQL puts 9502 on status C and gives 9503 three full days, 27 hours, in 2024/2025, which
    // lies outside the browsed period.
    testdb::exec(QStringLiteral(
        "update t_mahasiswahistori set f_statusaktif = 'C' where f_mahasiswa_id = 9502;"
        // the third student's absence lies in another period
        "insert into t_mahasiswaabsensi (f_mahasiswa_id, f_thakad, f_semester, f_tanggal, f_hadir_jam_1, f_hadir_jam_2,"
        "  f_hadir_jam_3, f_hadir_jam_4, f_hadir_jam_5, f_hadir_jam_6, f_hadir_jam_7, f_hadir_jam_8, f_hadir_jam_9)"
        "  select 9503, '2024/2025', 1, d, 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T'"
        "    from generate_series('2024-09-01'::date, '2024-09-03', '1 day') d"));
    TfrmSP w(nullptr, 1);
    browse(w);
    EXPECT_EQ(column(w.Grid, 2), QStringList({"N01"}));
}

TEST_F(WarningLetters, ALetterIsInsertedOnceUpdatedByLaterSavesAndPrintedAsStored)
{
    absence(9501, 15, 0);
    TfrmSP_Cetak list(nullptr, 1);
    browse(list);
    ASSERT_EQ(column(list.Grid, 2), QStringList({"N01"}));
    // fn_nippegawai turns the signer's id into a NIP, which is how P902 appears in the expected
    // rows.
    const QString letter = QStringLiteral(
        "select f_jenissp, f_nomorsurat, f_tglsurat, fn_nippegawai(f_penandatangan), f_tglawalabsensi,"
        " f_tglalkhirabsensi, f_jumlahjam from t_suratperingatan");

    // The steps are used in order, one per modal that opens, and modal.opened records each
    // dialog's class name.
    ModalScripts modal;
    modal.steps.push_back([&](QWidget *w) {
        TfrmSP_Cetak1 &d = *qobject_cast<TfrmSP_Cetak1 *>(w);
        EXPECT_FALSE(d.suratExists());
        EXPECT_EQ(d.edtNIM->text(), "N01");
        EXPECT_EQ(d.edtJamMangkir->text(), "15");
        EXPECT_EQ(d.edtNamapejabat->text(), "DOSEN DUA"); // the head of the department
        EXPECT_EQ(d.edtSemester->text(), "1");           // his first active period
        EXPECT_EQ(d.edtAwalAbsensi->value(), QDate(2025, 9, 1));
        // The last of the 15 hours falls on the second day, so the absence range ends on 02/09.
        EXPECT_EQ(d.edtAkhirAbsensi->value(), QDate(2025, 9, 2));
        d.edtTglSurat->setValue(QDate(2025, 10, 6));
        d.edtNoSurat->setText(QStringLiteral("001/SP/2025"));
        d.btnSimpan->click();
        EXPECT_TRUE(d.suratExists());
        d.edtNoSurat->setText(QStringLiteral("002/SP/2025"));
        // The second save rewrites the same row with the new number instead of adding one; the
        // count at the end confirms a single row.
        d.btnSimpan->click();
        EXPECT_EQ(testdb::rows(letter),
                  QStringList({"1|002/SP/2025|2025-10-06|P902|2025-09-01|2025-09-02|15"}));
        d.edtNoSurat->setText(QStringLiteral("003/SP/2025"));
        // A semester typed with a sign is refused naming it, and nothing is stored or printed.
        testDialogs().reset();
        d.edtSemester->clear();
        // The text is typed as keystrokes rather than set directly, so the sign goes through the
        // field's input handling.
        typeText(d.edtSemester, QStringLiteral("-9"));
        d.btnCetak->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"SEMESTER TIDAK BOLEH NEGATIF"});
        EXPECT_EQ(testdb::rows(letter),
                  QStringList({"1|002/SP/2025|2025-10-06|P902|2025-09-01|2025-09-02|15"}));
        // Zero prepared pages shows that the refused print produced nothing.
        EXPECT_EQ(d.frReport1.prepared().pageCount(), 0);
        d.edtSemester->setText(QStringLiteral("9"));
        // A valid print first stores the letter, which is why number 003 appears in the table
        // without a click on the save button.
        d.btnCetak->click();
        EXPECT_EQ(testdb::rows(letter),
                  QStringList({"1|003/SP/2025|2025-10-06|P902|2025-09-01|2025-09-02|15"}));
        EXPECT_EQ(d.frReport1.prepared().pageCount(), 1);
        // The empty check keeps pageText(0) from being read on an empty report; the checks below
        // then fail instead.
        const QString page = d.frReport1.prepared().isEmpty() ? QString() : d.frReport1.prepared().pageText(0);
        // ": 9" is the semester typed just before the print.
        for (const char *shown : {"Nomor : 003/SP/2025", "N01", "ZAKI", ": 9", "01 September 2025 s.d. 02 September 2025",
                                  "15 jam", "06 Oktober 2025", "DOSEN DUA", "NIP. P902"})
            EXPECT_TRUE(page.contains(QLatin1String(shown))) << shown << "\n" << page.toStdString();
        return 0;
    });
    modal.steps.push_back([&](QWidget *w) {
        TfrmSP_Cetak1 &d = *qobject_cast<TfrmSP_Cetak1 *>(w);
        EXPECT_TRUE(d.suratExists()) << "opened again, the stored letter is loaded";
        EXPECT_EQ(d.edtNoSurat->text(), "003/SP/2025");
        EXPECT_EQ(d.edtTglSurat->value(), QDate(2025, 10, 6));
        EXPECT_EQ(d.edtNIPPejabat->text(), "P902");
        return 0;
    });
    // Each double-click opens the letter dialog once, and each opening uses the next scripted
    // step.
    doubleClickRow(list.Grid, 1);
    doubleClickRow(list.Grid, 1);
    EXPECT_EQ(modal.opened, QStringList({"TfrmSP_Cetak1", "TfrmSP_Cetak1"}));
    EXPECT_EQ(testdb::value("select count(*) from t_suratperingatan"), "1");
}

// The letter dialog of every level opens on its first field that takes input, past the
// student's read-only fields, stored letter or new.
TEST_F(WarningLetters, TheLetterOpensOnItsFirstFieldThatTakesInput)
{
    absence(9501, 15, 0);
    for (int level = 1; level <= 3; ++level) {
        for (bool stored : {false, true}) {
            // The trace names the level and whether a letter was stored, so a failure shows which
            // of the six cases broke.
            SCOPED_TRACE(QStringLiteral("SP-%1%2").arg(level).arg(stored ? " stored" : "").toStdString());
            testdb::exec(QStringLiteral("delete from t_suratperingatan"));
            if (stored)
                testdb::exec(QStringLiteral("insert into t_suratperingatan (f_mahasiswa_id, f_thakad, f_semester, f_jenissp,"
                                            " f_nomorsurat) values (9501, '2025/2026', 1, '%1', '001/SP')")
                                 .arg(level));
            // The dialog is built directly for student 9501 in period 2025/2026, semester 1,
            // without going through a list window.
            TfrmSP_Cetak1 d({warningLevel(level), QStringLiteral("9501"), QStringLiteral("2025/2026"), 1,
                             QStringLiteral("2025/2026 GANJIL")},
                            nullptr);
            EXPECT_EQ(d.suratExists(), stored);
            // Focus is assigned only when the dialog is shown, so focusWidget() is read after
            // show().
            d.show();
            QWidget *f = d.focusWidget();
            EXPECT_EQ(f ? f->objectName() : QStringLiteral("(none)"), QStringLiteral("edtSemester"));
        }
    }
}

} // namespace
