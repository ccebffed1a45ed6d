// The host-to-host channel joined to what it pays: a payment the connector records (as its
// own role) is posted to the bill lines and applicant items its bill carries, or listed for
// a refund; the track-bill sync and the DOV bill file bill only what is open; a sync, a
// desk and a student's delete take turns with a payment being recorded.
#include "bank/unitExportTagihanMandiri.h"
#include "bank/unitExportTagihanMandiriDOV.h"
#include "tests/bank/fixture.h"
#include "tests/spc/workstation.h"
#include "tests/support/printto.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace {

const QString kConnector = QStringLiteral("artajasa");
// The program's login, holding only the program's rights.
const QString kProgram = QStringLiteral("tarvelo_uji_program_bank");

class H2HPosting : public BankWindows {
protected:
    static void SetUpTestSuite()
    {
        BankWindows::SetUpTestSuite();
        loginHolding(kProgram, QStringLiteral("tarvelo_program"));
    }
    void SetUp() override
    {
        BankWindows::SetUp();
        testdb::emptyTables(
            {QStringLiteral("t_pembayaranh2h_baris"), QStringLiteral("t_pembayaranh2h"), QStringLiteral("t_keuangan")});
        testdb::exec(QStringLiteral(
            "delete from t_mahasiswa where f_mahasiswa_id between 500 and 599;"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_progdi_id) values"
            "  (501, '2501011501', 'EKA PUTRA', 11);"
            "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad,"
            "  f_semester) values (5011, 501, 1, 1250000, '2025/2026', 2), (5012, 501, 9, 400000, '2025/2026', 2);"
            "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, total_nilai_tagihan, nomor_induk) values"
            "  ('MHS-501', '2501011501', 'EKA PUTRA', 1650000, '2501011501');"
            "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, label_jenis_biaya, nilai_tagihan,"
            "  f_keuangan_id) values ('MHS-501', '1', 'SPP', 1250000, 5011), ('MHS-501', '9', 'PRAKTEK', 400000, 5012)"));
    }
    // The applicant's items: SPP, DPP, BKKFM, KTM, PRAKTEK and the form, 8,750,000 in all.
    static QList<std::pair<int, int>> fullBill()
    {
        return {{1, 2750000}, {2, 5000000}, {3, 350000}, {6, 50000}, {9, 400000}, {17, 200000}};
    }
    // The bill of applicant 1 (JSP) as the sync wrote it.
    static void syncJsp()
    {
        testdb::exec(QStringLiteral("select fn_sinkronisasitagihanjsp('2025', '01/03/2025', '31/03/2025')"));
    }
    // The connector records a payment of the bill in a transaction it keeps open, or not.
    static QString pay(Workstation &connector, const QString &bill, qint64 amount, bool commit = true)
    {
        return connector.run(
            QStringLiteral("%1insert into pembayaran (id_record_tagihan, nomor_pembayaran, kode_unik_transaksi_bank, "
                           "waktu_transaksi_bank, total_nilai_pembayaran, status_pembayaran) values ('%2', 'X', "
                           "'TRX-%2', '2025-03-10 09:00', %3, 'LUNAS') returning id_record_pembayaran")
                .arg(commit ? QString() : QStringLiteral("begin; "), bill)
                .arg(amount));
    }
    // Posted and refunded of every payment of the bill: "posted/refunded reason".
    static QString outcome(const QString &bill)
    {
        return testdb::value(QStringLiteral("select string_agg(h.f_diposting || '/' || h.f_dikembalikan || ' ' || "
                                            "h.f_keterangan, '; ' order by h.id_record_pembayaran) from "
                                            "t_pembayaranh2h h join pembayaran p using (id_record_pembayaran) "
                                            "where p.id_record_tagihan = '%1'")
                                 .arg(bill));
    }
    // A desk paying one line of a person's under his lock while the connector pays the
    // person's whole bill: the student's line `line` or the applicant's SPP, and what the
    // bank's payment then comes to ("posted/refunded reason").
    struct Turn {
        const char *name;
        QString lock, deskPays, bill;
        qint64 amount;
        QString outcome;
    };
    static QList<Turn> turns(int line, const QString &studentOutcome)
    {
        return {{"student", QStringLiteral("select fn_kuncimahasiswa(501)"),
                 QStringLiteral("update t_keuangan set f_statuslunas = 1, f_lokasibayar = '1', f_nomorbukti = 'LK-%1' "
                                "where f_keuangan_id = %1 and f_statuslunas = 0")
                     .arg(line),
                 QStringLiteral("MHS-501"), 1650000, studentOutcome},
                {"applicant", QStringLiteral("select fn_kuncitagihanmahasiswabaru(1)"),
                 QStringLiteral("update t_keuanganmahasiswabaru set f_jumlahbayar = f_nilaisaldo, f_statuslunas = 'Y' "
                                "where f_mahasiswabaru_id = 1 and f_jeniskeuangan_id = 1 and f_jumlahbayar = 0"),
                 QStringLiteral("JSP-2025-1"), 8750000,
                 QStringLiteral("6000000/2750000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN")}};
    }
    // The student of SetUp() and applicant 1 with his full bill synced.
    void freshPersons()
    {
        SetUp();
        applicant(1, "B", "jsp.ana", "ANA", fullBill());
        syncJsp();
    }
    // The connector's payment of the turn's bill, sent without waiting for its answer.
    static void sendPayment(Workstation &connector, const Turn &c)
    {
        connector.send(
            QStringLiteral("insert into pembayaran (id_record_tagihan, total_nilai_pembayaran) values ('%1', %2)")
                .arg(c.bill)
                .arg(c.amount));
    }
    static QString items(int applicant)
    {
        return testdb::rows(
                   QStringLiteral("select f_jeniskeuangan_id || '=' || f_jumlahbayar || f_statuslunas from "
                                  "t_keuanganmahasiswabaru where f_mahasiswabaru_id = %1 order by f_jeniskeuangan_id")
                       .arg(applicant))
            .join(u' ');
    }
    static QString lines()
    {
        return testdb::rows(
                   QStringLiteral("select f_keuangan_id || '=' || f_statuslunas || ':' || f_lokasibayar || ':' "
                                  "|| coalesce(f_nomorbukti, '') from t_keuangan where f_mahasiswa_id = 501 "
                                  "order by 1"))
            .join(u' ');
    }
};

} // namespace

