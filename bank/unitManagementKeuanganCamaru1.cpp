/*
 * Shows one applicant's payment panel. Reload reads the applicant row and the BPP and DPP payment
 * lines and hands them to the panel. The panel calls Reload again through its refresh hook after
 * its own changes. The panel is built so that deleting does not undo re-registration, and with its
 * fields disabled.
 */
#include "bank/unitManagementKeuanganCamaru1.h"

#include "bank/applicantpaymentpanel.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmManagementKeuanganCamaru1::TfrmManagementKeuanganCamaru1(const QString &applicant, QWidget *parent)
    : QDialog(parent), applicant_(applicant)
{
    setObjectName(QStringLiteral("frmManagementKeuanganCamaru1"));
    setWindowTitle(QStringLiteral("Edit Pembayaran Tagihan Camaru"));
    auto *layout = new QVBoxLayout(this);
    Panel = new TApplicantPaymentPanel(this, {.deleteUnregisters = false, .disabledFields = true});
    btnTutup = addPanelAndClose(this, layout, Panel);
    Panel->refresh = [this] { Reload(); };
    // The opener reloads its list once the dialog is closed, whichever way.
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::accept);
    guarded([this] { Reload(); });
}

void TfrmManagementKeuanganCamaru1::Reload()
{
    const StatementParams p{{QStringLiteral("camaru_id"), applicant_.toInt()}};
    // The panel is cleared first, so an earlier load's values are not left where the new read
    // brings less.
    Panel->clearApplicant();
    Panel->showApplicant(readNativeRow(
        QStringLiteral("select f_camaru_id, f_nama, f_noujian, f_nomorkwitansi, f_nama,f_statusdaftarulang,  "
                       "fn_progditerima(f_camaru_id) from t_camaru where f_camaru_id = :camaru_id "),
        p));
    // true reads the BPP line with kode "01", and false reads the DPP line with "02". Both
    // branches run the same query, and "limit 1" shows only the first matching row.
    for (const bool bpp : {true, false}) {
        StatementParams line = p;
        line.append({QStringLiteral("kode"), bpp ? QStringLiteral("01") : QStringLiteral("02")});
        Panel->showLine(bpp, readNativeRow(bpp ? QStringLiteral("select * from v_keuangancamaru_bayar where "
                                                                "f_camaru_id = :camaru_id  AND f_kode = :kode limit 1")
                                               : QStringLiteral("select * from v_keuangancamaru_bayar where "
                                                                "f_camaru_id = :camaru_id  and f_kode = :kode limit 1"),
                                           line));
    }
}
