// Donors and their scholarships: the two reference lists with their dialogs.

#include "finance/unitBeasiswa.h"
#include "finance/unitBeasiswaMhs.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "tests/scholarships/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/testdb.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

using DonorTest = ScholarshipTest;

TEST_F(DonorTest, ListShowsTheDonorsByNameWithWhoChangedThemLast)
{
    // Rows come ordered by donor name. The seed gives every donor the user and computer
    // lama/PC-LAMA, which columns 8 and 9 show. Donor 103 has an empty contact person, hence the
    // trailing empty field in its row.
    TfrmBeasiswa w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmBeasiswa"));
    EXPECT_EQ(w.btnKeluar->text(), QStringLiteral("&Keluar"));
    EXPECT_EQ(gridRows(w.Grid, 1, 3), (QStringList{"101|PT BANK NUSANTARA|RINA", "102|YAYASAN CENDEKIA|HARTONO",
                                                   "103|ZAKAT MANDIRI|"}));
    EXPECT_EQ(w.Grid->Cells(8, 1), QStringLiteral("lama"));
    EXPECT_EQ(w.Grid->Cells(9, 1), QStringLiteral("PC-LAMA"));
    // The id column has zero width, so it is hidden yet still read, as findRow does on column 1 in
    // later cases.
    EXPECT_EQ(w.Grid->ColWidths(1), 0);
}

TEST_F(DonorTest, AnEditStampsTheOperatorAndTheWorkstation)
{
    // An old update date lets the later "> '2020-01-02'" check prove that the save rewrote the
    // date.
    testdb::exec(QStringLiteral("update t_donorbeasiswa set f_tanggalupdate = '2020-01-01' where f_donorbeasiswa_id = 102"));
    TfrmBeasiswa w;
    // The queued step runs when the edit dialog opens modally. The name edit is filled from the
    // row and carries the row's id 102 as its hint, and the step's return value becomes the
    // dialog's result.
    onModal([&](QWidget *dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("frmBeasiswa1"));
        auto *name = child<QLineEdit>(dlg, "edtNamaDonor");
        EXPECT_EQ(name->text(), QStringLiteral("YAYASAN CENDEKIA"));
        EXPECT_EQ(controlHint(name), QStringLiteral("102"));
        name->setText(QStringLiteral("YAYASAN CENDEKIA BANGSA"));
        child<QLineEdit>(dlg, "edtTelepon")->setText(QStringLiteral("010-7471100"));
        clickButton(dlg, "btnSimpan");
        return qobject_cast<QDialog *>(dlg)->result();
    });
    w.show();
    // Row 2 is YAYASAN CENDEKIA, the second donor by name.
    doubleClickRow(w.Grid, 2);
    // The contact person keeps the stored HARTONO because the step leaves it alone. The user and
    // computer come from the session the fixture set up, and the last field is the database's text
    // for a true comparison.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_namadonor, f_contactperson, f_telepon, f_username, f_komputer, "
                                          "f_tanggalupdate > '2020-01-02' from t_donorbeasiswa "
                                          "where f_donorbeasiswa_id = 102")),
              QStringList{QStringLiteral("YAYASAN CENDEKIA BANGSA|HARTONO|010-7471100|admin|TEST-PC|t")});
    // The list is read again after the save; the new name still sorts between the other two, so it
    // stays the second row.
    EXPECT_EQ(gridRows(w.Grid, 2, 2).at(1), QStringLiteral("YAYASAN CENDEKIA BANGSA"));
    EXPECT_EQ(w.Grid->Cells(8, 2), QStringLiteral("admin"));
    EXPECT_EQ(w.Grid->Cells(9, 2), QStringLiteral("TEST-PC"));
}

