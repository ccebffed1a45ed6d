// The menu rights editor against the database.

#include "app/admin/unitOtoritas.h"
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"
#include "tests/support/testshell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every case works on the suite's own group 20, whose rights start empty and must be empty again
// at the end of each case, because the group is inserted once for the whole suite and later cases
// count its rows.
class Otoritas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // The editor's snapshot of the list lands in this folder; the listing case appends the
        // file name to it directly, hence the trailing slash.
        PathCds = testdb::tempDir() + QLatin1Char('/');
        testdb::exec(QStringLiteral("insert into t_otoritas (f_otoritas_id, f_otoritas, f_default) values (20, 'AAA UJI', 0)"));
    }
    void SetUp() override { resetSession(); }
    ModalScripts modals;
    // Reads group 20's stored right for one menu code through fn_menu as text, "1" granted and "0"
    // not; the code goes without the MN prefix that fn_menu_edit is given.
    static QString right(const QString &code)
    {
        return testdb::value(QStringLiteral("select fn_menu(20, '%1')").arg(code));
    }
};

} // namespace

TEST_F(Otoritas, ListsTheGroupsRightsWithIndentedLevels)
{
    // Granted before the window opens so a ticked leaf stands next to an unticked sibling;
    // withdrawn at the end of the case.
    testdb::exec(QStringLiteral("select fn_menu_edit(20, 'MN9_7_1', 1)"));
    TfrmOtoritas w;
    QStringList groups;
    for (int i = 0; i < w.cmbGrup->ItemCount(); ++i)
        groups << w.cmbGrup->columnText(i, 0);
    EXPECT_FALSE(groups.contains(QStringLiteral("4")));
    EXPECT_EQ(w.groupName(), QStringLiteral("AAA UJI")); // the first by name
    EXPECT_EQ(w.Grid->ColWidths(1) > 0, true);

    // Blanks are counted on both sides of the name; each level below the top adds nine, so 9 has
    // none, 9_7 nine and 9_7_1 eighteen, and only 9_7_1 is ticked.
    struct Case { const char *code; int blanks; bool granted; } cases[] = {
        {"9", 0, false}, {"9_7", 9, false}, {"9_7_1", 18, true}, {"9_7_2", 18, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // findRow gives -1 for a missing code and data rows start at 1, so a positive row is
        // required.
        const int r = findRow(w.Grid, 1, QString::fromLatin1(c.code));
        ASSERT_GT(r, 0);
        const QString name = w.Grid->Cells(2, r);
        EXPECT_EQ(name.size() - name.trimmed().size(), c.blanks);
        EXPECT_EQ(w.Grid->GetCheckBoxState(3, r), c.granted);
    }
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("daftarotoritas.cds")));
    testdb::exec(QStringLiteral("select fn_menu_edit(20, 'MN9_7_1', 0)"));
}

TEST_F(Otoritas, AClickStoresOneRightWhileCheckAllWaitsForSimpan)
{
    TfrmOtoritas w;
    const int r = findRow(w.Grid, 1, QStringLiteral("9_7_2"));
    // Each click stores that single right at once; the second click takes it back so the group
    // ends without rights.
    clickCheckBox(w.Grid, 3, r);
    EXPECT_EQ(right(QStringLiteral("9_7_2")), QStringLiteral("1"));
    clickCheckBox(w.Grid, 3, r);
    EXPECT_EQ(right(QStringLiteral("9_7_2")), QStringLiteral("0"));

    // Check-all only ticks the grid, the first row included; the count stays 0 because nothing is
    // written before Simpan.
    w.cekAll->click();
    EXPECT_TRUE(w.Grid->GetCheckBoxState(3, 1));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_otoritasmenu where f_otoritas_id = 20")),
              QStringLiteral("0"));
    w.btnSimpan->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_otoritasmenu where f_otoritas_id = 20")),
              testdb::value(QStringLiteral("select count(*) from t_menu")));
    // Saving with every box unticked leaves no rows for the group, which restores the starting
    // state.
    w.cekAll->click();
    w.btnSimpan->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_otoritasmenu where f_otoritas_id = 20")),
              QStringLiteral("0"));
}

TEST_F(Otoritas, ReloadRegistersTheLiveMenuToThreeLevels)
{
    TestShell shell(TestShell::Area::None);
    auto add = [](QMenu *parent, const char *name, const char *caption) {
        QMenu *m = parent->addMenu(QString::fromUtf8(caption));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    QMenu *top = shell.main.menuBar()->addMenu(QStringLiteral("&Uji"));
    top->menuAction()->setObjectName(QStringLiteral("MN90"));
    // The doubled ampersand is kept as one literal & in the stored name while the single shortcut
    // & is dropped, giving Sub & Satu.
    QMenu *sub = add(top, "MN90_1", "Sub && &Satu");
    // This fourth level below 90_1_1 is absent from the expected rows, so only three levels are
    // registered.
    add(sub, "MN90_1_1", "Tingkat Tiga")->addAction(QStringLiteral("Empat"))->setObjectName(QStringLiteral("MN90_1_1_1"));
    // A menu whose name lacks the MN prefix is left out itself, yet the coded item under it is
    // registered.
    QMenu *plain = add(top, "XX", "Tanpa Kode");
    plain->addAction(QStringLiteral("Di Bawahnya"))->setObjectName(QStringLiteral("MN90_2_1"));

    TfrmOtoritas w;
    w.btnReload->click();
    // The C collation orders byte by byte, keeping 90_1 before 90_1_1 before 90_2_1 whatever the
    // database locale.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_kodemenu || '|' || f_namamenu || '|' || f_used from t_menu "
                                          "where f_kodemenu like '90%' order by f_kodemenu collate \"C\"")),
              QStringList({"90|Uji|1", "90_1|Sub & Satu|1", "90_1_1|Tingkat Tiga|1", "90_2_1|Di Bawahnya|1"}));
    // Items of the program that this menu lacks stay registered, marked unused.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_used from t_menu where f_kodemenu = '9_7_1'")), QStringLiteral("0"));
    EXPECT_GT(findRow(w.Grid, 1, QStringLiteral("90_1_1")), 0);
}

