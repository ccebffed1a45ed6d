#pragma once
// The writes that mark a student's bill line paid or unpaid, and its delete. They keep
// one rule: a paid line has f_statuslunas 1, a date, a place and a proof number, and is
// no longer offered to the bank (f_statuskirim 0); an unpaid line has f_statuslunas 0, no
// date, place 9 and no proof number. Both marks stamp the operator and the workstation.

#include <QDate>
#include <QString>

namespace billline {

struct Payment {
    QDate date;
    QString lokasibayar; // a k_lokasibayar code
    QString nomorbukti;
};

// Each returns the rows changed: 0 when the line is gone.
int markPaid(const QString &id, int cicilanke, const QString &keterangan, const Payment &payment);
int markUnpaid(const QString &id, int cicilanke, const QString &keterangan, int statuskirim);
int remove(const QString &id);

} // namespace billline
