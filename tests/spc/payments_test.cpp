// Two payers of one student at once, each on a workstation of its own: a bank run, the
// other bank's run, the registration desk. The one that comes second waits for the
// first, then reads what remains: it pays only what is still open, a bank payment is
// marked processed only when its own run paid a line, and a line paid by one payer is
// never relabelled by another. The payment that found nothing left is listed for a refund.

#include "bank/resultimport.h"
#include "tests/spc/fixture.h"
#include "tests/spc/workstation.h"
#include "tests/support/printto.h"

#include <utility>

namespace {

class Payments : public SpcTest {
protected:
    void SetUp() override
    {
        SpcTest::SetUp();
        // ANI owes 2,650,000; both banks took a payment of all of it.
        line(9611, 3, 150000);
        line(9611, 1, 2000000);
        line(9611, 12, 500000);
        billRun(961);
        EXPECT_EQ(value(QStringLiteral("select fn_spc_import($l$2025109611;SPC.01;ANI. PUTRI;JL. A. NO 1;HER "
                                       "REGISTRASI 2025/2026;PROG SPC;;;;2650000;150000;0;2000000;0;0;0;0;0;0;500000;"
                                       ";;31/01/2026;PAID;LUNAS;05/01/2026 10:12:00;J0001;TELLER;0101;CASH;$l$)")),
                  QString());
        EXPECT_EQ(value(QStringLiteral("select fn_spc_mandiri_herregistrasi_import("
                                       "'05/01/2026;TRX0001;2025109611;2650000;HER REGISTRASI')")),
                  QString());
    }
    // BNI's processed flag / Mandiri's status / the places ANI's lines were paid at.
    static QString state()
    {
        return value(QStringLiteral(
            "select (select string_agg(f_proceed, ',') from t_spc_bni_import) || '/' ||"
            " (select string_agg(f_statusproses, ',') from t_bankmandiri_import_csv_herregistrasi) || '/' ||"
            " (select string_agg(distinct f_lokasibayar, ',') from t_keuangan where f_mahasiswa_id = 9611)"));
    }
};

const QString BniRun = QStringLiteral("select fn_registrasi_mahasiswa_spc()");
const QString MandiriRun = QStringLiteral("select fn_registrasi_mahasiswa_bankmandiri('2025/2026', 1::smallint)");
struct Bank {
    const char *name;
    const char *place;
    QString run;
};
const Bank Banks[] = {{"BNI", "3", BniRun}, {"MANDIRI", "2", MandiriRun}};

// What the bank's runs posted to ANI's lines at the bank's place, net; what its refund list
// shows; what its list of payments short of their bill shows.
qint64 postedAt(const Bank &b)
{
    return testdb::value(QStringLiteral("select coalesce(sum(f_nilaisaldo), 0) from t_keuangan where f_mahasiswa_id = "
                                        "9611 and f_statuslunas = 1 and f_lokasibayar = '%1'")
                             .arg(QLatin1String(b.place)))
        .toLongLong();
}
qint64 listed(const char *view, const Bank &b)
{
    return testdb::value(QStringLiteral("select coalesce(sum(f_nominal), 0) from %1 where f_bank = '%2'")
                             .arg(QLatin1String(view), QLatin1String(b.name)))
        .toLongLong();
}

const QString Desk = QStringLiteral(
    "select fn_registrasimhs(9611, '2025/2026', 1::smallint, 1::smallint, 3, 150000, 'kasir', 'LOKET');"
    "select fn_registrasimhs(9611, '2025/2026', 1::smallint, 1::smallint, 1, 2000000, 'kasir', 'LOKET');"
    "select fn_registrasimhs(9611, '2025/2026', 1::smallint, 1::smallint, 12, 500000, 'kasir', 'LOKET')");

TEST_F(Payments, TheSecondOfTwoPayersPaysNothingItsPaymentIsListedAndNoLineIsRelabelled)
{
    struct Case {
        const char *name;
        QString first;  // held open until the second waits
        QString second; // finds nothing left: it processes no payment
        const char *state;
        const char *overpaid; // the bank whose payment is to be refunded, and its line
        const char *refund;
    };
    const char *bniRefund = "2025109611 | SPC.01 | ANI; PUTRI | 2650000 | J0001 | 05/01/2026 10:12:00";
    const char *mandiriRefund = "2025109611 | SPC.01 | ANI; PUTRI | 2650000 | TRX0001 | 05/01/2026";
    const Case cases[] = {
        {"BNI run, then Mandiri run", BniRun, MandiriRun, "1/T/3", "MANDIRI", mandiriRefund},
        {"Mandiri run, then BNI run", MandiriRun, BniRun, "0/Y/2", "BNI", bniRefund},
        {"desk, then BNI run", Desk, BniRun, "0/T/1", "BNI", bniRefund},
        {"desk, then Mandiri run", Desk, MandiriRun, "0/T/1", "MANDIRI", mandiriRefund},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Workstation first, second;
        first.run(QStringLiteral("begin"));
        EXPECT_FALSE(first.run(c.first).startsWith(QStringLiteral("ERROR")));
        second.send(c.second);
        EXPECT_TRUE(second.waitsForARow());
        EXPECT_EQ(first.run(QStringLiteral("commit")), QString());
        EXPECT_EQ(second.answer(), QStringLiteral("0"));

        EXPECT_EQ(state(), QLatin1String(c.state));
        EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs_kode(9611, '2025/2026', 1::smallint)")),
                  QStringLiteral("A"));
        EXPECT_EQ(overpaymentLines(QLatin1String(c.overpaid)), QStringList{QLatin1String(c.refund)});
    }
}

