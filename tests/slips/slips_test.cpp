// Payment slips, instalment agreements and their registration, instalment slips with the
// late fine, the per-student reports and the instalment monitoring, on the real database.

#include "database/formatting.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "finance/ledgergrid.h"
#include "finance/unitKeuanganMhsCetak.h"
#include "finance/unitKeuanganMhsCicilan.h"
#include "finance/unitLaporanKeuanganMhs_7.h"
#include "finance/unitLaporanKeuanganMhs_cicilan.h"
#include "finance/unitLaporanKeuanganGabungan.h"
#include "finance/unitLaporanKeuanganMhs_1.h"
#include "finance/unitLaporanKeuanganMhs_2.h"
#include "finance/unitLaporanKeuanganMhs_3.h"
#include "finance/unitLaporanKeuanganMhs_4.h"
#include "finance/unitLaporanKeuanganMhs_6.h"
#include "finance/unitMonitoringCicilan.h"
#include "finance/unitRegistrasiMhsCicil.h"
#include "finance/unitRegistrasiMhsCicil1.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/report/frpreview.h"
#include "platform/report/previewbuttons.h"
#include "platform/stringgrid.h"
#include "selectors/periodheader.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A shorter name for a single-value query, used throughout this file.
QString value(const QString &sql) { return testdb::value(sql); }

// A bill line of 2025/2026 semester 1 unless told otherwise.
void line(int student, int fee, const QString &amount, int statuskirim, bool paid = false,
          const char *thakad = "2025/2026", int semester = 1)
{
    // An open line gets no date, place '9' and a NULL proof number. A paid line gets status 1, a
    // date, place '1' and the proof 'LK-<student>-<fee>'. statuskirim is passed through as given.
    testdb::exec(QStringLiteral("insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad,"
                                " f_semester, f_statuskirim, f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti)"
                                " values (%1, %2, %3, '%4', %5, %6, %7, %8, '%9', %10)")
                     .arg(student)
                     .arg(fee)
                     .arg(amount)
                     .arg(QString::fromLatin1(thakad))
                     .arg(semester)
                     .arg(statuskirim)
                     .arg(paid ? 1 : 0)
                     .arg(paid ? QStringLiteral("'2025-09-01'") : QStringLiteral("null"))
                     .arg(paid ? QStringLiteral("1") : QStringLiteral("9"))
                     .arg(paid ? QStringLiteral("'LK-%1-%2'").arg(student).arg(fee) : QStringLiteral("null")));
}

// The agreement of 9301 in 2025/2026 semester 1: SPP instalments and deadlines, DPP ones.
void agreement(const QString &spp, const QString &batas, const QString &dpp, const QString &batasDpp = "null, null, null")
{
    // The prepare call creates the agreement row for 9301 in the period. The update then writes
    // the instalments. The arguments are pasted in as SQL, so dates must come quoted and "null"
    // leaves a deadline empty.
    testdb::exec(QStringLiteral("select fn_preparecicilanmhs(9301, '2025/2026', 1::smallint, 1::smallint, 0)"));
    testdb::exec(QStringLiteral("update t_keuanganmhscicilan set (f_bayar_1, f_bayar_2, f_bayar_3) = (%1),"
                                " (f_batasbayar_1, f_batasbayar_2, f_batasbayar_3) = (%2),"
                                " (f_bayardpp_1, f_bayardpp_2, f_bayardpp_3) = (%3),"
                                " (f_batasbayardpp_1, f_batasbayardpp_2, f_batasbayardpp_3) = (%4)"
                                " where f_mahasiswa_id = 9301")
                     .arg(spp, batas, dpp, batasDpp));
}

QString agreementRow()
{
    // concat_ws drops NULLs, so the two deadlines are coalesced to '-' to keep their places. The
    // amounts are not coalesced and would vanish if NULL.
    return value(QStringLiteral("select concat_ws('|', f_tagihan, f_bayar_1, f_bayar_2, f_bayar_3, f_tagihan_dpp,"
                                " f_bayardpp_1, f_bayardpp_2, f_bayardpp_3, coalesce(f_batasbayar_1::text, '-'),"
                                " coalesce(f_batasbayardpp_3::text, '-')) from t_keuanganmhscicilan"
                                " where f_mahasiswa_id = 9301"));
}

template <class W>
void setPeriod(W &w, const char *thakad = "2025/2026", int semester = 1)
{
    // The semester combo is zero-based, so semester 1 is index 0.
    w.cmbThakad->setCurrentIndex(w.cmbThakad->findText(QString::fromLatin1(thakad)));
    w.cmbSemester->setCurrentIndex(semester - 1);
}

template <class W>
void lookUp(W &w, const QString &nim)
{
    w.edtNIM->setText(nim);
    // Pressing Enter in the student field starts the lookup.
    pressEnter(w.edtNIM);
}

// The printed pages as text.
QString printed(TfrReport &report)
{
    // The report is saved as a PDF in the test folder and read back as plain text.
    const QString pdf = testdb::tempDir() + QStringLiteral("/printed.pdf");
    report.saveToPdf(pdf);
    return pdfText(pdf);
}

QString variable(TfrReport &report, const char *name)
{
    // An unset variable yields "<unset>", which tells a missing variable from an empty one. Set
    // values hold quoted text such as "'1'".
    return report.Variables.value(QString::fromLatin1(name), QStringLiteral("<unset>"));
}