// Whatever the desk took first, the bank's money is posted to the open lines and items its
// bill carries, and the rest is listed for a refund: posted + refunded is what the bank
// took. A reset afterwards keeps what the bank paid.
TEST_F(H2HPosting, APaymentPaysWhatItsBillCarriesOnceAndListsTheRestForARefund)
{
    const struct {
        const char *name;
        const char *deskFirst; // what a desk recorded before the payment
        const char *bill;
        qint64 amount;
        const char *lines, *items, *outcome;
    } cases[] = {
        {"student, all open", "", "MHS-501", 1650000, "5011=1:2:TRX-MHS-501 5012=1:2:TRX-MHS-501", "", "1650000/0 "},
        {"student, SPP paid at the desk",
         "update t_keuangan set f_statuslunas = 1, f_lokasibayar = '1', f_nomorbukti = 'LK-1' where f_keuangan_id = 5011",
         "MHS-501", 1650000, "5011=1:1:LK-1 5012=1:2:TRX-MHS-501", "",
         "400000/1250000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN"},
        {"student, short", "", "MHS-501", 1000000, "5011=0:9: 5012=0:9:", "", "0/1000000 NOMINAL KURANG DARI TAGIHAN"},
        {"applicant, all open", "", "JSP-2025-1", 8750000,
         "5011=0:9: 5012=0:9:", "1=2750000Y 2=5000000Y 3=350000Y 6=50000Y 9=400000Y 17=200000Y", "8750000/0 "},
        {"applicant, SPP and DPP paid at the desk after the sync",
         "update t_keuanganmahasiswabaru set f_jumlahbayar = f_nilaisaldo, f_statuslunas = 'Y', "
         "f_tanggalbayar = '12/12/2024' where f_jeniskeuangan_id in (1, 2)",
         "JSP-2025-1", 8750000, "5011=0:9: 5012=0:9:", "1=2750000Y 2=5000000Y 3=350000Y 6=50000Y 9=400000Y 17=200000Y",
         "1000000/7750000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN"},
        {"applicant, his bill reset after the sync", "select fn_resettagihancamaru(1)", "JSP-2025-1", 8750000,
         "5011=0:9: 5012=0:9:", "", "0/8750000 RINCIAN TAGIHAN SUDAH DIHAPUS ATAU DIRESET"},
        {"applicant, above the bill", "", "JSP-2025-1", 9000000, "5011=0:9: 5012=0:9:",
         "1=2750000Y 2=5000000Y 3=350000Y 6=50000Y 9=400000Y 17=200000Y", "8750000/250000 NOMINAL MELEBIHI TAGIHAN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        freshPersons();
        if (*c.deskFirst)
            testdb::exec(QString::fromLatin1(c.deskFirst));
        Workstation connector(kConnector);
        const QString id = pay(connector, QString::fromLatin1(c.bill), c.amount);
        ASSERT_FALSE(id.startsWith(QStringLiteral("ERROR"))) << id.toStdString();
        EXPECT_EQ(lines(), QLatin1String(c.lines));
        if (*c.items) {
            EXPECT_EQ(items(1), QLatin1String(c.items));
        }
        EXPECT_EQ(outcome(QString::fromLatin1(c.bill)), QLatin1String(c.outcome));
        // Posted and listed make what the bank took; the refund list shows what is listed.
        EXPECT_EQ(testdb::value(
                      QStringLiteral("select (f_diposting + f_dikembalikan) || ' ' || f_dikembalikan || ' ' || "
                                     "(select coalesce(sum(f_nominal), 0) from v_h2h_kelebihanbayar) from "
                                     "t_pembayaranh2h where id_record_pembayaran = %1")
                          .arg(id))
                      .section(u' ', 0, 0),
                  QString::number(c.amount));
        EXPECT_EQ(testdb::value(QStringLiteral("select f_dikembalikan = (select coalesce(sum(f_nominal), 0) from "
                                               "v_h2h_kelebihanbayar) from t_pembayaranh2h")),
                  QStringLiteral("t"));
        // The same payment is never posted twice.
        testdb::exec(QStringLiteral("select fn_postingpembayaranh2h(%1)").arg(id));
        EXPECT_EQ(lines(), QLatin1String(c.lines));
        // A reset takes back only what nothing paid.
        testdb::exec(QStringLiteral("select fn_resettagihancamaru(1)"));
        if (*c.items) {
            EXPECT_EQ(items(1), QLatin1String(c.items));
        }
    }
    // A desk never writes an item below what the bank paid into it.
    Workstation desk;
    EXPECT_TRUE(desk.run(QStringLiteral("update t_keuanganmahasiswabaru set f_jumlahbayar = 0, f_statuslunas = 'T' "
                                        "where f_mahasiswabaru_id = 1 and f_jeniskeuangan_id = 3"))
                    .contains(QStringLiteral("BKKFM SUDAH DIBAYAR 350,000 MELALUI H2H MANDIRI")));
    EXPECT_EQ(items(1), QStringLiteral("1=2750000Y 2=5000000Y 3=350000Y 6=50000Y 9=400000Y 17=200000Y"));
    // Nor a student's line the bank paid: setting it unpaid or deleting it is refused
    // naming the payment, so the bill is never offered to the bank a second time.
    SetUp();
    Workstation bank(kConnector);
    ASSERT_FALSE(pay(bank, QStringLiteral("MHS-501"), 1650000).startsWith(QStringLiteral("ERROR")));
    for (const char *undo : {"update t_keuangan set f_statuslunas = 0, f_lokasibayar = '9' where f_keuangan_id = 5011",
                             "delete from t_keuangan where f_keuangan_id = 5012"})
        EXPECT_TRUE(desk.run(QString::fromLatin1(undo))
                        .contains(QStringLiteral("SUDAH DIBAYAR MELALUI BANK MANDIRI H2H (TRANSAKSI TRX-MHS-501)")))
            << undo;
    EXPECT_EQ(lines(), QStringLiteral("5011=1:2:TRX-MHS-501 5012=1:2:TRX-MHS-501"));
}

// A desk and the connector paying one person take turns under his lock: whichever comes
// second reads what the first wrote, so no line or item is paid twice and what the bank
// took that the desk had paid is listed for a refund.
TEST_F(H2HPosting, ADeskAndTheConnectorPayingOnePersonTakeTurns)
{
    for (const Turn &c : turns(5012, QStringLiteral("1250000/400000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN"))) {
        SCOPED_TRACE(c.name);
        freshPersons();
        const auto started = std::chrono::steady_clock::now();
        {
            // The desk first: the connector's posting waits for the desk's commit.
            Workstation desk;
            Workstation connector(kConnector);
            desk.run(QStringLiteral("begin; ") + c.lock + QStringLiteral("; ") + c.deskPays);
            sendPayment(connector, c);
            EXPECT_TRUE(connector.waitsForARow());
            desk.run(QStringLiteral("commit"));
            EXPECT_FALSE(connector.answer().startsWith(QStringLiteral("ERROR")));
        }
        EXPECT_EQ(outcome(c.bill), c.outcome);
        // The bank second now: its payment in, the desk's write of the same line waits for
        // it and then finds the line paid.
        freshPersons();
        {
            Workstation desk;
            Workstation connector(kConnector);
            ASSERT_FALSE(pay(connector, c.bill, c.amount, false).startsWith(QStringLiteral("ERROR")));
            desk.send(QStringLiteral("begin; ") + c.lock + QStringLiteral("; ") + c.deskPays +
                      QStringLiteral("; commit"));
            EXPECT_TRUE(desk.waitsForARow());
            connector.run(QStringLiteral("commit"));
            desk.answer();
        }
        EXPECT_EQ(outcome(c.bill).section(u'/', 1), QStringLiteral("0 "));
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_keuangan where f_lokasibayar = '1'")),
                  QStringLiteral("0"));
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_keuanganmahasiswabaru where f_username is null "
                                               "and f_jumlahbayar > 0")),
                  QStringLiteral("0"));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    }
}

