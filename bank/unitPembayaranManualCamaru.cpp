/*
 * A dialog that marks an applicant's registration form as paid or unpaid by hand. Find looks up
 * the form sale by admission year and registration number and fills the read-only fields. It keeps
 * the row id and the three old payment values in loaded_, and enables the buttons only when a row
 * was found. Pay and Withdraw check the shown status and ask for confirmation, then call write.
 * write updates the loaded row through a guarded update that compares those old values, and calls
 * Find again to show what is now stored.
 */
#include "bank/unitPembayaranManualCamaru.h"

#include "bank/applicantbillbar.h"
#include "database/dialogs.h"
#include "database/guardedwrite.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/handlers.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPembayaranManualCamaru::TfrmPembayaranManualCamaru(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPembayaranManualCamaru"));
    setWindowTitle(QStringLiteral("Pembayaran Pendaftaran Manual Camaru"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    txtAngkatan = new QLabel(AdmissionYear(), this);
    txtAngkatan->setObjectName(QStringLiteral("txtAngkatan"));
    form->addRow(QStringLiteral("Tahun :"), txtAngkatan);
    auto *numberRow = new QHBoxLayout;
    edtNoPendaftaran = makeEdit(this, "edtNoPendaftaran", 7);
    btnOK = makeButton(this, "btnOK", QStringLiteral("OK"));
    numberRow->addWidget(edtNoPendaftaran);
    numberRow->addWidget(btnOK);
    form->addRow(QStringLiteral("NO PENDAFTARAN"), numberRow);

    auto *group = new QGroupBox(QStringLiteral("DATA CAMARU"), this);
    auto *data = new QFormLayout(group);
    auto field = [&](const char *name, const QString &label) {
        QLineEdit *e = addEdit(data, this, name, label);
        e->setReadOnly(true);
        return e;
    };
    txtNoRegistrasi = field("txtNoRegistrasi", QStringLiteral("NO REGISTRASI"));
    txtNama = field("txtNama", QStringLiteral("NAMA"));
    txtTagihan = field("txtTagihan", QStringLiteral("TAGIHAN"));
    txtLunas = field("txtLunas", QStringLiteral("STATUS LUNAS"));
    txtTanggalBayar = field("txtTanggalBayar", QStringLiteral("TANGGAL BAYAR"));
    txtKelompok = field("txtKelompok", QStringLiteral("KELOMPOK"));
    txtBayarVia = field("txtBayarVia", QStringLiteral("CARA BAYAR"));
    auto *buttons = new QHBoxLayout;
    btnLunas = makeButton(this, "btnLunas", QStringLiteral("BAYAR LUNAS"));
    btnReset = makeButton(this, "btnReset", QStringLiteral("RESET"));
    // Both buttons stay disabled until Find has loaded a row.
    btnLunas->setEnabled(false);
    btnReset->setEnabled(false);
    buttons->addWidget(btnLunas);
    buttons->addWidget(btnReset);
    data->addRow(buttons);
    layout->addWidget(group);

    // Pressing Enter in the number field and clicking OK both run the same search.
    onSignal(edtNoPendaftaran, &QLineEdit::returnPressed, this, [this] { Find(); });
    onSignal(btnOK, &QPushButton::clicked, this, [this] { Find(); });
    onSignal(btnLunas, &QPushButton::clicked, this, [this] { Pay(); });
    onSignal(btnReset, &QPushButton::clicked, this, [this] { Withdraw(); });
}

void TfrmPembayaranManualCamaru::Find()
{
    // Fields are cleared and buttons disabled before the query, so a failed lookup shows nothing
    // of the previous applicant.
    for (QLineEdit *e : {txtNoRegistrasi, txtNama, txtTagihan, txtLunas, txtTanggalBayar, txtKelompok, txtBayarVia})
        e->clear();
    btnLunas->setEnabled(false);
    btnReset->setEnabled(false);
    const Dataset row = readNativeRow(
        QStringLiteral("select id, f_nama, fn_kelompokstudi, f_nomorkwitansi, f_hargaformulir, f_statusbayar, "
                       "f_tglbayar, f_bayarvia from v_web_penjualanformulir  where f_angkatan = :angkatan  and "
                       "f_nomorkwitansi = :nomorkwitansi "),
        {{QStringLiteral("angkatan"), txtAngkatan->text()},
         {QStringLiteral("nomorkwitansi"), edtNoPendaftaran->text()}});
    // loaded_ is emptied before the empty check, so after a failed search write returns without
    // touching anything.
    loaded_ = {};
    if (row.IsEmpty())
        return;
    // These values as read are the "before" side of each change in write.
    loaded_ = {loadedValue(row.FieldByName(QStringLiteral("id"))), loadedValue(row.FieldByName(QStringLiteral("f_statusbayar"))),
               loadedValue(row.FieldByName(QStringLiteral("f_tglbayar"))),
               loadedValue(row.FieldByName(QStringLiteral("f_bayarvia")))};
    auto text = [&](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
    txtNoRegistrasi->setText(text("f_nomorkwitansi"));
    txtNama->setText(text("f_nama"));
    txtTagihan->setText(text("f_hargaformulir"));
    txtLunas->setText(text("f_statusbayar"));
    txtTanggalBayar->setText(text("f_tglbayar"));
    txtKelompok->setText(text("fn_kelompokstudi"));
    txtBayarVia->setText(text("f_bayarvia"));
    btnLunas->setEnabled(true);
    btnReset->setEnabled(true);
}

// The row written is the one shown, even when the number was typed over since.
void TfrmPembayaranManualCamaru::write(const QString &status, const QString &via, const QString &date)
{
    if (!loaded_.id.isValid())
        return;
    // Each change pairs the value Find read with the new one. Running the update and reporting on
    // it are left to runOrSayChanged.
    GuardedUpdate update(QStringLiteral("web_penjualanformulir"), QStringLiteral("id"), loaded_.id,
                         QStringLiteral("Pembayaran formulir ") + txtNoRegistrasi->text());
    update.change(QStringLiteral("f_statusbayar"), loaded_.status, status)
        .change(QStringLiteral("f_bayarvia"), loaded_.via, via)
        .change(QStringLiteral("f_tglbayar"), loaded_.date, date);
    runOrSayChanged(update);
    // Find reloads using the number now in the edit box, refreshing both the fields and loaded_.
    Find();
}

void TfrmPembayaranManualCamaru::Pay()
{
    // The check uses the status text from the last Find. Paying writes "Y", "MANUAL" and today's
    // payment date.
    if (txtLunas->text() == QLatin1String("Y")) {
        ShowMsg(QStringLiteral("Camaru sudah membayar lunas"), 0);
        return;
    }
    if (dialogs().question(QStringLiteral("Anda Yakin Ingin Memasukan Data Pembayaran Lunas ?"), QStringLiteral("Konfirmasi")))
        write(QStringLiteral("Y"), QStringLiteral("MANUAL"), paymentDateToday());
}

void TfrmPembayaranManualCamaru::Withdraw()
{
    // Only "T" is refused, so any other shown status can be withdrawn. Withdrawing writes "T" and
    // empties the payment channel and date.
    if (txtLunas->text() == QLatin1String("T")) {
        ShowMsg(QStringLiteral("Camaru belum bayar lunas"), 0);
        return;
    }
    if (dialogs().question(QStringLiteral("Anda Yakin Ingin Menghapus Data Pembayaran Lunas ?"), QStringLiteral("Konfirmasi")))
        write(QStringLiteral("T"), QString(), QString());
}
