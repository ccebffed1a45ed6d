#pragma once
// One written-test applicant's choices with his rank in each, receipt number, priority and
// accepted programme; for an applicant registered in both study groups the other
// registration beside it. Read only; the acceptance lists open it through
// OpenApplicantInformation.

#include "admission/registration/applicantinfo.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmInformasiCamaru : public QDialog {
    Q_OBJECT
public:
    TfrmInformasiCamaru(const ApplicantInfoRequest &request, QWidget *parent = nullptr);

    // The fields of one study group's panel.
    struct GroupFields {
        QGroupBox *panel;
        QLineEdit *pilihan[3];
        QLineEdit *rangking[3];
        QLineEdit *kwitansi;
        QLineEdit *prioritas;
        QLineEdit *diterima;
    };

    QLineEdit *txtNama;
    QLineEdit *txtNama_1;
    QPushButton *btnTutup;
    QPushButton *btnTutup_1;
    GroupFields Rekayasa;  // PanelRekayasa, "REKAYASA"
    GroupFields TataNiaga; // PanelTataNiaga, "TATA NIAGA"

private:
    void LoadApplicantInformation(const ApplicantInfoRequest &request);
};
