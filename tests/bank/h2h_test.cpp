// The host-to-host payment report: the connector's light, the payments of a range per
// filter, the refused range and the printed report.
#include "bank/unitLaporanRealtimeH2H.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "tests/bank/fixture.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <libpq-fe.h>

namespace {

// Fixture with seeded bills and payments; each test builds its own report window and drives it
// through its date edits, filter box and buttons.
class H2HReport : public BankWindows {
protected:
    void SetUp() override
    {
        BankWindows::SetUp();
        // Three payments fall on 10 March (08:00, 09:00, 23:59) and one at 00:00 on 11 March, so a
        // 10–10 range gives three rows and 10–11 gives four. The "on conflict do nothing" lets the
        // student insert pass when that row already exists.
        testdb::exec(QStringLiteral(
            "insert into t_mahasiswa (f_nim, f_nama, f_progdi_id) values ('2501011001', 'AHMAD FAUZI', 11) "
            "on conflict do nothing;"
            "insert into tagihan (id_record_tagihan, nomor_pembayaran, nama, nama_prodi) values"
            " ('MHS-1', '2501011001', 'AHMAD FAUZI', 'D3 TEKNIK SIPIL'),"
            " ('JSP-2025-7', 'jsp.agus', 'AGUS SETIAWAN', 'KONSTRUKSI SIPIL'),"
            " ('JSP-2025-8', 'jsp.bellasafitri', 'BELLA SAFITRI', 'KONSTRUKSI SIPIL');"
            "insert into pembayaran (id_record_tagihan, waktu_transaksi, nomor_pembayaran, total_nilai_pembayaran,"
            " kanal_bayar_bank) values"
            " ('MHS-1', '2025-03-10 08:00', '2501011001', 1650000, 'ATM'),"
            " ('JSP-2025-7', '2025-03-10 09:00', 'jsp.agus', 5650000, 'TELLER'),"
            " ('JSP-2025-8', '2025-03-10 23:59', 'jsp.bellasafitri', 6000000, 'ATM'),"
            " ('MHS-1', '2025-03-11 00:00', '2501011001', 1, 'ATM')"));
    }
    // Only sets the two dates; the tests then click Browse or call Cetak to act on them.
    static void range(TfrmLaporanRealtimeH2HMandiri &w, const QDate &from, const QDate &to)
    {
        w.edtTanggal1->setDate(from);
        w.edtTanggal2->setDate(to);
    }
    // Takes column 2 of each row from 1 on, so row 0 is never read; a grid that reports
    // IsEmptyList gives an empty list.
    static QStringList bills(const TfrmLaporanRealtimeH2HMandiri &w)
    {
        QStringList out;
        if (!w.Grid->IsEmptyList())
            for (int r = 1; r < w.Grid->RowCount(); ++r)
                out << w.Grid->Cells(2, r);
        return out;
    }
};

} // namespace

// Each window is built fresh, so its label is read as it stands right after construction: first
// with no connector session, then while one is open.
TEST_F(H2HReport, TheLightTellsWhetherTheConnectorIsConnected)
{
    {
        TfrmLaporanRealtimeH2HMandiri w;
        EXPECT_EQ(w.edtMandiri->text(), QStringLiteral("DISCONNECT"));
    }
    // Connects to the test database under the connector's own login; the session is closed only
    // after the second window is destroyed.
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=%3 user=artajasa")
                                    .arg(testdb::host())
                                    .arg(testdb::port())
                                    .arg(testdb::database())
                                    .toUtf8();
    PGconn *connector = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(connector), CONNECTION_OK) << PQerrorMessage(connector);
    {
        TfrmLaporanRealtimeH2HMandiri w;
        EXPECT_EQ(w.edtMandiri->text(), QStringLiteral("CONNECTED"));
    }
    PQfinish(connector);
}

TEST_F(H2HReport, ListsTheRangesPaymentsPerFilter)
{
    TfrmLaporanRealtimeH2HMandiri w;
    // The one-day range leaves out the 11 March payment. As worked lengths, jsp.agus has 8
    // characters, so it is JSP only, while jsp.bellasafitri has 16, so it shows under both
    // filters.
    range(w, QDate(2025, 3, 10), QDate(2025, 3, 10));
    // A payment number of ten or more characters is a student's; a bill key beginning
    // "JSP" a JSP applicant's; the long JSP user name is both.
    const QList<std::pair<QString, QStringList>> cases = {
        {QStringLiteral("Seluruhnya"), {QStringLiteral("MHS-1"), QStringLiteral("JSP-2025-7"), QStringLiteral("JSP-2025-8")}},
        {QStringLiteral("Pembayaran Mahasiswa"), {QStringLiteral("MHS-1"), QStringLiteral("JSP-2025-8")}},
        {QStringLiteral("JSP"), {QStringLiteral("JSP-2025-7"), QStringLiteral("JSP-2025-8")}},
    };
    for (const auto &[filter, expected] : cases) {
        SCOPED_TRACE(filter.toStdString());
        // The same window is reused, and each Browse fills the grid with the rows of the newly
        // chosen filter.
        w.cmbFilter->setCurrentText(filter);
        w.btnBrowse->click();
        EXPECT_EQ(bills(w), expected);
    }
    // A valid range raises no dialog under any of the three filters.
    EXPECT_TRUE(testDialogs().shown.isEmpty());
}

