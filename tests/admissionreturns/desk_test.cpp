// The form-return desk on the real database: the late-return rules in one table, the fine
// paid and cleared, the receipt checks that come before any query, the entry page saved
// twice, and the web copy.

#include "admission/registration/applicantpanel.h"
#include "admission/registration/unitPengembalianFormulir.h"
#include "admission/registration/unitPengembalianFormulirJSPRekayasa.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "reference/lookupwriteback.h"
#include "tests/admissionreturns/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <deque>
#include <memory>

namespace {

std::unique_ptr<TfrmPengembalianFormulir> openDesk(int position = 0)
{
    auto w = std::make_unique<TfrmPengembalianFormulir>();
    w->cmbKelompokStudi->setItemIndex(position);
    w->edtNomorChange();
    return w;
}

void lookUp(TfrmPengembalianFormulir &w, const QString &nomor)
{
    w.edtNomor->setText(nomor);
    w.btnCari->click();
}

bool shown(const QWidget *w)
{
    return !w->isHidden();
}

QColor base(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

TEST_F(Returns, WindowTakesTheColourOfItsStudyGroup)
{
    for (const auto &[position, colour] : {std::pair{0, QColor(128, 128, 255)}, std::pair{1, QColor(255, 128, 64)}}) {
        auto w = openDesk(position);
        EXPECT_EQ(w->palette().color(QPalette::Window), colour) << position;
        EXPECT_FALSE(w->cmbKelompokStudi->isEnabled());
    }
}

// The steps of the late-return decision run in order, each on the state the previous one
// left: late and unpaid, late and paid, and the return status that allows the entry.
TEST_F(Returns, LateReturnDecision)
{
    struct Case {
        const char *rule;
        std::optional<int> deadline;
        int denda;
        bool entered; // an applicant row exists: the return status allows the entry
        bool finePanel, entry, pay, clear;
        QColor deadlineColour;
        bool serverDateRed;
        QString fine;
    };
    const QColor white(Qt::white), red(Qt::red), green(Qt::green);
    const Case cases[] = {
        {"no deadline is never late", std::nullopt, 0, false, false, true, true, false, white, false, ""},
        {"before the deadline", 2, 0, false, false, true, true, false, white, false, ""},
        {"late and unpaid: the current fine, no entry", -2, 0, false, true, false, true, false, red, false, "50,000"},
        {"late and paid: the paid fine may be cleared", -2, 30000, false, true, true, false, true, green, true, "30,000"},
        {"late, unpaid, entered: pay or clear, entry open", -2, 0, true, true, true, true, true, green, true, "50,000"},
        {"late, paid, entered: no fine panel", -2, 30000, true, false, true, false, true, green, true, "30,000"},
        {"on time and entered", 2, 0, true, false, true, true, false, green, false, ""},
    };
    int serial = 0;
    auto w = openDesk();
    for (const Case &c : cases) {
        const QString nomor = QStringLiteral("1%1").arg(++serial, 5, 10, QLatin1Char('0'));
        sell(nomor, c.deadline, c.denda);
        if (c.entered)
            applicant(nomor);
        lookUp(*w, nomor);
        EXPECT_EQ(shown(w->groupDenda), c.finePanel) << c.rule;
        EXPECT_EQ(shown(w->btnEntri), c.entry) << c.rule;
        EXPECT_EQ(shown(w->btnDenda), c.pay) << c.rule;
        EXPECT_EQ(shown(w->btnHapusDenda), c.clear) << c.rule;
        EXPECT_EQ(base(w->edtTglKembali), c.deadlineColour) << c.rule;
        EXPECT_EQ(w->txtJamServer->palette().color(QPalette::WindowText), c.serverDateRed ? red : QColor(Qt::blue))
            << c.rule;
        EXPECT_EQ(w->edtDenda->text(), c.fine) << c.rule;
        EXPECT_EQ(w->edtNomorFormulir->text(), nomor) << c.rule;
        EXPECT_EQ(w->edtTglKembali->text().isEmpty(), !c.deadline.has_value()) << c.rule;
    }
    EXPECT_TRUE(testDialogs().shown.isEmpty());
}

TEST_F(Returns, FinePaidPrintsItsReceiptAndClearedAfterTheQuestion)
{
    sell(QStringLiteral("200001"), -2);
    auto w = openDesk();
    lookUp(*w, QStringLiteral("200001"));
    w->btnDenda->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '200001'")),
              "50000");
    ASSERT_TRUE(QFile::exists(printed(1)));
    const QString receipt = pdfText(printed(1));
    EXPECT_TRUE(receipt.contains(QStringLiteral("200001"))) << receipt.toStdString();
    EXPECT_TRUE(receipt.contains(QStringLiteral("50,000"))) << receipt.toStdString();
    // The lookup ran again: the paid fine and its clearing.
    EXPECT_TRUE(shown(w->btnEntri));
    EXPECT_TRUE(shown(w->btnHapusDenda));
    EXPECT_EQ(w->edtbayarDenda->text(), "50,000");

    // Cancel clears nothing, and still repeats the lookup.
    w->edtDenda->setText(QStringLiteral("stale"));
    testDialogs().confirmAnswers = {false, true};
    w->btnHapusDenda->click();
    EXPECT_EQ(w->edtDenda->text(), "50,000");
    EXPECT_EQ(testdb::value(QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '200001'")),
              "50000");
    w->btnHapusDenda->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '200001'")),
              "0");
    EXPECT_TRUE(shown(w->btnDenda));
    EXPECT_FALSE(shown(w->btnEntri));
}

// With a printer that does not take the receipt the fine stands and the desk says so in
// its words, asking whether to print the receipt again until the operator says not now;
// the receipt stays within reach of "CETAK ULANG DENDA", which prints it once the printer
// takes jobs again.
TEST_F(Returns, AFineWhoseReceiptDidNotPrintStandsAndItsReceiptIsOfferedAgainThenReprinted)
{
    sell(QStringLiteral("200001"), -2);
    auto w = openDesk();
    lookUp(*w, QStringLiteral("200001"));
    EXPECT_FALSE(shown(w->btnCetakDenda));
    // Prints go to a folder that is not there: every job is refused.
    TfrReport::setPrintToFolder(prints.dir.filePath(QStringLiteral("tidak-ada")));
    testDialogs().confirmAnswers = {true, false};
    w->btnDenda->click();
    const QString offered = QStringLiteral("Kwitansi nomor 200001 belum tercetak: printer tidak ada atau tidak siap. "
                                           "Pembayaran denda sudah tercatat.\nPeriksa printer, lalu cetak ulang?");
    ASSERT_EQ(testDialogs().shown.size(), 2) << testDialogs().texts().join(u'|').toStdString();
    for (const ShownMessage &m : testDialogs().shown) {
        EXPECT_EQ(m.kind, QStringLiteral("question"));
        EXPECT_EQ(m.caption, QStringLiteral("Cetak Ulang"));
        EXPECT_EQ(m.text, offered);
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '200001'")),
              "50000");
    EXPECT_TRUE(shown(w->btnHapusDenda));
    EXPECT_TRUE(shown(w->btnEntri));
    ASSERT_TRUE(shown(w->btnCetakDenda));
    EXPECT_EQ(w->btnCetakDenda->text(), QStringLiteral("CETAK ULANG &DENDA"));

    TfrReport::setPrintToFolder(prints.dir.path());
    testDialogs().reset();
    w->btnCetakDenda->click();
    EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'|').toStdString();
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    const QString receipt = pdfText(printed(1));
    EXPECT_TRUE(receipt.contains(QStringLiteral("200001"))) << receipt.toStdString();
    EXPECT_TRUE(receipt.contains(QStringLiteral("50,000"))) << receipt.toStdString();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '200001'")),
              "50000");
}

