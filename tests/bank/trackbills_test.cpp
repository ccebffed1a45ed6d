// The re-registration bills per track: the list and its SUB TOTAL, Update and Reset over
// the rows, the synchronisation into the host-to-host tables and the DOV bill file.
#include "bank/unitExportTagihanMandiri.h"
#include "bank/unitExportTagihanMandiriDOV.h"
#include "bank/unitExportTagihanMandiriVOVU.h"
#include "bank/unitExportTagihanMandiriVOVUCadangan.h"
#include "platform/stringgrid.h"
#include "tests/bank/fixture.h"
#include "tests/support/printto.h"

#include <QDateEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Helpers over a TTrackBillWindow's grid that find columns by their header text or by the name
// column, so the tests below hold whatever order the window gives its columns.
class TrackBills : public BankWindows {
protected:
    // The applicant's items: SPP, DPP, BKKFM, KTM, PRAKTEK and the form.
    static QList<std::pair<int, int>> fullBill(int spp = 2750000)
    {
        // Pairs of fee type id and amount; with the default SPP the six items come to 8,750,000,
        // and with an SPP of 2,500,000 to 8,500,000.
        return {{1, spp}, {2, 5000000}, {3, 350000}, {6, 50000}, {9, 400000}, {17, 200000}};
    }
    static QString column(const TTrackBillWindow &w, int row, const char *header)
    {
        // Grid rows count from 1 for the first applicant, row 0 holding the headers.
        return w.Grid->Cells(w.amountColumn(QString::fromLatin1(header)), row);
    }
    static QStringList names(const TTrackBillWindow &w)
    {
        QStringList out;
        // An empty list gives an empty QStringList; otherwise every data row from 1 up is read.
        if (!w.Grid->IsEmptyList())
            for (int r = 1; r < w.Grid->RowCount(); ++r)
                out << w.Grid->Cells(w.nameColumn(), r);
        return out;
    }
    static void tick(TTrackBillWindow &w, int row)
    {
        StringGridModel *m = w.Grid->gridModel();
        // The model counts rows from 0 while grid rows count the header, hence row - 1; column 2
        // holds the tick box that GetCheckBoxState(2, row) reads back. A failed setData ends only
        // this helper, and the test goes on.
        ASSERT_TRUE(m->setData(m->index(row - 1, 2), Qt::Checked, Qt::CheckStateRole));
    }
};

} // namespace

TEST_F(TrackBills, ListsTheTracksApplicantsWithTheirComponentsAndSubTotal)
{
    // Only ANA meets the regular window's filter; BUDI, registered as a reserve, is the one the
    // reserve window lists, while CITRA, DODI with no accepted programme and EKA on track B appear
    // in neither.
    applicant(1, "A", "vv.ana", "ANA", fullBill(), "f_statuscadangan = 0");
    applicant(2, "A", "vv.budi", "BUDI", {}, "f_statuscadangan = 1, f_statusregistrasicadangan = 1");
    applicant(3, "A", "vv.citra", "CITRA", {}, "f_statuscadangan = 2, f_statusregistrasicadangan = 0");
    applicant(4, "A", "vv.dodi", "DODI", {}, "f_progditerima = null");
    applicant(5, "B", "jsp.eka", "EKA");
    struct Case {
        const char *name;
        std::function<std::unique_ptr<TTrackBillWindow>()> make;
        QStringList listed;
    };
    const QList<Case> cases = {
        {"regular", [] { return std::make_unique<TfrmExportTagihanVOVUMandiri>(); }, {QStringLiteral("ANA")}},
        {"reserve", [] { return std::make_unique<TfrmExportTagihanVOVUCadanganMandiri>(); }, {QStringLiteral("BUDI")}},
    };
    // Each window is built afresh by its factory, so the two lists share nothing but the database.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto w = c.make();
        chooseYear(w->cmbAngkatan);
        w->btnBrowse->click();
        EXPECT_EQ(names(*w), c.listed);
    }
    TfrmExportTagihanVOVUMandiri w;
    chooseYear(w.cmbAngkatan);
    w.btnBrowse->click();
    // TOTAL is every item: 2,750,000 + 5,000,000 + 350,000 + 50,000 + 400,000 + 200,000 =
    // 8,750,000.
    EXPECT_EQ(column(w, 1, "TOTAL"), QStringLiteral("8,750,000"));
    // SUMBANGAN is fee type 2; the SUB TOTAL below, 2,750,000 + 350,000 + 50,000 + 400,000 =
    // 3,550,000, leaves it out.
    EXPECT_EQ(column(w, 1, "SUMBANGAN"), QStringLiteral("5,000,000"));
    // SPP, BKKFM, KTM and PRAKTEK; neither the contribution nor the form.
    EXPECT_EQ(column(w, 1, "SUB TOTAL"), QStringLiteral("3,550,000"));
    EXPECT_EQ(column(w, 1, "FORMULIR"), QStringLiteral("200,000"));
    // EMAIL has no item in fullBill and reads 0, not an empty cell.
    EXPECT_EQ(column(w, 1, "EMAIL"), QStringLiteral("0"));
}