// Only an empty name is refused: a name of blanks is a name.
TEST_F(DonorTest, ANewDonorNeedsANameThatIsNotEmpty)
{
    struct Case {
        QString name;
        bool saved;
    };
    // Two cases: a null QString, which is refused, and three blanks, which are stored.
    for (const Case &c : {Case{QString(), false}, Case{QStringLiteral("   "), true}}) {
        testDialogs().reset();
        // Removes the donor an earlier pass may have added, so each pass starts from the three
        // seeded donors.
        testdb::exec(QStringLiteral("delete from t_donorbeasiswa where f_donorbeasiswa_id not in (101, 102, 103)"));
        TfrmBeasiswa w;
        onModal([&](QWidget *dlg) {
            child<QLineEdit>(dlg, "edtNamaDonor")->setText(c.name);
            clickButton(dlg, "btnSimpan");
            return qobject_cast<QDialog *>(dlg)->result();
        });
        // btnTambah opens the dialog empty; the queued step types the name and saves.
        clickButton(&w, "btnTambah");
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_donorbeasiswa")), c.saved ? "4" : "3")
            << c.name.toStdString();
        EXPECT_EQ(testDialogs().texts(), c.saved ? QStringList()
                                                 : QStringList{QStringLiteral("NAMA DONOR BEASISWA HARUS DIMASUKKAN")});
        if (c.saved) {
            // A new donor is stamped like an edited one, with the session's user and computer.
            EXPECT_EQ(testdb::value(QStringLiteral("select f_username || '@' || f_komputer from t_donorbeasiswa "
                                                   "where f_namadonor = '   '")),
                      QStringLiteral("admin@TEST-PC"));
        }
    }
}

// A donor with scholarships and a scholarship with recipients are refused by the database;
// the error box shows the server's reason and the list keeps every row.
TEST_F(DonorTest, ARowStillReferencedIsNotDeletedAndTheListKeepsItsRows)
{
    // Scholarship 121, of donor 102, gets a recipient, while donor 101 is used by the seeded
    // scholarships 111 and 112, so both deletes below are refused.
    award(1, 9001, 121, QStringLiteral("2025/2026"), 1, 1000000);
    struct Case {
        std::function<std::unique_ptr<TListWindow>()> open;
        QString key;
        QString table;
        QString referencedBy;
    };
    const Case cases[] = {
        {[] { return std::make_unique<TfrmBeasiswa>(); }, "101", "t_donorbeasiswa", "t_beasiswa"},
        {[] {
             auto w = std::make_unique<TfrmBeasiswaMhs>();
             // The scholarship list shows one donor at a time; picking donor 102 and reloading
             // makes scholarship 121 a row that can be selected.
             w->cmbDonor->setItemIndex(w->cmbDonor->selectByKey(QStringLiteral("102")));
             w->LoadList();
             return w;
         },
         "121", "t_beasiswa", "t_beasiswamhs"},
    };
    for (const Case &c : cases) {
        testDialogs().reset();
        std::unique_ptr<TListWindow> w = c.open();
        // Taken before the delete so the list can be compared row for row afterwards.
        const QStringList before = gridRows(w->Grid, 1, 2);
        w->show();
        w->Grid->setCurrentCell(2, findRow(w->Grid, 1, c.key));
        // Answers the delete confirmation with yes, so the delete reaches the database.
        testDialogs().confirmAnswers = {true};
        pressKey(w->Grid, Qt::Key_Delete);
        ASSERT_EQ(testDialogs().shown.size(), 2) << c.table.toStdString();
        EXPECT_EQ(testDialogs().shown[0].text, QStringLiteral("ANDA YAKIN RECORD INI AKAN DIHAPUS ? "));
        // Refused as a row still used, in the Warning box, naming what uses it.
        EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("message"));
        // The table is named without its "t_" prefix and in upper case: t_beasiswa gives BEASISWA
        // and t_beasiswamhs gives BEASISWAMHS.
        EXPECT_EQ(testDialogs().shown[1].text, QStringLiteral("DATA MASIH DIPAKAI DI TABEL %1, TIDAK DAPAT DIHAPUS")
                                                   .arg(c.referencedBy.mid(2).toUpper()));
        EXPECT_EQ(gridRows(w->Grid, 1, 2), before);
        // The key column follows the table: f_beasiswa_id for scholarships, f_donorbeasiswa_id for
        // donors.
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from %1 where %2 = %3")
                                    .arg(c.table, c.table == "t_beasiswa" ? "f_beasiswa_id" : "f_donorbeasiswa_id", c.key)),
                  QStringLiteral("1"));
    }
}

TEST_F(DonorTest, ADonorWithoutScholarshipsIsDeleted)
{
    TfrmBeasiswa w;
    w.show();
    // Donor 103 has no scholarships, so nothing refers to it.
    w.Grid->setCurrentCell(2, findRow(w.Grid, 1, QStringLiteral("103")));
    testDialogs().confirmAnswers = {true};
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"101", "102"}));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_donorbeasiswa")), QStringLiteral("2"));
}