TEST_F(Otoritas, EditingARowFindsItByItsOldCode)
{
    // Codes are stored without the MN prefix; main menu 7 and sub menu 1 must reach the dialog.
    testdb::exec(QStringLiteral("insert into t_menu (f_kodemenu, f_namamenu, f_mainmenu, f_submenu) values ('77_1', 'Lama', 7, 1)"));
    TfrmOtoritas w;
    const int r = findRow(w.Grid, 1, QStringLiteral("77_1"));
    ASSERT_GT(r, 0);
    w.Grid->setCurrentCell(2, r);
    modals.steps.push_back([](QWidget *dlg) {
        auto *d = qobject_cast<TfrmOtoritas1 *>(dlg);
        EXPECT_EQ(d->edtKodeMenu->text(), QStringLiteral("77_1"));
        EXPECT_EQ(d->edtNamaMenu->text(), QStringLiteral("Lama"));
        EXPECT_EQ(d->edtSubMenu->value(), 1);
        // A name of blanks alone counts as empty: the message is shown and the dialog stays open
        // for the next try.
        d->edtNamaMenu->setText(QStringLiteral("  "));
        d->btnTambah->click();
        // The new code is typed with the prefix and is stored without it, as 77_5.
        d->edtKodeMenu->setText(QStringLiteral("MN77_5"));
        d->edtNamaMenu->setText(QStringLiteral("Baru"));
        d->edtSubMenu->setValue(5);
        d->btnTambah->click();
        return d->result();
    });
    pressEnter(w.Grid);
    EXPECT_EQ(modals.opened, QStringList{"TfrmOtoritas1"});
    EXPECT_EQ(testDialogs().texts(), QStringList{"NAMA MENU MASIH KOSONG "});
    // A single matching row shows the old row was updated through its old code, not copied.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_kodemenu || '|' || f_namamenu || '|' || f_submenu from t_menu where f_kodemenu like '77%'")),
              QStringList{"77_5|Baru|5"});
    // The grid row is changed in place; column 3 holds the box and is compared with itself.
    EXPECT_EQ(w.Grid->Rows(r).mid(1), QStringList({"77_5", "Baru", w.Grid->Cells(3, r), "7", "5"}));

    // Delete removes the row from the table and the grid, without reading the list again.
    const int before = w.Grid->RowCount();
    testDialogs().confirmAnswers.push_back(true);
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(w.Grid->RowCount(), before - 1);
    EXPECT_EQ(findRow(w.Grid, 1, QStringLiteral("77_5")), -1);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_menu where f_kodemenu = '77_5'")), QStringLiteral("0"));
}

TEST_F(Otoritas, GroupsAreAddedAndDeleted)
{
    TfrmOtoritas w;
    modals.steps.push_back([](QWidget *dlg) {
        auto *d = qobject_cast<TfrmGroupOtoritas *>(dlg);
        d->btnOK->click(); // empty: stays open, nothing stored
        EXPECT_EQ(d->result(), 0);
        d->edtGroup->setText(QStringLiteral("AAB BARU"));
        d->btnOK->click();
        return d->result();
    });
    w.SpeedButton1->click();
    EXPECT_EQ(modals.opened, QStringList{"TfrmGroupOtoritas"});
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_otoritas where f_otoritas = 'AAB BARU' and f_default = 0")),
              QStringLiteral("1"));
    const int idx = w.cmbGrup->selectByColumn(1, QStringLiteral("AAB BARU"));
    ASSERT_GE(idx, 0);
    testDialogs().confirmAnswers.push_back(true);
    w.SpeedButton2->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{"ANDA YAKIN GROUP INI AKAN DIHAPUS ? "});
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_otoritas where f_otoritas = 'AAB BARU'")),
              QStringLiteral("0"));
    // After a deletion the combo goes back to its first group.
    EXPECT_EQ(w.cmbGrup->ItemIndex(), 0);

    // A built-in group is refused by the database.
    w.cmbGrup->selectByKey(QStringLiteral("2"));
    testDialogs().confirmAnswers.push_back(true);
    // The yes is queued so the call gets past the prompt and the refusal comes from the delete
    // itself.
    EXPECT_THROW(w.DeleteGroup(), DatabaseError);
}

TEST_F(Otoritas, PrintsTheLastBrowseWithTheGroupsName)
{
    testdb::exec(QStringLiteral("select fn_menu_edit(20, 'MN9_7_2', 1)"));
    PathFastReport = QStringLiteral(TARVELO_SOURCE_DIR "/report/fastreport/");
    TfrmOtoritas w;
    const QString out = testdb::tempDir() + QStringLiteral("/otoritas.csv");
    w.Print(SnapshotPrintJob::Output::Export, out);
    // Any message shown would mean the export failed; its text is printed with the failure.
    EXPECT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(QLatin1Char('\n')).toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("AAA UJI")));
    EXPECT_TRUE(text.contains(QStringLiteral("Setup User")));
    EXPECT_EQ(ReportFile, QStringLiteral("rptDaftarOtoritas.frf"));
    testdb::exec(QStringLiteral("select fn_menu_edit(20, 'MN9_7_2', 0)"));
}