// The sync bills only what is open: a desk's payment leaves the bill, an applicant with
// nothing open has his unpaid bill taken back, and a bill a payment names stays.
TEST_F(H2HPosting, TheSyncBillsOnlyWhatIsOpen)
{
    applicant(1, "B", "jsp.ana", "ANA", fullBill());
    applicant(2, "B", "jsp.budi", "BUDI", {{1, 2500000}, {3, 350000}});
    applicant(3, "B", "jsp.citra", "CITRA", {{1, 2500000}});
    syncJsp();
    Workstation connector(kConnector);
    pay(connector, QStringLiteral("JSP-2025-3"), 2500000);
    testdb::exec(QStringLiteral(
        "update t_keuanganmahasiswabaru set f_jumlahbayar = f_nilaisaldo, f_statuslunas = 'Y' "
        "where (f_mahasiswabaru_id = 1 and f_jeniskeuangan_id in (1, 2)) or f_mahasiswabaru_id = 2;"
        "update t_keuanganmahasiswabaru set f_jumlahbayar = 100000 where f_mahasiswabaru_id = 1 and f_jeniskeuangan_id = 3"));
    TfrmExportTagihanJSPMandiri w;
    chooseYear(w.cmbAngkatan);
    testDialogs().confirmAnswers = {true};
    w.btnThird->click();
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("PROSES SINKRONISASI SELESAI"));
    EXPECT_EQ(
        testdb::rows(QStringLiteral(
            "select t.id_record_tagihan || '=' || t.total_nilai_tagihan || ' ' || coalesce((select string_agg("
            "d.kode_jenis_biaya || ':' || d.nilai_tagihan, ',' order by d.kode_jenis_biaya) from detil_tagihan d "
            "where d.id_record_tagihan = t.id_record_tagihan), '') from tagihan t where t.id_record_tagihan like 'JSP%' "
            "order by 1")),
        QStringList({QStringLiteral("JSP-2025-1=900000 03:250000,06:50000,09:400000,17:200000"),
                     QStringLiteral("JSP-2025-3=2500000 01:2500000")}));
}