// A payment the bank took that no bill line takes whole is listed for a refund: the rest of
// one above what was open when it was posted (the desk took part of the bill meanwhile).
// One whose bill grew since its file went out (a line written for the student after the
// bill run) pays the lines the file asked for, in no list; the line written since stays
// open for the next payer.
TEST_F(Payments, WhatOfAPaymentNoBillLineTookIsListedForARefund)
{
    struct Case {
        const char *name;
        QString meanwhile;
        const char *proceed; // BNI's processed flag after its run
        QStringList refund;
        QStringList waiting; // short of its bill
        const char *open;    // ANI's lines left open: fee type and amount
    };
    const QString grew = QStringLiteral("insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, "
                                        "f_thakad, f_semester, f_perkuliahan) values (9611, %1, %2, '2025/2026', 1, 1)");
    const Case cases[] = {
        {"the bill grew by a fee type it did not hold", grew.arg(9).arg(250000), "1", {}, {}, "9 250000"},
        {"the bill grew by a second SPP line", grew.arg(1).arg(300000), "1", {}, {}, "1 300000"},
        {"the desk took the SPP",
         QStringLiteral("select fn_registrasimhs(9611, '2025/2026', 1::smallint, 1::smallint, 1, 2000000, 'kasir', "
                        "'LOKET')"),
         "1", {"2025109611 | SPC.01 | ANI; PUTRI | 2000000 | J0001 | 05/01/2026 10:12:00"}, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        testdb::exec(c.meanwhile);
        testdb::exec(BniRun);
        EXPECT_EQ(value(QStringLiteral("select f_proceed from t_spc_bni_import")), QLatin1String(c.proceed));
        EXPECT_EQ(overpaymentLines(QStringLiteral("BNI")), c.refund);
        EXPECT_EQ(shortPaymentLines(QStringLiteral("BNI")), c.waiting);
        EXPECT_EQ(value(QStringLiteral("select coalesce(string_agg(f_jeniskeuangan_id || ' ' || f_nilaisaldo, ', ' "
                                       "order by f_keuangan_id), '') from t_keuangan where f_mahasiswa_id = 9611 and "
                                       "f_statuslunas = 0")),
                  QLatin1String(c.open));
        // A later run leaves it as it is: posted once.
        testdb::exec(BniRun);
        EXPECT_EQ(postedAt(Banks[0]) + listed("v_spc_kelebihanbayar", Banks[0]) + listed("v_spc_kurangbayar", Banks[0]),
                  2650000);
    }
    // A payment posted whole leaves nothing to refund.
    SetUp();
    testdb::exec(BniRun);
    EXPECT_EQ(value(QStringLiteral("select f_proceed from t_spc_bni_import")), QStringLiteral("1"));
    EXPECT_EQ(overpaymentLines(QStringLiteral("BNI")), QStringList());
}

// Every rupiah of a bank payment is either on the lines its run posted at the bank's place
// or on the refund list, also when a reduction's credit line is open on a fee type the desk
// already paid: the run settles that credit at the bank, so the payment needed that much
// less and that much more is listed for a refund.
TEST_F(Payments, ABankPaymentIsPostedOrListedWholeAlsoBesideAReductionCredit)
{
    const QString deskTookSpp = QStringLiteral(
        "select fn_registrasimhs(9611, '2025/2026', 1::smallint, 1::smallint, 1, 2000000, 'kasir', 'LOKET')");
    const QString sppCredit = QStringLiteral(
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, "
        "f_perkuliahan, f_keterangan) values (9611, 1, -400000, '2025/2026', 1, 1, 'Reduksi PRESTASI')");
    struct Case {
        const char *name;
        QStringList meanwhile;
        qint64 posted;   // what the run posted to ANI's lines, net
        qint64 refunded; // what the refund list shows
    };
    const Case cases[] = {
        {"nothing", {}, 2650000, 0},
        {"the desk took the SPP", {deskTookSpp}, 650000, 2000000},
        {"a credit on the open SPP", {sppCredit}, 2250000, 400000},
        {"the desk took the SPP, then a credit on it", {deskTookSpp, sppCredit}, 250000, 2400000},
    };
    for (const Bank &b : Banks) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(b.name) + ", " + c.name);
            SetUp();
            for (const QString &sql : c.meanwhile)
                testdb::exec(sql);
            testdb::exec(b.run);
            const qint64 posted =
                value(QStringLiteral("select coalesce(sum(f_nilaisaldo), 0) from t_keuangan where f_mahasiswa_id = "
                                     "9611 and f_statuslunas = 1 and f_lokasibayar = '%1'")
                          .arg(QLatin1String(b.place)))
                    .toLongLong();
            const qint64 refunded =
                value(QStringLiteral("select coalesce(sum(f_nominal), 0) from v_spc_kelebihanbayar where f_bank = '%1'")
                          .arg(QLatin1String(b.name)))
                    .toLongLong();
            EXPECT_EQ(posted + refunded, 2650000);
            EXPECT_EQ(posted, c.posted);
            EXPECT_EQ(refunded, c.refunded);
            // Nothing is left open, so the period is registered.
            EXPECT_EQ(value(QStringLiteral("select count(*) from t_keuangan where f_mahasiswa_id = 9611 and "
                                           "f_statuslunas = 0")),
                      QStringLiteral("0"));
            EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs_kode(9611, '2025/2026', 1::smallint)")),
                      QStringLiteral("A"));
        }
    }
}

