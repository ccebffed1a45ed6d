#pragma once
// The form receipt of a commerce applicant on the JSP track who is already registered:
// found by receipt number, printed once per lookup, and the print recorded on the
// applicant's row.

#include "database/money.h"
#include "platform/report/frreport.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TAdmissionHeader;

class TfrmPenjualanFormulirRekayasaJSPTN : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPenjualanFormulirRekayasaJSPTN(QWidget *parent = nullptr);

    void Lookup();
    void Print();

    TAdmissionHeader *Header;
    QLabel *txtAngkatan;
    QLineEdit *edtTarif;
    QLineEdit *edtTerbilang;
    QLineEdit *edtNoKwitansi;
    QLineEdit *edtNama;
    QPushButton *OK;
    QPushButton *btnCetak;
    QPushButton *btnTutup;
    TfrReport frReport1;

private:
    Money tarif_;
    QString camaruId_; // the applicant found; empty while none is
};
