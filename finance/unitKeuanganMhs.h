#pragma once
// The student fee ledger: every bill line of one student, looked up by NIM, with the new
// line and edit dialog, the delete of the ticked lines, the combined payment of chosen
// unpaid lines, and the student's bills and payments in the bank's host-to-host tables,
// whose payments can be moved to another bill.

#include "finance/ledgerwindow.h"

class TfrmKeuanganMhs : public TLedgerWindow {
    Q_OBJECT
public:
    explicit TfrmKeuanganMhs(QWidget *parent = nullptr);

    // "&Hapus": after the question, one delete per ticked line, then the student again.
    void DeleteChecked();
    // "Ubah ID Tagihan": every payment of the bill last chosen moves to the bill typed.
    void RelinkPayments();
    // The bill-line dialog on a new line (mode 0) or on the line of a grid row (mode 1).
    void OpenBillLine(quint8 mode, int row = 0);
    void OpenCombinedPayment();

    QPushButton *btnTambah;
    QPushButton *btnHapus;
    QPushButton *btnPembayarangabungan;
    QLineEdit *edtIDTagihan;
    QPushButton *Button1;

protected:
    const StudentLookupMember &member() const override;
    QStringList ledgerHeaders() const override;
    QString ledgerSelect() const override;
    QString billSelect() const override;
    QString billDetailSelect() const override;
    QString paymentSelect() const override;
    QString paymentDetailSelect() const override;
    QStringList paymentDetailHeaders() const override;
    int paymentDetailKeyColumn() const override { return 2; }
    void studentChanged(bool loaded) override;
    void paymentChosen(int row) override;
};