// The DOV bill file carries only what is still open of each component.
TEST_F(H2HPosting, TheDovFileBillsOnlyWhatIsOpen)
{
    applicant(1, "C", "ks.kartika01", "KARTIKA SARI", fullBill());
    testdb::exec(QStringLiteral("update t_keuanganmahasiswabaru set f_jumlahbayar = f_nilaisaldo, f_statuslunas = 'Y', "
                                "f_tanggalbayar = '12/12/2024' where f_jeniskeuangan_id in (1, 2)"));
    TfrmExportTagihanDOVMandiri w;
    chooseYear(w.cmbAngkatan);
    const QStringList lines = fileLines(exportDovFile(w));
    ASSERT_EQ(lines.size(), 3);
    QStringList amounts;
    for (const QString &l : lines)
        amounts << l.split(u'|')
                       .mid(31, 10)
                       .replaceInStrings(QRegularExpression(QStringLiteral(".*\\\\")), QString())
                       .join(u',');
    EXPECT_EQ(amounts, QStringList({QStringLiteral("0,0,350000,0,0,50000,0,400000,0,200000"),
                                    QStringLiteral("0,0,350000,0,0,50000,0,400000,0,200000"),
                                    QStringLiteral("0,0,0,0,0,0,0,0,0,0")}));
}

