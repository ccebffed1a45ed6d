#pragma once
// The manual form-fee payment: one web form sale of the admission cohort, found by its
// registration number, is marked paid ("MANUAL", today) or its payment is withdrawn.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPembayaranManualCamaru : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPembayaranManualCamaru(QWidget *parent = nullptr);

    void Find();
    void Pay();
    void Withdraw();

    QLabel *txtAngkatan;
    QLineEdit *edtNoPendaftaran;
    QPushButton *btnOK;
    QLineEdit *txtNoRegistrasi;
    QLineEdit *txtNama;
    QLineEdit *txtTagihan;
    QLineEdit *txtLunas;
    QLineEdit *txtTanggalBayar;
    QLineEdit *txtKelompok;
    QLineEdit *txtBayarVia;
    QPushButton *btnLunas;
    QPushButton *btnReset;

private:
    void write(const QString &status, const QString &via, const QString &date);
};
