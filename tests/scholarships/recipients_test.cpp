// Scholarship recipients: the list of one period and scholarship, the award dialog with
// its student lookup, and the removal of awards.

#include "database/errors.h"
#include "finance/unitPenerimaBeasiswa.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/searchdialog.h"
#include "tests/scholarships/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Every recipient case starts with five awards. Awards 1, 2 and 3 are of scholarship 111 in
// 2025/2026 semester 1, award 4 is of the same scholarship in semester 2, and award 5 is of
// scholarship 121.
class RecipientTest : public ScholarshipTest {
protected:
    void SetUp() override
    {
        ScholarshipTest::SetUp();
        award(1, 9002, 111, QStringLiteral("2025/2026"), 1, 2500000, QStringLiteral("2025-10-03"));
        award(2, 9001, 111, QStringLiteral("2025/2026"), 1, 1500000, QStringLiteral("2025-10-01"));
        award(3, 9003, 111, QStringLiteral("2025/2026"), 1, 3000000, QStringLiteral("2025-10-02"));
        award(4, 9001, 111, QStringLiteral("2025/2026"), 2, 1500000);
        award(5, 9001, 121, QStringLiteral("2025/2026"), 1, 4000000);
    }
    static QStringList awardIds()
    {
        // Sorted ids of the awards left, so a case can tell exactly which awards a save or delete
        // touched.
        return testdb::rows(QStringLiteral("select f_beasiswamhs_id from t_beasiswamhs order by 1"));
    }
};