TEST_F(TrackBills, UpdatePostsTheTickedJspRowsAndEveryAnswerReloads)
{
    // The semester 2 SPP of 1 must not reach a bill: only the semester 1 tariffs of programme 11
    // appear in the rows expected below.
    testdb::exec(QStringLiteral("insert into t_tarifkeuanganmhs (f_jeniskeuangan_id, f_progdi_id, f_angkatan, f_thakad, "
                                "f_semester, f_jalurmasuk, f_tarif) values (1, 11, '2025', '2025/2026', 1, 'B', 2500000),"
                                " (3, 11, '2025', '2025/2026', 1, 'B', 150000), (1, 11, '2025', '2025/2026', 2, 'B', 1)"));
    applicant(1, "B", "jsp.ana", "ANA");
    applicant(2, "B", "jsp.budi", "BUDI");
    // Budi's contribution is posted as fee type 2 of his bill.
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_sumbangan = 3000000 where f_mahasiswabaru_id = 2"));
    TfrmExportTagihanJSPMandiri w;
    chooseYear(w.cmbAngkatan);
    w.btnBrowse->click();
    // Only BUDI, row 2, is ticked, so ANA (id 1) gets no rows.
    tick(w, 2);
    testDialogs().confirmAnswers = {true};
    w.btnUpdate->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_mahasiswabaru_id || ':' || f_jeniskeuangan_id || '=' || "
                                          "f_nilaisaldo from t_keuanganmahasiswabaru order by 1")),
              QStringList({QStringLiteral("2:1=2500000"), QStringLiteral("2:2=3000000"), QStringLiteral("2:3=150000")}));
    // 2,500,000 + 3,000,000 + 150,000 = 5,650,000, read from the reloaded list.
    EXPECT_EQ(column(w, 2, "TOTAL"), QStringLiteral("5,650,000"));
    EXPECT_FALSE(w.Grid->GetCheckBoxState(2, 2)); // listed again, unticked

    // Cancel writes nothing and still lists again.
    testdb::exec(QStringLiteral("update t_keuanganmahasiswabaru set f_jumlahbayar = 2500000 where f_jeniskeuangan_id = 1"));
    // The new name shows whether the list was loaded again after the cancelled Reset.
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_nama = 'BUDIMAN' where f_mahasiswabaru_id = 2"));
    tick(w, 2);
    testDialogs().confirmAnswers = {false};
    w.btnReset->click();
    EXPECT_EQ(names(w), QStringList({QStringLiteral("ANA"), QStringLiteral("BUDIMAN")}));
    // Cancelling left Budi's three rows in place.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_keuanganmahasiswabaru")), QStringLiteral("3"));
    // Reset takes back what is unpaid; the paid SPP stays.
    tick(w, 2);
    testDialogs().confirmAnswers = {true};
    // Reset takes fee types 2 and 3, still unpaid; fee type 1 keeps its row because its
    // f_jumlahbayar was set above.
    w.btnReset->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_mahasiswabaru_id || ':' || f_jeniskeuangan_id from "
                                          "t_keuanganmahasiswabaru")),
              QStringList(QStringLiteral("2:1")));
}