// The fine receipt goes through the print dialog. Accepted, it prints on the printer the
// dialog chose; cancelled, it is a receipt not printed, offered again as one the printer
// did not take (Yes shows the dialog again), and the fine stands, recorded once. "CETAK
// ULANG DENDA" goes through the dialog too.
TEST_F(Returns, TheFineReceiptGoesThroughThePrintDialogWhoseCancelOffersItAgain)
{
    const QString offered = QStringLiteral("Kwitansi nomor %1 belum tercetak: pencetakan dibatalkan. "
                                           "Pembayaran denda sudah tercatat.\nCetak ulang?");
    const struct {
        const char *name;
        QList<int> dialog;      // the dialog's answers, in order
        std::deque<bool> again; // the answers to "Cetak ulang?"
        int questions, printedJobs;
    } cases[] = {
        {"accepted", {QDialog::Accepted}, {}, 0, 1},
        {"cancelled, offered again, cancelled and left", {QDialog::Rejected, QDialog::Rejected}, {true, false}, 2, 0},
        {"cancelled, then accepted when offered again", {QDialog::Rejected, QDialog::Accepted}, {true}, 1, 1},
    };
    const PrintDialogShown dialogShown;
    int serial = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString nomor = QStringLiteral("20010%1").arg(++serial);
        sell(nomor, -2);
        auto w = openDesk();
        lookUp(*w, nomor);
        const int jobsBefore = TfrReport::printJobCount();
        testDialogs().reset();
        testDialogs().confirmAnswers = c.again;
        ModalScripts modals;
        for (int answer : c.dialog)
            modals.steps.push_back([answer](QWidget *) { return answer; });
        w->btnDenda->click();
        EXPECT_EQ(modals.opened, QStringList(c.dialog.size(), QStringLiteral("QPrintDialog")));
        EXPECT_TRUE(modals.steps.empty());
        EXPECT_EQ(testDialogs().texts(), QStringList(c.questions, offered.arg(nomor)));
        for (const ShownMessage &m : testDialogs().shown)
            EXPECT_EQ(m.caption, QStringLiteral("Cetak Ulang"));
        EXPECT_EQ(TfrReport::printJobCount() - jobsBefore, c.printedJobs);
        if (c.printedJobs > 0) {
            const QString receipt = pdfText(printed(TfrReport::printJobCount()));
            EXPECT_TRUE(receipt.contains(nomor)) << receipt.toStdString();
            EXPECT_TRUE(receipt.contains(QStringLiteral("50,000"))) << receipt.toStdString();
        }
        // The fine is recorded once, whatever became of its receipt, and stays within reach
        // of its reprint.
        EXPECT_EQ(testdb::rows(
                      QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '%1'").arg(nomor)),
                  QStringList{QStringLiteral("50000")});
        EXPECT_EQ(w->edtbayarDenda->text(), QStringLiteral("50,000"));
        ASSERT_TRUE(shown(w->btnCetakDenda));

        // The reprint: cancelled it prints nothing and offers it again; accepted it prints.
        testDialogs().reset();
        testDialogs().confirmAnswers = {false};
        modals.opened.clear();
        modals.steps.push_back([](QWidget *) { return int(QDialog::Rejected); });
        const int reprintBefore = TfrReport::printJobCount();
        w->btnCetakDenda->click();
        EXPECT_EQ(modals.opened, QStringList{QStringLiteral("QPrintDialog")});
        EXPECT_EQ(testDialogs().texts(), QStringList{offered.arg(nomor)});
        EXPECT_EQ(TfrReport::printJobCount(), reprintBefore);
        testDialogs().reset();
        modals.steps.push_back([](QWidget *) { return int(QDialog::Accepted); });
        w->btnCetakDenda->click();
        EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'|').toStdString();
        ASSERT_EQ(TfrReport::printJobCount(), reprintBefore + 1);
        EXPECT_TRUE(pdfText(printed(reprintBefore + 1)).contains(nomor));
    }
}