TEST_F(RecipientTest, ListShowsTheAwardsOfThePeriodAndScholarshipByProgrammeAndNumber)
{
    TfrmPenerimaBeasiswa w;
    // The period boxes start on the session's 2025/2026 and semester 1, shown as Ganjil. The
    // scholarship box starts on BNK, first by code, which has no awards, hence the empty list.
    EXPECT_EQ(w.cmbThakad->currentText(), QStringLiteral("2025/2026"));
    EXPECT_EQ(w.cmbSemester->currentText(), QStringLiteral("Ganjil"));
    EXPECT_EQ(w.cmbBeasiswa->selectedText(1), QStringLiteral("BNK - BEASISWA KURANG MAMPU"));
    EXPECT_TRUE(w.Grid->IsEmptyList());

    w.cmbBeasiswa->setItemIndex(w.cmbBeasiswa->selectByKey(QStringLiteral("111")));
    // Emitting chosen stands for the user's pick and reloads the list for scholarship 111.
    Q_EMIT w.cmbBeasiswa->chosen(w.cmbBeasiswa->ItemIndex());
    // Only the three awards of 111 in this period appear, in order of student number. Column 2
    // holds the tick box and no text, dates show as dd/mm/yyyy, and amounts show with comma
    // grouping, so 1500000 becomes 1,500,000.
    EXPECT_EQ(gridRows(w.Grid, 1, 8),
              (QStringList{"2||01/10/2025|3111250001|AHMAD FAUZI|TEKNIK SIPIL|KONSTRUKSI GEDUNG|1,500,000",
                           "1||03/10/2025|3111250002|BUDI SANTOSO|TEKNIK SIPIL|JALAN DAN JEMBATAN|2,500,000",
                           "3||02/10/2025|3211250001|CITRA LESTARI|AKUNTANSI|AKUNTANSI MANAJERIAL|3,000,000"}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(w.Grid->HasCheckBox(2, r) && !w.Grid->GetCheckBoxState(2, r));
    EXPECT_EQ(w.Grid->Cells(9, 1), QStringLiteral("admin"));
    EXPECT_EQ(w.Grid->Cells(10, 1), QStringLiteral("TEST-PC"));

    // Another semester offers the scholarships afresh and shows nothing until "&Browse".
    w.cmbSemester->setCurrentIndex(1);
    // Emitting activated stands for the user's choice of semester 2.
    Q_EMIT w.cmbSemester->activated(1);
    EXPECT_TRUE(w.Grid->IsEmptyList());
    // Scholarship 111 must be picked again, because the semester choice moved the box off it; then
    // Browse lists only award 4.
    w.cmbBeasiswa->setItemIndex(w.cmbBeasiswa->selectByKey(QStringLiteral("111")));
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(column(w.Grid, 1), QStringList{QStringLiteral("4")});
}

// The dialog's student always belongs to the number in the edit: any change forgets the
// student found before, and a save without a found student or an amount writes nothing.
TEST_F(RecipientTest, AnAwardIsSavedOnlyForTheStudentOfTheNumberShownAndWithAnAmount)
{
    struct Case {
        const char *rule;
        QStringList numbers; // typed one after the other
        QString amount;
        QStringList messages;
        QString name;        // shown at the end
    };
    // The messages are listed in the order shown. A 10-character number that is not found gives
    // the lookup message before the save's refusal, while the 9-character number gives only the
    // refusal. "000" passes the empty check but is refused as zero.
    const Case cases[] = {
        {"a failed lookup forgets the student found before",
         {"3111250001", "3111259999"},
         "500000",
         {"MAHASISWA TIDAK DIKETEMUKAN DENGAN NIM 3111259999",
          "MAHASISWA PENERIMA BEASISWA BELUM DITEMUKAN, KETIK NIM ATAU GUNAKAN FASILITAS SEARCH"},
         ""},
        {"a number shorter than 10 characters is not looked up, and forgets the student",
         {"3111250001", "311125000"},
         "500000",
         {"MAHASISWA PENERIMA BEASISWA BELUM DITEMUKAN, KETIK NIM ATAU GUNAKAN FASILITAS SEARCH"},
         ""},
        {"an award needs an amount", {"3111250001"}, "", {"JUMLAH BEASISWA HARUS DIMASUKKAN"}, "AHMAD FAUZI"},
        {"an award of 0 rupiah is no award", {"3111250001"}, "000", {"JUMLAH BEASISWA HARUS LEBIH DARI 0"},
         "AHMAD FAUZI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        testDialogs().reset();
        // Built directly for scholarship 111 in 2025/2026 semester 1, so no modal step is queued
        // and the test can click btnSimpan itself.
        TfrmPenerimaBeasiswa1 dlg(AwardTarget{QStringLiteral("2025/2026"), 1, 111});
        // Each setText is a separate change of the edit, so the second number acts on the student
        // the first one found.
        for (const QString &nim : c.numbers)
            dlg.edtNIM->setText(nim);
        dlg.edtBesarBeasiswa->setText(c.amount);
        dlg.btnSimpan()->click();
        EXPECT_EQ(testDialogs().texts(), c.messages);
        EXPECT_EQ(dlg.txtNama->text(), c.name);
        // In every case the five seeded awards remain and no sixth appears.
        EXPECT_EQ(awardIds(), (QStringList{"1", "2", "3", "4", "5"}));
    }
}

TEST_F(RecipientTest, ThePickerWritesTheNumberWhichIsLookedUpAndTheAwardGoesToTheListsPeriod)
{
    TfrmPenerimaBeasiswa w;
    w.cmbSemester->setCurrentIndex(1);
    Q_EMIT w.cmbSemester->activated(1);
    // The new award must take semester 2 and scholarship 121 from the list, not the session's
    // semester 1.
    w.cmbBeasiswa->setItemIndex(w.cmbBeasiswa->selectByKey(QStringLiteral("121")));
    // Steps are used in the order the modal windows open: this one for the award dialog, the next
    // for the search dialog that SpeedButton1 opens while this step is still running.
    onModal([&](QWidget *dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("frmPenerimaBeasiswa1"));
        auto *award = qobject_cast<TfrmPenerimaBeasiswa1 *>(dlg);
        clickButton(dlg, "SpeedButton1");
        // The picker's choice writes the number into the edit, whose lookup then fills the name,
        // the programme, the IPK with two decimals and the student id 9002.
        EXPECT_EQ(award->edtNIM->text(), QStringLiteral("3111250002"));
        EXPECT_EQ(award->txtNama->text(), QStringLiteral("BUDI SANTOSO"));
        EXPECT_EQ(award->txtProgramStudi->text(), QStringLiteral("JALAN DAN JEMBATAN"));
        EXPECT_EQ(award->txtIPK->text(), QStringLiteral("3.10"));
        EXPECT_EQ(award->studentId(), QStringLiteral("9002"));
        // Only digits reach the amount.
        QTest::keyClicks(award->edtBesarBeasiswa, QStringLiteral("98x7.654,321"));
        EXPECT_EQ(award->edtBesarBeasiswa->text(), QStringLiteral("987654321"));
        award->edtTgl->setDate(QDate(2026, 3, 2));
        clickButton(dlg, "btnSimpan");
        return award->result();
    });
    onModal([](QWidget *picker) {
        auto *search = qobject_cast<TSearchDialog *>(picker);
        EXPECT_NE(search, nullptr);
        // Returns a rejected result instead of using a null pointer when some other window opened.
        if (!search)
            return 0;
        search->searchEdit()->setText(QStringLiteral("SANTOSO"));
        search->runSearch();
        // The search for SANTOSO finds only BUDI SANTOSO, who is chosen in row 1; returning 1
        // accepts the picker.
        search->choose(1);
        return 1;
    });
    clickButton(&w, "btnTambah");
    EXPECT_EQ(testDialogs().texts(), QStringList());
    // The award takes the list's period, 2025/2026 semester 2, and scholarship 121, plus the date
    // set in the dialog and the session's stamp. Its id is the first one past the seeded five.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_mahasiswa_id, f_beasiswa_id, f_jumlahbeasiswa, f_thakad, f_semester, "
                                          "f_tanggalbeasiswa, f_username, f_komputer from t_beasiswamhs "
                                          "where f_beasiswamhs_id > 5")),
              QStringList{QStringLiteral("9002|121|987654321|2025/2026|2|2026-03-02|admin|TEST-PC")});
    // The reloaded list shows only the new award; columns 3 to 8 leave out the id and the tick
    // box.
    EXPECT_EQ(gridRows(w.Grid, 3, 8),
              QStringList{QStringLiteral("02/03/2026|3111250002|BUDI SANTOSO|TEKNIK SIPIL|JALAN DAN JEMBATAN|987,654,321")});
}

