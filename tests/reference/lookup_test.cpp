// The search rules and keys of the six lookup dialogs.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/unitSearchMahasiswa.h"
#include "reference/unitSearchPTI.h"
#include "reference/unitSearchPegawai.h"
#include "reference/unitSearchProgdiDikti.h"
#include "reference/unitSearchSMU.h"
#include "reference/unitSearchWilayah.h"
#include "tests/reference/lookuputil.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class Lookups : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        insertLookupFixtures();
    }
    void SetUp() override { resetSession(); }
};

} // namespace

TEST_F(Lookups, StudentSearchNeedsThreeCharactersAndKeepsTheBlanks)
{
    TfrmSearchMahasiswa dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Cari Mahasiswa..."));
    struct Case {
        const char *typed;
        QStringList message;
        QStringList nims;
    } cases[] = {
        {"", {"KETIK AWAL NIM / SEBAGIAN NAMA MAHASISWA YANG INGIN DICARI"}, {}},
        {"   ", {"KETIK AWAL NIM / SEBAGIAN NAMA MAHASISWA YANG INGIN DICARI"}, {}},
        {"SA", {"MINIMUM KATA KUNCI 3 HURUF / KARAKTER"}, {}},
        {" SA ", {"MINIMUM KATA KUNCI 3 HURUF / KARAKTER"}, {}},
        // The NIM begins with the text; the name contains it anywhere; sorted by name.
        {"331", {}, {"33108002", "33108001", "41009005"}},
        {"108", {}, {}},
        {"SANT", {}, {"33108002", "33108001"}},
        // Three letters with blanks pass on their trimmed length, but the blanks are
        // searched: " 331 " begins no NIM, and only "DEWI 331 AJI" holds it.
        {" 331 ", {}, {"41009005"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        testDialogs().reset();
        dlg.edtSearch->setText(QString::fromLatin1(c.typed));
        dlg.btnSearch->click();
        EXPECT_EQ(testDialogs().texts(), c.message);
        if (c.message.isEmpty()) {
            EXPECT_EQ(column(dlg.Grid, 2), c.nims);
        }
    }
    // The id stays hidden; the name and programme come along.
    dlg.edtSearch->setText(QStringLiteral("BUDI"));
    dlg.btnSearch->click();
    EXPECT_EQ(dlg.Grid->ColWidths(1), 0);
    EXPECT_EQ(dlg.Grid->Rows(1).mid(1), QStringList({"7001", "33108001", "BUDI SANTOSO", "PRODI SATU SEMESTER"}));
}

TEST_F(Lookups, StudentTextIsUpperCasedAsTypedAndEnterSearches)
{
    TfrmSearchMahasiswa dlg;
    dlg.show();
    typeText(dlg.edtSearch, QStringLiteral("budi"));
    EXPECT_EQ(dlg.edtSearch->text(), QStringLiteral("BUDI"));
    pressKey(dlg.edtSearch, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(column(dlg.Grid, 3), QStringList{"BUDI SANTOSO"});
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(Lookups, StaffSearchNeverListsRowZero)
{
    TfrmSearchPegawai dlg;
    EXPECT_EQ(dlg.cmbJurusan->ItemCount() >= 2, true);
    // NIP or name containing the text; "0" is in row 0's NIP.
    dlg.edtSearch->setText(QStringLiteral("0"));
    dlg.runSearch();
    EXPECT_FALSE(column(dlg.Grid, 1).contains(QStringLiteral("0")));
    EXPECT_TRUE(column(dlg.Grid, 1).contains(QStringLiteral("8001")));
    dlg.edtSearch->setText(QStringLiteral("lestari"));
    dlg.runSearch();
    EXPECT_EQ(column(dlg.Grid, 3), QStringList{"SITI LESTARI"});

    // An empty text lists the chosen department's staff, row 0 (also of it) left out.
    dlg.edtSearch->clear();
    dlg.cmbJurusan->selectByKey(QStringLiteral("901"));
    dlg.runSearch();
    EXPECT_EQ(column(dlg.Grid, 3), QStringList({"SITI LESTARI", "TESTA PEGAWAI"}));
    EXPECT_EQ(column(dlg.Grid, 4), QStringList({"JURUSAN SATU", "JURUSAN SATU"}));

    // Choosing another department only empties the list.
    const int other = dlg.cmbJurusan->selectByKey(QStringLiteral("902"));
    Q_EMIT dlg.cmbJurusan->chosen(other);
    EXPECT_TRUE(dlg.Grid->IsEmptyList());
    dlg.runSearch();
    EXPECT_EQ(column(dlg.Grid, 3), QStringList{"AGUS WIBOWO"});
}

TEST_F(Lookups, PlaceAndProgrammeCodesListEverythingForAnEmptyText)
{
    TfrmSearchWilayah wil;
    wil.runSearch();
    EXPECT_GE(column(wil.Grid, 1).size(), 2);
    EXPECT_TRUE(column(wil.Grid, 1).contains(QStringLiteral("T9901")));
    wil.edtSearch->setText(QStringLiteral("t99"));
    wil.runSearch();
    EXPECT_EQ(column(wil.Grid, 2), QStringList{"TESTAKOTA"});
    EXPECT_GT(wil.Grid->ColWidths(1), 0); // the code is shown

    TfrmSearchProgdiDikti dikti;
    dikti.edtSearch->setText(QStringLiteral("prodi tes"));
    dikti.runSearch();
    EXPECT_EQ(column(dikti.Grid, 1), QStringList{"T9901"});
    dikti.edtSearch->clear();
    dikti.runSearch();
    EXPECT_TRUE(column(dikti.Grid, 2).contains(QStringLiteral("PRODI TESTA")));
}

TEST_F(Lookups, SchoolsByNameOrByTheChosenRegency)
{
    TfrmSearchSMU dlg;
    EXPECT_EQ(dlg.cmbPropinsi->ItemIndex(), 0);
    EXPECT_EQ(dlg.cmbPropinsi->selectedText(0), QStringLiteral("00"));
    EXPECT_EQ(dlg.cmbKodya->selectedText(0), QStringLiteral("0001"));
    EXPECT_TRUE(dlg.Grid->IsEmptyList()); // nothing until asked

    // Choosing a regency searches it.
    const int lain = dlg.cmbKodya->selectByKey(QStringLiteral("0002"));
    Q_EMIT dlg.cmbKodya->chosen(lain);
    EXPECT_EQ(column(dlg.Grid, 2), QStringList{"SMK LAIN"});

    // A name searches the whole country, whatever regency is chosen.
    dlg.edtSearchSMU->setText(QStringLiteral("sma testa"));
    dlg.btnSearch->click();
    EXPECT_EQ(column(dlg.Grid, 1), QStringList{"T99001"});

    // Another province brings its regencies, the first chosen.
    const int jateng = dlg.cmbPropinsi->selectByKey(QStringLiteral("33"));
    Q_EMIT dlg.cmbPropinsi->chosen(jateng);
    EXPECT_EQ(dlg.cmbKodya->selectedText(0), QStringLiteral("3322"));
    EXPECT_EQ(dlg.cmbKodya->ItemCount(), 2);
    // The province code travels as a parameter, never inside the statement's text.
    EXPECT_FALSE(DM->ZQueryRx->SQL().contains(QStringLiteral("33")));
    EXPECT_TRUE(DM->ZQueryRx->SQL().contains(QStringLiteral(":kode")));
}

TEST_F(Lookups, UniversitiesMatchTheStoredNameAndSearchButtonNeedsText)
{
    TfrmSearchPTI dlg;
    dlg.show();
    dlg.btnSearch->click();
    EXPECT_TRUE(dlg.Grid->IsEmptyList());
    // Enter searches always: every university, sorted by name as stored.
    pressKey(dlg.edtSearch, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(column(dlg.Grid, 1).contains(QStringLiteral("T98")));
    EXPECT_TRUE(column(dlg.Grid, 1).contains(QStringLiteral("T99")));
    // The typed text is upper-cased, the stored name is not: the mixed-case name is missed.
    dlg.edtSearch->setText(QStringLiteral("testa"));
    dlg.btnSearch->click();
    EXPECT_EQ(column(dlg.Grid, 1), QStringList{"T99"});
    EXPECT_EQ(dlg.Grid->Rows(1).mid(1), QStringList({"T99", "UNIVERSITAS TESTA", "TESTAKOTA"}));
}

namespace {

struct KeyCase {
    const char *name;
    std::function<TSearchDialog *()> make;
    QString text;
    bool keyCloses;
};

std::vector<KeyCase> keyCases()
{
    return {
        {"Mahasiswa", [] { return new TfrmSearchMahasiswa; }, "331", false},
        {"Pegawai", [] { return new TfrmSearchPegawai; }, "A", true},
        {"Wilayah", [] { return new TfrmSearchWilayah; }, "", true},
        {"SMU", [] { return new TfrmSearchSMU; }, "SMA", true},
        {"PTI", [] { return new TfrmSearchPTI; }, "U", true},
        {"ProgdiDikti", [] { return new TfrmSearchProgdiDikti; }, "", true},
    };
}

} // namespace

// The down arrow moves through the student list; the other five close without writing.
// Enter on the empty row of an empty result closes all but the student dialog.
TEST_F(Lookups, KeysOnTheGrid)
{
    QWidget opener;
    opener.setObjectName(QStringLiteral("frmEditMahasiswa"));
    for (const KeyCase &c : keyCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TSearchDialog> dlg(c.make());
        dlg->searchEdit()->setText(c.text);
        dlg->runSearch();
        ASSERT_GE(dlg->Grid->RowCount(), 3);
        dlg->show();
        dlg->Grid->setCurrentCell(2, 1);
        pressKey(dlg->Grid, Qt::Key_Down);
        EXPECT_EQ(dlg->isVisible(), !c.keyCloses);
        if (!c.keyCloses) {
            EXPECT_EQ(dlg->Grid->Row(), 2);
        }
        EXPECT_EQ(dlg->result(), QDialog::Rejected);

        // An empty result: Enter and a double-click write nothing.
        std::unique_ptr<TSearchDialog> empty(c.make());
        empty->searchEdit()->setText(QStringLiteral("ZZZZQ"));
        empty->runSearch();
        ASSERT_TRUE(empty->Grid->IsEmptyList());
        empty->show();
        CallerCode = 1;
        empty->Grid->setCurrentCell(2, 1);
        pressKey(empty->Grid, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(empty->isVisible(), !c.keyCloses);
        EXPECT_EQ(empty->result(), QDialog::Rejected);
    }
}

TEST_F(Lookups, DoubleClickChoosesARowAndBatalWritesNothing)
{
    QWidget opener;
    opener.setObjectName(QStringLiteral("frmEditMahasiswa"));
    auto *code = new QLineEdit(&opener);
    code->setObjectName(QStringLiteral("edtKotaLahir"));
    auto *name = new QLabel(&opener);
    name->setObjectName(QStringLiteral("txtKotaLahir"));
    opener.show();

    TfrmSearchWilayah dlg;
    dlg.edtSearch->setText(QStringLiteral("TESTAKOTA"));
    dlg.runSearch();
    dlg.show();
    CallerCode = 9;
    dlg.btnBatal->click();
    EXPECT_TRUE(code->text().isEmpty());

    TfrmSearchWilayah again;
    again.edtSearch->setText(QStringLiteral("TESTAKOTA"));
    again.runSearch();
    again.resize(800, 600);
    again.show();
    doubleClickRow(again.Grid, 1);
    EXPECT_EQ(code->text(), QStringLiteral("T9901"));
    EXPECT_EQ(name->text(), QStringLiteral("TESTAKOTA"));
    EXPECT_EQ(again.result(), QDialog::Accepted);
}
