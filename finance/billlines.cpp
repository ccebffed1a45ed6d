/*
 * Writes to the bill lines of t_keuangan, in namespace billline. Each payment is first checked for
 * a place and a proof. State snapshots of a line are built from a read row or from an operator's
 * choice, and three writes (save, payUnpaid, removeUnpaid) act on one line. Each write takes the
 * student's lock through lockStudentOfLine before touching the line. It then writes through
 * GuardedUpdate or a delete guarded by its condition, which throws ChangedMeanwhile when the line
 * no longer matches. The caller's transaction keeps the lock until it ends.
 */
#include "finance/billlines.h"

#include "database/dataset.h"
#include "database/guardedwrite.h"
#include "database/statements.h"

namespace billline {

namespace {

const QString Table = QStringLiteral("t_keuangan");
const QString Key = QStringLiteral("f_keuangan_id");

// Takes the one lock of the student whose line `id` is (fn_kuncimahasiswa) before the
// line itself: a payer takes the student first and then his lines, so a desk that took
// the line first and then waited for the student would deadlock with it. Held to the end
// of the caller's transaction.
void lockStudentOfLine(const QString &id)
{
    // The selected value is thrown away; the call is made only for the lock. When no line has this
    // id no row is selected and no lock is taken; the write that follows then finds no line.
    nativeValue(QStringLiteral("select fn_kuncimahasiswa(f_mahasiswa_id) from t_keuangan where f_keuangan_id = :id"),
                {{QStringLiteral("id"), id}});
}

} // namespace

const QString NoPlaceRefusal = QStringLiteral("LOKASI BAYAR TAGIHAN LUNAS WAJIB DIPILIH, BUKAN BELUM BAYAR");
const QString NoProofRefusal = QStringLiteral("NO BUKTI TAGIHAN LUNAS WAJIB DIMASUKKAN");

bool namesPlace(const QString &lokasibayar)
{
    // The code is trimmed, so " 9 " counts as the not-paid place 9, and an empty or blank code
    // names no place either.
    const QString code = lokasibayar.trimmed();
    return !code.isEmpty() && code != u"9";
}

bool namesProof(const QString &nomorbukti)
{
    return !nomorbukti.trimmed().isEmpty();
}

QString paymentRefusal(const Payment &payment)
{
    // The proof is checked first: a payment missing both gets NoProofRefusal.
    if (!namesProof(payment.nomorbukti))
        return NoProofRefusal;
    if (!namesPlace(payment.lokasibayar))
        return NoPlaceRefusal;
    return QString();
}

State State::fromRow(const Dataset &row)
{
    auto field = [&row](const char *name) { return loadedValue(row.FieldByName(QString::fromLatin1(name))); };
    State s;
    // Only the text "1" reads as paid; "0", NULL or any other value makes the state unpaid.
    s.paid = row.FieldByName(QStringLiteral("f_statuslunas")).asString() == u"1";
    s.tanggal = field("f_tanggal");
    s.lokasibayar = field("lokasibayar");
    s.nomorbukti = field("f_nomorbukti");
    s.cicilanke = field("f_cicilanke");
    s.keterangan = field("f_keterangan");
    s.statuskirim = field("f_statuskirim");
    return s;
}

State State::paidWith(const Payment &payment, int cicilanke, const QString &keterangan)
{
    State s;
    s.paid = true;
    s.tanggal = sqlDate(payment.date);
    s.lokasibayar = payment.lokasibayar;
    s.nomorbukti = payment.nomorbukti;
    s.cicilanke = cicilanke;
    s.keterangan = keterangan;
    // A paid line is taken off the bank's offer, whatever it had before.
    s.statuskirim = 0;
    return s;
}

State State::unpaid(int cicilanke, const QString &keterangan, int statuskirim)
{
    // tanggal and nomorbukti stay default, empty QVariants, which stand for the NULL date and
    // proof of an unpaid line.
    State s;
    s.paid = false;
    s.lokasibayar = QStringLiteral("9");
    s.cicilanke = cicilanke;
    s.keterangan = keterangan;
    s.statuskirim = statuskirim;
    return s;
}

QString lineName(const QString &transaksi)
{
    // The description already reads "Tagihan <fee type>".
    return transaksi.trimmed();
}

void save(const QString &id, const QString &transaksi, const State &loaded, const State &edited)
{
    GuardedUpdate update(Table, Key, id, lineName(transaksi));
    // Each change() gets the read and the edited value. Per the header, only differing columns are
    // written, and the read values are the guard.
    update.change(QStringLiteral("f_statuslunas"), loaded.paid ? 1 : 0, edited.paid ? 1 : 0)
        .change(QStringLiteral("f_tanggal"), loaded.tanggal, edited.tanggal)
        .change(QStringLiteral("f_lokasibayar"), loaded.lokasibayar, edited.lokasibayar)
        .change(QStringLiteral("f_nomorbukti"), loaded.nomorbukti, edited.nomorbukti)
        .change(QStringLiteral("f_cicilanke"), loaded.cicilanke, edited.cicilanke)
        .change(QStringLiteral("f_keterangan"), loaded.keterangan, edited.keterangan)
        .change(QStringLiteral("f_statuskirim"), loaded.statuskirim, edited.statuskirim);
    update.stampOperator(QStringLiteral("f_userupdate"));
    // The student's lock is taken only when something differs; with no difference run() writes
    // nothing, so no lock is needed.
    if (update.changes())
        lockStudentOfLine(id);
    update.run();
}

void payUnpaid(const QString &id, const QString &transaksi, const Payment &payment)
{
    GuardedUpdate update(Table, Key, id, lineName(transaksi));
    // The guard is the paid flag alone, so a line paid at another desk meanwhile fails here.
    // f_cicilanke and f_keterangan are not stamped, so they keep their values.
    update.expectSql(QStringLiteral("f_statuslunas = 0"))
        .stampValue(QStringLiteral("f_tanggal"), sqlDate(payment.date))
        .stampValue(QStringLiteral("f_lokasibayar"), payment.lokasibayar)
        .stampValue(QStringLiteral("f_nomorbukti"), payment.nomorbukti)
        .stamp(QStringLiteral("f_statuskirim = 0"))
        .stamp(QStringLiteral("f_statuslunas = 1"));
    update.stampOperator(QStringLiteral("f_userupdate"));
    // The lock is taken unconditionally because this write is attempted every time.
    lockStudentOfLine(id);
    update.runAlways();
}

void removeUnpaid(const QString &id, const QString &transaksi)
{
    lockStudentOfLine(id);
    // The delete's condition is its guard: a row count of 0 means the line was paid or removed
    // meanwhile.
    if (execNative(QStringLiteral("delete from t_keuangan where f_keuangan_id = :id and f_statuslunas = 0"),
                   {{QStringLiteral("id"), id}})
        == 0)
        throw ChangedMeanwhile(lineName(transaksi));
}

} // namespace billline