class Slips : public ::testing::Test {
protected:
    // This runs once for the suite. The rows it inserts stay for every test, and per-test SetUp
    // empties only the tables it names.
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        useSuiteFolders({"foto", "cds"});
        testdb::exec(QStringLiteral(
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values"
            "  (1, 'SPP'), (2, 'PANGKAL'), (3, 'BKKFM'), (11, 'DENDA');"
            "insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester) values ('A', '2025/2026', 1)"
            "  on conflict (f_programpendidikan) do update set f_thakad = excluded.f_thakad, f_semester = 1;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_programpendidikan) values"
            "  (931, 'CJ', 'CICILAN', 'A'), (932, 'LJ', 'LAIN', 'A');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
            "  (931, 'CP', 'PROG CICILAN', 931), (932, 'LP', 'PROG LAIN', 932);"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
            "  f_programpendidikan, f_jalurmasuk, f_jeniskelamin, f_statusaktif) values"
            "  (9301, 'C.01', 'CICI', 931, 931, '2025', 'A', 'A', 'P', 'A'),"
            "  (9302, 'C.02', 'DODO', 931, 931, '2025', 'A', 'A', 'L', 'A'),"
            "  (9303, 'C.03', 'ELA', 932, 932, '2025', 'A', 'A', 'P', 'A');"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values (931, '19700101', 'BENDAHARA');"
            "insert into t_penandatangan (f_kode, f_pegawai_id) values ('01', 931);"
            // Every call of the registration is logged before it runs.
            "create table test_calls (n serial, fn text);"
            "alter function fn_registrasimhscicil(integer, text, smallint, smallint, text, text)"
            "  rename to test_real_registrasimhscicil;"
            "create function fn_registrasimhscicil(a integer, b text, c smallint, d smallint, e text, f text)"
            "  returns boolean language plpgsql as $$ begin insert into test_calls (fn) values ('registrasi');"
            "  return test_real_registrasimhscicil(a, b, c, d, e, f); end $$;"));
    }
    // Each test starts with a fresh session and emptied ledgers, then gets the two open lines of
    // 9301.
    void SetUp() override
    {
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("UJI"),
                      .yearA = QStringLiteral("2025/2026"),
                      .semesterA = 1,
                      .emptied = {"t_keuangan", "t_keuanganmhscicilan", "t_keuanganmhscicilancetak",
                                  "t_registrasicicilan", "t_mahasiswahistori", "test_calls"}});
        // SPP 3,000,000 and PANGKAL 2,000,000 of 9301, both open and offered to the bank.
        line(9301, 1, QStringLiteral("3000000"), 1);
        // 3,000,000 plus 2,000,000 gives the 5,000,000 the first slip totals.
        line(9301, 2, QStringLiteral("2000000"), 1);
    }
};

} // namespace

TEST_F(Slips, TheSlipHoldsOnlyThePeriodsOpenLinesOfferedToTheBankAndTheirWholeTotal)
{
    // These three lines fail one condition each: not offered to the bank, already paid, or in
    // semester 2.
    line(9301, 3, QStringLiteral("150000"), 0);                             // not offered to the bank
    line(9301, 3, QStringLiteral("250000"), 1, true);                       // paid
    line(9301, 3, QStringLiteral("99000"), 1, false, "2025/2026", 2);       // another period
    TfrmKeuanganMhsCetak w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    ASSERT_EQ(w.studentId(), QStringLiteral("9301"));
    // The grid lists all four lines of semester 1, including the unoffered and the paid one. The
    // other period's line is not listed.
    EXPECT_EQ(w.Grid->RowCount() - 1, 4); // the grid shows every line of the period

    ASSERT_TRUE(w.CetakTagihanKosong1Click()) << testDialogs().texts().join("\n").toStdString();
    Dataset slip;
    // The slip's snapshot holds only SPP and PANGKAL, the open lines offered to the bank.
    slip.LoadFromFile(PathCds + QStringLiteral("rptBuktiSetoran.cds"));
    EXPECT_EQ(slip.RecordCount(), 2);
    EXPECT_EQ(variable(w.frReport1, "semester"), QStringLiteral("'1'"));
    EXPECT_EQ(variable(w.frReport1, "terbilang"), QStringLiteral("'lima juta rupiah '"));
    EXPECT_EQ(variable(w.frReport1, "jurusan"), QStringLiteral("'CICILAN'"));
    const QString text = printed(w.frReport1);
    EXPECT_TRUE(text.contains(QStringLiteral("5,000,000"))) << text.toStdString();
    // The unoffered 150,000 is not printed.
    EXPECT_FALSE(text.contains(QStringLiteral("150,000"))) << text.toStdString();

    // Another semester chosen without a new lookup: the grid shows its lines, and the slip
    // prints them.
    {
        // The clock is fixed so the slip's date variable is known: 9 March 2026.
        FixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
        setPeriod(w, "2025/2026", 2);
        // Changing the semester alone refills the grid with its single 99,000 line.
        EXPECT_EQ(w.Grid->RowCount() - 1, 1);
        ASSERT_TRUE(w.CetakTagihanFull1Click());
        // Printing leaves the grid as it was.
        EXPECT_EQ(w.Grid->RowCount() - 1, 1);
        EXPECT_EQ(variable(w.frReport1, "semester"), QStringLiteral("'2'"));
        EXPECT_EQ(variable(w.frReport1, "terbilang"), QStringLiteral("'sembilan puluh sembilan ribu rupiah '"));
        EXPECT_EQ(variable(w.frReport1, "tanggal"), QStringLiteral("'09 Maret 2026'"));
        EXPECT_TRUE(printed(w.frReport1).contains(QStringLiteral("99,000")));
    }
}

// The slip is the grid's: another year chosen refills the grid and the slip prints that
// year's lines; a line paid at another desk after the grid was filled is shown first, with
// words saying so, and no slip prints; the refilled grid then prints as it shows.
TEST_F(Slips, TheSlipPrintsThePeriodAndLinesTheGridShows)
{
    line(9301, 3, QStringLiteral("77000"), 1, false, "2024/2025", 1);
    // The two 2024/2025 lines add to 77,000 + 5,000 = 82,000, which matches the amount in words
    // after the first print.
    line(9301, 11, QStringLiteral("5000"), 1, false, "2024/2025", 1);
    TfrmKeuanganMhsCetak w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    ASSERT_EQ(w.Grid->RowCount() - 1, 2);
    setPeriod(w, "2024/2025", 1);
    EXPECT_EQ(w.Grid->RowCount() - 1, 2);
    // Each row's period column must name 2024/2025, so the change of year really refilled the
    // grid.
    for (const QString &period : column(w.Grid, ledger::column(ledger::ColPeriode, false)))
        EXPECT_TRUE(period.startsWith(QStringLiteral("2024/2025 "))) << period.toStdString();
    ASSERT_TRUE(w.CetakTagihanKosong1Click()) << testDialogs().texts().join("\n").toStdString();
    EXPECT_EQ(variable(w.frReport1, "thakad"), QStringLiteral("'2024/2025'"));
    EXPECT_EQ(variable(w.frReport1, "semester"), QStringLiteral("'1'"));
    EXPECT_EQ(variable(w.frReport1, "terbilang"), QStringLiteral("'delapan puluh dua ribu rupiah '"));

    // The fee-11 line is paid straight in the table, as another desk would pay it, after the grid
    // was filled.
    testdb::exec(
        QStringLiteral("update t_keuangan set f_statuslunas = 1, f_tanggal = '2025-09-01', f_lokasibayar = '1',"
                       " f_nomorbukti = 'LK-11' where f_mahasiswa_id = 9301 and f_jeniskeuangan_id = 11"));
    testDialogs().reset();
    // The print is refused, and the grid is reloaded from the table.
    EXPECT_FALSE(w.CetakTagihanKosong1Click());
    EXPECT_EQ(testDialogs().texts(),
              QStringList{"TAGIHAN PERIODE 2024/2025 SEMESTER GANJIL BERUBAH SEJAK DITAMPILKAN. DAFTAR TAGIHAN SUDAH "
                          "DIMUAT ULANG; PERIKSA LALU CETAK LAGI. TIDAK ADA YANG DICETAK."});
    // The words still hold the previous 82,000, which shows the refused print left the report
    // untouched.
    EXPECT_EQ(variable(w.frReport1, "terbilang"), QStringLiteral("'delapan puluh dua ribu rupiah '"));
    ASSERT_TRUE(w.CetakTagihanKosong1Click());
    // The reloaded grid has only the 77,000 line left, and the slip now prints that.
    EXPECT_EQ(variable(w.frReport1, "terbilang"), QStringLiteral("'tujuh puluh tujuh ribu rupiah '"));
}