TEST_F(TrackBills, ARefusalStopsTheWalkThereAndLeavesTheListAsItWas)
{
    applicant(1, "A", "vv.ana", "ANA", {}, "f_sumbangan = 1000000");
    applicant(2, "A", "vv.budi", "BUDI", {}, "f_sumbangan = 1000000");
    applicant(3, "A", "vv.citra", "CITRA", {}, "f_sumbangan = 1000000");
    // No row is ticked here before Update.
    TfrmExportTagihanVOVUMandiri w;
    chooseYear(w.cmbAngkatan);
    w.btnBrowse->click();
    // Budi's acceptance is taken back after the list was shown.
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_progditerima = null where f_mahasiswabaru_id = 2"));
    testDialogs().confirmAnswers = {true};
    w.btnUpdate->click();
    // The confirmation, then one error for Budi.
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("error"));
    // Only Ana got rows: the walk stopped at Budi, so Citra, listed after him, got none.
    EXPECT_EQ(testdb::rows(QStringLiteral("select distinct f_mahasiswabaru_id from t_keuanganmahasiswabaru")),
              QStringList(QStringLiteral("1")));
    // The refusal does not reload the list: Budi is still there and Ana's TOTAL shows the 0 of the
    // first load, not the contribution just posted.
    EXPECT_EQ(names(w), QStringList({QStringLiteral("ANA"), QStringLiteral("BUDI"), QStringLiteral("CITRA")}));
    EXPECT_EQ(column(w, 1, "TOTAL"), QStringLiteral("0"));
}

TEST_F(TrackBills, SyncWritesOneBillPerApplicantAndSyncingAgainAddsNone)
{
    applicant(1, "B", "jsp.ana", "ANA", fullBill());
    applicant(2, "B", "jsp.budi", "BUDI", fullBill(2500000));
    applicant(3, "B", "jsp.citra", "CITRA"); // nothing to bill
    applicant(4, "C", "ks.dewi", "DEWI", fullBill());
    // Dewi, on track C, stays out of the JSP synchronisation.
    TfrmExportTagihanJSPMandiri w;
    chooseYear(w.cmbAngkatan);
    // The payment window as typed, its first day after its last.
    w.paymentWindow.edtTglAwal->setDate(QDate(2025, 3, 20));
    // The dates are stored as typed, not swapped, as the expected rows show.
    w.paymentWindow.edtTglAkhir->setDate(QDate(2025, 3, 1));
    // Each bill as id, payment number, name, total, the sum and count of its detail rows, and its
    // two dates.
    const QString bills = QStringLiteral(
        "select t.id_record_tagihan || '|' || t.nomor_pembayaran || '|' || t.nama || '|' || t.total_nilai_tagihan || '|' "
        "|| (select sum(nilai_tagihan) || '/' || count(*) from detil_tagihan d where d.id_record_tagihan = "
        "t.id_record_tagihan) || '|' || to_char(t.waktu_berlaku, 'YYYY-MM-DD') || '|' || to_char(t.waktu_berakhir, "
        "'YYYY-MM-DD') from tagihan t order by 1");
    // The second round must find the same two bills, neither doubled nor carrying extra detail
    // rows.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Clearing the dialogs makes texts() hold this round's two messages only.
        testDialogs().reset();
        testDialogs().confirmAnswers = {true};
        w.btnThird->click();
        EXPECT_EQ(testDialogs().texts(),
                  QStringList({QStringLiteral("Anda Yakin Ingin Sinkronisasi Tagihan JSP ke Bank Mandiri H2H ?"),
                               QStringLiteral("PROSES SINKRONISASI SELESAI")}));
        // Ana's bill is fullBill's 8,750,000 in six detail rows, Budi's 8,500,000; the bill id is
        // the track, the year and the applicant's id.
        EXPECT_EQ(testdb::rows(bills),
                  QStringList({QStringLiteral("JSP-2025-1|jsp.ana|ANA|8750000|8750000/6|2025-03-20|2025-03-01"),
                               QStringLiteral("JSP-2025-2|jsp.budi|BUDI|8500000|8500000/6|2025-03-20|2025-03-01")}));
    }
    // A changed item reaches the unpaid bill; a bill the bank took a payment on stays.
    testdb::exec(QStringLiteral("insert into pembayaran (id_record_tagihan, nomor_pembayaran, total_nilai_pembayaran) "
                                "values ('JSP-2025-2', 'jsp.budi', 8500000);"
                                "update t_keuanganmahasiswabaru set f_nilaisaldo = f_nilaisaldo + 1 where "
                                "f_jeniskeuangan_id = 1"));
    // Every SPP balance rose by 1: Ana's unpaid bill is rewritten to 8,750,001, while Budi's, with
    // a row in pembayaran, keeps 8,500,000.
    testDialogs().confirmAnswers = {true};
    w.btnThird->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select id_record_tagihan || '=' || total_nilai_tagihan from tagihan order by 1")),
              QStringList({QStringLiteral("JSP-2025-1=8750001"), QStringLiteral("JSP-2025-2=8500000")}));
}

