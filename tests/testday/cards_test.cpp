// The test card on the real database: the number shown, printed and only then stored;
// no printer storing nothing; a blank stored number counting as none; two applicants
// never sharing a number; the receipt checks; and the return desks' hand-over.

#include "admission/selection/registration.h"
#include "admission/selection/unitCetakKartuUJianPMB.h"
#include "platform/columncombo.h"
#include "platform/testcard.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"
#include "tests/testday/fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using TestCard = Testday;

QString stored(int id)
{
    return testdb::value(QStringLiteral("select coalesce(f_noujian, '<null>') from t_camaru where f_camaru_id = %1").arg(id));
}

// The card after a find of that receipt in engineering (the combo's first group).
void find(TfrmCetakKPUPMB &card, const QString &kwitansi)
{
    card.lookUpReceipt(kwitansi, 0);
}

TEST_F(TestCard, TheCardPrintsItsNumberAndTheNumberIsStoredAfterThePrint)
{
    applicant(1, "R", "1", "100001", "null", "Andi O''Neil");
    registerAdmissionSelectionWindows();
    PrintFolder printed;
    ModalScripts modals;
    modals.on<TfrmCetakKPUPMB>(QStringLiteral("TfrmCetakKPUPMB"), [](TfrmCetakKPUPMB &card) {
        EXPECT_EQ(card.testNumber(), QStringLiteral("000001"));
        EXPECT_EQ(card.txtNama->text(), QStringLiteral("ANDI O'NEIL"));
        EXPECT_EQ(card.txtTempatUjian->text(), QStringLiteral("GEDUNG KULIAH TEKNIK , Senin 04 Agustus 2031 , Jam 08:00 WIB"));
        EXPECT_EQ(card.txtProgramPilihan->toPlainText(), QStringLiteral("PM\nPL\n"));
        EXPECT_EQ(card.txtProgramPilihan_Text->toPlainText(), QStringLiteral("TEKNIK MESIN\nTEKNIK LISTRIK\n"));
        EXPECT_EQ(stored(1), QStringLiteral("<null>")); // shown, not yet stored
        EXPECT_TRUE(card.btnCetakClick());
    });
    OpenTestCard(QStringLiteral("100001"), 0); // the return desks' hand-over
    EXPECT_EQ(modals.opened, QStringList{"TfrmCetakKPUPMB"});
    EXPECT_EQ(stored(1), QStringLiteral("000001"));
    const QString text = pdfText(printed.job(1));
    for (const char *expected : {"KARTU TANDA PESERTA UJIAN", "000001", "ANDI O'NEIL", "JL. PEMUDA",
                                 "No : 7 RT : RW :", "Senin 04 Agustus 2031 , Jam 08:00", "1. PM", "2. PL", "3."})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(TestCard, WithoutAPrinterNothingIsStored)
{
    NoPrinter none;
    applicant(1, "R", "1", "100001", "null", "ANDI");
    TfrmCetakKPUPMB card;
    find(card, QStringLiteral("100001"));
    EXPECT_FALSE(card.btnCetakClick());
    EXPECT_EQ(testDialogs().texts(),
              QStringList{"Tidak ada printer yang terpasang di komputer ini; laporan tidak dapat dicetak."});
    EXPECT_EQ(stored(1), QStringLiteral("<null>"));
    EXPECT_TRUE(card.btnCetak->isEnabled()); // the operator may try again
    // and, the printer back, prints the card and stores its number
    none.plugIn();
    PrintFolder printed;
    EXPECT_TRUE(card.btnCetakClick());
    EXPECT_EQ(stored(1), QStringLiteral("000001"));
    EXPECT_TRUE(pdfText(printed.job(1)).contains(QStringLiteral("000001")));
}

// Numbers are handed out per cohort and study group and kept for the applicant until
// stored: asked again he gets his own, never another's; a stored number is shown as it is,
// one of blanks counts as none.
TEST_F(TestCard, TwoApplicantsNeverShareANumber)
{
    applicant(1, "R", "1", "100001", "'000004'", "ANDI");
    applicant(2, "R", "1", "100002", "null", "BUDI");
    applicant(3, "R", "1", "100003", "'   '", "CITRA");
    applicant(4, "T", "1", "100004", "null", "DEWI");
    testdb::exec(QStringLiteral("insert into t_camaru_jadwalujian values ('2031', 'T', 'GEDUNG NIAGA', '2031-08-05', '09:30')"));
    const struct {
        const char *kwitansi;
        int group;
        const char *number;
    } finds[] = {{"100002", 0, "000005"}, {"100003", 0, "000006"}, {"100002", 0, "000005"},
                 {"100001", 0, "000004"}, {"100004", 1, "000001"}, {"100003", 0, "000006"}};
    for (const auto &f : finds) {
        TfrmCetakKPUPMB card; // each desk its own card, closed without printing
        card.lookUpReceipt(QLatin1String(f.kwitansi), f.group);
        EXPECT_EQ(card.testNumber(), QLatin1String(f.number)) << f.kwitansi;
    }
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_camaru_id, coalesce(f_noujian, '')) from t_camaru "
                                          "order by f_camaru_id")),
              (QStringList{"1|000004", "2|", "3|   ", "4|"}));

    // Storing a handed-out number keeps it from the next applicant too.
    PrintFolder printed;
    TfrmCetakKPUPMB card;
    find(card, QStringLiteral("100002"));
    ASSERT_TRUE(card.btnCetakClick());
    applicant(5, "R", "1", "100005", "null", "EKO");
    find(card, QStringLiteral("100005"));
    EXPECT_EQ(card.testNumber(), QStringLiteral("000007"));
}

TEST_F(TestCard, TheReceiptIsCheckedAndAnEditDisablesPrinting)
{
    applicant(1, "R", "1", "100001", "null", "ANDI");
    applicant(2, "T", "1", "100002", "null", "BUDI"); // commerce has no test schedule
    const struct {
        const char *kwitansi;
        int group;
        const char *message;
    } cases[] = {{"", 0, "MASUKKAN NO KWITANSI PENDAFTARAN"},
                 {"10000", 0, "PANJANG NO KWITANSI 6 KARAKTER"},
                 {"100009", 0, "TIDAK ADA CAMARU DENGAN NOKUITANSI TERSEBUT DALAM DATABASE"},
                 {"100002", 1, "TIDAK ADA CAMARU DENGAN NOKUITANSI TERSEBUT DALAM DATABASE"}};
    for (const auto &c : cases) {
        testDialogs().reset();
        TfrmCetakKPUPMB card;
        card.lookUpReceipt(QLatin1String(c.kwitansi), c.group);
        EXPECT_EQ(testDialogs().texts(), QStringList{QLatin1String(c.message)}) << c.kwitansi;
        EXPECT_FALSE(card.btnCetak->isEnabled());
        EXPECT_EQ(card.testNumber(), QStringLiteral("000000"));
    }

    TfrmCetakKPUPMB card;
    find(card, QStringLiteral("100001"));
    ASSERT_TRUE(card.btnCetak->isEnabled());
    pressKey(card.edtNomor, Qt::Key_Backspace);
    EXPECT_FALSE(card.btnCetak->isEnabled());
    EXPECT_EQ(card.testNumber(), QStringLiteral("000000"));
    EXPECT_TRUE(card.applicantId().isEmpty());
    EXPECT_FALSE(card.btnCetakClick());
    EXPECT_EQ(stored(1), QStringLiteral("<null>"));
}

} // namespace
