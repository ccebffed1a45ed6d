/*
 * Runs the desk where a sold admission form is returned. The operator picks a study group and a
 * channel, NORMAL or INTERNET, enters the receipt number (and for INTERNET the web sequence
 * number), and the sale is looked up. The lookup decides from the deadline, the fine already paid
 * and the return status what the fine box, the colour of edtTglKembali and the entry button show.
 * Paying or clearing a fine goes through a guarded update against the fine the lookup read, prints
 * a receipt for a payment, and then clicks btnCari to run the search again. Entry opens the
 * applicant panel on page 1.
 */
#include "admission/registration/unitPengembalianFormulir.h"

#include "admission/registration/applicantpanel.h"
#include "admission/registration/receiptprint.h"
#include "admission/registration/returndesk.h"
#include "admission/registration/scanimport.h"
#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The format used for the return deadline and the purchase date.
const QString ShortDate = QStringLiteral("DD-MM-YYYY");
// The background of edtTglKembali: red while a late fine is unpaid, green once the form may be
// returned.
const QColor LateColour(Qt::red);
const QColor OnTimeColour(Qt::green);

} // namespace

TfrmPengembalianFormulir::TfrmPengembalianFormulir(QWidget *parent)
    : TReturnDesk(parent, "frmPengembalianFormulir", QStringLiteral("Pengembalian Formulir"))
{
    // The base-class widgets (study group, receipt number, search and entry buttons, server time)
    // are placed on this page alongside the ones made here.
    QWidget *page0 = beginReceiptPage();
    auto *p0 = new QVBoxLayout(page0);
    auto *top = new QGridLayout;
    cmbPendaftaran = new QComboBox(page0);
    cmbPendaftaran->setObjectName(QStringLiteral("cmbPendaftaran"));
    cmbPendaftaran->addItems({QStringLiteral("NORMAL"), QStringLiteral("INTERNET")});
    edtNoWeb = makeEdit(page0, "edtNoWeb", 6);
    // Hidden until INTERNET is chosen; the channel handler toggles it.
    edtNoWeb->setVisible(false);
    top->addWidget(new QLabel(QStringLiteral("BIDANG STUDI"), page0), 0, 0);
    top->addWidget(cmbKelompokStudi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("JALUR PENDAFTARAN"), page0), 1, 0);
    top->addWidget(cmbPendaftaran, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("NOMOR KWITANSI"), page0), 2, 0);
    top->addWidget(edtNomor, 2, 1);
    top->addWidget(btnCari, 2, 2);
    top->addWidget(new QLabel(QStringLiteral("NOMOR URUT WEB"), page0), 3, 0);
    top->addWidget(edtNoWeb, 3, 1);
    top->addWidget(btnEntri, 3, 2);
    p0->addLayout(top);

    groupPembelian = new QGroupBox(QStringLiteral("DATA PEMBELIAN FORMULIR"), page0);
    groupPembelian->setObjectName(QStringLiteral("groupPembelian"));
    // Each entry fills the named member with a labelled display field in this group box.
    addShownFields(groupPembelian, new QGridLayout(groupPembelian),
                   {{&edtNomorFormulir, "edtNomorFormulir", "Nomor Kwitansi"},
                    {&edtTglKembali, "edtTglKembali", "Tgl Pengembalian"},
                    {&edtBidangStudi, "edtBidangStudi", "Bidang Studi"},
                    {&edtTglPembelian, "edtTglPembelian", "Tgl Pembelian"},
                    {&edtHargaFormulir, "edtHargaFormulir", "Harga Formulir"},
                    {&edtAngkatan, "edtAngkatan", "Angkatan"},
                    {&edtbayarDenda, "edtbayarDenda", "Denda"}});
    edtTglKembali->setAutoFillBackground(true);
    p0->addWidget(groupPembelian);

    groupDenda = new QGroupBox(QStringLiteral("DENDA KETERLAMBATAN"), page0);
    groupDenda->setObjectName(QStringLiteral("groupDenda"));
    groupDenda->setStyleSheet(QStringLiteral("QGroupBox#groupDenda { background: red; }"));
    auto *fine = new QHBoxLayout(groupDenda);
    edtDenda = makeEdit(groupDenda, "edtDenda");
    edtDenda->setReadOnly(true);
    btnDenda = makeButton(groupDenda, "btnDenda", QStringLiteral("&BAYAR DENDA"));
    btnHapusDenda = makeButton(groupDenda, "btnHapusDenda", QStringLiteral("&HAPUS DENDA"));
    fine->addWidget(edtDenda);
    fine->addWidget(btnDenda);
    fine->addWidget(btnHapusDenda);
    // Hidden until a lookup finds the form late.
    groupDenda->setVisible(false);
    p0->addWidget(groupDenda);

    p0->addWidget(txtJamServer);
    auto *buttons = new QHBoxLayout;
    btnScanFile = makeButton(page0, "btnScanFile", QStringLiteral("&SCAN FILE "));
    Button1 = makeButton(page0, "Button1", QStringLiteral("&Batch Import"));
    // Batch import stays hidden, though its handler below is still connected.
    Button1->setVisible(false);
    btnBatal = makeButton(page0, "btnBatal", QStringLiteral("&BATAL"));
    btnCetakDenda = makeButton(page0, "btnCetakDenda", QStringLiteral("CETAK ULANG &DENDA"));
    btnCetakDenda->setVisible(false);
    buttons->addWidget(btnScanFile);
    buttons->addWidget(Button1);
    buttons->addWidget(btnCetakDenda);
    buttons->addStretch();
    buttons->addWidget(btnBatal);
    p0->addLayout(buttons);
    p0->addStretch();
    finishDesk(page0, TApplicantPanel::FormReturn, {edtNomor, edtNoWeb});

    // Changing the channel clears the web number and runs the base receipt-number change handler
    // before the web field's visibility is updated.
    onSignal(cmbPendaftaran, &QComboBox::activated, this, [this] {
        edtNoWeb->clear();
        edtNomorChange();
        edtNoWeb->setVisible(internet());
    });
    onSignal(btnEntri, &QPushButton::clicked, this, [this] { OpenEntry(); });
    onSignal(btnDenda, &QPushButton::clicked, this, [this] { PayFine(); });
    onSignal(btnCetakDenda, &QPushButton::clicked, this, [this] { ReprintFine(); });
    onSignal(btnHapusDenda, &QPushButton::clicked, this, [this] { ClearFine(); });
    onSignal(btnScanFile, &QPushButton::clicked, this, [this] { ScanFile(); });
    onSignal(Button1, &QPushButton::clicked, this,
             [this] { BatchImportRegistrationScan({txtAngkatan->text(), cmbKelompokStudi->selectedText(0)}); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

bool TfrmPengembalianFormulir::internet() const
{
    return cmbPendaftaran->currentText() == QStringLiteral("INTERNET");
}

// loadedFine_ is reset along with the fields, so no stale fine value remains as the guard of a
// later write.
void TfrmPengembalianFormulir::ClearFormSaleFields()
{
    clearReceiptFields();
    groupDenda->setVisible(false);
    btnDenda->setVisible(true);
    btnCetakDenda->setVisible(false);
    loadedFine_ = QVariant();
    for (QLineEdit *e : {edtTglPembelian, edtHargaFormulir, edtDenda, edtTglKembali, edtbayarDenda})
        e->clear();
    setFieldColour(edtTglKembali, Qt::white);
}

void TfrmPengembalianFormulir::LookupFormReceipt()
{
    txtJamServer->setText(FormatDateTime(ServerDateFormat, GetServerTime()));
    setFieldColour(edtTglKembali, Qt::white);
    groupDenda->setVisible(false);
    btnDenda->setVisible(true);
    btnHapusDenda->setVisible(false);
    btnCetakDenda->setVisible(false);
    edtDenda->clear();
    loadedFine_ = QVariant();
    // An INTERNET return cannot be searched without the web sequence number.
    if (internet() && edtNoWeb->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Masukkan No Urut Pendaftaran Web"), 0);
        edtNoWeb->setFocus();
        return;
    }
    if (!receiptNumberReady())
        return;

    // The search key is the admission year, the typed receipt number and the code of the selected
    // study group. The status column is true when today is past f_tglpengembalian.
    const Dataset row = readOdbcRow(
        QStringLiteral("select *, fn_statuspengembalianformulir(f_angkatan, f_kelompokstudi, f_nomorkwitansi) , "
                       "fn_kelompokstudi(f_kelompokstudi), current_date > f_tglpengembalian as status from "
                       "t_penjualanformulir where f_angkatan = :angkatan  and f_nomorkwitansi = :nomor and "
                       "f_kelompokstudi = :kelompok "),
        {{QStringLiteral("angkatan"), AdmissionYear()},
         {QStringLiteral("nomor"), edtNomor->text()},
         {QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)}});
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Nomor Kwitansi Belum Terjual"), 0);
        return;
    }
    // Entry starts visible; the late, unpaid case below hides it again.
    btnEntri->setVisible(true);
    // No deadline (NULL) is never late.
    const Field status = row.FieldByName(QStringLiteral("status"));
    const bool late = !status.isNull() && status.asBoolean();
    const Money paid = Money::fromField(row.FieldByName(QStringLiteral("f_denda")));
    // Only a positive amount counts as paid.
    const bool finePaid = paid.rupiah() > 0;
    // allowed is true only when the return-status function yields 1.
    const bool allowed = row.FieldByName(QStringLiteral("fn_statuspengembalianformulir")).asInteger() == 1;
    // Late and unpaid: the fine box shows the standard fine from t_utility, edtTglKembali turns
    // red and entry is hidden.
    if (late && !finePaid) {
        groupDenda->setVisible(true);
        setFieldColour(edtTglKembali, LateColour);
        btnEntri->setVisible(false);
        btnHapusDenda->setVisible(false);
        edtDenda->setText(FormatAmount(GetSQLValue(QStringLiteral("select f_dendapmb from t_utility limit 1"))));
    }
    // Late and paid: the fine box shows the amount paid with only the clear button, and
    // edtTglKembali turns green.
    if (late && finePaid) {
        setTextColour(txtJamServer, LateColour);
        groupDenda->setVisible(true);
        setFieldColour(edtTglKembali, OnTimeColour);
        btnEntri->setEnabled(true);
        edtDenda->setText(FormatAmount(paid.rupiah()));
        btnDenda->setVisible(false);
        btnHapusDenda->setVisible(true);
    }
    // This block runs last, so it overrides the two above. An allowed return hides the fine box
    // and shows entry. If the form is also late and unpaid, the fine box comes back with both pay
    // and clear buttons.
    if (allowed) {
        groupDenda->setVisible(false);
        setFieldColour(edtTglKembali, OnTimeColour);
        btnEntri->setEnabled(true);
        btnEntri->setVisible(true);
        if (late && !finePaid) {
            setTextColour(txtJamServer, LateColour);
            groupDenda->setVisible(true);
            btnDenda->setVisible(true);
            btnHapusDenda->setVisible(true);
        }
    }

    showReceipt(row);
    const Field deadline = row.FieldByName(QStringLiteral("f_tglpengembalian"));
    // A NULL deadline leaves the date empty and entry visible.
    if (deadline.isNull()) {
        edtTglKembali->clear();
        btnEntri->setVisible(true);
    } else {
        edtTglKembali->setText(FormatDateTime(ShortDate, deadline.asDate()));
    }
    edtTglPembelian->setText(FormatDateTime(ShortDate, row.FieldByName(QStringLiteral("f_tgldaftar")).asDate()));
    edtHargaFormulir->setText(FormatAmount(Money::fromField(row.FieldByName(QStringLiteral("f_hargaformulir"))).rupiah()));
    edtbayarDenda->setText(FormatAmount(paid.rupiah()));
    // The fine as read becomes the expected value that writeFine compares against.
    loadedFine_ = loadedValue(row.FieldByName(QStringLiteral("f_denda")));
    // A fine paid keeps its receipt within reach, whatever the panel shows.
    btnCetakDenda->setVisible(finePaid);
}