TEST_F(RecipientTest, TickedAwardsAreRemovedAfterTheWarning)
{
    TfrmPenerimaBeasiswa w;
    w.cmbBeasiswa->setItemIndex(w.cmbBeasiswa->selectByKey(QStringLiteral("111")));
    clickButton(&w, "btnBrowse");
    // Ticking all and clearing all again.
    w.cekAll->click();
    // cekAll ticks every listed row; a second click clears them all.
    EXPECT_EQ(w.Grid->CheckedRows(2), (QList<int>{1, 2, 3}));
    w.cekAll->click();
    EXPECT_TRUE(w.Grid->CheckedRows(2).isEmpty());

    // Rows are found by award id in column 1, since the list orders by student number.
    w.Grid->SetCheckBoxState(2, findRow(w.Grid, 1, QStringLiteral("2")), true);
    w.Grid->SetCheckBoxState(2, findRow(w.Grid, 1, QStringLiteral("3")), true);
    // With the confirmation declined, nothing is deleted.
    testDialogs().confirmAnswers = {false};
    clickButton(&w, "btnHapus");
    EXPECT_EQ(awardIds(), (QStringList{"1", "2", "3", "4", "5"}));
    testDialogs().confirmAnswers = {true};
    clickButton(&w, "btnHapus");
    // The last box shown carries the confirmation's warning text.
    EXPECT_EQ(testDialogs().texts().last(),
              QStringLiteral("   PERHATIAN !!! \r\n - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD PENERIMA BEASISWA YANG "
                             "AKAN DIHAPUS "));
    // Only the ticked awards 2 and 3 go; awards 4 and 5 were never listed.
    EXPECT_EQ(awardIds(), (QStringList{"1", "4", "5"}));
    EXPECT_EQ(column(w.Grid, 1), QStringList{QStringLiteral("1")});
}