TEST_F(Slips, AnAgreementChecksItsSumsAndItsLetterShowsTheWaiverAndNoDeadlineForNothing)
{
    TfrmRegistrasiMhsCicil w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    ASSERT_EQ(w.studentId(), QStringLiteral("9301"));
    // Each opening gets its own script holder, used only during that opening of the agreement
    // dialog.
    auto open = [&w](std::function<void(TfrmRegistrasiMhsCicil1 &)> script) {
        ModalScripts modal;
        modal.on<TfrmRegistrasiMhsCicil1>(QStringLiteral("TfrmRegistrasiMhsCicil1"), std::move(script));
        w.btnPerjanjianClick();
    };
    open([](TfrmRegistrasiMhsCicil1 &d) {
        // Prepared at opening with the period's bills.
        EXPECT_EQ(d.edtTagihan->text(), QStringLiteral("3000000"));
        EXPECT_EQ(d.edtTagihanDPP->text(), QStringLiteral("2000000"));
        const QString before = agreementRow();
        // A wrong SPP sum is refused first, even with a wrong DPP sum beside it.
        d.edtBayarCicilan1->setText(QStringLiteral("1000000"));
        d.edtBayarCicilan2->setText(QStringLiteral("1000000"));
        d.edtCicilanDPP_1->setText(QStringLiteral("5"));
        d.btnSimpan->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"TOTAL CICILAN TIDAK SAMA DENGAN JUMLAH TAGIHAN SPP"});
        // The refused save left the prepared row as it was.
        EXPECT_EQ(agreementRow(), before);
        // "1" waives the first SPP instalment; empty amounts are saved as 0.
        testDialogs().reset();
        // With 1 in the first instalment and 2,000,000 + 1,000,000 in the others, no box is shown,
        // and 1 is stored as entered.
        d.edtBayarCicilan1->setText(QStringLiteral("1"));
        d.edtBayarCicilan2->setText(QStringLiteral("2000000"));
        d.edtBayarCicilan3->setText(QStringLiteral("1000000"));
        d.edtBatasBayar1->setValue(QDate(2025, 9, 15));
        d.edtCicilanDPP_1->setText(QStringLiteral("2000000"));
        d.edtCicilanDPP_2->clear();
        d.edtCicilanDPP_3->clear();
        // DPP 2 gets a deadline although its amount is empty. The letter below still prints no
        // date for it.
        d.edtBatasDPP_1->setValue(QDate(2025, 9, 30));
        d.edtBatasDPP_2->setValue(QDate(2025, 11, 30));
        d.btnSimpan->click();
        EXPECT_EQ(testDialogs().texts(), QStringList());
        // The cleared field is shown as 0 once saved.
        EXPECT_EQ(d.edtCicilanDPP_2->text(), QStringLiteral("0"));
    });
    // The fields are the SPP bill, its three instalments, the DPP bill, its three instalments, the
    // first SPP deadline and the third DPP deadline (empty, so '-').
    EXPECT_EQ(agreementRow(), QStringLiteral("3000000|1|2000000|1000000|2000000|2000000|0|0|2025-09-15|-"));

    open([](TfrmRegistrasiMhsCicil1 &d) {
        // Opening again reads back the saved first deadline and the empty third one.
        EXPECT_EQ(d.edtBatasBayar1->value(), QDate(2025, 9, 15));
        EXPECT_TRUE(d.edtBatasBayar3->isEmpty());
        d.btnCetakPerjanjianClick();
        EXPECT_EQ(variable(d.frReport1, "tahap1"), QStringLiteral("' DISPENSASI '"));
        EXPECT_EQ(variable(d.frReport1, "cicilan_dpp_1_tanggal"), QStringLiteral("'30/09/2025'"));
        // DPP 2 has the amount 0, so its deadline prints as '-' although a date was entered.
        EXPECT_EQ(variable(d.frReport1, "cicilan_dpp_2_tanggal"), QStringLiteral("'-'"));
        const QString text = printed(d.frReport1);
        for (const char *expected : {"DISPENSASI", "BENDAHARA", "NIP. 19700101", "2,000,000", "CICI"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        d.btnTutup->click();
    });
}

// Two desks on one agreement: another desk saves the instalments while this dialog is open.
// This save then writes nothing over them, says so and shows the agreement as it is now;
// the dialog stays open.
TEST_F(Slips, AnAgreementSavedAtAnotherDeskMeanwhileIsNotOverwritten)
{
    TfrmRegistrasiMhsCicil w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    ModalScripts modal;
    modal.on<TfrmRegistrasiMhsCicil1>(QStringLiteral("TfrmRegistrasiMhsCicil1"), [](TfrmRegistrasiMhsCicil1 &d) {
        // The agreement is written only after the dialog has opened, playing another desk saving
        // in the meantime.
        agreement("1000000, 1000000, 1000000", "null, null, null", "2000000, 0, 0");
        d.edtBayarCicilan1->setText(QStringLiteral("3000000"));
        d.edtBayarCicilan2->setText(QStringLiteral("0"));
        d.edtBayarCicilan3->setText(QStringLiteral("0"));
        d.edtCicilanDPP_1->setText(QStringLiteral("2000000"));
        d.btnSimpan->click();
        EXPECT_EQ(testDialogs().texts(),
                  QStringList{ChangedMeanwhile(QStringLiteral("Perjanjian cicilan")).message().toUpper()});
        // After the refusal the field shows the other desk's 1,000,000 instead of the typed
        // 3,000,000.
        EXPECT_EQ(d.edtBayarCicilan1->text(), QStringLiteral("1000000"));
        EXPECT_TRUE(d.isVisible() || d.result() == 0);
        d.btnTutup->click();
    });
    w.btnPerjanjianClick();
    // The table keeps the other desk's instalments, with no deadlines.
    EXPECT_EQ(agreementRow(), QStringLiteral("3000000|1000000|1000000|1000000|2000000|2000000|0|0|-|-"));
}

// The agreement opens with the focus in its first instalment, the bills above it being
// read-only. An amount typed key by key is taken whole or refused naming its field: a sign
// and more digits than the field's nine are never dropped or cut into another amount that
// might even add up; nothing is saved and the focus goes to the field.
TEST_F(Slips, AnAgreementOpensOnItsFirstInstalmentAndRefusesAnAmountItCannotTakeNamingIt)
{
    TfrmRegistrasiMhsCicil w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    const struct {
        const char *field;
        const char *typed;
        const char *refusal;
    } cases[] = {
        // "-3000000" and "30000000000000000000" cut to nine digits would add up to the bills.
        {"edtBayarCicilan1", "-3000000", "JML BAYAR SPP CICILAN KE - 1 TIDAK BOLEH NEGATIF"},
        {"edtBayarCicilan3", "00000000000000000000", ""},
        {"edtCicilanDPP_2", "20000000000000000000",
         "JML BAYAR DPP CICILAN KE - 2 TERLALU BESAR (PALING BANYAK 9 ANGKA)"},
        {"edtCicilanDPP_1", "2000x000", "JML BAYAR DPP CICILAN KE - 1 HARUS BERUPA ANGKA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        testDialogs().reset();
        // "(none)" stays if nothing has the focus when the dialog opens, so that case is reported
        // too.
        QString opened = QStringLiteral("(none)");
        QString focused;
        ModalScripts modal;
        modal.on<TfrmRegistrasiMhsCicil1>(QStringLiteral("TfrmRegistrasiMhsCicil1"), [&](TfrmRegistrasiMhsCicil1 &d) {
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            if (QWidget *f = QApplication::focusWidget())
                opened = f->objectName();
            // All amounts are first set to add up (3,000,000 + 0 + 0 and 2,000,000 + 0 + 0). Only
            // the field changed next can cause a refusal.
            const std::pair<QLineEdit *, const char *> amounts[] = {{d.edtBayarCicilan1, "3000000"},
                                                                    {d.edtBayarCicilan2, "0"},
                                                                    {d.edtBayarCicilan3, "0"},
                                                                    {d.edtCicilanDPP_1, "2000000"},
                                                                    {d.edtCicilanDPP_2, "0"},
                                                                    {d.edtCicilanDPP_3, "0"}};
            for (const auto &[edit, amount] : amounts)
                edit->setText(QLatin1String(amount));
            auto *field = d.findChild<QLineEdit *>(QLatin1String(c.field));
            ASSERT_NE(field, nullptr);
            field->clear();
            // Typing key by key goes through the field's own input handling, not setText.
            typeText(field, QLatin1String(c.typed));
            d.btnSimpan->click();
            if (QWidget *f = QApplication::focusWidget())
                focused = f->objectName();
            // After a refusal the dialog may still be open, so it is closed to end the modal run.
            if (d.isVisible())
                d.btnTutup->click();
        });
        w.btnPerjanjianClick();
        EXPECT_EQ(opened, QStringLiteral("edtBayarCicilan1"));
        EXPECT_EQ(testDialogs().texts(), *c.refusal ? QStringList{QLatin1String(c.refusal)} : QStringList());
        if (*c.refusal) {
            EXPECT_EQ(focused, QLatin1String(c.field));
            // After a refusal even the row prepared at opening is gone, since the dialog closed
            // with nothing saved.
            EXPECT_EQ(value("select count(*) from t_keuanganmhscicilan"), QStringLiteral("0"));
        } else {
            // Twenty zeros are taken as 0, so the sums still match and the agreement is saved.
            EXPECT_EQ(agreementRow(), QStringLiteral("3000000|3000000|0|0|2000000|2000000|0|0|-|-"));
            // The saved agreement is removed so the next case opens a fresh one.
            testdb::exec(QStringLiteral("delete from t_keuanganmhscicilan"));
        }
    }
}

TEST_F(Slips, TheAgreementIsPreparedAtOpeningAndAnEmptyOneGoesAtEveryClose)
{
    TfrmRegistrasiMhsCicil w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    // Each close path in turn, the Close button and Escape, must remove the empty agreement.
    const std::function<void(TfrmRegistrasiMhsCicil1 &)> closes[] = {
        [](TfrmRegistrasiMhsCicil1 &d) { d.btnTutup->click(); },
        [](TfrmRegistrasiMhsCicil1 &d) { pressKey(&d, Qt::Key_Escape); },
    };
    auto open = [&w](const std::function<void(TfrmRegistrasiMhsCicil1 &)> &close) {
        ModalScripts modal;
        modal.on<TfrmRegistrasiMhsCicil1>(QStringLiteral("TfrmRegistrasiMhsCicil1"), [&close](TfrmRegistrasiMhsCicil1 &d) {
            // The row exists while the dialog is open, since it was prepared at opening.
            EXPECT_EQ(value("select count(*) from t_keuanganmhscicilan"), QStringLiteral("1"));
            close(d);
        });
        w.btnPerjanjianClick();
    };
    for (const auto &close : closes) {
        open(close);
        EXPECT_EQ(value("select count(*) from t_keuanganmhscicilan"), QStringLiteral("0"));
    }
    // A real agreement stays after the close.
    agreement("1000000, 1000000, 1000000", "null, null, null", "2000000, 0, 0");
    open(closes[0]);
    EXPECT_EQ(value("select count(*) from t_keuanganmhscicilan"), QStringLiteral("1"));
}

TEST_F(Slips, OneRegistrationPerConfirmedPressAndEscCancelsIt)
{
    TfrmRegistrasiMhsCicil w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    ASSERT_GT(w.Grid->RowCount() - 1, 1);
    // The student's active status in the period, read through the database.
    auto status = [] { return value("select fn_statusaktifmhs(9301, '2025/2026', 1::smallint)"); };

    // Without an agreement the database refuses, and says why.
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_TRUE(testDialogs().shown.last().text.contains(QStringLiteral("PERJANJIAN CICILAN"))) 
        << testDialogs().shown.last().text.toStdString();
    EXPECT_EQ(status(), QStringLiteral("BELUM REGISTRASI"));

    agreement("1000000, 1000000, 1000000", "null, null, null", "2000000, 0, 0");
    // The call log is emptied so the counts below reflect only the presses that follow.
    testdb::exec("truncate test_calls");
    testDialogs().reset();
    testDialogs().confirmAnswers = {false};
    // A stale text shows whether the status field is read again after a declined press.
    w.edtStatus->setText(QStringLiteral("stale"));
    w.btnProses->click();
    EXPECT_EQ(value("select count(*) from test_calls"), QStringLiteral("0"));
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("BELUM REGISTRASI")); // reloaded all the same

    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    // One confirmed press runs the registration function exactly once.
    EXPECT_EQ(value("select count(*) from test_calls"), QStringLiteral("1"));
    EXPECT_EQ(status(), QStringLiteral("AKTIF"));
    EXPECT_EQ(value("select fn_statuscicilanmhs(9301, '2025/2026', 1::smallint)"), QStringLiteral("CICILAN"));
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("AKTIF"));

    // Escape cancels the registration, and the status field follows the database.
    pressKey(&w, Qt::Key_Escape);
    EXPECT_EQ(status(), QStringLiteral("BELUM REGISTRASI"));
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("BELUM REGISTRASI"));
    // A second cancel finds nothing to undo and asks nothing.
    testDialogs().reset();
    // With nothing registered, the cancel button shows no box at all.
    w.btnBatalregistrasi->click();
    EXPECT_EQ(testDialogs().texts(), QStringList());
}