// A bill line written for a student while a bank run pays him waits for the run, or the run
// waits for it: the run pays exactly the lines it locked and counts what it settled, so
// every rupiah the bank took is posted, listed for a refund or, short of the bill, listed
// apart. A charge or a reduction's credit written once the run paid stays open for the next
// payer, never paid at the bank's place with no money; one written first is in what the run
// reads, a credit subtracted from what it posts, while a charge the bill's file did not ask
// for is left open and the payment pays the lines the file asked for.
TEST_F(Payments, ALineWrittenBesideABankRunWaitsForItOrIsReadByIt)
{
    const QString charge = QStringLiteral(
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, "
        "f_perkuliahan) values (9611, 9, 5000000, '2025/2026', 1, 1)");
    const QString credit = QStringLiteral(
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, "
        "f_perkuliahan, f_keterangan) values (9611, 1, -1250000, '2025/2026', 1, 1, 'Reduksi PRESTASI')");
    struct Case {
        const char *name;
        QString line;
        bool runFirst; // the run holds the student until the line waits, else the line the run
        qint64 posted;
        qint64 refunded;
        qint64 waiting;
        qint64 open; // what ANI has open afterwards
    };
    const Case cases[] = {
        {"a charge written while the run pays", charge, true, 2650000, 0, 0, 5000000},
        {"a charge written before the run reads", charge, false, 2650000, 0, 0, 5000000},
        {"a credit written while the run pays", credit, true, 2650000, 0, 0, -1250000},
        {"a credit written before the run reads", credit, false, 1400000, 1250000, 0, 0},
    };
    for (const Bank &b : Banks) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(b.name) + ", " + c.name);
            SetUp();
            Workstation first, second;
            first.run(QStringLiteral("begin"));
            EXPECT_FALSE(first.run(c.runFirst ? b.run : c.line).startsWith(QStringLiteral("ERROR")));
            second.send(c.runFirst ? c.line : b.run);
            EXPECT_TRUE(second.waitsForARow());
            EXPECT_EQ(first.run(QStringLiteral("commit")), QString());
            EXPECT_FALSE(second.answer().startsWith(QStringLiteral("ERROR")));

            EXPECT_EQ(postedAt(b) + listed("v_spc_kelebihanbayar", b) + listed("v_spc_kurangbayar", b), 2650000);
            EXPECT_EQ(postedAt(b), c.posted);
            EXPECT_EQ(listed("v_spc_kelebihanbayar", b), c.refunded);
            EXPECT_EQ(listed("v_spc_kurangbayar", b), c.waiting);
            EXPECT_EQ(value(QStringLiteral("select coalesce(sum(f_nilaisaldo), 0) from t_keuangan where "
                                           "f_mahasiswa_id = 9611 and f_statuslunas = 0")),
                      QString::number(c.open));
        }
    }
}