// A fine paid or cleared at another desk after the lookup is neither paid again nor cleared
// unseen: the desk says so, prints nothing and shows the sale as it now stands.
TEST_F(Returns, AFineChangedAtAnotherDeskMeanwhileIsNotWrittenOver)
{
    const struct {
        const char *name;
        int loaded, meanwhile;
        bool pay; // BAYAR DENDA, else HAPUS DENDA
        bool payShown;
    } cases[] = {{"paid meanwhile", 0, 40000, true, false}, {"cleared meanwhile", 30000, 0, false, true}};
    int serial = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString nomor = QStringLiteral("30000%1").arg(++serial);
        sell(nomor, -2, c.loaded);
        auto w = openDesk();
        lookUp(*w, nomor);
        testdb::exec(QStringLiteral("update t_penjualanformulir set f_denda = %1 where f_nomorkwitansi = '%2'")
                         .arg(c.meanwhile)
                         .arg(nomor));
        testDialogs().reset();
        if (c.pay) {
            w->btnDenda->click();
        } else {
            testDialogs().confirmAnswers = {true};
            w->btnHapusDenda->click();
        }
        // The operator is told of the change at the other desk, in the warning box alone.
        EXPECT_EQ(messages(),
                  QStringList{
                      QStringLiteral("DENDA FORMULIR NOMOR %1 SUDAH DIUBAH ATAU DIHAPUS DI KOMPUTER LAIN SEJAK DATA "
                                     "DIBUKA, TIDAK ADA YANG DISIMPAN. DATA DIMUAT ULANG, PERIKSA KEMBALI SEBELUM "
                                     "MENYIMPAN")
                          .arg(nomor)});
        EXPECT_EQ(TfrReport::printJobCount(), 0);
        EXPECT_EQ(testdb::value(
                      QStringLiteral("select f_denda from t_penjualanformulir where f_nomorkwitansi = '%1'").arg(nomor)),
                  QString::number(c.meanwhile));
        EXPECT_EQ(shown(w->btnDenda), c.payShown);
    }
}

