// The BNI bill run with the period's due date, and the bill lists of both banks, on the
// real database.

#include "bank/billfile.h"
#include "bank/spcselection.h"
#include "bank/unitBNIExport.h"
#include "bank/unitExportSPC.h"
#include "bank/unitExportSPCMandiri.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/sysinfo.h"
#include "selectors/periodheader.h"
#include "tests/spc/fixture.h"
#include "tests/spc/workstation.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QPushButton>

namespace {

void pick(TfrmBNIExport &w, int progdi)
{
    w.header->cmbJurusan->selectByKey(QStringLiteral("961"));
    w.header->departmentChosen();
    w.header->cmbProgdi->selectByKey(QString::number(progdi));
    Q_EMIT w.header->programmeChanged();
    w.header->cmbThakad->setCurrentIndex(w.header->cmbThakad->findText(QStringLiteral("2025/2026")));
    w.header->cmbSemester->setCurrentIndex(0);
    w.cmbThakadClick();
}

class SpcBills : public SpcTest {};

TEST_F(SpcBills, TheRunBillsOpenLinesOfTheTenFeeTypesInTheirOrderAndARerunRenewsTheBill)
{
    line(9611, 1, 2000000);  // SPP: amount 3
    line(9611, 3, 150000);   // BKKFM: amount 1
    line(9611, 12, 500000);  // WISUDA: amount 10
    line(9611, 11, 100000);  // a fine is no part of the bill
    // A paid line.
    testdb::exec(QStringLiteral("insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, "
                                "f_semester, f_statuslunas, f_lokasibayar, f_nomorbukti) values (9611, 9, 400000, "
                                "'2025/2026', 1, 1, '1', 'LK-9611')"));
    line(9612, 10, 300000);  // BPKP: amount 2
    line(9612, 1, 750000, 2); // another semester
    line(9614, 1, 2000000);  // another programme
    TfrmBNIExport w;
    pick(w, 961);
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_TRUE(testDialogs().texts().value(0).contains(QStringLiteral("MEMASUKKAN TAGIHAN MAHASISWA")));
    ASSERT_EQ(column(w.Grid, 2), (QStringList{"2025109611", "2025109612"})); // CITRA has nothing open
    EXPECT_EQ(gridRows(w.Grid, 0, 24).value(0), QStringLiteral("1|9611|2025109611|SPC.01|ANI; PUTRI|JL. A; NO 1|HER REGISTRASI 2025/2026 Ganjil|PROG SPC|SPC JURUSAN|2023||2,650,000|150,000|0|2,000,000|0|0|0|0|0|0|500,000|||"));
    EXPECT_EQ(w.Grid->Cells(13, 2), QStringLiteral("300,000"));
    EXPECT_EQ(w.Grid->ColWidths(1), 0);

    // A second run after another line: the same two bills, the total renewed.
    line(9611, 9, 250000);
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_export")), QStringLiteral("2"));
    EXPECT_EQ(w.Grid->Cells(11, 1), QStringLiteral("2,900,000"));
    EXPECT_EQ(w.Grid->Cells(15, 1), QStringLiteral("250,000"));
    // The amount headers carry the fee's name on a second line.
    EXPECT_EQ(w.Grid->Cells(12, 0), QStringLiteral("AMOUNT_1\nBKKFM"));
    EXPECT_GT(w.Grid->RowHeights(0), 30);
}

TEST_F(SpcBills, DeletingRemovesExactlyTheBillsOfTheChosenProgrammeAndPeriod)
{
    for (int s : {9611, 9612, 9614})
        line(s, 1, 1000000);
    billRun(961);
    billRun(962);
    TfrmBNIExport w;
    pick(w, 961);
    testDialogs().confirmAnswers = {false};
    w.btnHapus->click();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_export")), QStringLiteral("3"));
    EXPECT_EQ(testDialogs().texts().size(), 1); // the question alone
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    EXPECT_EQ(value(QStringLiteral("select string_agg(f_payee_id, ',') from t_spc_bni_export")), QStringLiteral("SPC.04"));
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_EQ(testDialogs().texts().last(),
              QStringLiteral("2 TAGIHAN DIHAPUS, 0 TAGIHAN TIDAK DIHAPUS KARENA SUDAH ADA PEMBAYARAN BANK"));
}

// Deleting takes the bills the list shows that no bank's result line names: a bill paid
// since the run and one a recorded payment names stay, the payment tied to its bill, so
// after a new run the payment is processed.
TEST_F(SpcBills, DeletingKeepsAPaidBillAndABillARecordedPaymentNames)
{
    line(9611, 1, 1000000);
    line(9612, 1, 1200000);
    line(9613, 1, 1400000);
    billRun(961);
    EXPECT_EQ(value(QStringLiteral("select fn_spc_import($l$2025109611;SPC.01;ANI. PUTRI;;;;;;;1000000;0;0;1000000;"
                                   "0;0;0;0;0;0;0;;;;PAID;LUNAS;05/01/2026 10:12:00;J0301;TELLER;0101;CASH;$l$)")),
              QString());
    EXPECT_EQ(value(QStringLiteral("select fn_spc_mandiri_herregistrasi_import("
                                   "'05/01/2026;TRX0301;2025109612;1200000;HER REGISTRASI')")),
              QString());
    testdb::exec(
        QStringLiteral("select fn_registrasimhs(9613, '2025/2026', 1::smallint, 1::smallint, 1, 1400000, 'x', 'x')"));
    TfrmBNIExport w;
    pick(w, 961);
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, 2), (QStringList{"2025109611", "2025109612"}));
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_billing_no from t_spc_bni_export order by 1")),
              (QStringList{"2025109611", "2025109612", "2025109613"}));
    // Nothing deleted is said too, with what the payments kept.
    EXPECT_EQ(testDialogs().texts().last(),
              QStringLiteral("0 TAGIHAN DIHAPUS, 2 TAGIHAN TIDAK DIHAPUS KARENA SUDAH ADA PEMBAYARAN BANK"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import where f_spc_bni_export_id is null")),
              QStringLiteral("0"));

    billRun(961);
    testdb::exec(QStringLiteral("select fn_registrasi_mahasiswa_spc(); "
                                "select fn_registrasi_mahasiswa_bankmandiri('2025/2026', 1::smallint)"));
    EXPECT_EQ(value(QStringLiteral("select f_proceed from t_spc_bni_import")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select f_statusproses from t_bankmandiri_import_csv_herregistrasi")),
              QStringLiteral("Y"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("0"));
}

// "Hapus" while another workstation records a payment for a bill it deletes: the payment
// keeps its bill, nothing is deleted, and the operator reads that a bill was changed at
// another workstation, not the server's words; the list is shown again.
TEST_F(SpcBills, DeletingWhileAPaymentIsRecordedElsewhereSaysABillWasChangedThere)
{
    line(9611, 1, 1000000);
    line(9612, 1, 1200000);
    billRun(961);
    TfrmBNIExport w;
    pick(w, 961);
    w.btnBrowse->click();
    Workstation importing;
    importing.run(QStringLiteral("begin"));
    EXPECT_EQ(importing.run(QStringLiteral("select fn_spc_mandiri_herregistrasi_import("
                                           "'05/01/2026;TRX0501;2025109612;1200000;HER REGISTRASI')")),
              QString());
    std::thread commit = importing.commitOnceWaitedFor();
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    commit.join();
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown[1].text.toUpper().startsWith(
        QStringLiteral("TAGIHAN YANG TAMPIL SUDAH DIUBAH ATAU DIHAPUS DI KOMPUTER LAIN")))
        << testDialogs().shown[1].text.toStdString();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_billing_no from t_spc_bni_export order by 1")),
              (QStringList{"2025109611", "2025109612"}));
    EXPECT_EQ(column(w.Grid, 2), (QStringList{"2025109611", "2025109612"}));
}