// A payment short of its bill is no refund: it is listed apart with what its bill has open,
// and a later run posts it once the bill shrinks to it, listing only its rest. A payment
// listed for a refund (its bill had nothing open) is never posted by a later run, also when
// a line opens on its bill since.
TEST_F(Payments, AShortPaymentIsNeverBothListedForARefundAndPostedLater)
{
    const QString waiver = QStringLiteral(
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, "
        "f_perkuliahan, f_keterangan) values (9611, 1, -2000000, '2025/2026', 1, 1, 'Reduksi BEBAS SPP')");
    const QString newLine = QStringLiteral(
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester, "
        "f_perkuliahan) values (9611, 9, 250000, '2025/2026', 1, 1)");
    struct Step {
        qint64 posted, refunded, waiting;
    };
    struct Case {
        const char *name;
        QString before;
        qint64 paid;
        QString later;
        Step first, second; // after the first run, and after the later change and a second run
    };
    const Case cases[] = {
        {"short, then the SPP waived", QString(), 2000000, waiver, {0, 0, 2000000}, {650000, 1350000, 0}},
        {"nothing open, then a line opens", Desk, 2650000, newLine, {0, 2650000, 0}, {0, 2650000, 0}},
    };
    for (const Bank &b : Banks) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(b.name) + ", " + c.name);
            SetUp();
            testdb::exec(QStringLiteral("delete from t_spc_bni_import; delete from t_bankmandiri_import_csv_herregistrasi"));
            if (!c.before.isEmpty())
                testdb::exec(c.before);
            const QString payment =
                QLatin1String(b.name) == u"BNI"
                    ? QStringLiteral("select fn_spc_import($l$2025109611;SPC.01;ANI. PUTRI;;;;;;;%1;0;0;0;0;0;0;0;0;0;0;"
                                     ";;;PAID;LUNAS;06/01/2026 08:00:00;J0009;TELLER;0101;CASH;$l$)")
                    : QStringLiteral("select fn_spc_mandiri_herregistrasi_import("
                                     "'06/01/2026;TRX0009;2025109611;%1;HER REGISTRASI')");
            EXPECT_EQ(value(payment.arg(c.paid)), QString());
            for (const Step &step : {c.first, c.second}) {
                testdb::exec(b.run);
                const qint64 refunded = listed("v_spc_kelebihanbayar", b);
                const qint64 waiting = listed("v_spc_kurangbayar", b);
                EXPECT_EQ(postedAt(b) + refunded + waiting, c.paid);
                EXPECT_EQ(postedAt(b), step.posted);
                EXPECT_EQ(refunded, step.refunded);
                EXPECT_EQ(waiting, step.waiting);
                testdb::exec(c.later);
            }
        }
    }
}

