#pragma once
// The payment desk of applicant bills: the applicant is found by cohort, study group,
// track, registration place and the typed registration number, and his BPP and DPP lines
// are paid, un-paid or paid in part on the payment panel. Deleting the BPP payment here
// also takes back his re-registration.

#include "bank/applicantbillbar.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TApplicantPaymentPanel;

class TfrmInputPembayaranDaftarUlangCamaru : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInputPembayaranDaftarUlangCamaru(QWidget *parent = nullptr);

    // "&OK": the applicant and his two lines.
    void Browse();

    ApplicantBillBar Bar;
    QLineEdit *edtNoBilling;
    QPushButton *btnBrowse;
    QPushButton *btnTutup;
    TApplicantPaymentPanel *Panel;
};