TEST_F(TrackBills, TheDovFileBillsEachApplicantThreeWays)
{
    applicant(1, "C", "ks.ana", "Ana Lestari", fullBill());
    applicant(2, "C", "ks.budi", "Budi", {{1, 2500000}, {2, 4000000}});
    TfrmExportTagihanDOVMandiri w;
    chooseYear(w.cmbAngkatan);
    w.paymentWindow.edtTglAwal->setDate(QDate(2025, 3, 1));
    w.paymentWindow.edtTglAkhir->setDate(QDate(2025, 3, 31));
    const QString path = exportDovFile(w);
    const QStringList lines = fileLines(path);
    EXPECT_EQ(path, folder.path(QStringLiteral("export/IKW_CAMARU_DOV_BANKMANDIRI_2025.csv")));
    QStringList keys;
    for (const QString &l : lines)
        keys << l.section(u'|', 0, 0);
    // The file holds every applicant's bill 01 first, then every bill 02, then every bill 03; each
    // key is the payment number followed by the two-digit bill number.
    EXPECT_EQ(keys, QStringList({QStringLiteral("ks.ana01"), QStringLiteral("ks.budi01"), QStringLiteral("ks.ana02"),
                                 QStringLiteral("ks.budi02"), QStringLiteral("ks.ana03"), QStringLiteral("ks.budi03")}));
    // Ana's three bills: fields 5 and 6, the ten items and the first empty slot.
    const auto items = [&](int line) { return lines[line].split(u'|').mid(31, 11).join(u' '); };
    // Fields 4 and 5, counting from 0, are the name in upper case and its programme text.
    EXPECT_EQ(lines[0].split(u'|').mid(4, 2).join(u'/'), QStringLiteral("ANA LESTARI/KONSTRUKSI SIPIL - PAGI"));
    // Fields 29 and 30 are the payment window as YYYYMMDD.
    EXPECT_EQ(lines[0].split(u'|').mid(29, 2).join(u'-'), QStringLiteral("20250301-20250331"));
    // Bill 01 holds every item.
    EXPECT_EQ(items(0), QStringLiteral("01\\SPP\\SPP\\2750000 02\\DPP\\DPP\\5000000 03\\BKKFM\\BKKFM\\350000 "
                                       "04\\EMAIL\\EMAIL\\0 05\\PAKAIAN\\PAKAIAN\\0 06\\KTM\\KTM\\50000 "
                                       "07\\KOPMA\\KOPMA\\0 08\\PRAKTEK\\PRAKTEK\\400000 09\\BPKP\\BPKP\\0 "
                                       "10\\DAFTARULANG\\DAFTARULANG\\200000 \\\\\\"));
    // Bill 02 holds every item but DPP, which is written as 0.
    EXPECT_EQ(items(2), QStringLiteral("01\\SPP\\SPP\\2750000 02\\DPP\\DPP\\0 03\\BKKFM\\BKKFM\\350000 "
                                       "04\\EMAIL\\EMAIL\\0 05\\PAKAIAN\\PAKAIAN\\0 06\\KTM\\KTM\\50000 "
                                       "07\\KOPMA\\KOPMA\\0 08\\PRAKTEK\\PRAKTEK\\400000 09\\BPKP\\BPKP\\0 "
                                       "10\\DAFTARULANG\\DAFTARULANG\\200000 \\\\\\"));
    // Bill 03 holds DPP alone.
    EXPECT_EQ(items(4), QStringLiteral("01\\SPP\\SPP\\0 02\\DPP\\DPP\\5000000 03\\BKKFM\\BKKFM\\0 "
                                       "04\\EMAIL\\EMAIL\\0 05\\PAKAIAN\\PAKAIAN\\0 06\\KTM\\KTM\\0 "
                                       "07\\KOPMA\\KOPMA\\0 08\\PRAKTEK\\PRAKTEK\\0 09\\BPKP\\BPKP\\0 "
                                       "10\\DAFTARULANG\\DAFTARULANG\\0 \\\\\\"));
}