// Two payments of one bill in one run, the short one first: the run leaves the short one
// waiting, then the whole one pays the bill. The short one is then money no line will take,
// so the same run lists it for a refund rather than leave it in neither list.
TEST_F(Payments, AShortPaymentOvertakenInTheSameRunIsListedForARefund)
{
    for (const Bank &b : Banks) {
        SCOPED_TRACE(b.name);
        SetUp();
        testdb::exec(QStringLiteral("delete from t_spc_bni_import; delete from t_bankmandiri_import_csv_herregistrasi"));
        for (const auto &[amount, reference] : {std::pair{2000000, "5"}, std::pair{2650000, "6"}}) {
            const QString payment =
                QLatin1String(b.name) == u"BNI"
                    ? QStringLiteral("select fn_spc_import($l$2025109611;SPC.01;ANI. PUTRI;;;;;;;%1;0;0;0;0;0;0;0;0;0;0;"
                                     ";;;PAID;LUNAS;06/01/2026 08:00:00;J000%2;TELLER;0101;CASH;$l$)")
                    : QStringLiteral("select fn_spc_mandiri_herregistrasi_import("
                                     "'06/01/2026;TRX000%2;2025109611;%1;HER REGISTRASI')");
            EXPECT_EQ(value(payment.arg(amount).arg(QLatin1String(reference))), QString());
        }
        testdb::exec(b.run);
        EXPECT_EQ(postedAt(b), 2650000);
        EXPECT_EQ(listed("v_spc_kelebihanbayar", b), 2000000);
        EXPECT_EQ(listed("v_spc_kurangbayar", b), 0);
        // and a line opening since leaves it listed, never posted
        testdb::exec(QStringLiteral("insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad,"
                                    " f_semester, f_perkuliahan) values (9611, 9, 250000, '2025/2026', 1, 1)"));
        testdb::exec(b.run);
        EXPECT_EQ(postedAt(b), 2650000);
        EXPECT_EQ(listed("v_spc_kelebihanbayar", b), 2000000);
    }
}

// A payment one bank's run left short stays in a list when the bill is then paid whole
// elsewhere (at the desk, by the other bank's run): with nothing open it waits among the
// short payments for its own bank's next run, which lists it for a refund. At no point is
// money the bank took in neither list nor posted.
TEST_F(Payments, AShortPaymentWhoseBillIsPaidElsewhereStaysListedUntilItsRunRefundsIt)
{
    for (const Bank &b : Banks) {
        const Bank &other = &b == &Banks[0] ? Banks[1] : Banks[0];
        for (const auto &[name, elsewhere] : {std::pair{"desk", Desk}, std::pair{"other bank", other.run}}) {
            SCOPED_TRACE(std::string(b.name) + ", then " + name);
            SetUp();
            testdb::exec(QLatin1String(b.name) == u"BNI"
                             ? QStringLiteral("update t_spc_bni_import set f_amount_total = 2000000")
                             : QStringLiteral("update t_bankmandiri_import_csv_herregistrasi set f_nominal = 2000000"));
            testdb::exec(b.run);
            EXPECT_EQ(listed("v_spc_kurangbayar", b), 2000000);
            testdb::exec(elsewhere);
            for (int run = 0; run < 2; ++run) {
                EXPECT_EQ(postedAt(b), 0);
                EXPECT_EQ(listed("v_spc_kelebihanbayar", b) + listed("v_spc_kurangbayar", b), 2000000);
                testdb::exec(b.run);
            }
            EXPECT_EQ(listed("v_spc_kelebihanbayar", b), 2000000);
        }
    }
}