TEST_F(Returns, ReceiptRefusedBeforeAnyQuery)
{
    struct Case {
        bool internet;
        QString web, nomor, message;
    };
    const Case cases[] = {
        {true, "", "100001", "Masukkan No Urut Pendaftaran Web"},
        {false, "", "  ", "Masukkan No Kwitansi Pendaftaran"},
        {false, "", "10000", "Panjang No Kwitansi 6 Karakter"},
        {false, "", "199999", "Nomor Kwitansi Belum Terjual"},
    };
    auto w = openDesk();
    for (const Case &c : cases) {
        testDialogs().reset();
        w->cmbPendaftaran->setCurrentIndex(c.internet ? 1 : 0);
        w->edtNoWeb->setText(c.web);
        lookUp(*w, c.nomor);
        EXPECT_EQ(testDialogs().texts(), QStringList{c.message.toUpper()}) << c.message.toStdString();
        EXPECT_FALSE(shown(w->btnEntri));
    }
}

TEST_F(Returns, EntrySavedTwiceGivesOneRowWithChoicesTheReceiptAllows)
{
    sell(QStringLiteral("100077"), 2);
    auto w = openDesk();
    lookUp(*w, QStringLiteral("100077"));
    w->btnEntri->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("DATA CAMARU BELUM DIMASUKKAN , ANDA DAPAT MENGGUNAKAN FASILITAS IMPORT ATAU "
                                         "ENTRI MANUAL")});
    EXPECT_EQ(w->Notebook1->currentIndex(), 1);
    TApplicantPanel *e = w->Entry;
    EXPECT_TRUE(e->cmbPilihanPertama->isEnabled());
    EXPECT_FALSE(e->cmbPilihanKedua->isEnabled());
    e->lblNama->setText(QStringLiteral("RINA"));
    e->cmbPilihanPertama->selectByKey(QStringLiteral("PM"));
    e->cmbPilihanKedua->selectByKey(QStringLiteral("PL"));
    e->btnSimpan->click();
    e->lblNama->setText(QStringLiteral("RINA AYU"));
    e->btnSimpan->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(concat_ws('|', f_nama, f_pilihan_satu, f_pilihan_dua, "
                                           "f_username, f_komputer), ',') from t_camaru")),
              "RINA AYU|PM||kasir|LOKET-UJI");
}