namespace {
// The key comes from the sale the lookup displayed, not from the search inputs, so a changed
// search box cannot redirect a write.
StatementParams saleKey(const TfrmPengembalianFormulir *w)
{
    return {{QStringLiteral("angkatan"), w->edtAngkatan->text()},
            {QStringLiteral("kelompok"), w->studyGroupCode()},
            {QStringLiteral("nomor"), w->edtNomorFormulir->text()}};
}
} // namespace

// The fine is recorded, then its receipt prints.
void TfrmPengembalianFormulir::PayFine()
{
    // Nothing happens until a sale has been looked up.
    if (edtNomorFormulir->text().isEmpty())
        return;
    // The amount is parsed from the fine the lookup displayed, formatted from t_utility.
    const Money fine = Money::parse(edtDenda->text());
    if (!writeFine(fine))
        return;
    // The receipt prints only after the write has succeeded, then the search runs again to show
    // the stored fine.
    printFineReceipt(fine);
    groupDenda->setVisible(false);
    btnCari->click();
}

// A fine is written only while the sale still holds the fine the lookup read, so a fine
// paid or cleared at another desk meanwhile is never paid twice nor cleared unseen: that
// is said and the lookup runs again.
bool TfrmPengembalianFormulir::writeFine(const Money &fine)
{
    GuardedUpdate update = GuardedUpdate::where(
        QStringLiteral("t_penjualanformulir"),
        QStringLiteral("f_angkatan = :angkatan and f_kelompokstudi = :kelompok and f_nomorkwitansi = :nomor"),
        saleKey(this), QStringLiteral("Denda formulir nomor ") + edtNomorFormulir->text());
    // f_denda is changed from loadedFine_ to the new amount.
    update.change(QStringLiteral("f_denda"), loadedFine_, fine.toParam());
    if (runOrSayChanged(update))
        return true;
    btnCari->click();
    return false;
}