TEST_F(H2HReport, ARangeEndingBeforeItStartsIsRefusedAndPrintsNothing)
{
    PrintFolder print;
    TfrmLaporanRealtimeH2HMandiri w;
    // A first valid Browse fills the grid, so the test can show that a refused range leaves those
    // four rows in place.
    range(w, QDate(2025, 3, 10), QDate(2025, 3, 11));
    w.btnBrowse->click();
    ASSERT_EQ(bills(w).size(), 4);
    range(w, QDate(2025, 3, 11), QDate(2025, 3, 10));
    // Printing goes to a PDF file under root rather than a printer, so a refused print shows as
    // the file never appearing.
    w.printOutput = SnapshotPrintJob::Output::Export;
    w.printPath = root + QStringLiteral("/refused.pdf");
    // Browse and Cetak each give the same refusal, which is why the message is expected twice.
    for (QPushButton *b : {w.btnBrowse, w.btnCetak})
        b->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList({QStringLiteral("TANGGAL RANGE TIDAK VALID"), QStringLiteral("TANGGAL RANGE TIDAK VALID")}));
    EXPECT_EQ(bills(w).size(), 4);
    EXPECT_FALSE(QFileInfo::exists(w.printPath));
}

TEST_F(H2HReport, ThePrintedReportShowsThePaymentsWithWhoPaidAndTheTotal)
{
    TfrmLaporanRealtimeH2HMandiri w;
    range(w, QDate(2025, 3, 10), QDate(2025, 3, 10));
    w.cmbFilter->setCurrentText(QStringLiteral("Pembayaran Mahasiswa"));
    w.printOutput = SnapshotPrintJob::Output::Export;
    w.printPath = root + QStringLiteral("/h2h.pdf");
    // Cetak is called directly, and its result tells whether the PDF was written. The total is the
    // two student payments, 1,650,000 + 6,000,000 = 7,650,000.
    ASSERT_TRUE(w.Cetak());
    const QString text = pdfText(w.printPath);
    for (const char *expected : {"TANGGAL PEMBAYARAN : 10/03/2025 s/d 10/03/2025", "FILTER : Pembayaran Mahasiswa",
                                 "2501011001 - AHMAD FAUZI - KONSTRUKSI SIPIL", "BELLA SAFITRI - KONSTRUKSI SIPIL",
                                 "1,650,000", "6,000,000", "TOTAL PENERIMAAN 7,650,000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // jsp.agus is JSP only, so the student filter leaves that payment out.
    EXPECT_FALSE(text.contains(QStringLiteral("AGUS")));
}

// What of a payment no bill line took is shown for a refund after "Browse", for the range
// and filter chosen: here the bills carry no line, so each payment is to be refunded whole.
TEST_F(H2HReport, BrowseListsTheRangesPaymentsToRefund)
{
    TfrmLaporanRealtimeH2HMandiri w;
    range(w, QDate(2025, 3, 10), QDate(2025, 3, 10));
    w.cmbFilter->setCurrentText(QStringLiteral("JSP"));
    w.btnBrowse->click();
    // Browse opens the refund list as a child message window of the report.
    auto *memo = w.findChild<TfrmMessage *>();
    ASSERT_NE(memo, nullptr);
    const QStringList lines = memo->lines();
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    // The heading is the payments' own reason.
    EXPECT_EQ(lines[0],
              QStringLiteral("PEMBAYARAN HOST2HOST UNTUK DIKEMBALIKAN: TAGIHAN TIDAK MEMUAT RINCIAN YANG DAPAT DIBAYAR"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("JSP-2025-7 | jsp.agus | AGUS SETIAWAN | 5650000 | ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("JSP-2025-8 | jsp.bellasafitri | BELLA SAFITRI | 6000000 | ")));
    // Deleting this memo keeps the later findChild from finding it, so a null there means the
    // second Browse opened none.
    delete memo;
    // A range with nothing to refund opens nothing.
    range(w, QDate(2025, 3, 12), QDate(2025, 3, 12));
    w.btnBrowse->click();
    // Nothing was paid on 12 March, so no memo is created.
    EXPECT_EQ(w.findChild<TfrmMessage *>(), nullptr);
}