// Letters in "Nilai STTB" are refused in the window, in its words and with the field in
// focus, before anything is sent; a number is saved.
TEST_F(Returns, EntryRefusesWhatItsColumnsCannotTake)
{
    sell(QStringLiteral("100077"), 1);
    auto w = openDesk();
    lookUp(*w, QStringLiteral("100077"));
    w->btnEntri->click();
    testDialogs().reset();
    TApplicantPanel *e = w->Entry;
    e->lblNama->setText(QStringLiteral("RINA"));
    e->cmbPilihanPertama->selectByKey(QStringLiteral("PM"));
    e->lblNilaiSTTB->setText(QStringLiteral("8A"));
    e->btnSimpan->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NILAI STTB HARUS BERUPA ANGKA")});
    EXPECT_EQ(e->focusWidget(), e->lblNilaiSTTB);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_camaru")), QStringLiteral("0"));

    testDialogs().reset();
    e->lblNilaiSTTB->setText(QStringLiteral("85.5"));
    e->btnSimpan->click();
    EXPECT_TRUE(testDialogs().texts().isEmpty());
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nama || ' ' || f_nilaisttb from t_camaru")),
              QStringLiteral("RINA 85.50"));
}

TEST_F(Returns, WebRegistrationIsCopiedBeforeTheEntryLoads)
{
    sell(QStringLiteral("300005"), std::nullopt);
    const QString id = testdb::value(QStringLiteral(
        "insert into t_camaru_web (f_angkatan, f_kelompokstudi, f_nama, f_pilihan_satu, f_pilihan_dua, f_pilihan_tiga) "
        "values ('2031', 'R', 'WEB SATU', 'PM', 'PL', 'KG') returning f_camaru_web_id"));
    auto w = openDesk();
    w->cmbPendaftaran->setCurrentIndex(1);
    w->edtNoWeb->setText(QString::number(id.toInt() + 1));
    lookUp(*w, QStringLiteral("300005"));
    w->btnEntri->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NO URUT WEB TIDAK DIKETEMUKAN")});
    EXPECT_EQ(w->Notebook1->currentIndex(), 0);

    testDialogs().reset();
    w->edtNoWeb->setText(id);
    lookUp(*w, QStringLiteral("300005"));
    w->btnEntri->click();
    EXPECT_TRUE(testDialogs().shown.isEmpty());
    EXPECT_EQ(w->Entry->lblNama->text(), "WEB SATU");
    EXPECT_EQ(w->Entry->cmbPilihanKetiga->selectedText(0), "KG");
    EXPECT_FALSE(w->Entry->key().isEmpty());
}

TEST_F(Returns, TypedCodeNamesAreLookedUpBound)
{
    sell(QStringLiteral("100088"), 2);
    auto w = openDesk();
    lookUp(*w, QStringLiteral("100088"));
    w->btnEntri->click();
    w->Entry->lblKodeTempat->setText(QStringLiteral("1'; x"));
    EXPECT_EQ(w->Entry->txtKodeTempat->text(), "");
    EXPECT_EQ(testDialogs().texts().size(), 1); // only the information box: no error
}

TEST_F(Returns, JspDeskFindsOnlyRegisteredApplicantsAndOnlyUpdates)
{
    sell(QStringLiteral("100050"), 2);
    TfrmPengembalianFormulirJSPRekayasa w;
    findReceipt(w, QStringLiteral("100050"));
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NOMOR KWITANSI TIDAK TERDAFTAR")});
    EXPECT_FALSE(shown(w.btnEntri));

    applicant(QStringLiteral("100050"), QStringLiteral("JSP SATU"));
    w.btnCari->click();
    EXPECT_EQ(w.edtNama->text(), "JSP SATU");
    w.btnEntri->click();
    EXPECT_EQ(w.Entry->lblNama->text(), "JSP SATU");
    w.Entry->lblNama->setText(QStringLiteral("JSP DUA"));
    w.Entry->btnSimpan->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(f_nama || '|' || f_username, ',') from t_camaru")),
              "JSP DUA|kasir");
}