// The receipt of the fine the sale holds now; a fine cleared meanwhile has none.
void TfrmPengembalianFormulir::ReprintFine()
{
    if (edtNomorFormulir->text().isEmpty())
        return;
    // coalesce over max yields 0 when no sale row matches or its fine is NULL, so both cases fall
    // into the "not paid" branch.
    const Money fine = Money::fromNumeric(
        nativeValue(QStringLiteral(
                        "select coalesce(max(f_denda), 0) from t_penjualanformulir where f_angkatan = :angkatan and "
                        "f_kelompokstudi = :kelompok and f_nomorkwitansi = :nomor"),
                    saleKey(this)));
    if (fine.rupiah() <= 0) {
        ShowMsg(QStringLiteral("Denda Formulir Nomor ") + edtNomorFormulir->text() + QStringLiteral(" Belum Dibayar"),
                0);
        btnCari->click();
        return;
    }
    printFineReceipt(fine);
}

void TfrmPengembalianFormulir::printFineReceipt(const Money &amount)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptKwitansiDenda.frf");
    // The receipt shows the number, the displayed study group, the amount in figures and in words,
    // and the server time.
    job.globals = {{QStringLiteral("nomor"), edtNomorFormulir->text()},
                   {QStringLiteral("kelompok"), edtBidangStudi->text()},
                   {QStringLiteral("uang"), FormatAmount(amount.rupiah())},
                   {QStringLiteral("uang_text"), amount.words()},
                   {QStringLiteral("tanggal"), FormatDateTime(ServerDateFormat, GetServerTime())}};
    // The operator chooses the printer, or cancels: a receipt not printed is offered
    // again, and the fine stays recorded once whatever the answer.
    job.output = SnapshotPrintJob::Output::PrintDialog;
    // A single copy per print.
    job.copies = 1;
    job.parent = this;
    printReceiptOfferingAgain(frReport1, job, edtNomorFormulir->text(),
                              QStringLiteral("Pembayaran denda sudah tercatat."));
}

