// The lists of sold forms on the real database: the browse's filters and choice counts
// and its printed list, the validation save, and the daily recap.

#include "admission/registration/formsalefilter.h"
#include "admission/registration/unitBrowseCamaru1.h"
#include "admission/registration/unitBrowseCamaruRead.h"
#include "admission/registration/unitCetakRekapitulasiPenjualan.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/report/frpreview.h"
#include "tests/admission/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

// The default day of choose, on which five of the seeded sales were made.
const QDate Day1(2031, 3, 2);
const QDate Day2(2031, 3, 3);

// Sales of 2031, engineering, written-test track, location 1, unless they say otherwise.
// Only 100001 has its applicant; 200002 has one of the other study group.
class FormSales : public Admission {
protected:
    void SetUp() override
    {
        Admission::SetUp();
        // The parent SetUp has emptied sales and applicants, so these are the only rows; each row
        // leaves the defaults in a field a filter tests (location 2, track B, group T or year
        // 2030), so its exclusion shows.
        testdb::exec(QStringLiteral(
            "insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_tgldaftar,"
            "  f_tglpengembalian, f_hargaformulir, f_denda, f_checked, f_jalurmasuk, f_lokasipendaftaran) values"
            "  ('2031', 'R', '100001', '2031-03-02', '2031-03-05', 150000, 0, 2, 'A', '1'),"
            "  ('2031', 'R', '200002', '2031-03-02', null, 225000, 50000, 0, 'A', '1'),"
            "  ('2031', 'R', '1200003', '2031-03-03', '2031-03-06', 225000, 0, 1, 'A', '1'),"
            "  ('2031', 'R', '300004', '2031-03-03', '2031-03-06', 1250000, 0, 0, 'A', '2'),"
            "  ('2031', 'R', '100005', '2031-03-02', '2031-03-05', 150000, 0, 0, 'B', '1'),"
            "  ('2031', 'T', '100006', '2031-03-02', '2031-03-05', 150000, 0, 0, 'A', '1'),"
            "  ('2030', 'R', '200007', '2031-03-02', '2031-03-05', 225000, 0, 0, 'A', '1');"
            "insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_nama) values"
            "  ('2031', 'R', '100001', 'SUDAH KEMBALI'), ('2031', 'T', '200002', 'KELOMPOK LAIN');"));
    }

    // Sets every criterion of the filter panel, then the filter kind.
    static void choose(TFormSaleFilter *f, int filter, const QDate &day = Day1)
    {
        f->cmbKelompokStudi->selectByKey(QStringLiteral("R"));
        f->cmbJalurMasuk->selectByKey(QStringLiteral("A"));
        f->cmbLokasi->selectByKey(QStringLiteral("1"));
        f->edtTanggal->setDate(day);
        f->cmbFilter->setCurrentIndex(filter);
        // Setting the index from code does not emit activated, which Qt sends only on a user
        // choice, so it is emitted by hand for the panel to react.
        Q_EMIT f->cmbFilter->activated(filter);
    }
};

