#pragma once
// The manual form-fee payment: one web form sale of the admission cohort, found by its
// registration number, is marked paid ("MANUAL", today) or its payment is withdrawn.

#include <QDialog>
#include <QVariant>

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
    // Marks the sale shown, while it still holds the payment that Find read: a payment made
    // or withdrawn at another desk meanwhile is never overwritten (the operator is told,
    // and the sale is read again).
    void write(const QString &status, const QString &via, const QString &date);

    struct Loaded {
        QVariant id, status, date, via;
    } loaded_;
};
