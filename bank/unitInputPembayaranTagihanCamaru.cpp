/*
 * Payment desk dialog for applicant bills. ApplicantBillBar gives the cohort, study group, track
 * and registration place, and the edit gives the registration number. Browse reads the applicant
 * row and his two bill lines and hands them to TApplicantPaymentPanel. The panel is built with
 * deleteUnregisters on, and it calls Browse again through its refresh hook.
 */
#include "bank/unitInputPembayaranTagihanCamaru.h"

#include "bank/applicantpaymentpanel.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInputPembayaranDaftarUlangCamaru::TfrmInputPembayaranDaftarUlangCamaru(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputPembayaranDaftarUlangCamaru"));
    setWindowTitle(QStringLiteral("Input Pembayaran Tagihan Camaru"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    Bar.build(this, form);
    auto *numberRow = new QHBoxLayout;
    edtNoBilling = makeEdit(this, "edtNoBilling", 7);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&OK"));
    numberRow->addWidget(edtNoBilling);
    numberRow->addWidget(btnBrowse);
    form->addRow(QStringLiteral("NOMOR REGISTRASI"), numberRow);
    Panel = new TApplicantPaymentPanel(this, {.deleteUnregisters = true, .disabledFields = false});
    btnTutup = addPanelAndClose(this, layout, Panel);

    // After the panel changes a payment, Browse runs again so the shown lines are re-read from the
    // database.
    Panel->refresh = [this] { Browse(); };
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    // Any edit of the number clears the shown applicant, so the panel never keeps an applicant for
    // a number no longer typed.
    connect(edtNoBilling, &QLineEdit::textChanged, this, [this] { Panel->clearApplicant(); });
    onSignal(edtNoBilling, &QLineEdit::returnPressed, this, [this] { Browse(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    // The selection opens on its first entries, which serve most applicants: what the
    // operator types first is the registration number.
    edtNoBilling->setFocus();
}

void TfrmInputPembayaranDaftarUlangCamaru::Browse()
{
    // A blank or whitespace-only number shows a message and returns the focus without running a
    // query.
    if (edtNoBilling->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("No Billing Kosong"), 0);
        edtNoBilling->setFocus();
        return;
    }
    // "lokasipendaftaran" is the name the two queries bind for the registration place; the typed
    // number is added as :nomor.
    StatementParams p = Bar.params(QStringLiteral("lokasipendaftaran"));
    p.append({QStringLiteral("nomor"), edtNoBilling->text()});
    // The panel is cleared before each lookup, so nothing of the previous applicant stays next to
    // the new one.
    Panel->clearApplicant();
    Panel->showApplicant(readNativeRow(
        QStringLiteral("select f_camaru_id, f_nama, f_noujian, f_nomorkwitansi, f_nama,f_statusdaftarulang,  "
                       "fn_progditerima(f_camaru_id) from t_camaru where  (f_angkatan, f_kelompokstudi, f_jalurmasuk, "
                       "f_lokasipendaftaran) = (:angkatan, :kelompokstudi, :jalurmasuk, :lokasipendaftaran)   AND  "
                       "f_nomorkwitansi = :nomor "),
        p));
    // Two lookups use copies of p: kode "01" feeds the BPP line (bpp true) and "02" the DPP line.
    // With limit 1, each shows at most one row per code.
    for (const bool bpp : {true, false}) {
        StatementParams line = p;
        line.append({QStringLiteral("kode"), bpp ? QStringLiteral("01") : QStringLiteral("02")});
        Panel->showLine(bpp, readNativeRow(
                                 QStringLiteral("select * from v_keuangancamaru_bayar where (f_angkatan, "
                                                "f_kelompokstudi, f_jalurmasuk, f_lokasipendaftaran) = (:angkatan, "
                                                ":kelompokstudi, :jalurmasuk, :lokasipendaftaran)  and f_nomorkwitansi "
                                                " = :nomor and f_kode = :kode limit 1"),
                                 line));
    }
}