// The first character of a six-character number, the second of any other.
TEST(FormChoices, CountedFromTheReceiptNumber)
{
    // 1200003 has seven characters, so its second character gives 2; 23 gives 3 the same way; a 4
    // and an empty number give 0.
    const struct {
        const char *nomor;
        int choices;
    } cases[] = {{"100001", 1}, {"299999", 2}, {"300004", 3}, {"1200003", 2}, {"23", 3}, {"400001", 0}, {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(FormChoiceCount(QString::fromLatin1(c.nomor)), c.choices) << c.nomor;
}

TEST_F(FormSales, BrowseFiltersByReturnAndCountsTheChoices)
{
    TfrmEditPenjualanFormulirBrowse w;
    // The year comes from the fixture's t_utility row.
    EXPECT_EQ(w.Header->year(), QStringLiteral("2031"));
    // Sold on Day1 under R, A and location 1 are 100001 and 200002; returned means an applicant of
    // the same group exists, which only 100001 has since 200002's applicant is of group T; 1200003
    // joins once the date no longer filters.
    const struct {
        int filter;
        QStringList numbers;
        int counts[3];
    } cases[] = {
        {TFormSaleFilter::TanggalPenjualan, {"100001", "200002"}, {1, 1, 0}},
        {TFormSaleFilter::SudahKembali, {"100001"}, {1, 0, 0}},
        {TFormSaleFilter::BelumKembali, {"200002", "1200003"}, {0, 2, 0}},
        {TFormSaleFilter::Seluruhnya, {"100001", "200002", "1200003"}, {1, 2, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        choose(w.Filter, c.filter);
        // Any change of criteria disables printing until the next browse.
        EXPECT_FALSE(w.btnCetak->isEnabled());
        // The date box is shown only for the sale-date filter.
        EXPECT_EQ(w.Filter->edtTanggal->isVisibleTo(&w), c.filter == TFormSaleFilter::TanggalPenjualan);
        w.btnBrowse->click();
        EXPECT_TRUE(w.btnCetak->isEnabled());
        // column reads the numbers of every listed row in order.
        EXPECT_EQ(column(w.Grid, TfrmEditPenjualanFormulirBrowse::ColNomor), c.numbers);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(w.count(k), c.counts[k - 1]) << k;
    }
    ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
    const int row = findRow(w.Grid, TfrmEditPenjualanFormulirBrowse::ColNomor, QStringLiteral("200002"));
    // The row shows the sale date spelled out, an empty return date and amounts with comma
    // thousands.
    EXPECT_EQ(w.Grid->Rows(row).mid(2, 5),
              QStringList({"200002", "02 Maret 31", "", "225,000", "50,000"}));

    // The printed list: the last load's rows with its counts and criterion.
    const QString pdf = root + QStringLiteral("/penjualan.pdf");
    // The export uses the last load, the Seluruhnya one, so its three forms are printed.
    w.Print(SnapshotPrintJob::Output::Export, pdf);
    ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
    const QString text = pdfText(pdf);
    // The total 600,000 is 150,000 + 225,000 + 225,000, and 50,000 is the fine of 200002.
    for (const char *part : {"DAFTAR PENJUALAN FORMULIR PMB 2031", "BIDANG STUDI REKAYASA - JALUR VOVU (UJIAN TULIS)",
                             "SELURUHNYA", "1 PILIHAN : 1 2 PILIHAN : 2 3 PILIHAN : 0", "1200003",
                             "JUMLAH 3 FORMULIR 600,000 50,000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

// Every listed row is saved as its box shows; a value other than "0" shows ticked and is
// saved as 1. Unticking "SELECT ALL" clears every box.
TEST_F(FormSales, ValidationSavesTheTickOfEveryListedRow)
{
    using W = TfrmEditPenjualanFormulir1;
    const QString checks = QStringLiteral("select string_agg(f_nomorkwitansi || '=' || f_checked, ' ' order by "
                                          "f_penjualanformulir_id) from t_penjualanformulir");
    W w;
    choose(w.Filter, TFormSaleFilter::Seluruhnya);
    w.btnBrowse->click();
    ASSERT_EQ(column(w.Grid, W::ColNomor), QStringList({"100001", "200002", "1200003"}));
    // The id column is kept but hidden at width 0.
    EXPECT_EQ(w.Grid->ColWidths(W::ColId), 0);
    QList<bool> ticks;
    for (int r = 1; r <= 3; ++r)
        ticks << w.Grid->GetCheckBoxState(W::ColValidasi, r);
    // Stored values 2, 0 and 1 show as ticked, unticked, ticked.
    EXPECT_EQ(ticks, QList<bool>({true, false, true}));

    w.Grid->SetCheckBoxState(W::ColValidasi, 2, true);
    w.btnSimpan->click();
    // All three listed rows are saved as 1, the 2 of 100001 included; unlisted rows keep 0.
    EXPECT_EQ(testdb::value(checks),
              QStringLiteral("100001=1 200002=1 1200003=1 300004=0 100005=0 100006=0 200007=0"));

    w.cekAll->setChecked(true);
    // The click flips the box back to unticked and, unlike setChecked, emits clicked, which clears
    // every row's box.
    w.cekAll->click(); // unticked
    w.btnSimpan->click();
    EXPECT_EQ(testdb::value(checks),
              QStringLiteral("100001=0 200002=0 1200003=0 300004=0 100005=0 100006=0 200007=0"));

    // An empty list saves nothing.
    testdb::exec(QStringLiteral("update t_penjualanformulir set f_checked = 1"));
    // No sale was made on this day, so the list comes back empty.
    choose(w.Filter, TFormSaleFilter::TanggalPenjualan, QDate(2031, 4, 1));
    ASSERT_TRUE(w.Grid->IsEmptyList());
    w.btnSimpan->click();
    // Seven is every row still at 1, so nothing was written.
    EXPECT_EQ(testdb::value(QStringLiteral("select sum(f_checked) from t_penjualanformulir")), QStringLiteral("7"));
    EXPECT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
}

TEST_F(FormSales, RecapCountsEachDayByChoicesWithTheTrackTemplate)
{
    // Track A has its own template; B, C and F share the other.
    EXPECT_EQ(TfrmCetakRekapitulasiPenjualan::recapTemplate(QStringLiteral("A")),
              QStringLiteral("rptRekapPenjualanFormulir.frf"));
    for (const char *track : {"B", "C", "F"})
        EXPECT_EQ(TfrmCetakRekapitulasiPenjualan::recapTemplate(QString::fromLatin1(track)),
                  QStringLiteral("rptRekapPenjualanFormulirJSP.frf"));

    TfrmCetakRekapitulasiPenjualan w;
    w.Filter->cmbKelompokStudi->selectByKey(QStringLiteral("R"));
    w.Filter->cmbJalurMasuk->selectByKey(QStringLiteral("A"));
    // No location or date is set here.
    w.btnBrowse->click();
    ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
    EXPECT_EQ(ReportFile, QStringLiteral("rptRekapPenjualanFormulir.frf"));
    // The recap fits on one preview page.
    EXPECT_EQ(w.frPreview1->pageCount(), 1);
    QStringList days;
    // cdsClient holds one row per day with counts by number of choices, read here field by field.
    for (w.cdsClient.First(); !w.cdsClient.Eof(); w.cdsClient.Next())
        days << QStringList{w.cdsClient.FieldByName(QStringLiteral("tanggal")).asString(),
                            w.cdsClient.FieldByName(QStringLiteral("pilihan_satu")).asString(),
                            w.cdsClient.FieldByName(QStringLiteral("pilihan_dua")).asString(),
                            w.cdsClient.FieldByName(QStringLiteral("pilihan_tiga")).asString()}
                    .join(u' ');
    // Every location counts; the 7-character number is a two-choice form.
    EXPECT_EQ(days, QStringList({"02/03/2031 1 1 0", "03/03/2031 0 1 1"}));

    // Track B selects only 100005, one day's row, and the other template.
    w.Filter->cmbJalurMasuk->selectByKey(QStringLiteral("B"));
    w.btnBrowse->click();
    EXPECT_EQ(ReportFile, QStringLiteral("rptRekapPenjualanFormulirJSP.frf"));
    EXPECT_EQ(w.cdsClient.RecordCount(), 1);
}

} // namespace