// The DOV window shows what goes to the bank: with part of the SPP paid, each amount of its
// list is the amount its bill file writes for the applicant's whole bill, the part payment
// deducted.
TEST_F(TrackBills, TheDovListShowsTheAmountsItsBillFileWrites)
{
    applicant(1, "C", "ks.ana", "Ana Lestari", fullBill());
    testdb::exec(QStringLiteral("update t_keuanganmahasiswabaru set f_jumlahbayar = 1000000, f_tanggalbayar = "
                                "'12/12/2024' where f_mahasiswabaru_id = 1 and f_jeniskeuangan_id = 1"));
    TfrmExportTagihanDOVMandiri w;
    chooseYear(w.cmbAngkatan);
    w.btnBrowse->click();
    // 2,750,000 less the 1,000,000 already paid.
    EXPECT_EQ(column(w, 1, "SPP"), QStringLiteral("1,750,000"));
    // 8,750,000 less the same 1,000,000; the SUB TOTAL below is 3,550,000 less it too.
    EXPECT_EQ(column(w, 1, "TOTAL"), QStringLiteral("7,750,000"));
    EXPECT_EQ(column(w, 1, "SUB TOTAL"), QStringLiteral("2,550,000"));
    const QStringList lines = fileLines(exportDovFile(w));
    // One applicant, so three lines: bills 01, 02 and 03.
    ASSERT_EQ(lines.size(), 3);
    // Bill "01", the whole bill: its ten items in the list's columns.
    const QStringList items = lines[0].split(u'|').mid(31, 10);
    // The file's ten items in order, each named by the list column that shows it: DPP under
    // SUMBANGAN, DAFTARULANG under FORMULIR.
    const char *const headers[] = {"SPP", "SUMBANGAN", "BKKFM",   "EMAIL", "PAKAIAN",
                                   "KTM", "KOPMA",     "PRAKTEK", "BPKP",  "FORMULIR"};
    ASSERT_EQ(items.size(), 10);
    qint64 total = 0;
    for (int i = 0; i < 10; ++i) {
        // The fourth backslash-separated field is the amount.
        const QString billed = items[i].section(u'\\', 3);
        total += billed.toLongLong();
        // The list groups thousands with commas while the file writes bare digits, so the commas
        // are removed before comparing.
        EXPECT_EQ(column(w, 1, headers[i]).remove(u','), billed) << headers[i];
    }
    // The items of bill 01 add up to the list's TOTAL, 7,750,000.
    EXPECT_EQ(column(w, 1, "TOTAL").remove(u','), QString::number(total));
}
