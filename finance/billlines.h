#pragma once
// The writes that mark a student's bill line paid or unpaid, and its delete. They keep
// one rule: a paid line has f_statuslunas 1, a date, a place and a proof number, and is
// no longer offered to the bank (f_statuskirim 0); an unpaid line has f_statuslunas 0, no
// date, place 9 and no proof number. Both marks stamp the operator and the workstation.
//
// Two desks may work on one student: a write changes only the columns whose value the
// operator changed and holds only while the line is still as it was read (see
// database/guardedwrite.h); otherwise it throws ChangedMeanwhile and writes nothing.
// Each write first takes the student's lock (fn_kuncimahasiswa), as every writer and payer
// of his lines does; call it inside a NativeTransaction, which holds that lock to its end.

#include <QDate>
#include <QString>
#include <QVariant>

class Dataset;

namespace billline {

struct Payment {
    QDate date;
    QString lokasibayar; // a k_lokasibayar code
    QString nomorbukti;
};

// A paid line names where it was paid, a place other than 9 ("not paid"), and by which
// proof. A payment that does not is refused in these words, by the windows before they
// write and by the bill lines' table itself whoever writes (sql/70_finance.sql).
extern const QString NoPlaceRefusal;
extern const QString NoProofRefusal;
bool namesPlace(const QString &lokasibayar);
bool namesProof(const QString &nomorbukti);
// The refusal of `payment`, the proof's first; empty when it names both.
QString paymentRefusal(const Payment &payment);

// A line as the bill-line dialog shows it: what was read, or what the operator set.
struct State {
    bool paid = false;
    QVariant tanggal;    // a date parameter (sqlDate); NULL when unpaid
    QVariant lokasibayar;
    QVariant nomorbukti;
    QVariant cicilanke;
    QVariant keterangan;
    QVariant statuskirim;

    // The line's columns from a row of v_keuanganmhs (f_statuslunas, f_tanggal,
    // lokasibayar, f_nomorbukti, f_cicilanke, f_keterangan, f_statuskirim).
    static State fromRow(const Dataset &row);
    // The line marked paid with this payment, or marked unpaid (place 9, no date or
    // proof, offered to the bank as statuskirim says).
    static State paidWith(const Payment &payment, int cicilanke, const QString &keterangan);
    static State unpaid(int cicilanke, const QString &keterangan, int statuskirim);
};

// How the operator knows a line in a message: its description in v_keuanganmhs
// (f_transaksi, "Tagihan PRAKTEK").
QString lineName(const QString &transaksi);

// Writes the columns in which `edited` differs from `loaded`, with the stamp, while the
// line still holds every value of `loaded`; writes nothing when nothing differs. Throws
// ChangedMeanwhile (naming the line by its description `transaksi`) when the line was
// changed or deleted since it was read.
void save(const QString &id, const QString &transaksi, const State &loaded, const State &edited);

// The combined payment: marks a line paid that must still be unpaid; its instalment and
// note stay as they are. Throws ChangedMeanwhile when it was paid (or deleted) meanwhile,
// so a payment made at another desk is never paid again nor overwritten.
void payUnpaid(const QString &id, const QString &transaksi, const Payment &payment);

// Deletes a line that is still unpaid; throws ChangedMeanwhile when it was paid or deleted
// at another desk since, so a payment made meanwhile is never deleted unseen. A paid line
// records money and is never deleted: its payment is undone in the bill-line dialog first.
void removeUnpaid(const QString &id, const QString &transaksi);

} // namespace billline
