// The operator's place in the program's own windows: the fee ledger opens with the focus
// in its student number, and the semester bill run unticks its "all" box with the rows it
// reloads.
#include "app/program/programwindows.h"
#include "app/unitUtama.h"
#include "finance/unitDefaultTarifMhs.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "selectors/periodheader.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh main window, session and program folder, while the seed rows are written
// once per suite.
class OperatorsPlace : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Seeds program A's active period as 2025/2026 semester 1, department 861, its program 861
        // and two students T.01 and T.02 of intake 2025; the conflict clauses let the seed run
        // again on a database that already holds these rows.
        testdb::exec(QStringLiteral(
            "insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester) values ('A', '2025/2026', 1)"
            "  on conflict (f_programpendidikan) do update set f_thakad = excluded.f_thakad, f_semester = 1;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan) values (861, 'TP', 'TEMPAT')"
            "  on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
            "  (861, 'TQ', 'PROG TEMPAT', 861) on conflict do nothing;"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
            "  f_programpendidikan, f_jalurmasuk, f_jeniskelamin, f_statusaktif) values"
            "  (9861, 'T.01', 'ANDI', 861, 861, '2025', 'A', 'A', 'L', 'A'),"
            "  (9862, 'T.02', 'BUNGA', 861, 861, '2025', 'A', 'A', 'P', 'A') on conflict do nothing;"));
    }
    void SetUp() override
    {
        registerProgramWindows();
        main = makeMainWindow();
        testdb::connectDataModule();
        // The session's year and semester for program A match the seeded active period.
        resetSession({.user = "admin", .computer = "test", .yearA = "2025/2026", .semesterA = 1});
        main->show();
    }
    void TearDown() override
    {
        // Every MDI child is closed and pending events run, so the next test opens its window into
        // an empty area.
        if (QMdiArea *area = mdiAreaOf(main.get()))
            area->closeAllSubWindows();
        QApplication::processEvents();
    }
    TempProgramFolder folder{{"library", "bitmap", "data", "cds", "foto", "export"}};
    std::unique_ptr<TfrmUtama> main;
    // A modal dialog given no script is closed rather than left waiting.
    ModalScripts modals{ModalScripts::Unscripted::Close};
};

TEST_F(OperatorsPlace, TheFeeLedgerOpensWithTheFocusInTheStudentNumber)
{
    QWidget *w = main->dispatcher().run(QStringLiteral("MN3_1_1Click"));
    ASSERT_NE(w, nullptr);
    auto *nim = w->findChild<QLineEdit *>(QStringLiteral("edtNIM"));
    ASSERT_NE(nim, nullptr);
    // Focus is checked straight after the window opens, with no event processing in between.
    EXPECT_EQ(w->focusWidget(), nim);
}

TEST_F(OperatorsPlace, TheBillRunUnticksItsAllBoxWithTheRowsItReloads)
{
    auto *w = qobject_cast<TfrmDefaultTarifMhs *>(main->dispatcher().run(QStringLiteral("MN3_3Click")));
    ASSERT_NE(w, nullptr);
    TPeriodHeader *h = w->header;
    // Header choices narrow to the seeded department, program, intake, entry route and year, with
    // departmentChosen and refillSemester called by hand after the choices they follow.
    h->cmbJurusan->selectByKey(QStringLiteral("861"));
    h->departmentChosen();
    h->cmbProgdi->selectByKey(QStringLiteral("861"));
    h->cmbAngkatan->setCurrentIndex(h->cmbAngkatan->findText(QStringLiteral("2025")));
    h->cmbJalurMasuk->selectByKey(QStringLiteral("A"));
    h->cmbThakad->setCurrentIndex(h->cmbThakad->findText(QStringLiteral("2025/2026")));
    h->refillSemester();
    w->FillBillingStudents();
    // Column 3 holds the student numbers, so both seeded students, and only they, are loaded.
    ASSERT_EQ(column(w->Grid, 3), (QStringList{"T.01", "T.02"}));
    w->cekAll->click();
    ASSERT_TRUE(w->Grid->GetCheckBoxState(2, 1));
    // The first confirmation is answered yes, so processing goes ahead.
    testDialogs().confirmAnswers = {true};
    clickButton(w, "btnProses");
    // After processing reloads the rows, neither row's box in column 2 nor the all box is ticked.
    EXPECT_FALSE(w->Grid->GetCheckBoxState(2, 1));
    EXPECT_FALSE(w->Grid->GetCheckBoxState(2, 2));
    EXPECT_FALSE(w->cekAll->isChecked());
}

} // namespace