TEST_F(Slips, TheLateFineIsAskedForALateDateAndEachSlipNamesItsNextDeadline)
{
    // The first deadline of both SPP and DPP is 15 September 2025. DPP has no third instalment.
    agreement("1000000, 1000000, 1000000", "'2025-09-15', '2025-10-15', '2025-11-15'",
              "1000000, 1000000, 0", "'2025-09-15', '2025-10-15', null");
    TfrmKeuanganMhsCicilan w;
    setPeriod(w);
    lookUp(w, QStringLiteral("C.01"));
    ASSERT_EQ(w.studentId(), QStringLiteral("9301"));
    EXPECT_EQ(w.GridInformasi->Cells(1, 11), QStringLiteral("JUMLAH SEMESTER"));

    // The rows written for instalment 1's slip, as fee id and amount, in fee order.
    auto slipRows = [] {
        return testdb::rows("select f_jeniskeuangan_id || ':' || f_jumlahbayar from t_keuanganmhscicilancetak"
                            " where f_cicilanke = 1 order by f_jeniskeuangan_id");
    };
    struct Case {
        const char *name;
        QDate paid;
        // The count of queued answers is also the number of boxes expected.
        std::deque<bool> answers; // empty: no question may come
        QStringList rows;
        const char *bayaran;
    } cases[] = {
        {"in time", QDate(2025, 9, 15), {}, {"1:1000000", "2:1000000"}, "'2000000'"},
        {"late, fine confirmed", QDate(2025, 9, 16), {true}, {"1:1000000", "2:1000000", "11:100000"}, "'2100000'"},
        {"late, fine declined", QDate(2025, 9, 16), {false}, {"1:1000000", "2:1000000"}, "'2000000'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        testDialogs().confirmAnswers = c.answers;
        w.edtTglBayar->setDate(c.paid);
        ASSERT_TRUE(w.CetakTagihanCicilan(1));
        // Paying on the deadline day raises no question. One day late raises exactly one.
        EXPECT_EQ(size_t(testDialogs().shown.size()), c.answers.size());
        EXPECT_EQ(slipRows(), c.rows);
        // The confirmed fine adds 100,000 as fee 11: 1,000,000 + 1,000,000 + 100,000 = 2,100,000.
        EXPECT_EQ(variable(w.frReport1, "bayaran"), QString::fromLatin1(c.bayaran));
    }
    EXPECT_TRUE(printed(w.frReport1).contains(QStringLiteral("2,000,000")));

    // A date before every deadline, so no instalment asks about the fine.
    w.edtTglBayar->setDate(QDate(2025, 9, 1));
    const struct {
        int n;
        const char *batasbayar;
        const char *batas;
    } deadlines[] = {{1, "'15/10/2025'", "<unset>"}, {2, "<unset>", "'15/11/2025'"}, {3, "<unset>", "<unset>"}};
    for (const auto &d : deadlines) {
        SCOPED_TRACE(d.n);
        ASSERT_TRUE(w.CetakTagihanCicilan(d.n));
        EXPECT_EQ(variable(w.frReport1, "batasbayar"), QString::fromLatin1(d.batasbayar));
        EXPECT_EQ(variable(w.frReport1, "batas"), QString::fromLatin1(d.batas));
        EXPECT_EQ(variable(w.frReport1, "semester"), QStringLiteral("'Ganjil'"));
        // Each instalment prints from its own numbered template.
        EXPECT_EQ(w.frReport1.fileName(), PathFastReport + QStringLiteral("rptBuktiSetoran_Cicilan_%1.frf").arg(d.n));
        EXPECT_FALSE(printed(w.frReport1).isEmpty());
    }
}

// The slip asks what is still open of the instalment, payments settling the earliest
// instalments first: a share paid is not asked again, and an instalment with nothing open
// is refused with the reason, without a fine question and without a slip.
TEST_F(Slips, AnInstalmentSlipAsksOnlyWhatIsStillOpenOfIt)
{
    // The caller appends the condition that picks the lines to pay. Each proof number is made
    // unique from the line id.
    const QString pay = QStringLiteral("update t_keuangan set f_statuslunas = 1, f_tanggal = '2025-09-01',"
                                       " f_lokasibayar = '1', f_nomorbukti = 'LK-' || f_keuangan_id"
                                       " where f_mahasiswa_id = 9301 and ");
    const struct {
        const char *name;
        QString paid;     // what is paid before the slip
        QStringList rows; // the slip of instalment 1; none: refused
    } cases[] = {
        {"nothing paid", QString(), {"1:1000000", "2:1000000"}},
        {"PANGKAL paid", pay + "f_jeniskeuangan_id = 2", {"1:1000000"}},
        // 1,000,000 of SPP's 3,000,000 paid: the first SPP share is paid.
        {"first SPP share paid",
         "update t_keuangan set f_nilaisaldo = 2000000 where f_mahasiswa_id = 9301 and f_jeniskeuangan_id = 1;"
         "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester,"
         " f_statuslunas, f_tanggal, f_lokasibayar, f_nomorbukti) values (9301, 1, 1000000, '2025/2026', 1, 1,"
         " '2025-09-01', '1', 'LK-SPP')",
         {"2:1000000"}},
        {"everything paid", pay + "true", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is run again so each case starts from the two open lines, with every ledger
        // emptied.
        SetUp();
        agreement("1000000, 1000000, 1000000", "'2025-09-15', '2025-10-15', '2025-11-15'", "1000000, 1000000, 0",
                  "'2025-09-15', '2025-10-15', null");
        if (!c.paid.isEmpty())
            testdb::exec(c.paid);
        TfrmKeuanganMhsCicilan w;
        setPeriod(w);
        lookUp(w, QStringLiteral("C.01"));
        testDialogs().reset();
        // Paid late: the fine is asked only where something is open, and taken.
        w.edtTglBayar->setDate(QDate(2025, 9, 20));
        // A fine answer is queued only where a slip should be made. An everything-paid case must
        // ask nothing.
        testDialogs().confirmAnswers = c.rows.isEmpty() ? std::deque<bool>{} : std::deque<bool>{true};
        // The slip call is wrapped so a refusal still lets the checks below run.
        runGuarded([&] { return w.CetakTagihanCicilan(1); });
        // The fine line (fee 11) is left out, so the rows compare with the instalment shares
        // alone.
        const QStringList rows = testdb::rows("select f_jeniskeuangan_id || ':' || f_jumlahbayar"
                                              " from t_keuanganmhscicilancetak where f_cicilanke = 1"
                                              " and f_jeniskeuangan_id <> 11 order by 1");
        // With PANGKAL paid only SPP's share is asked. With 1,000,000 of SPP paid in a separate
        // line, the first SPP share counts as paid and only PANGKAL's share remains.
        EXPECT_EQ(rows, c.rows);
        if (c.rows.isEmpty()) {
            EXPECT_EQ(testDialogs().texts(),
                      QStringList{QStringLiteral("CICILAN KE-1 PERIODE 2025/2026 SUDAH LUNAS, TIDAK ADA YANG PERLU "
                                                 "DIBAYAR")});
            EXPECT_EQ(value("select count(*) from t_keuanganmhscicilancetak"), QStringLiteral("0"));
        } else {
            // The only box shown is the fine question, and its 100,000 line is written.
            EXPECT_EQ(testDialogs().shown.size(), 1); // the fine question
            EXPECT_EQ(value("select f_jumlahbayar from t_keuanganmhscicilancetak where f_jeniskeuangan_id = 11"),
                      QStringLiteral("100000"));
        }
    }
}

TEST_F(Slips, TheStudentReportsFindTheStudentOnlyInTheChosenDepartment)
{
    line(9301, 1, QStringLiteral("500000"), 1, false, "2024/2025", 2);
    TfrmLaporanKeuanganMhs_2 w;
    // selectByKey returns the index that setItemIndex then takes.
    w.cmbJurusan->setItemIndex(w.cmbJurusan->selectByKey(QStringLiteral("931")));
    lookUp(w, QStringLiteral("C.03"));
    // C.03 belongs to department 932, so the lookup under 931 finds no one.
    EXPECT_EQ(testDialogs().texts(), QStringList{"MAHASISWA TIDAK DIKETEMUKAN PADA JURUSAN TERPILIH"});
    EXPECT_EQ(w.studentId(), QString());

    testDialogs().reset();
    w.edtNIM->setText(QStringLiteral("C.01"));
    // The student number is typed without Enter, and Browse looks it up itself.
    ASSERT_TRUE(w.btnBrowseClick());
    Dataset rows;
    rows.LoadFromFile(PathCds + QStringLiteral("LaporanKeuanganMhs_2.cds"));
    QStringList periods;
    for (int r = 0; r < rows.RecordCount(); ++r)
        periods << rows.cell(r, rows.fieldIndex(QStringLiteral("periode"))).asString();
    // The snapshot has the older 2024/2025 line first, then the two lines of 2025/2026 semester 1.
    EXPECT_EQ(periods, (QStringList{"2024/202522", "2025/202611", "2025/202611"}));
    const QString text = printed(w.frReport1);
    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN HISTORI KEUANGAN"))) << text.toStdString();

    // The button row and the window's own keys drive the embedded preview.
    w.previewButtons->button(3)->click();
    EXPECT_EQ(w.frPreview1->zoom(), 1.0);
    w.previewButtons->button(2)->click();
    EXPECT_EQ(w.frPreview1->zoomMode(), TfrPreview::ZoomMode::WholePage);
    w.setFocus();
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    // With the window itself focused, the plus key is passed to the embedded preview.
    EXPECT_TRUE(TPreviewButtons::forwardWindowKey(&w, w.frPreview1, &plus));
}

TEST_F(Slips, ThePeriodReportPrintsThePeriodsLines)
{
    line(9301, 1, QStringLiteral("500000"), 1, false, "2024/2025", 2);
    TfrmLaporanKeuanganMhs_1 w;
    w.cmbJurusan->setItemIndex(w.cmbJurusan->selectByKey(QStringLiteral("931")));
    w.cmbJurusanClick();
    setPeriod(w);
    w.edtNIM->setText(QStringLiteral("C.01"));
    // The period is set before Browse, so only its lines go into the report.
    ASSERT_TRUE(w.btnBrowseClick());
    const QString text = printed(w.frReport1);
    EXPECT_TRUE(text.contains(QStringLiteral("5,000,000"))) << text.toStdString();
    // The 500,000 line belongs to 2024/2025 and must not print for 2025/2026.
    EXPECT_FALSE(text.contains(QStringLiteral("500,000 "))) << text.toStdString();
}

TEST_F(Slips, MonitoringShowsPaymentsLessTheBillAndBlankDeadlines)
{
    agreement("1000000, 1000000, 1000000", "'2025-09-15', null, null", "2000000, 0, 0");
    // DODO paid his SPP exactly.
    line(9302, 1, QStringLiteral("1500000"), 0, true);
    testdb::exec("select fn_preparecicilanmhs(9302, '2025/2026', 1::smallint, 1::smallint, 0)");
    // DODO's agreement has 1,500,000 as its first instalment and nothing else, matching his bill.
    testdb::exec("update t_keuanganmhscicilan set f_bayar_1 = 1500000 where f_mahasiswa_id = 9302");
    TfrmMonitoringCicilan w;
    w.header->cmbJurusan->selectByKey(QStringLiteral("931"));
    w.header->departmentChosen();
    w.header->cmbProgdi->selectByKey(QStringLiteral("931"));
    setPeriod(*w.header);
    w.btnBrowseClick();
    // Only students of programme 931 with an agreement in the period are listed.
    EXPECT_EQ(column(w.Grid, 2), (QStringList{"C.01", "C.02"}));
    // CICI has paid nothing against 3,000,000, giving -3,000,000. DODO paid 1,500,000 against
    // 1,500,000, giving 0.
    EXPECT_EQ(column(w.Grid, 10), (QStringList{"-3,000,000", "0"}));
    // A NULL deadline shows as a blank cell, not a date.
    EXPECT_EQ(column(w.Grid, 11), (QStringList{"15/09/2025", ""}));
    EXPECT_EQ(column(w.Grid, 12), (QStringList{"", ""}));

    ASSERT_TRUE(w.BitBtn1Click());
    const QString text = printed(w.frReport1);
    for (const char *expected : {"CJ-CICILAN / PROG CICILAN", "2025/2026", "CICI", "1,500,000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

namespace {

// Some headers have no programme or cohort combo, so each is used only if present.
void chooseProgramme(TPeriodHeader &h)
{
    h.cmbJurusan->selectByKey(QStringLiteral("931"));
    h.departmentChosen();
    if (h.cmbProgdi)
        h.cmbProgdi->selectByKey(QStringLiteral("931"));
    if (h.cmbAngkatan)
        h.cmbAngkatan->setCurrentIndex(h.cmbAngkatan->findText(QStringLiteral("2025")));
    setPeriod(h);
}

// Reads one field of a report snapshot as text, in record order.
QStringList snapshotColumn(const char *cds, const char *field)
{
    Dataset rows;
    rows.LoadFromFile(PathCds + QString::fromLatin1(cds));
    QStringList values;
    for (int r = 0; r < rows.RecordCount(); ++r)
        values << rows.cell(r, rows.fieldIndex(QString::fromLatin1(field))).asString();
    return values;
}

} // namespace

TEST_F(Slips, TheProgrammeReportsPrintTheirSelectionsThroughTheirTemplates)
{
    // DODO is on leave in the period and has paid his SPP and PANGKAL at the bank.
    testdb::exec("insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif) values"
                 " (9301, '2025/2026', 1, 'A'), (9302, '2025/2026', 1, 'C')");
    line(9302, 1, QStringLiteral("1500000"), 0, true);
    line(9302, 2, QStringLiteral("2000000"), 0, true);
    agreement("1000000, 1000000, 1000000", "'2025-09-15', null, null", "2000000, 0, 0");

    // Only the students whose period status code is the one chosen.
    for (const auto &[status, nims] : {std::pair{"A", QStringList{"C.01"}}, std::pair{"C", QStringList{"C.02"}}}) {
        TfrmLaporanKeuanganMhs_3 w;
        chooseProgramme(*w.header);
        w.cmbStatus->setItemIndex(w.cmbStatus->selectByKey(QString::fromLatin1(status)));
        ASSERT_TRUE(w.btnBrowseClick());
        EXPECT_EQ(snapshotColumn("LaporanKeuanganMhs_3.cds", "f_nim"), nims);
        const QString text = printed(w.frReport1);
        EXPECT_TRUE(text.contains(nims.first())) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("CJ-CICILAN"))) << text.toStdString();
    }
    {
        TfrmLaporanKeuanganMhs_4 w;
        chooseProgramme(*w.header);
        ASSERT_TRUE(w.btnBrowseClick());
        // Only CICI has an agreement, so the only bill listed is her 3,000,000.
        EXPECT_EQ(snapshotColumn("LaporanKeuanganMhs_4.cds", "f_tagihan"), QStringList{"3000000"});
        const QString text = printed(w.frReport1);
        EXPECT_TRUE(text.contains(QStringLiteral("15/09/2025"))) << text.toStdString();
    }
    {
        TfrmLaporanKeuanganMhs_6 w;
        chooseProgramme(*w.header);
        w.cmbJenisTagihan->setItemIndex(w.cmbJenisTagihan->selectByKey(QStringLiteral("1")));
        ASSERT_TRUE(w.btnBrowseClick());
        // Two rows of fee 1 appear, both marked with a payment place.
        EXPECT_EQ(snapshotColumn("LaporanKeuanganMhs_6.cds", "f_lokasi").size(), 2);
        EXPECT_EQ(w.frReport1.Variables.value(QStringLiteral("tagihan")), QStringLiteral("'SPP'"));
        const QString text = printed(w.frReport1);
        EXPECT_TRUE(text.contains(QStringLiteral("01/09/2025"))) << text.toStdString();
    }
    {
        // The fee group's name prints in capitals; only students who paid in the group.
        TfrmLaporanKeuanganGabungan w;
        chooseProgramme(*w.header);
        w.cmbKelompokTagihan->setItemIndex(w.cmbKelompokTagihan->selectByKey(QStringLiteral("2")));
        ASSERT_TRUE(w.btnBrowseClick());
        // Only DODO paid in group 2, and his paid PANGKAL of 2,000,000 is what the snapshot sums.
        EXPECT_EQ(snapshotColumn("LaporanKeuanganMhs_7.cds", "f_nim"), QStringList{"C.02"});
        EXPECT_EQ(snapshotColumn("LaporanKeuanganMhs_7.cds", "fn_pembayaranmhs_gabungan"), QStringList{"2000000"});
        const QString text = printed(w.frReport1);
        EXPECT_TRUE(text.contains(QStringLiteral("GABUNGAN PANGKAL"))) << text.toStdString();
    }
}

TEST_F(Slips, TheRecapsReadTheirOperatorsOwnRowsInTheReportsOrder)
{
    line(9302, 1, QStringLiteral("1500000"), 0, true); // DODO paid his SPP in full at place 1
    line(9301, 3, QStringLiteral("100000"), 0, true);  // CICI pays by instalment
    agreement("1000000, 1000000, 1000000", "null, null, null", "2000000, 0, 0");
    // Applies the same programme, payment place, fee group and period to either recap window.
    auto choose = [](TRecapReport &w, const char *lokasi) {
        w.cmbProgram->setItemIndex(w.cmbProgram->selectByKey(QStringLiteral("A")));
        w.cmbProgramClick();
        w.cmbLokasibayar->setItemIndex(w.cmbLokasibayar->selectByKey(QString::fromLatin1(lokasi)));
        w.cmbKelompokTagihan->setItemIndex(w.cmbKelompokTagihan->selectByKey(QStringLiteral("1")));
        setPeriod(w);
    };
    // Returns every field of the CJ department's row in the last recap snapshot, or an empty list
    // if there is none.
    auto department = [] {
        Dataset rows;
        rows.LoadFromFile(PathCds + QStringLiteral("LaporanKeuanganRekap.cds"));
        for (int r = 0; r < rows.RecordCount(); ++r)
            if (rows.cell(r, 0).asString() == u"CJ") {
                QStringList cells;
                for (int c = 0; c < rows.fieldCount(); ++c)
                    cells << rows.cell(r, c).asString();
                return cells;
            }
        return QStringList();
    };

    // Each recap run writes rows under the session's user id, so the operator is set before each
    // run.
    resetSession({.user = QStringLiteral("admin"), .userId = QStringLiteral("1"), .yearA = QStringLiteral("2025/2026"),
                  .semesterA = 1});
    TfrmLaporanKeuanganMhs_7 lunas;
    choose(lunas, "1");
    ASSERT_TRUE(lunas.btnBrowseClick());
    Dataset rows;
    rows.LoadFromFile(PathCds + QStringLiteral("LaporanKeuanganRekap.cds"));
    QStringList names;
    for (const FieldDef &f : rows.fields())
        names << f.name;
    // Two department fields come first. Then each of the 11 fees has tagihan_, bayar_ and mhs_
    // fields: 2 + 33 = 35 columns in this order.
    QStringList expected = {"f_kodejurusan", "f_namajurusan"};
    for (const char *fee : {"spp", "pangkal", "bkkfm", "email", "pakaian", "ktm", "kopma", "praktek", "bpkp", "denda",
                            "wisuda"})
        for (const char *mode : {"tagihan_", "bayar_", "mhs_"})
            expected << QString::fromLatin1(mode) + QString::fromLatin1(fee);
    EXPECT_EQ(names, expected);
    // Fields 2 to 4 are SPP's bill, payment and student count: DODO's 1,500,000, paid in full, one
    // student.
    EXPECT_EQ(department().mid(2, 3), (QStringList{"1500000", "1500000", "1"}));
    EXPECT_EQ(lunas.frReport1.Variables.value(QStringLiteral("judul")), QStringLiteral("'LUNAS'"));
    EXPECT_TRUE(printed(lunas.frReport1).contains(QStringLiteral("1,500,000")));

    // A second operator's run at another place leaves the first operator's rows alone.
    const QStringList first = testdb::rows("select f_mahasiswa_id || ':' || f_jeniskeuangan_id from t_rekapkeuangan"
                                           " where f_user_id = '1' order by 1");
    resetSession({.user = QStringLiteral("kasir"), .userId = QStringLiteral("2"), .yearA = QStringLiteral("2025/2026"),
                  .semesterA = 1});
    TfrmLaporanKeuanganMhs_Cicilan cicilan;
    choose(cicilan, "1");
    ASSERT_TRUE(cicilan.btnBrowseClick());
    // Fields 8 to 10 are bkkfm (SPP takes 2 to 4, PANGKAL 5 to 7), which is CICI's paid 100,000
    // for one student.
    EXPECT_EQ(department().mid(8, 3), (QStringList{"100000", "100000", "1"})); // bkkfm of CICI
    // This operator's run has no SPP row, so SPP sums to zero for CJ.
    EXPECT_EQ(department().mid(2, 3), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(testdb::rows("select f_mahasiswa_id || ':' || f_jeniskeuangan_id from t_rekapkeuangan"
                           " where f_user_id = '1' order by 1"),
              first);
    // The first operator's only row is DODO's SPP.
    EXPECT_EQ(first, QStringList{"9302:1"});
}

TEST_F(Slips, AFeeGroupWithoutATemplatePrintsNothing)
{
    // Group 6 is added without a recap template. on conflict lets the test run against an existing
    // row.
    testdb::exec("insert into k_kelompokkeuangan (f_kode, f_nama) values ('6', 'LAIN') on conflict do nothing");
    TfrmLaporanKeuanganMhs_7 w;
    w.cmbKelompokTagihan->setItemIndex(w.cmbKelompokTagihan->selectByKey(QStringLiteral("6")));
    // A template name is already set, so the refusal is not caused by a missing name.
    ReportFile = QStringLiteral("rptRekapitulasiLunas01.frf");
    EXPECT_FALSE(w.btnBrowseClick());
    EXPECT_EQ(testDialogs().texts(), QStringList{"KELOMPOK TAGIHAN TIDAK MEMPUNYAI LAPORAN REKAPITULASI"});
    EXPECT_FALSE(w.frReport1.isLoaded());
    // Suite data outlives the test, and SetUp does not empty this table, so the added group is
    // removed here.
    testdb::exec("delete from k_kelompokkeuangan where f_kode = '6'");
}
