#pragma once
// The form-return desk: the operator types the receipt number of a sold form, the desk
// shows the sale, checks the return deadline, collects or clears the late fine with its
// own receipt, and opens the applicant's entry page. The desk works for one study group,
// chosen by the command that opens it.

#include "admission/registration/returndesk.h"
#include "platform/report/frreport.h"

class QComboBox;
class QGroupBox;

class TfrmPengembalianFormulir : public TReturnDesk {
    Q_OBJECT
public:
    explicit TfrmPengembalianFormulir(QWidget *parent = nullptr);

    void ClearFormSaleFields();
    void LookupFormReceipt();
    void PayFine();
    void ClearFine();
    void OpenEntry();
    void ScanFile();

    QComboBox *cmbPendaftaran;
    QLineEdit *edtNoWeb;
    QGroupBox *groupPembelian;
    QLineEdit *edtTglKembali;
    QLineEdit *edtTglPembelian;
    QLineEdit *edtHargaFormulir;
    QLineEdit *edtbayarDenda;
    QGroupBox *groupDenda;
    QLineEdit *edtDenda;
    QPushButton *btnDenda;
    QPushButton *btnHapusDenda;
    QPushButton *btnScanFile;
    QPushButton *Button1;
    QPushButton *btnBatal;
    TfrReport frReport1;

protected:
    void clearReceipt() override { ClearFormSaleFields(); }
    void lookupReceipt() override { LookupFormReceipt(); }

private:
    bool internet() const;
};
