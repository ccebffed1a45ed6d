#pragma once
// The payment edit dialog of the management list: the payment panel for the list's
// current applicant. Deleting the BPP payment here leaves the re-registration as it is;
// "&Tutup" reloads the list.

#include <QDialog>

class QPushButton;
class TApplicantPaymentPanel;
class TfrmManagementKeuanganCamaru;

class TfrmManagementKeuanganCamaru1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmManagementKeuanganCamaru1(TfrmManagementKeuanganCamaru *opener);

    void Reload();

    TApplicantPaymentPanel *Panel;
    QPushButton *btnTutup;

private:
    TfrmManagementKeuanganCamaru *opener_;
    QString applicant_;
};
