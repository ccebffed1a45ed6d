// The staff mark entry on the real database: the columns of each exam type, the entry
// window tested against the day the window opened (both ends included, no row closed),
// the save of a row with its blanks as 0, the final mark and letter read back, and the
// refusals of empty and too large values.

#include "tests/grades/fixture.h"

#include "grades/frmEntriNilai.h"
#include "platform/columncombo.h"
#include "selectors/classchain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

using StaffEntry = Grades;
using EntryWindow = TfrmInputNilai;

QDateTime on(int day, int month)
{
    return QDateTime(QDate(2026, month, day), QTime(10, 0));
}

void openClass(EntryWindow &w, int exam = 0)
{
    StaffEntry::choosePeriod(*w.Chain);
    w.cmbJenisUjian->setCurrentIndex(exam);
    Q_EMIT w.cmbMatakuliah->chosen(w.cmbMatakuliah->selectByKey(QStringLiteral("9304")));
}

bool visible(EntryWindow &w, int col)
{
    return w.Grid->ColWidths(col) > 0;
}

TEST_F(StaffEntry, TheWindowOpensOnTheActivePeriodsClassesAndEachExamTypeShowsItsColumns)
{
    TfrmInputNilai w;
    EXPECT_EQ(w.Chain->thakad(), "2025/2026");
    choosePeriod(*w.Chain);
    EXPECT_EQ(w.cmbMatakuliah->columnText(2, 0), "9302");
    EXPECT_EQ(w.cmbMatakuliah->columnText(2, 4), "1B");
    EXPECT_EQ(w.cmbMatakuliah->columnText(0, 6), "DOSEN SATU");
    EXPECT_EQ(w.jadwalId(), "9304");
    EXPECT_EQ(column(w.Grid, 3), QStringList({"ANI", "BUDI", "CAKRA"}));
    for (int c : {int(EntryWindow::ColTugas), int(EntryWindow::ColUas), int(EntryWindow::ColTotal),
                  int(EntryWindow::ColHuruf), int(EntryWindow::ColId), int(EntryWindow::ColFlag)})
        EXPECT_FALSE(visible(w, c)) << c;
    EXPECT_TRUE(visible(w, EntryWindow::ColUts));
    EXPECT_EQ(w.Grid->Cells(EntryWindow::ColUts, 0), "UTS\n0 %");
    EXPECT_EQ(w.edtTotalpertemuan->text(), "Total Tatap Muka : 0 kali");

    w.cmbJenisUjian->setCurrentIndex(1);
    Q_EMIT w.cmbJenisUjian->activated(1);
    for (int c : {EntryWindow::ColTugas, EntryWindow::ColUas, EntryWindow::ColTotal, EntryWindow::ColHuruf})
        EXPECT_TRUE(visible(w, c)) << c;
}

// The UTS window runs from 01/03 to 02/03, the UAS window from 01/06 to 30/06; a window
// opened on one day keeps that day as today.
TEST_F(StaffEntry, MarksCanBeEnteredOnlyInsideTheEntryWindowOfTheExamType)
{
    window("01/03/2026", "02/03/2026", "01/06/2026", "30/06/2026");
    const struct {
        QDateTime today;
        int exam;
        bool open;
    } cases[] = {
        {on(28, 2), 0, false}, {on(1, 3), 0, true}, {on(2, 3), 0, true}, {on(3, 3), 0, false},
        {on(2, 3), 1, false},  {on(1, 6), 1, true}, {on(30, 6), 1, true}, {on(1, 7), 1, false},
    };
    for (const auto &c : cases) {
        FixedClock clock(c.today);
        EntryWindow w;
        openClass(w, c.exam);
        EXPECT_EQ(w.GradeEntryOpen, c.open) << c.today.toString().toStdString() << " exam " << c.exam;
        EXPECT_EQ(editable(w.Grid, EntryWindow::ColUts), c.open);
        EXPECT_EQ(editable(w.Grid, EntryWindow::ColTugas), c.open && c.exam == 1);
    }
    // Another programme type's row or another period's opens nothing.
    testdb::exec("update t_batasinputnilai set f_programpendidikan = 'B'");
    FixedClock clock(on(1, 3));
    EntryWindow w;
    openClass(w);
    EXPECT_FALSE(w.GradeEntryOpen);
    EXPECT_EQ(w.edtTglBuka->date(), QDate(2026, 2, 19));
}

