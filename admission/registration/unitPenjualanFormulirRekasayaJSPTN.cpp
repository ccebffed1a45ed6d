/*
 * Looks up an applicant of study group "T" on track "B" for the header's year by receipt number,
 * shows the name and the one-choice tariff read from t_utility, and prints that applicant's
 * receipt. Lookup sets camaruId_ and enables printing. Any edit of the number disables printing
 * and forgets the applicant, so a print always belongs to the number last looked up. Print
 * disables its button before the job runs, so another print needs another lookup. Only a print
 * that went through is recorded, by fn_prosescetakcamarujsp with the login's user and computer.
 */
#include "admission/registration/unitPenjualanFormulirRekasayaJSPTN.h"

#include "admission/registration/receiptprint.h"
#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPenjualanFormulirRekayasaJSPTN::TfrmPenjualanFormulirRekayasaJSPTN(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPenjualanFormulirRekayasaJSPTN",
                                      QStringLiteral("Penjualan Formulir JSP Tataniaga"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("TfrmPenjualanFormulirRekayasaJSPTN { background: #ffd9a0; }"));
    Header = new TAdmissionHeader(this, QStringLiteral("TATA NIAGA"));
    txtAngkatan = Header->txtAngkatan;
    layout->addWidget(Header);

    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto *numberRow = new QHBoxLayout;
    edtNoKwitansi = makeEdit(this, "edtNoKwitansi", 6);
    OK = makeButton(this, "OK", QStringLiteral("OK"));
    numberRow->addWidget(edtNoKwitansi, 1);
    numberRow->addWidget(OK);
    form->addRow(QStringLiteral("No Kwitansi"), numberRow);
    edtNama = addEdit(form, this, "edtNama", QStringLiteral("Nama"));
    edtTarif = addEdit(form, this, "edtTarif", QStringLiteral("Tarif"));
    edtTerbilang = addEdit(form, this, "edtTerbilang", QStringLiteral("Terbilang"));
    for (QLineEdit *e : {edtNama, edtTarif, edtTerbilang})
        e->setReadOnly(true);

    auto *buttons = new QHBoxLayout;
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak Formulir"));
    btnCetak->setEnabled(false);
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(btnCetak);
    buttons->addStretch();
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    txtAngkatan->setText(AdmissionYear());
    const Dataset tariff = readNativeRow(QStringLiteral("select f_tarifsatupilihan from t_utility limit 1"));
    // With no t_utility row the tariff stays a default Money, and the amount and its words are
    // shown from whatever that holds.
    tarif_ = tariff.IsEmpty() ? Money() : Money::fromField(tariff.cell(0, 0));
    edtTarif->setText(FormatAmount(tarif_.rupiah()));
    edtTerbilang->setText(tarif_.words());
    setFixedSize(sizeHint());

    // Any edit, even one that types the same number back, drops the found applicant and blocks
    // printing until Lookup runs again.
    connect(edtNoKwitansi, &QLineEdit::textChanged, this, [this] {
        btnCetak->setEnabled(false);
        edtNama->clear();
        camaruId_.clear();
    });
    onSignal(edtNoKwitansi, &QLineEdit::returnPressed, this, [this] { Lookup(); });
    onSignal(OK, &QPushButton::clicked, this, [this] { Lookup(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPenjualanFormulirRekayasaJSPTN::Lookup()
{
    const QString nomor = edtNoKwitansi->text();
    // Study group and track are fixed to "T" and "B" and the year comes from the header, so the
    // same receipt number in another year, group or track is not found.
    const Dataset row = readNativeRow(
        QStringLiteral("select f_nama, f_camaru_id from t_camaru where f_nomorkwitansi = :nomor and f_angkatan = "
                       ":angkatan and f_kelompokstudi = :kelompok  and f_jalurmasuk = :jalur "),
        {{QStringLiteral("nomor"), nomor},
         {QStringLiteral("angkatan"), txtAngkatan->text()},
         {QStringLiteral("kelompok"), QStringLiteral("T")},
         {QStringLiteral("jalur"), QStringLiteral("B")}});
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Tidak Diketemukan Camaru dengan Nomor Kwitansi : ") + nomor, 0);
        btnCetak->setEnabled(false);
        return;
    }
    edtNama->setText(row.FieldByName(QStringLiteral("f_nama")).asString());
    camaruId_ = row.FieldByName(QStringLiteral("f_camaru_id")).asString();
    btnCetak->setEnabled(true);
}

// The print is recorded on the applicant's row only once the receipt has printed.
void TfrmPenjualanFormulirRekayasaJSPTN::Print()
{
    showPending();
    const QString nomor = edtNoKwitansi->text();
    if (!Confirm(QStringLiteral("ANDA AKAN MENCETAK FORMULIR DENGAN NO KWITANSI ") + nomor + QStringLiteral("\r\n") +
                 QStringLiteral("TEKAN OK UTK MELANJUTKAN ? ")))
        return;
    // Disabled before the job runs, so a second click cannot print twice; only a new lookup
    // enables it again.
    btnCetak->setEnabled(false);
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptKwitansiUMPNJSP.frf");
    // These are the report's variables. The purchase date is taken from the server's time, not the
    // workstation's clock.
    job.globals = {{QStringLiteral("nomor"), nomor},
                   {QStringLiteral("nama"), edtNama->text()},
                   {QStringLiteral("thakad"), txtAngkatan->text()},
                   {QStringLiteral("terbilang"), edtTerbilang->text()},
                   {QStringLiteral("tarif"), edtTarif->text()},
                   {QStringLiteral("tglbeli"), FormatDateTime(QStringLiteral("DD MMMM YYYY"), GetServerTime())}};
    job.output = SnapshotPrintJob::Output::Direct;
    job.copies = 1;
    job.parent = this;
    // Nothing is recorded when printReceiptOfferingAgain returns false or when no applicant is
    // held.
    if (!printReceiptOfferingAgain(frReport1, job, nomor, QStringLiteral("Cetakannya belum dicatat.")) ||
        camaruId_.isEmpty())
        return;
    // The id travels as text and cint converts it on the server; the login's user name and
    // computer are stored with the print.
    execOdbc(QStringLiteral("select fn_prosescetakcamarujsp(cint(:camaru_id), :username, :komputer)"),
             {{QStringLiteral("camaru_id"), camaruId_},
              {QStringLiteral("username"), QString(LoginUserName)},
              {QStringLiteral("komputer"), QString(LoginComputer)}});
}
