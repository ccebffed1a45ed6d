#pragma once
// The group "BATAS PEMBAYARAN" of the bill windows: the first ("AWAL") and last ("AKHIR")
// day of the payment window written into the bank's bills, today and today plus `days`
// when the window opens.

#include <QDate>
#include <QString>

class QDateEdit;
class QGroupBox;
class QWidget;

struct PaymentWindowBox {
    QGroupBox *group = nullptr;
    QDateEdit *edtTglAwal = nullptr;
    QDateEdit *edtTglAkhir = nullptr;

    QDate from() const;
    QDate to() const;
    // The dates as the synchronisation functions take them: "DD/MM/YYYY".
    QString fromText() const;
    QString toText() const;
};

PaymentWindowBox makePaymentWindowBox(QWidget *owner, int days);
// A named date field shown "dd/MM/yyyy" with a calendar.
QDateEdit *makeBankDateEdit(QWidget *owner, const char *name, const QDate &date);
