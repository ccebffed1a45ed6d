/*
 * Builds the "BATAS PEMBAYARAN" group from two named date pickers and reads them back. from() and
 * to() return the chosen dates, and the text forms format those dates day first. The first values
 * come from the program clock through Now(), not the system date.
 */
#include "bank/paymentwindow.h"

#include "platform/clock.h"
#include "platform/datepicker.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>

QDate PaymentWindowBox::from() const
{
    return edtTglAwal->date();
}

QDate PaymentWindowBox::to() const
{
    return edtTglAkhir->date();
}

QString PaymentWindowBox::fromText() const
{
    return from().toString(QStringLiteral("dd/MM/yyyy"));
}

QString PaymentWindowBox::toText() const
{
    return to().toString(QStringLiteral("dd/MM/yyyy"));
}

QDateEdit *makeBankDateEdit(QWidget *owner, const char *name, const QDate &date)
{
    auto *edit = new TDatePicker(owner, QString::fromLatin1(name));
    edit->setDate(date);
    return edit;
}

PaymentWindowBox makePaymentWindowBox(QWidget *owner, int days)
{
    PaymentWindowBox box;
    box.group = new QGroupBox(QStringLiteral("BATAS PEMBAYARAN"), owner);
    box.group->setObjectName(QStringLiteral("grpBatasPembayaran"));
    auto *form = new QFormLayout(box.group);
    // Today is read once, so both dates start from the same day; with days 14 the window runs from
    // today to fourteen days later.
    const QDate today = Now().date();
    // Creates a picker inside the group, adds it as a labelled form row and returns it.
    auto date = [&](const char *name, const QString &label, const QDate &value) {
        QDateEdit *edit = makeBankDateEdit(box.group, name, value);
        form->addRow(label, edit);
        return edit;
    };
    box.edtTglAwal = date("edtTglAwal", QStringLiteral("AWAL"), today);
    box.edtTglAkhir = date("edtTglAkhir", QStringLiteral("AKHIR"), today.addDays(days));
    return box;
}
