#pragma once
// The payment edit dialog of the management list: the payment panel for the applicant the
// list hands over (its current row's). Deleting the BPP payment here leaves the re-registration as it is;
// "&Tutup" reloads the list.

#include <QDialog>
#include <QString>

class QPushButton;
class TApplicantPaymentPanel;

class TfrmManagementKeuanganCamaru1 : public QDialog {
    Q_OBJECT
public:
    TfrmManagementKeuanganCamaru1(const QString &applicant, QWidget *parent);

    void Reload();

    TApplicantPaymentPanel *Panel;
    QPushButton *btnTutup;

private:
    QString applicant_;
};
