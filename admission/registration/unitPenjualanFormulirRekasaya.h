#pragma once
// The sale desk of the written-test admission: a form of the engineering group with one,
// two or three programme choices is sold under the next receipt number, recorded with
// its return deadline and its receipt printed; a sold receipt can be printed again. A
// receipt the printer does not take is offered again (admission/registration/receiptprint.h).

#include "database/money.h"
#include "platform/report/frreport.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class TAdmissionHeader;
class TRadioGroup;

// The deadline of a form sold on that day with "3 HARI": five days later when sold on a
// Wednesday, Thursday or Friday, three days later on any other day, so that it never
// falls on the weekend after a sale.
QDate ThreeDayReturnDeadline(const QDate &sold);

class TfrmPenjualanFormulirRekayasa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPenjualanFormulirRekayasa(QWidget *parent = nullptr);

    enum Pengembalian { TigaHari, Kosong, Manual };

    void FetchNextReceiptNumber();
    void Sell();
    void Reprint();

    TAdmissionHeader *Header;
    QLabel *txtAngkatan;
    TRadioGroup *rbJumlahPilihan;
    TRadioGroup *rbPengembalian;
    QDateEdit *edtTglKembali;
    QLabel *lblNorformulir;
    QPushButton *btnCetak;
    QPushButton *btnCetakUlang;
    QPushButton *btnTutup;
    TfrReport frReport1;

private:
    // `choices` the number of programme choices, `group` the study group's name, `deadline`
    // invalid for none.
    void printReceipt(const QString &nomor, const QString &choices, const QString &group, const Money &price,
                      const QDate &sold, const QDate &deadline);
    Money tarif_[3];
};