// A sync that meets a payment being recorded waits for it and then skips its bill, whether
// the sync would have rewritten the bill or taken it back; it never shows the server's
// foreign-key text.
TEST_F(H2HPosting, ASyncMeetingAPaymentBeingRecordedWaitsAndSkipsItsBill)
{
    const struct {
        const char *name, *deskFirst, *outcome;
    } cases[] = {
        {"part paid at the desk", "f_jeniskeuangan_id in (1, 2)",
         "1000000/7750000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN"},
        {"all paid at the desk", "true", "0/8750000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        freshPersons();
        testdb::exec(QStringLiteral("update t_keuanganmahasiswabaru set f_jumlahbayar = f_nilaisaldo, "
                                    "f_statuslunas = 'Y' where %1")
                         .arg(QLatin1String(c.deskFirst)));
        const auto started = std::chrono::steady_clock::now();
        Workstation connector(kConnector);
        ASSERT_FALSE(pay(connector, QStringLiteral("JSP-2025-1"), 8750000, false).startsWith(QStringLiteral("ERROR")));
        std::thread commit = connector.commitOnceWaitedFor();
        {
            TfrmExportTagihanJSPMandiri w;
            chooseYear(w.cmbAngkatan);
            testDialogs().reset();
            testDialogs().confirmAnswers = {true};
            w.btnThird->click();
            commit.join();
            EXPECT_EQ(testDialogs().texts(),
                      QStringList({QStringLiteral("Anda Yakin Ingin Sinkronisasi Tagihan JSP ke Bank Mandiri H2H ?"),
                                   QStringLiteral("PROSES SINKRONISASI SELESAI")}));
        }
        EXPECT_EQ(testdb::value(QStringLiteral("select total_nilai_tagihan || ' ' || (select sum(nilai_tagihan) from "
                                               "detil_tagihan d where d.id_record_tagihan = t.id_record_tagihan) from "
                                               "tagihan t where id_record_tagihan = 'JSP-2025-1'")),
                  QStringLiteral("8750000 8750000"));
        EXPECT_EQ(outcome(QStringLiteral("JSP-2025-1")), QLatin1String(c.outcome));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    }
}

// Deleting a student withdraws his host-to-host bills in its transaction: a payment the
// connector records meanwhile waits, then is refused (the bank keeps its money); one
// recorded first makes the delete refuse him. No payment is kept with no student.
TEST_F(H2HPosting, APaymentDuringAStudentsDeleteIsNeverKeptWithoutHim)
{
    const auto started = std::chrono::steady_clock::now();
    // The student, the payments kept and whether his bill is still active.
    const auto studentPaymentsAndBill = [] {
        return testdb::value(QStringLiteral("select (select count(*) from t_mahasiswa where f_mahasiswa_id = 501)"
                                            " || ' ' || (select count(*) from pembayaran) || ' ' || (select"
                                            " is_tagihan_aktif from tagihan where id_record_tagihan = 'MHS-501')"));
    };
    {
        Workstation office;
        Workstation connector(kConnector);
        EXPECT_EQ(office.run(QStringLiteral("begin; select fn_hapusmahasiswa(501)")), QString());
        connector.send(QStringLiteral("insert into pembayaran (id_record_tagihan, total_nilai_pembayaran) values "
                                      "('MHS-501', 1650000)"));
        EXPECT_TRUE(connector.waitsForARow());
        office.run(QStringLiteral("commit"));
        EXPECT_TRUE(connector.answer().contains(QStringLiteral("TAGIHAN MHS-501 TIDAK AKTIF, PEMBAYARAN DITOLAK")));
    }
    EXPECT_EQ(studentPaymentsAndBill(), QStringLiteral("0 0 0"));

    SetUp();
    {
        Workstation office;
        Workstation connector(kConnector);
        ASSERT_FALSE(pay(connector, QStringLiteral("MHS-501"), 1650000, false).startsWith(QStringLiteral("ERROR")));
        office.send(QStringLiteral("select fn_hapusmahasiswa(501)"));
        EXPECT_TRUE(office.waitsForARow());
        connector.run(QStringLiteral("commit"));
        EXPECT_TRUE(office.answer().contains(QStringLiteral("MAHASISWA 2501011501 - EKA PUTRA SUDAH MEMBAYAR")));
    }
    EXPECT_EQ(studentPaymentsAndBill(), QStringLiteral("1 1 1"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

// The connector writes nothing that decides what a payment pays: not the line or amount of
// a bill's item, not who the bill is for, not a payment's bill, and it never makes a
// withdrawn bill active again, whichever of its logins writes. A bill whose item names
// another student's line (however it came to) pays only the lines of the student it is for
// and lists the rest for a refund.
TEST_F(H2HPosting, TheConnectorPaysOnlyTheLinesOfItsBillsStudentAndNoWithdrawnBill)
{
    // The guards hold for every login of the connector: artajasa and one made a member of it.
    for (const QString &login : {kConnector, loginHolding(QStringLiteral("artajasa_uji_kedua"), kConnector)}) {
        SCOPED_TRACE(login.toStdString());
        SetUp();
        testdb::exec(QStringLiteral(
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_progdi_id) values"
            "  (502, '2501011502', 'DEWI LESTARI', 11);"
            "insert into t_keuangan (f_keuangan_id, f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad,"
            "  f_semester) values (5021, 502, 1, 1250000, '2025/2026', 2);"
            "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, total_nilai_tagihan, nomor_induk,"
            "  is_tagihan_aktif) values ('MHS-502', '2501011502', 'DEWI LESTARI', 1250000, '2501011502', 0);"
            "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, nilai_tagihan, f_keuangan_id) values"
            "  ('MHS-502', '1', 1250000, 5021)"));
        Workstation connector(login);
        for (const char *write : {"update detil_tagihan set f_keuangan_id = 5021 where f_keuangan_id = 5011",
                                  "update detil_tagihan set nilai_tagihan = 1 where f_keuangan_id = 5011",
                                  "update tagihan set nomor_pembayaran = '2501011502', nomor_induk = '2501011502' "
                                  "where id_record_tagihan = 'MHS-501'",
                                  "update pembayaran set id_record_tagihan = 'MHS-502'"})
            EXPECT_TRUE(connector.run(QString::fromLatin1(write)).contains(QStringLiteral("permission denied")))
                << write;
        EXPECT_TRUE(
            connector.run(QStringLiteral("update tagihan set is_tagihan_aktif = 1 where id_record_tagihan = 'MHS-502'"))
                .contains(QStringLiteral("TAGIHAN MHS-502 SUDAH DITARIK DAN TIDAK DAPAT DIAKTIFKAN KEMBALI")));
        EXPECT_TRUE(pay(connector, QStringLiteral("MHS-502"), 1250000)
                        .contains(QStringLiteral("TAGIHAN MHS-502 TIDAK AKTIF, PEMBAYARAN DITOLAK")));
        // What describes a bill or a payment stays the connector's to write.
        EXPECT_FALSE(connector
                         .run(QStringLiteral("update tagihan set voucher_nama = 'EKA', is_tagihan_aktif = 1 "
                                             "where id_record_tagihan = 'MHS-501'"))
                         .startsWith(u"ERROR"));

        testdb::exec(QStringLiteral("update detil_tagihan set f_keuangan_id = 5021 where f_keuangan_id = 5011"));
        const QString id = pay(connector, QStringLiteral("MHS-501"), 1650000);
        ASSERT_FALSE(id.startsWith(u"ERROR")) << id.toStdString();
        EXPECT_FALSE(connector
                         .run(QStringLiteral("update pembayaran set status_pembayaran = 'SETTLED' where "
                                             "id_record_pembayaran = %1")
                                  .arg(id))
                         .startsWith(u"ERROR"));
        EXPECT_EQ(lines(), QStringLiteral("5011=0:9: 5012=1:2:TRX-MHS-501"));
        EXPECT_EQ(testdb::value(QStringLiteral("select f_statuslunas from t_keuangan where f_keuangan_id = 5021")),
                  QStringLiteral("0"));
        EXPECT_EQ(outcome(QStringLiteral("MHS-501")),
                  QStringLiteral("400000/1250000 RINCIAN TAGIHAN MILIK MAHASISWA LAIN"));
    }
}

// A line counts as the bank's own only when the bank paid it at its place under the
// payment's code (as an earlier posting left it); a line a desk paid under a receipt number
// equal to that code is a line paid elsewhere: the bank's money for it is listed for a
// refund, and the desk keeps its undo.
TEST_F(H2HPosting, ALineCountsAsTheBanksOnlyWhenTheBankPaidItUnderItsCode)
{
    const struct {
        const char *name;
        const char *place; // where line 5011 was paid under the payment's code before
        const char *outcome;
        bool undone; // whether the desk may set 5011 unpaid afterwards
    } cases[] = {
        {"a desk's receipt equal to the bank's code", "1", "400000/1250000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN", true},
        {"the bank's own, its posting not yet recorded", "2", "1650000/0 ", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        testdb::exec(QStringLiteral("update t_keuangan set f_statuslunas = 1, f_lokasibayar = '%1', "
                                    "f_nomorbukti = 'TRX-MHS-501' where f_keuangan_id = 5011")
                         .arg(QLatin1String(c.place)));
        Workstation connector(kConnector);
        ASSERT_FALSE(pay(connector, QStringLiteral("MHS-501"), 1650000).startsWith(u"ERROR"));
        EXPECT_EQ(outcome(QStringLiteral("MHS-501")), QLatin1String(c.outcome));
        EXPECT_EQ(testdb::value(QStringLiteral("select coalesce(sum(f_nominal), 0) from v_h2h_kelebihanbayar")),
                  QString::fromLatin1(c.outcome).section(u'/', 1).section(u' ', 0, 0));
        const QString undo = Workstation(kProgram).run(
            QStringLiteral("update t_keuangan set f_statuslunas = 0, f_lokasibayar = '9' where f_keuangan_id = 5011"));
        EXPECT_EQ(undo.isEmpty(), c.undone) << undo.toStdString();
    }
}

// A payment is of some money, and once posted its amount, its payer and the code its lines
// carry stay as posted, whoever writes them: each is refused naming the payment (or the
// field), while what describes the payment stays the connector's to write.
TEST_F(H2HPosting, APostedPaymentKeepsItsAmountAndPayerAndIsAboveZero)
{
    Workstation connector(kConnector);
    for (qint64 amount : {0, -1650000})
        EXPECT_TRUE(pay(connector, QStringLiteral("MHS-501"), amount)
                        .contains(QStringLiteral("NOMINAL PEMBAYARAN (total_nilai_pembayaran) HARUS LEBIH DARI 0")))
            << amount;
    const QString id = pay(connector, QStringLiteral("MHS-501"), 1650000);
    ASSERT_FALSE(id.startsWith(u"ERROR")) << id.toStdString();
    // The administrator, whose rights reach every column: the guard holds for him too.
    Workstation office(testdb::adminUser());
    for (const char *write :
         {"total_nilai_pembayaran = 1", "total_nilai_pembayaran = 1650001", "nomor_pembayaran = '2501011502'",
          "key_val_1 = 'DEWI LESTARI'", "key_val_2 = '2501011502'", "kode_unik_transaksi_bank = 'TRX-LAIN'"}) {
        for (Workstation *writer : {&connector, &office})
            EXPECT_TRUE(writer->run(QStringLiteral("update pembayaran set %1").arg(QLatin1String(write)))
                            .contains(QStringLiteral("PEMBAYARAN TRX-MHS-501 SUDAH DIPOSTING")))
                << write;
    }
    EXPECT_EQ(connector.run(QStringLiteral("update pembayaran set status_pembayaran = 'SETTLED', catatan = 'REKON', "
                                           "total_nilai_pembayaran = 1650000, nomor_pembayaran = 'X'")),
              QString());
    EXPECT_EQ(testdb::value(
                  QStringLiteral("select count(*) || ' ' || sum(total_nilai_pembayaran) || ' ' || "
                                 "string_agg(nomor_pembayaran || kode_unik_transaksi_bank, '') from pembayaran")),
              QStringLiteral("1 1650000 XTRX-MHS-501"));
    EXPECT_EQ(outcome(QStringLiteral("MHS-501")), QStringLiteral("1650000/0 "));
}

// The program's login writes a bank's records only as the ledger does: it moves a payment
// to another bill and opens one (writing its status as it stands). It records no payment
// nor a payment's item, writes none of a payment's amount, and neither edits nor deletes
// what became of a payment or the lines it paid.
TEST_F(H2HPosting, TheProgramWritesTheBanksRecordsOnlyAsTheLedgerDoes)
{
    Workstation connector(kConnector);
    const QString id = pay(connector, QStringLiteral("MHS-501"), 1650000);
    ASSERT_FALSE(id.startsWith(u"ERROR")) << id.toStdString();
    Workstation program(kProgram);
    for (const QString &write :
         {QStringLiteral(
              "insert into pembayaran (id_record_tagihan, total_nilai_pembayaran) values ('MHS-501', 1650000)"),
          QStringLiteral("insert into detil_pembayaran (id_record_pembayaran, nominal) values (%1, 1)").arg(id),
          QStringLiteral("update detil_pembayaran set nominal = 1"), QStringLiteral("delete from detil_pembayaran"),
          QStringLiteral("update pembayaran set total_nilai_pembayaran = total_nilai_pembayaran"),
          QStringLiteral("delete from pembayaran"), QStringLiteral("update t_pembayaranh2h set f_dikembalikan = 0"),
          QStringLiteral("delete from t_pembayaranh2h"),
          QStringLiteral("insert into t_pembayaranh2h_baris (id_record_pembayaran, f_keuangan_id, f_nominal) values "
                         "(%1, 5011, 1)")
              .arg(id),
          QStringLiteral("update t_pembayaranh2h_baris set f_nominal = 0"),
          QStringLiteral("delete from t_pembayaranh2h_baris")})
        EXPECT_TRUE(program.run(write).contains(QStringLiteral("permission denied"))) << write.toStdString();
    EXPECT_EQ(program.run(QStringLiteral("update pembayaran set status_pembayaran = status_pembayaran where "
                                         "id_record_pembayaran = %1")
                              .arg(id)),
              QString());
    EXPECT_EQ(outcome(QStringLiteral("MHS-501")), QStringLiteral("1650000/0 "));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_pembayaranh2h_baris")), QStringLiteral("2"));
}

// A web-track applicant the bank paid anything of is marked re-registered on the bank's
// date, as the payment dialog marks him, so the temporary-number run and the posting to the
// register take him; one already marked keeps his date, and a payment that paid nothing
// marks nobody.
TEST_F(H2HPosting, AnApplicantTheBankPaidIsMarkedReRegisteredOnTheBanksDate)
{
    const struct {
        const char *name, *before;
        qint64 amount;
        const char *mark;
    } cases[] = {
        {"paid in full", "", 8750000, "1 2025-03-10"},
        {"short, nothing paid", "", 1000000, "0 "},
        {"marked at a desk before", "update t_mahasiswabaru set f_statusdaftarulang = 1, f_tgldaftarulang = '2025-02-14'",
         8750000, "1 2025-02-14"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        freshPersons();
        if (*c.before)
            testdb::exec(QString::fromLatin1(c.before));
        Workstation connector(kConnector);
        ASSERT_FALSE(pay(connector, QStringLiteral("JSP-2025-1"), c.amount).startsWith(u"ERROR"));
        EXPECT_EQ(testdb::value(QStringLiteral("select f_statusdaftarulang || ' ' || coalesce(f_tgldaftarulang::text, '') "
                                               "from t_mahasiswabaru where f_mahasiswabaru_id = 1")),
                  QLatin1String(c.mark));
    }
}

// "Ubah ID Tagihan" moves a payment that posted nothing, which is then posted to its new
// bill as if recorded there, its refund listing gone: its money counts once. A payment
// that posted lines keeps its bill, and no payment goes to a withdrawn bill; both are
// refused naming why.
TEST_F(H2HPosting, MovingAPaymentToAnotherBillPostsItThereOnlyIfItPostedNothing)
{
    testdb::exec(QStringLiteral(
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, total_nilai_tagihan, nomor_induk) values"
        "  ('MHS-501-P', '2501011501', 'EKA PUTRA', 400000, '2501011501');"
        "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, total_nilai_tagihan, nomor_induk,"
        "  is_tagihan_aktif) values ('MHS-501-X', '2501011501', 'EKA PUTRA', 400000, '2501011501', 0);"
        "insert into detil_tagihan (id_record_tagihan, kode_jenis_biaya, nilai_tagihan, f_keuangan_id) values"
        "  ('MHS-501-P', '9', 400000, 5012), ('MHS-501-X', '9', 400000, 5012)"));
    const QString move = QStringLiteral("update pembayaran set id_record_tagihan = '%1' where id_record_tagihan = '%2'");
    Workstation connector(kConnector);
    Workstation office(kProgram);
    // Short of its bill, it posted nothing: it may move, and pays the practical's line.
    ASSERT_FALSE(pay(connector, QStringLiteral("MHS-501"), 400000).startsWith(u"ERROR"));
    EXPECT_EQ(outcome(QStringLiteral("MHS-501")), QStringLiteral("0/400000 NOMINAL KURANG DARI TAGIHAN"));
    EXPECT_TRUE(office.run(move.arg(QStringLiteral("MHS-501-X"), QStringLiteral("MHS-501")))
                    .contains(QStringLiteral("TAGIHAN MHS-501-X TIDAK AKTIF, PEMBAYARAN DITOLAK")));
    EXPECT_EQ(office.run(move.arg(QStringLiteral("MHS-501-P"), QStringLiteral("MHS-501"))), QString());
    EXPECT_EQ(outcome(QStringLiteral("MHS-501-P")), QStringLiteral("400000/0 "));
    EXPECT_EQ(lines(), QStringLiteral("5011=0:9: 5012=1:2:TRX-MHS-501"));
    EXPECT_EQ(testdb::value(QStringLiteral("select (select sum(f_diposting + f_dikembalikan) from t_pembayaranh2h) || ' ' "
                                           "|| (select count(*) from v_h2h_kelebihanbayar)")),
              QStringLiteral("400000 0"));
    // Having posted, it stays where it is.
    EXPECT_TRUE(office.run(move.arg(QStringLiteral("MHS-501"), QStringLiteral("MHS-501-P")))
                    .contains(QStringLiteral("PEMBAYARAN TRX-MHS-501 SUDAH DIPOSTING KE TAGIHAN MHS-501-P: PEMBAYARAN "
                                             "TIDAK DAPAT DIPINDAH")));
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(id_record_tagihan, ',') from pembayaran")),
              QStringLiteral("MHS-501-P"));
}

// The posting takes the person's lock before it writes anything: a desk holding the lock
// that then pays a line the bill carries is waited for, never met halfway (which the
// server would end as a deadlock), and the bank's money for that line is listed to refund.
TEST_F(H2HPosting, ThePostingTakesThePersonsLockBeforeItWritesALine)
{
    for (const Turn &c : turns(5011, QStringLiteral("400000/1250000 TAGIHAN SUDAH DIBAYAR DI TEMPAT LAIN"))) {
        SCOPED_TRACE(c.name);
        freshPersons();
        const auto started = std::chrono::steady_clock::now();
        {
            Workstation desk;
            Workstation connector(kConnector);
            EXPECT_FALSE(desk.run(QStringLiteral("begin; ") + c.lock).startsWith(u"ERROR"));
            sendPayment(connector, c);
            EXPECT_TRUE(connector.waitsForARow());
            EXPECT_EQ(desk.run(c.deskPays), QString());
            desk.run(QStringLiteral("commit"));
            const QString answer = connector.answer();
            EXPECT_FALSE(answer.startsWith(u"ERROR")) << answer.toStdString();
        }
        EXPECT_EQ(outcome(c.bill), c.outcome);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    }
}
