#pragma once
// The form-return desk: the operator types the receipt number of a sold form, the desk
// shows the sale, checks the return deadline, collects or clears the late fine with its
// own receipt, and opens the applicant's entry page. The desk works for one study group,
// chosen by the command that opens it.
//
// A fine is recorded together with its receipt: the receipt goes through the print
// dialog once the fine is recorded, one not printed (the dialog cancelled, no printer or
// one that did not take it) is offered again, and "CETAK ULANG DENDA" prints it again,
// through the dialog too, for as long as the fine stands.

#include "admission/registration/returndesk.h"
#include "database/money.h"
#include "platform/report/frreport.h"

#include <QVariant>

class QComboBox;
class QGroupBox;

class TfrmPengembalianFormulir : public TReturnDesk {
    Q_OBJECT
public:
    explicit TfrmPengembalianFormulir(QWidget *parent = nullptr);

    void ClearFormSaleFields();
    void LookupFormReceipt();
    void PayFine();
    void ReprintFine();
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
    QPushButton *btnCetakDenda;
    QPushButton *btnScanFile;
    QPushButton *Button1;
    QPushButton *btnBatal;
    TfrReport frReport1;

protected:
    void clearReceipt() override { ClearFormSaleFields(); }
    void lookupReceipt() override { LookupFormReceipt(); }

private:
    bool internet() const;
    // Prints the fine receipt of the looked-up form for `amount` through the print dialog,
    // offering it again while it is not printed.
    void printFineReceipt(const Money &amount);
    // Writes the sale's fine; false, after saying so and looking the form up again, when
    // the sale no longer holds the fine the lookup read.
    bool writeFine(const Money &fine);

    QVariant loadedFine_; // f_denda as the lookup read it
};