// The window closed while its ticked awards are deleted ends the walk there: the awards deleted
// before stay deleted, none after is, the box says how far it came, and nothing of the
// window, which goes, runs after its walk: its list is not read again (here shown on a window
// kept after its close, as the list it last showed).
TEST_F(RecipientTest, AWindowClosedWhileItsAwardsAreDeletedEndsTheWalkSayingHowFarItCame)
{
    // Runs once with the window deleted on close and once with it kept.
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "freed" : "kept");
        // The body calls SetUp itself, so each pass starts from the five seeded awards and a fresh
        // session.
        SetUp();
        // Made on the heap so that closing it can delete it when freed is true.
        auto *w = new TfrmPenerimaBeasiswa;
        w->setAttribute(Qt::WA_DeleteOnClose, freed);
        // Turns null once the window is deleted, which is what the freed pass waits for.
        const QPointer<QWidget> alive(w);
        const QString caption = w->windowTitle();
        ASSERT_FALSE(caption.isEmpty());
        w->cmbBeasiswa->setItemIndex(w->cmbBeasiswa->selectByKey(QStringLiteral("111")));
        clickButton(w, "btnBrowse");
        w->show();
        w->cekAll->click();
        const QStringList listed = column(w->Grid, 1);
        ASSERT_EQ(listed, (QStringList{"2", "1", "3"}));
        testDialogs().reset();
        testDialogs().confirmAnswers = {true};
        // The operator closes the window once the first award is deleted.
        QTimer::singleShot(0, w, [w] { w->close(); });
        clickButton(w, "btnHapus");

        // Only award 2, first in the listed order 2, 1, 3, is deleted; awards 1 and 3 stay.
        EXPECT_EQ(awardIds(), (QStringList{"1", "3", "4", "5"}));
        ASSERT_EQ(testDialogs().texts().size(), 2);
        // The box counts one award done and names row 2, where the walk stopped, with the window's
        // caption, all in upper case.
        EXPECT_EQ(testDialogs().texts()[1],
                  QStringLiteral("Jendela %1 ditutup: 1 disimpan, berhenti di baris 2.").arg(caption).toUpper());
        if (freed) {
            // Deletion on close is deferred, so the test waits up to ten seconds for it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
        } else {
            ASSERT_FALSE(alive.isNull());
            // The kept window still lists award 2 although that award is gone, which shows the
            // list was not reloaded.
            EXPECT_EQ(column(w->Grid, 1), listed);
            delete w;
        }
    }
}

TEST_F(RecipientTest, TheDeleteKeyRemovesOneAward)
{
    TfrmPenerimaBeasiswa w;
    w.cmbBeasiswa->setItemIndex(w.cmbBeasiswa->selectByKey(QStringLiteral("111")));
    clickButton(&w, "btnBrowse");
    w.show();
    // The current cell is in the row of award 3, so the Delete key removes that award after the
    // yes.
    w.Grid->setCurrentCell(4, findRow(w.Grid, 1, QStringLiteral("3")));
    testDialogs().confirmAnswers = {true};
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(awardIds(), (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"2", "1"}));
}

} // namespace

// The table itself refuses an award of 0 rupiah, whichever program writes it.
TEST_F(RecipientTest, TheDatabaseRefusesAnAwardOfNothing)
{
    // Copies award 1 with only the amount replaced, so the amount is the only difference from a
    // row the table accepted.
    const QString insert = QStringLiteral(
        "insert into t_beasiswamhs (f_mahasiswa_id, f_beasiswa_id, f_jumlahbeasiswa, f_thakad, f_semester)"
        " select f_mahasiswa_id, f_beasiswa_id, %1, f_thakad, f_semester from t_beasiswamhs where f_beasiswamhs_id = 1");
    // exec throws DatabaseError on failure, so reaching ADD_FAILURE means the row was stored.
    try {
        testdb::exec(insert.arg(0));
        ADD_FAILURE() << "an award of 0 was stored";
    } catch (const DatabaseError &e) {
        // The server's SQL state is compared, so a failure of any other kind also fails the case.
        EXPECT_EQ(e.sqlState(), QStringLiteral("23514"));
    }
    EXPECT_EQ(awardIds(), (QStringList{"1", "2", "3", "4", "5"}));
}