void TfrmPengembalianFormulir::ClearFine()
{
    if (edtNomorFormulir->text().isEmpty())
        return;
    // Declining skips the write and only reruns the search. After a confirmed clear, a failed
    // write returns here, because writeFine has already rerun the search. A successful write falls
    // through to the search.
    if (Confirm(QStringLiteral("Pembayaran denda untuk nomor formulir ini akan dihapus  ? ")) && !writeFine(Money()))
        return;
    btnCari->click();
}

void TfrmPengembalianFormulir::OpenEntry()
{
    if (internet()) {
        // An INTERNET return must match a web registration under the displayed sale's year and
        // study group before entry opens.
        const Dataset web = readOdbcRow(QStringLiteral(" select * from t_camaru_web where f_angkatan = :angkatan  and "
                                                       "f_camaru_web_id =:nomor and f_kelompokstudi = :kelompok "),
                                        {{QStringLiteral("angkatan"), edtAngkatan->text()},
                                         {QStringLiteral("nomor"), edtNoWeb->text()},
                                         {QStringLiteral("kelompok"), studyGroupCode()}});
        if (web.IsEmpty()) {
            ShowMsg(QStringLiteral("No Urut Web Tidak Diketemukan"), 0);
            return;
        }
    }
    // The web number is passed only for INTERNET returns; page 1 of the notebook then holds the
    // entry.
    Entry->LoadApplicantEntry(edtAngkatan->text(), studyGroupCode(), internet() ? edtNoWeb->text() : QString());
    showPending();
    Notebook1->setCurrentIndex(1);
}

void TfrmPengembalianFormulir::ScanFile()
{
    refreshFileLine();
    showPending();
    // No receipt number from the import stops here. Otherwise the number fills the search box and
    // the search runs.
    const auto nomor = ImportRegistrationScan({txtAngkatan->text(), cmbKelompokStudi->selectedText(0)});
    if (!nomor)
        return;
    edtNomor->setText(*nomor);
    btnCari->click();
}