// A line a bank's processed payment paid keeps that payment, whatever writes the line:
// setting it unpaid as the bill-line dialog does, changing its amount or place, deleting it,
// is refused naming the bank's payment, so the bill is never offered to a bank again for
// money one already took. Its note stays free. A line paid at the desk, or marked paid by
// hand at a bank's place with no bank payment behind it, keeps its undo.
TEST_F(Payments, ALineABankPaidKeepsItsPaymentAndOnePaidAtTheDeskKeepsItsUndo)
{
    const char *unpaid = "update t_keuangan set f_statuslunas = 0, f_tanggal = null, f_lokasibayar = '9',"
                         " f_nomorbukti = null, f_statuskirim = 1 where f_keuangan_id = %1";
    const char *undos[] = {unpaid, "update t_keuangan set f_nilaisaldo = 1000000 where f_keuangan_id = %1",
                           "update t_keuangan set f_lokasibayar = '1' where f_keuangan_id = %1",
                           "update t_keuangan set f_semester = 2 where f_keuangan_id = %1",
                           "delete from t_keuangan where f_keuangan_id = %1"};
    const struct {
        const char *name;
        QString pay;
        const char *refusal; // the bank's payment named; none: the undo goes through
    } cases[] = {
        {"BNI", BniRun, "BANK BNI (JURNAL J0001)"},
        {"MANDIRI", MandiriRun, "BANK MANDIRI (REFERENSI TRX0001)"},
        {"desk", Desk, nullptr},
        {"by hand at BNI's place",
         QStringLiteral("update t_keuangan set f_statuslunas = 1, f_tanggal = '2026-01-05', f_lokasibayar = '3',"
                        " f_nomorbukti = 'BNI-TELLER' where f_mahasiswa_id = 9611"),
         nullptr},
    };
    for (const auto &c : cases) {
        SetUp();
        testdb::exec(c.pay);
        const QString spp = value(QStringLiteral("select f_keuangan_id from t_keuangan where f_mahasiswa_id = 9611 and"
                                                 " f_jeniskeuangan_id = 1"));
        const QString paid = value(QStringLiteral("select f_statuslunas || f_lokasibayar from t_keuangan"
                                                  " where f_keuangan_id = %1")
                                       .arg(spp));
        for (const char *undo : undos) {
            SCOPED_TRACE(std::string(c.name) + ": " + undo);
            Workstation desk;
            const QString answer = desk.run(QStringLiteral("begin; ") + QString::fromLatin1(undo).arg(spp));
            if (c.refusal) {
                const QString refusal = QStringLiteral("ERROR:  TAGIHAN SPP PERIODE 2025/2026 SEMESTER 1 SUDAH DIBAYAR "
                                                       "MELALUI %1: PEMBAYARAN BANK TIDAK DAPAT DIBATALKAN\n")
                                            .arg(QLatin1String(c.refusal));
                EXPECT_TRUE(answer.startsWith(refusal)) << answer.toStdString();
            } else {
                EXPECT_FALSE(answer.startsWith(QStringLiteral("ERROR"))) << answer.toStdString();
            }
            desk.run(QStringLiteral("rollback"));
        }
        if (c.refusal) {
            // The note is no payment; the bill stays off the banks' files.
            EXPECT_EQ(value(QStringLiteral("update t_keuangan set f_keterangan = 'dicek' where f_keuangan_id = %1"
                                           " returning f_statuslunas || f_lokasibayar")
                                .arg(spp)),
                      paid);
            EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("0"));
        } else {
            testdb::exec(QString::fromLatin1(unpaid).arg(spp));
            EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("1")) << c.name;
        }
    }
}

// "Hapus" of the BNI bill run on one workstation while another records a Mandiri payment
// for a bill it deletes: the payment keeps its bill, so it is processed (or listed) and
// never left naming a bill that is gone.
TEST_F(Payments, ABillDeletedWhileAPaymentForItIsRecordedStaysForThatPayment)
{
    line(9612, 1, 1200000);
    billRun(961);
    Workstation importing, deleting;
    importing.run(QStringLiteral("begin"));
    EXPECT_EQ(importing.run(QStringLiteral("select fn_spc_mandiri_herregistrasi_import("
                                           "'05/01/2026;TRX0002;2025109612;1200000;HER REGISTRASI')")),
              QString());
    // The delete "Hapus" sends for programme 961 and the period.
    deleting.send(QStringLiteral(
        "delete from t_spc_bni_export e where (f_jurusan_id, f_progdi_id, f_thakad, f_semester, f_perkuliahan) = "
        "(961, 961, '2025/2026', 1, 1) and f_spc_bni_export_id in (select f_spc_bni_export_id from v_spc_export) "
        "and not exists (select 1 from t_spc_bni_import i where i.f_spc_bni_export_id = e.f_spc_bni_export_id) "
        "and not exists (select 1 from t_bankmandiri_import_csv_herregistrasi m where m.f_nim = e.f_billing_no)"));
    EXPECT_TRUE(deleting.waitsForARow());
    EXPECT_EQ(importing.run(QStringLiteral("commit")), QString());
    EXPECT_TRUE(deleting.answer().startsWith(QStringLiteral("ERROR")));

    EXPECT_EQ(testdb::rows(QStringLiteral("select f_billing_no from t_spc_bni_export order by 1")),
              (QStringList{"2025109611", "2025109612"}));
    EXPECT_EQ(value(QStringLiteral("select fn_registrasi_mahasiswa_bankmandiri('2025/2026', 1::smallint)")),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select f_statusproses from t_bankmandiri_import_csv_herregistrasi "
                                   "where f_referensi = 'TRX0002'")),
              QStringLiteral("Y"));
}

} // namespace