// A bill whose lines the semester bill run removed since the bill run has nothing open, as a
// paid one: the list and the files leave it out, so the bank collects nothing nobody owes.
TEST_F(SpcBills, ABillWhoseLinesWereRemovedSinceTheRunIsOfferedNoMore)
{
    line(9611, 1, 1000000);
    line(9612, 1, 1200000);
    billRun(961);
    testdb::exec(QStringLiteral("select fn_deletetagihanmhs(9611, '2025/2026', 1::smallint, 1::smallint)"));
    TfrmBNIExport w;
    pick(w, 961);
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, 2), QStringList{QStringLiteral("2025109612")});
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_billing_no from v_spc_export")),
              QStringList{QStringLiteral("2025109612")});
}

TEST_F(SpcBills, TheDueDateBelongsToThePeriodAndNoLimitRemovesIt)
{
    FixedClock clock(QDateTime(QDate(2025, 12, 1), QTime(9, 0)));
    TfrmBNIExport a;
    pick(a, 961);
    EXPECT_EQ(a.edtDueDate->date(), QDate(2025, 12, 1)); // none stored: today
    a.edtDueDate->setDate(QDate(2026, 1, 31));
    a.BitBtn1->click();
    EXPECT_EQ(testDialogs().texts().value(0), QStringLiteral("TANGGAL BATAS PEMBAYARAN TELAH DIUPDATE"));

    // Another programme's window of the same period shows it; another semester does not.
    TfrmBNIExport b;
    pick(b, 962);
    EXPECT_EQ(b.edtDueDate->date(), QDate(2026, 1, 31));
    b.header->cmbSemester->setCurrentIndex(1);
    b.cmbThakadClick();
    EXPECT_EQ(b.edtDueDate->date(), QDate(2025, 12, 1));

    // The bills of the period carry it, shown day first.
    line(9611, 1, 1000000);
    billRun(961);
    a.btnBrowse->click();
    EXPECT_EQ(a.Grid->Cells(24, 1), QStringLiteral("31/01/2026"));

    a.cekNoLimit->setChecked(true);
    a.BitBtn1->click();
    EXPECT_EQ(testDialogs().texts().value(1), QStringLiteral("TANGGAL BATAS PEMBAYARAN TELAH DIHAPUS"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_bataspembayaranregistrasi")), QStringLiteral("0"));
    pick(b, 962);
    EXPECT_EQ(b.edtDueDate->date(), QDate(2025, 12, 1));
}

TEST_F(SpcBills, TheBniListTakesIntakesUpToTheChosenYearAndTheMandiriListFromItOn)
{
    for (int s : {9611, 9612, 9613})
        line(s, 1, 1000000);
    billRun(961);
    struct Case {
        const char *year;
        QStringList upTo; // the SPC file's list
        QStringList from; // Bank Mandiri's list
    };
    const Case cases[] = {
        {"2024", {"SPC.01", "SPC.02"}, {"2025109612", "2025109613"}},
        {"2023", {"SPC.01"}, {"2025109611", "2025109612", "2025109613"}},
        {"2022", {}, {"2025109611", "2025109612", "2025109613"}},
    };
    TfrmExportSPC bni;
    TfrmExportSPCMandiri mandiri;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        bni.selection->cmbAngkatan->setCurrentIndex(bni.selection->cmbAngkatan->findText(QLatin1String(c.year)));
        bni.btnBrowse->click();
        QStringList payees;
        for (int r = 1; r < bni.SPCGrid->RowCount() && !bni.SPCGrid->IsEmptyList(); ++r)
            payees << bni.SPCGrid->Cells(1, r);
        EXPECT_EQ(payees, c.upTo);
        mandiri.selection->cmbAngkatan->setCurrentIndex(
            mandiri.selection->cmbAngkatan->findText(QLatin1String(c.year)));
        mandiri.btnBrowse->click();
        QStringList keys;
        for (int r = 1; r <= billRowCount(mandiri.SPCGrid); ++r)
            keys << mandiri.SPCGrid->Cells(1, r);
        EXPECT_EQ(keys, c.from);
    }
}

TEST_F(SpcBills, TheMandiriBillSendsNineItemsAndThePaymentWindow)
{
    line(9611, 3, 150000);
    line(9611, 1, 2000000);
    line(9611, 12, 500000); // graduation is not sent to the bank
    billRun(961);
    TempProgramFolder program({QStringLiteral("export")});
    FixedClock clock(QDateTime(QDate(2025, 12, 1), QTime(9, 30, 5)));
    TfrmExportSPCMandiri w;
    EXPECT_EQ(w.edtAwal->date(), QDate(2025, 12, 1));
    EXPECT_EQ(w.edtAkhir->date(), QDate(2025, 12, 15));
    w.selection->cmbAngkatan->setCurrentIndex(w.selection->cmbAngkatan->findText(QStringLiteral("2023")));
    w.btnBrowse->click();
    const QStringList f = w.SPCGrid->Rows(1).mid(1);
    ASSERT_EQ(f.size(), kBillFieldCount);
    EXPECT_EQ(f[0], QStringLiteral("2025109611"));
    EXPECT_EQ(f[4], QStringLiteral("ANI. PUTRI"));
    EXPECT_EQ(f[5], QStringLiteral("PROG SPC"));
    EXPECT_EQ(f[6], QStringLiteral("2023"));
    EXPECT_EQ(f[29] + u'-' + f[30], QStringLiteral("20251201-20251215"));
    EXPECT_EQ(f.mid(31, 10),
              (QStringList{"01\\BKKFM\\BKKFM\\150000", "02\\BPKP\\BPKP\\0", "03\\SPP\\SPP\\2000000",
                           "04\\PRAKTEK\\PRAKTEK\\0", "05\\UPANGKAL\\UPANGKAL\\0", "06\\EMAIL\\EMAIL\\0",
                           "07\\PAKAIAN\\PAKAIAN\\0", "08\\KTM\\KTM\\0", "09\\KOPMA\\KOPMA\\0", "\\\\\\"}));

    const QString path = w.btnExportClick();
    EXPECT_EQ(QFileInfo(path).fileName(),
              QStringLiteral("IKW_CAMARU_HERREGISTRASU_BANKMANDIRI_2023_20251201_093005.csv"));
    EXPECT_TRUE(readAll(path).startsWith("2025109611|||IDR|ANI. PUTRI|PROG SPC|2023|"));
    EXPECT_FALSE(w.btnExport->isEnabled());
}

} // namespace
