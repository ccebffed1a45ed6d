/*
 * Runs the JSP return desk for applicants already stored in t_camaru. The base desk's
 * `lookupReceipt` and `clearReceipt` hooks land in `LookupJspApplicant` and
 * `ClearJspApplicantFields`. Each first lets the base class fill or clear its own receipt fields,
 * then fills or clears name, programme and admission path. The entry panel is loaded from the
 * shown year and the desk's study group code, either when ENTRI is pressed or after a scanned form
 * is imported.
 */
#include "admission/registration/unitPengembalianFormulirJSPRekayasa.h"

#include "admission/registration/applicantpanel.h"
#include "admission/registration/returndesk.h"
#include "admission/registration/scanimport.h"
#include "admission/registration/unitFileOMR.h"
#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmPengembalianFormulirJSPRekayasa::TfrmPengembalianFormulirJSPRekayasa(QWidget *parent)
    : TReturnDesk(parent, "frmPengembalianFormulirJSPRekayasa", QStringLiteral("Pengembalian Formulir JSP"))
{
    QWidget *page0 = beginReceiptPage();
    auto *p0 = new QVBoxLayout(page0);
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("BIDANG STUDI"), page0), 0, 0);
    top->addWidget(cmbKelompokStudi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("NOMOR KWITANSI"), page0), 1, 0);
    top->addWidget(edtNomor, 1, 1);
    top->addWidget(btnCari, 1, 2);
    top->addWidget(btnEntri, 2, 2);
    p0->addLayout(top);
    auto *group = new QGroupBox(QStringLiteral("DATA CAMARU"), page0);
    addShownFields(group, new QGridLayout(group),
                   {{&edtNomorFormulir, "edtNomorFormulir", "Nomor Kwitansi"},
                    {&edtProgdi, "edtProgdi", "Program Studi"},
                    {&edtBidangStudi, "edtBidangStudi", "Bidang Studi"},
                    {&edtNama, "edtNama", "Nama"},
                    {&edtAngkatan, "edtAngkatan", "Angkatan"},
                    {&edtJalurMasuk, "edtJalurMasuk", "Jalur Masuk"}});
    p0->addWidget(group);
    p0->addWidget(txtJamServer);
    btnBatal = makeButton(page0, "btnBatal", QStringLiteral("&BATAL"));
    p0->addWidget(btnBatal, 0, Qt::AlignRight);
    p0->addStretch();
    finishDesk(page0, TApplicantPanel::JspDesk, {edtNomor});
    // These are the entry panel's own buttons, read from `Entry` after `finishDesk`, so the scan
    // and source handlers below attach to the panel's buttons.
    btnScan = Entry->btnScan;
    Button1 = Entry->Button1;

    // ENTRI loads the applicant for the year shown by the lookup (`edtAngkatan`), not the header
    // year, then switches to the entry page.
    onSignal(btnEntri, &QPushButton::clicked, this, [this] {
        Entry->LoadApplicantEntry(edtAngkatan->text(), studyGroupCode());
        showPending();
        Notebook1->setCurrentIndex(1);
    });
    onSignal(btnScan, &QPushButton::clicked, this, [this] { ScanFile(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { ChangeSource(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmPengembalianFormulirJSPRekayasa::ClearJspApplicantFields()
{
    // The base fields go first; the three fields this desk adds are not known to
    // `clearReceiptFields`.
    clearReceiptFields();
    for (QLineEdit *e : {edtNama, edtProgdi, edtJalurMasuk})
        e->clear();
}

void TfrmPengembalianFormulirJSPRekayasa::LookupJspApplicant()
{
    // The server time is refreshed on every attempt, even one that stops at the check below.
    txtJamServer->setText(FormatDateTime(ServerDateFormat, GetServerTime()));
    if (!receiptNumberReady())
        return;
    // All three keys must match, so a receipt number from another study group or year finds no
    // row. The study group is column 0 of the combo's selected row.
    const Dataset row = readOdbcRow(
        QStringLiteral("select * ,fn_namaprogdi_camaru(f_camaru_id), fn_kelompokstudi(f_kelompokstudi),"
                       "fn_jalurmasuk(f_jalurmasuk) from t_camaru where f_angkatan = :angkatan  and f_nomorkwitansi = "
                       ":nomor and f_kelompokstudi = :kelompok "),
        {{QStringLiteral("angkatan"), txtAngkatan->text()},
         {QStringLiteral("nomor"), edtNomor->text()},
         {QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)}});
    // On no match, the ENTRI button keeps whatever visibility it had, and the fields are not
    // filled.
    if (row.IsEmpty()) {
        ShowMsg(QStringLiteral("Nomor Kwitansi Tidak Terdaftar"), 0);
        return;
    }
    btnEntri->setVisible(true);
    showReceipt(row);
    edtNama->setText(row.FieldByName(QStringLiteral("f_nama")).asString());
    edtProgdi->setText(row.FieldByName(QStringLiteral("fn_namaprogdi_camaru")).asString());
    edtJalurMasuk->setText(row.FieldByName(QStringLiteral("fn_jalurmasuk")).asString());
}

void TfrmPengembalianFormulirJSPRekayasa::ScanFile()
{
    refreshFileLine();
    showPending();
    // The entry is reloaded only when the import reports success, so a failed import leaves the
    // panel as it was.
    if (ImportJspDeskScan({txtAngkatan->text(), cmbKelompokStudi->selectedText(0)}))
        Entry->LoadApplicantEntry(edtAngkatan->text(), studyGroupCode());
}

void TfrmPengembalianFormulirJSPRekayasa::ChangeSource()
{
    // The source dialog has no parent and is freed after it closes. The file line is refreshed
    // afterwards so it shows the source chosen there.
    auto *dlg = new TfrmOMR(nullptr);
    centreOnScreen(dlg);
    showModalAndFree(dlg);
    refreshFileLine();
}
