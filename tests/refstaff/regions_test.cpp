// Regencies and schools.

#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/unitTabelKabupaten.h"
#include "reference/unitTabelKabupaten1.h"
#include "reference/unitTabelSMU.h"
#include "reference/unitTabelSMU1.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The provinces, regencies and schools are seeded once for the suite, and the session is reset
// before each test.
class Regions : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into k_propinsi (f_kode, f_nama) values ('91', 'PROP UJI SATU'), ('92', 'PROP UJI DUA');"
            "insert into k_kabupaten (f_kode, f_nama, f_kodepropinsi) values "
            " ('9101', 'KAB SATU', '91'), ('9102', 'KAB DUA', '91'), ('9201', 'KAB TIGA', '92');"
            "insert into k_smu (f_kode, f_nama, f_kodekabupaten) values "
            " ('9101001', 'SMA SATU', '9101'), ('9101002', 'SMA DUA', '9101'), ('9201001', 'SMA TIGA', '9201');"));
    }
    void SetUp() override
    {
        resetSession();
    }
};

} // namespace

TEST_F(Regions, RegencyListAddEditDelete)
{
    TfrmTabelKabupaten w;
    w.cmbPropinsi->selectByKey(QStringLiteral("91"));
    // Picking the province alone does not load the list; LoadList reads the current pick.
    w.LoadList();
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9101", "9102"}));
    EXPECT_GT(w.Grid->ColWidths(1), 0); // the code is the key and stays visible
    // mid(1) skips the row's first cell, leaving the code, the name, the province code and the
    // province name.
    EXPECT_EQ(w.Grid->Rows(1).mid(1), QStringList({"9101", "KAB SATU", "91", "PROP UJI SATU"}));

    ModalScripts modal;
    // The add dialog carries the selected province. Saving with no code and then with no name
    // gives one message each, both collected in texts().
    modal.on<TfrmTabelKabupaten1>(QStringLiteral("TfrmTabelKabupaten1"), [](TfrmTabelKabupaten1 &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("EDIT KABUPATEN"));
        EXPECT_EQ(d.lblKodePropinsi->text(), QStringLiteral("91"));
        d.btnSimpan()->click();
        d.lblKode->setText(QStringLiteral("9103"));
        d.btnSimpan()->click();
        EXPECT_EQ(testDialogs().texts(), QStringList({"KODE KABUPATEN DIMASUKKAN", "NAMA KABUPATEN HARUS DIMASUKKAN"}));
        d.lblNama->setText(QStringLiteral("Kab Baru"));
        d.btnSimpan()->click();
    });
    w.btnTambah->click();
    // The name is stored as typed, in mixed case, together with the province of the list.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nama || '|' || f_kodepropinsi from k_kabupaten where f_kode = '9103'")),
              QStringLiteral("Kab Baru|91"));
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9101", "9102", "9103"}));

    // An edit writes the name only: code and province cannot change.
    modal.on<TfrmTabelKabupaten1>(QStringLiteral("TfrmTabelKabupaten1"), [](TfrmTabelKabupaten1 &d) {});
    // Constructing this object installs its own runner in place of the previous one, so the edit
    // dialog gets this script.
    ModalScripts edit;
    edit.on<TfrmTabelKabupaten1>(QStringLiteral("TfrmTabelKabupaten1"), [](TfrmTabelKabupaten1 &d) {
        EXPECT_FALSE(d.lblKode->isEnabled());
        EXPECT_FALSE(d.lblKodePropinsi->isEnabled());
        EXPECT_EQ(d.lblNama->text(), QStringLiteral("KAB DUA"));
        d.lblNama->setText(QStringLiteral("KAB DUA BARU"));
        d.btnSimpan()->click();
    });
    // Row 2 is the KAB DUA regency.
    enterOnRow(w.Grid, 2);
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nama || '|' || f_kodepropinsi from k_kabupaten where f_kode = '9102'")),
              QStringLiteral("KAB DUA BARU|91"));

    testDialogs().confirmAnswers = {true};
    // Row 3 is the regency 9103 added above.
    w.Grid->setCurrentCell(2, 3);
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9101", "9102"}));
}