TEST_F(StaffEntry, AUtsMarkSavesTheRowWithItsBlanksAsZeroAndReadsTheResultBack)
{
    window("01/03/2026", "02/03/2026", "01/06/2026", "30/06/2026");
    testdb::exec("update t_jadwal set f_bobottugas = 20, f_bobotuts = 30, f_bobotuas = 50 where f_jadwal_id = 9304");
    FixedClock clock(on(1, 3));
    resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("TU-1"), .yearA = QStringLiteral("2025/2026"),
                  .semesterA = 1});
    EntryWindow w;
    openClass(w);
    w.show();
    typeMark(w.Grid, EntryWindow::ColUts, 2, QStringLiteral("80"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_tugas, f_uts, f_uas, f_nilaiakhir, f_nilaihuruf, f_username, "
                                          "f_komputer from t_krs where f_krs_id = %1")
                               .arg(krs(9502))),
              QStringList({"0.00|80.00|0.00|24.00|E|admin|TU-1"}));
    EXPECT_EQ(w.Grid->Rows(2).mid(4, 7), QStringList({"0", "80", "0", "24", "E", "admin", "TU-1"}));
    EXPECT_EQ(w.Grid->Cells(EntryWindow::ColFlag, 2), "1");
    EXPECT_EQ(w.Grid->CellColor(3, 2), TMarkEntryGrid::savedColor());
    EXPECT_EQ(w.Grid->Row(), 3); // column entry: the cursor went down

    // Empty is refused in silence, above 100 with the warning, however long the digits.
    for (const char *bad : {"", "101", "000000000000000000000000000101", "99999999999999999999"}) {
        testDialogs().reset();
        typeMark(w.Grid, EntryWindow::ColUts, 2, QString::fromLatin1(bad));
        EXPECT_EQ(w.Grid->Cells(EntryWindow::ColUts, 2), "80") << bad;
        EXPECT_EQ(testDialogs().texts(), *bad ? QStringList({"NILAI TIDAK BOLEH LEBIH BESAR DARI 100"}) : QStringList())
            << bad;
    }
    // A sign or a fraction is refused naming the mark, never stored as its digits.
    const struct {
        const char *typed;
        const char *told;
    } signs[] = {{"-5", "NILAI TIDAK BOLEH NEGATIF"}, {"5-", "NILAI HARUS BERUPA ANGKA"}};
    for (const auto &c : signs) {
        testDialogs().reset();
        typeMark(w.Grid, EntryWindow::ColUts, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.Grid->Cells(EntryWindow::ColUts, 2), "80") << c.typed;
        EXPECT_EQ(testDialogs().texts(), QStringList{QString::fromLatin1(c.told)}) << c.typed;
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select f_uts from t_krs where f_krs_id = %1").arg(krs(9502))), "80.00");
    typeMark(w.Grid, EntryWindow::ColUts, 3, QStringLiteral("100"));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_uts from t_krs where f_krs_id = %1").arg(krs(9503))), "100.00");
    // The last row: the cursor stays.
    EXPECT_EQ(w.Grid->Row(), 3);

    // A reload clears the saved marks' colour.
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, EntryWindow::ColFlag), QStringList({"0", "0", "0"}));
}

TEST_F(StaffEntry, UasModeSavesAllThreeMarksAndRowEntryWrapsToTheNextRow)
{
    window("01/03/2026", "02/03/2026", "01/06/2026", "30/06/2026");
    FixedClock clock(on(15, 6));
    EntryWindow w;
    openClass(w, 1);
    w.show();
    w.cekKolom->setChecked(false);
    typeMark(w.Grid, EntryWindow::ColUas, 1, QStringLiteral("85"));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nilaihuruf from t_krs where f_krs_id = %1").arg(krs(9501))), "A");
    EXPECT_EQ(w.Grid->Row(), 2);
    EXPECT_EQ(w.Grid->Col(), EntryWindow::ColTugas);
}

} // namespace