// Each picker opens with its desk's caller code, and the chosen row lands in that desk's
// code field and the name beside it.
TEST_F(Returns, PickersWriteIntoTheDesks)
{
    sell(QStringLiteral("100066"), 2);
    applicant(QStringLiteral("100066"));
    TfrmPengembalianFormulir desk;
    desk.cmbKelompokStudi->setItemIndex(0);
    desk.edtNomorChange();
    lookUp(desk, QStringLiteral("100066"));
    desk.btnEntri->click();
    TfrmPengembalianFormulirJSPRekayasa jsp;
    findReceipt(jsp, QStringLiteral("100066"));
    jsp.btnEntri->click();

    struct Case {
        TApplicantPanel *panel;
        QPushButton *TApplicantPanel::*button;
        const char *dialog;
        QLineEdit *TApplicantPanel::*code;
        QLabel *TApplicantPanel::*name;
    };
    const Case cases[] = {
        {desk.Entry, &TApplicantPanel::btnKodeTempat, "TfrmSearchWilayah", &TApplicantPanel::lblKodeTempat,
         &TApplicantPanel::txtKodeTempat},
        {desk.Entry, &TApplicantPanel::btnTempatTinggal, "TfrmSearchWilayah", &TApplicantPanel::lbltempatTinggal,
         &TApplicantPanel::txtTempatTinggal},
        {desk.Entry, &TApplicantPanel::btnAsalSMU, "TfrmSearchSMU", &TApplicantPanel::lblAsalSMU,
         &TApplicantPanel::txtAsalSMU},
        {jsp.Entry, &TApplicantPanel::btnKodeTempat, "TfrmSearchWilayah", &TApplicantPanel::lblKodeTempat,
         &TApplicantPanel::txtKodeTempat},
        {jsp.Entry, &TApplicantPanel::btnTempatTinggal, "TfrmSearchWilayah", &TApplicantPanel::lbltempatTinggal,
         &TApplicantPanel::txtTempatTinggal},
        {jsp.Entry, &TApplicantPanel::btnAsalSMU, "TfrmSearchSMU", &TApplicantPanel::lblAsalSMU,
         &TApplicantPanel::txtAsalSMU},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString code = QStringLiteral("K%1").arg(++n);
        ModalScripts modals;
        modals.on(QString::fromLatin1(c.dialog), [&](QWidget *) {
            const LookupDialog d = QByteArray(c.dialog) == "TfrmSearchSMU" ? LookupDialog::SMU : LookupDialog::Wilayah;
            PickByCallerCode(d, CallerCode, {QString(), code, QStringLiteral("NAMA %1").arg(n)});
        });
        (c.panel->*c.button)->click();
        EXPECT_EQ((c.panel->*c.code)->text(), code) << n;
        EXPECT_EQ((c.panel->*c.name)->text(), QStringLiteral("NAMA %1").arg(n)) << n;
    }
}

// The entry page acts on its desk only through the desk: "< Kembali" shows the receipt
// page again with the receipt kept; a print the operator declines also empties the receipt
// number, which clears what the desk shows of it.
TEST_F(Returns, EntryPageButtonsGoBackToTheirDesk)
{
    const struct {
        const char *name;
        QPushButton *TApplicantPanel::*button;
        bool confirmAsked;
        QString numberAfter;
    } cases[] = {
        {"back", &TApplicantPanel::btnKembali, false, QStringLiteral("100078")},
        {"print declined", &TApplicantPanel::btnCetak, true, QString()},
    };
    sell(QStringLiteral("100078"), 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto w = openDesk();
        lookUp(*w, QStringLiteral("100078"));
        w->btnEntri->click();
        ASSERT_EQ(w->Notebook1->currentIndex(), 1);
        testDialogs().reset();
        if (c.confirmAsked)
            testDialogs().confirmAnswers.push_back(false);
        (w->Entry->*c.button)->click();
        EXPECT_EQ(w->Notebook1->currentIndex(), 0);
        EXPECT_EQ(w->edtNomor->text(), c.numberAfter);
        EXPECT_EQ(testDialogs().shown.size(), c.confirmAsked ? 1 : 0);
    }
}