TEST_F(Regions, RegencyCodeIsUpperCasedAsTyped)
{
    TfrmTabelKabupaten w;
    EditMode = 0;
    // The dialog is built directly, with an empty key and the province shown in the list.
    TfrmTabelKabupaten1 d({0, QString()}, w.cmbPropinsi->selectedText(0), &w);
    d.show();
    d.lblKode->setFocus();
    // Each key is sent as the uppercase key code with the lowercase text, just as typing a
    // lowercase letter would.
    for (const QChar c : QStringLiteral("ab1"))
        pressKey(d.lblKode, c.toUpper().unicode(), QString(c));
    EXPECT_EQ(d.lblKode->text(), QStringLiteral("AB1"));
}

TEST_F(Regions, SchoolListFollowsTheRegencyAndSavesThroughOdbc)
{
    TfrmTabelSMU w;
    // No regency is chosen yet, so the grid stays empty.
    EXPECT_TRUE(w.Grid->IsEmptyList()); // empty until a regency is chosen
    w.cmbPropinsi->selectByKey(QStringLiteral("91"));
    // The regencies must be refilled after the province changes, before one of them can be picked.
    w.FillKabupaten();
    w.cmbKodya->selectByKey(QStringLiteral("9101"));
    w.LoadList();
    EXPECT_EQ(column(w.Grid, 2), QStringList({"SMA SATU", "SMA DUA"}));
    EXPECT_EQ(w.Grid->Rows(1).mid(1), QStringList({"9101001", "SMA SATU", "PROP UJI SATU", "KAB SATU"}));

    // Another province refills the regencies but keeps the schools on screen.
    w.cmbPropinsi->selectByKey(QStringLiteral("92"));
    w.FillKabupaten();
    // Province 92 has a single regency.
    EXPECT_EQ(w.cmbKodya->ItemCount(), 1);
    // The schools list is only reloaded by LoadList, not by changing the regency combo.
    EXPECT_EQ(column(w.Grid, 2), QStringList({"SMA SATU", "SMA DUA"}));
    w.LoadList();
    EXPECT_EQ(column(w.Grid, 2), QStringList{"SMA TIGA"});

    ModalScripts modal;
    // A new school takes the selected regency. Saving with no code and then with no name each
    // gives a message.
    modal.on<TfrmTableSMU1>(QStringLiteral("TfrmTableSMU1"), [](TfrmTableSMU1 &d) {
        EXPECT_EQ(d.lblKodeKab->text(), QStringLiteral("9201"));
        d.lblNama->setText(QStringLiteral("SMK BARU"));
        d.btnSimpan()->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"KODE SMU DIMASUKKAN"});
        d.lblKode->setText(QStringLiteral("9201002"));
        d.lblNama->clear();
        d.btnSimpan()->click();
        EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("NAMA SMU HARUS DIMASUKKAN"));
        d.lblNama->setText(QStringLiteral("SMK BARU"));
        d.btnSimpan()->click();
    });
    w.btnTambah->click();
    // Both schools of regency 9201 are listed after the save.
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9201001", "9201002"}));

    ModalScripts edit;
    edit.on<TfrmTableSMU1>(QStringLiteral("TfrmTableSMU1"), [](TfrmTableSMU1 &d) {
        EXPECT_EQ(d.lblKode->text(), QStringLiteral("9201002"));
        // The code cannot be changed in an edit.
        EXPECT_FALSE(d.lblKode->isEnabled());
        d.lblNama->setText(QStringLiteral("SMK BARU 2"));
        d.btnSimpan()->click();
    });
    // Double-clicking row 2, the new school, opens the edit dialog.
    doubleClickRow(w.Grid, 2, 2);
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nama || '|' || f_kodekabupaten from k_smu where f_kode = '9201002'")),
              QStringLiteral("SMK BARU 2|9201"));

    // The one confirmation is answered yes. The row is removed from both the grid and the table.
    testDialogs().confirmAnswers = {true};
    w.Grid->setCurrentCell(2, 2);
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(column(w.Grid, 1), QStringList{"9201001"});
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from k_smu where f_kode = '9201002'")), QStringLiteral("0"));
}