TEST_F(DonorTest, ScholarshipsAreListedPerChosenDonor)
{
    TfrmBeasiswaMhs w;
    // The donor box starts on the first donor by name, 101. Its scholarships come ordered by code,
    // BNK before BNP, with the donor's name in column 4.
    EXPECT_EQ(w.cmbDonor->selectedText(1), QStringLiteral("PT BANK NUSANTARA"));
    EXPECT_EQ(gridRows(w.Grid, 1, 4), (QStringList{"112|BNK|BEASISWA KURANG MAMPU|PT BANK NUSANTARA",
                                                   "111|BNP|BEASISWA PRESTASI|PT BANK NUSANTARA"}));
    w.cmbDonor->setItemIndex(w.cmbDonor->selectByKey(QStringLiteral("103")));
    // Setting the index alone does not stand for a user's pick; emitting chosen does, and it
    // reloads the list for donor 103, which has no scholarships.
    Q_EMIT w.cmbDonor->chosen(w.cmbDonor->ItemIndex());
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

// The dialog starts on the list's donor; the row goes to the donor chosen in the dialog,
// and the list, reloaded for its own donor, does not show it.
TEST_F(DonorTest, ANewScholarshipIsStoredUnderTheDonorChosenInTheDialog)
{
    TfrmBeasiswaMhs w;
    onModal([&](QWidget *dlg) {
        auto *donor = child<TColumnComboBox>(dlg, "cmbDonor");
        // The dialog opened from the list starts on the list's donor, 101.
        EXPECT_EQ(donor->selectedText(0), QStringLiteral("101"));
        auto *code = child<QLineEdit>(dlg, "edtKodeBeasiswa");
        // Typed in lower case, the code arrives in upper case in the edit.
        QTest::keyClicks(code, QStringLiteral("ycp"));
        EXPECT_EQ(code->text(), QStringLiteral("YCP"));
        child<QLineEdit>(dlg, "edtNamaBeasiswa")->setText(QStringLiteral("BEASISWA PENELITIAN"));
        donor->setItemIndex(donor->selectByKey(QStringLiteral("102")));
        clickButton(dlg, "btnSimpan");
        return qobject_cast<QDialog *>(dlg)->result();
    });
    clickButton(&w, "btnTambah");
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_namabeasiswa, f_donorbeasiswa_id from t_beasiswa "
                                          "where f_kodebeasiswa = 'YCP'")),
              QStringList{QStringLiteral("BEASISWA PENELITIAN|102")});
    // The list stays on donor 101, so the new YCP under donor 102 is not among its rows.
    EXPECT_EQ(column(w.Grid, 2), (QStringList{"BNK", "BNP"}));
}

TEST_F(DonorTest, AnEditedScholarshipKeepsItsIdAndAnEmptyCodeIsRefused)
{
    TfrmBeasiswaMhs w;
    onModal([&](QWidget *dlg) {
        auto *code = child<QLineEdit>(dlg, "edtKodeBeasiswa");
        EXPECT_EQ(code->text(), QStringLiteral("BNP"));
        // The dialog opened by double-click shows scholarship 111's code and keeps 111 as the
        // edit's hint; row 111 is the one the later saves change.
        EXPECT_EQ(controlHint(code), QStringLiteral("111"));
        code->clear();
        // Saving with an empty code shows the refusal and leaves the dialog open, so the step can
        // go on to correct the code and save again.
        clickButton(dlg, "btnSimpan");
        code->setText(QStringLiteral("BNX"));
        child<TColumnComboBox>(dlg, "cmbDonor")->setItemIndex(
            child<TColumnComboBox>(dlg, "cmbDonor")->selectByKey(QStringLiteral("102")));
        clickButton(dlg, "btnSimpan");
        return qobject_cast<QDialog *>(dlg)->result();
    });
    w.show();
    doubleClickRow(w.Grid, findRow(w.Grid, 1, QStringLiteral("111")));
    // Only the refusal of the empty code appears; the second save passes without a message.
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("KODE BEASISWA HARUS DIMASUKKAN")});
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_kodebeasiswa, f_donorbeasiswa_id from t_beasiswa "
                                          "where f_beasiswa_id = 111")),
              QStringList{QStringLiteral("BNX|102")});
}

} // namespace
