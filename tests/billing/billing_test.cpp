// Tariffs, the semester bill run, registration by payment, reduction and leave, and the
// registration status lists with their prints, on the real database.

#include "database/datamodule.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "finance/unitBrowseRegistrasi.h"
#include "finance/unitBrowseRegistrasiCuti.h"
#include "finance/unitBrowseRegistrasiTunda.h"
#include "finance/unitCutiMhs.h"
#include "finance/unitDefaultTarifMhs.h"
#include "finance/unitReduksiMhs.h"
#include "finance/unitRegistrasiMhs.h"
#include "finance/unitTarifKeuanganMhs.h"
#include "platform/columncombo.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "selectors/periodheader.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"
#include "tests/spc/workstation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

QString value(const QString &sql) { return testdb::value(sql); }

// Department 801 with programme 801; its three students of the 2025 intake, track A.
// 9204 has left ('K') and 9205 studies in another department.
void pick(TPeriodHeader *h, const char *semesterLabel = nullptr)
{
    h->cmbJurusan->selectByKey(QStringLiteral("801"));
    h->departmentChosen();
    if (h->cmbProgdi)
        h->cmbProgdi->selectByKey(QStringLiteral("801"));
    if (h->cmbAngkatan)
        h->cmbAngkatan->setCurrentIndex(h->cmbAngkatan->findText(QStringLiteral("2025")));
    if (h->cmbJalurMasuk)
        h->cmbJalurMasuk->selectByKey(QStringLiteral("A"));
    h->cmbThakad->setCurrentIndex(h->cmbThakad->findText(QStringLiteral("2025/2026")));
    h->refillSemester();
    h->cmbSemester->setCurrentIndex(0);
    (void)semesterLabel;
}

// The run over every student the period lists, its question answered yes.
void billEveryListedStudent(TfrmDefaultTarifMhs &w)
{
    pick(w.header);
    w.FillBillingStudents();
    w.cekAll->click();
    testDialogs().confirmAnswers = {true};
    clickButton(&w, "btnProses");
}

void setPeriod(TFeeTypeDesk &w)
{
    w.cmbThakad->setCurrentIndex(w.cmbThakad->findText(QStringLiteral("2025/2026")));
    w.cmbSemester->setCurrentIndex(0);
}

void lookUp(TFeeTypeDesk &w, const QString &nim)
{
    setPeriod(w);
    w.edtNIM->setText(nim);
    pressKey(w.edtNIM, Qt::Key_Return, QStringLiteral("\r"));
}

QString status(int id)
{
    return value(QStringLiteral("select fn_statusaktifmhs(%1, '2025/2026', 1::smallint)").arg(id));
}

QString bill(int id)
{
    return value(QStringLiteral("select fn_tagihanmhs(%1, '2025/2026', 1::smallint, 1::smallint)").arg(id));
}

QString paid(int id)
{
    return value(QStringLiteral("select fn_pembayaranmhs(%1, 0, '2025/2026', 1::smallint, 1::smallint)").arg(id));
}

void billRun(int id)
{
    testdb::exec(QStringLiteral("select fn_prosestagihanmhs(%1, '2025/2026', 1::smallint, 1::smallint, 'x', 'x')").arg(id));
}

class Billing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        useSuiteFolders({"foto", "cds"});
        testdb::exec(QStringLiteral(
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values"
            "  (1, 'SPP'), (2, 'PANGKAL'), (9, 'PRAKTEK');"
            "insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester) values ('A', '2025/2026', 1)"
            "  on conflict (f_programpendidikan) do update set f_thakad = excluded.f_thakad, f_semester = 1;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan) values (801, 'BJ', 'BILLING'),"
            "  (802, 'LJ', 'LAIN');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
            "  (801, 'BP', 'PROG BILLING', 801), (802, 'LP', 'PROG LAIN', 802);"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
            "  f_programpendidikan, f_jalurmasuk, f_jeniskelamin, f_statusaktif) values"
            "  (9201, 'B.01', 'ANDI', 801, 801, '2025', 'A', 'A', 'L', 'A'),"
            "  (9202, 'B.02', 'BUNGA', 801, 801, '2025', 'A', 'A', 'P', 'A'),"
            "  (9203, 'B.03', 'CAKRA', 801, 801, '2025', 'A', 'A', 'L', 'A'),"
            "  (9204, 'B.04', 'DODI', 801, 801, '2025', 'A', 'A', 'L', 'K'),"
            "  (9205, 'B.05', 'EKA', 802, 802, '2025', 'A', 'A', 'P', 'A');"
            "insert into t_jenisreduksi (f_kodereduksi, f_jenisreduksi, f_jeniskeuangan_id, f_persen) values"
            "  ('1', 'SETENGAH SPP', 1, 50), ('2', 'BEBAS PANGKAL', 2, 100);"
            "insert into k_alasancuti (f_kode, f_nama) values ('1', 'SAKIT'), ('2', 'BEKERJA');"));
    }
    void SetUp() override
    {
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("UJI"),
                      .yearA = QStringLiteral("2025/2026"),
                      .semesterA = 1,
                      .emptied = {"t_keuangancuti", "t_cutimhs", "t_reduksimhs", "detil_tagihan", "t_keuangan", "t_mahasiswahistori",
                                  "t_tarifkeuanganmhs", "t_keuanganmhscicilan", "t_registrasicicilan"}});
        // SPP 1,500,000 and PANGKAL 2,500,000 for the 2025 intake of track A; PRAKTEK none.
        for (const auto &[fee, amount] : {std::pair{1, 1500000}, std::pair{2, 2500000}})
            testdb::exec(QStringLiteral("select fn_prosestarifkeuanganmhs(%1, 801, '2025', '2025/2026', 1::smallint, %2,"
                                        " 'A')")
                             .arg(fee)
                             .arg(amount));
    }
};

TEST_F(Billing, TheBillRunCreatesAStudentsLinesOnceAndTheRemovalKeepsPaidLines)
{
    TfrmDefaultTarifMhs w;
    pick(w.header);
    w.FillBillingStudents();
    ASSERT_EQ(column(w.Grid, 3), (QStringList{"B.01", "B.02", "B.03"})); // the student who left is not listed
    EXPECT_EQ(column(w.Grid, 6), (QStringList{"0", "0", "0"}));

    // Ticked: B.01 and B.03; run twice. The second run writes no line and says it billed
    // nobody now, both having been billed before.
    for (const char *told : {"TAGIHAN MAHASISWA TELAH DIPROSES: 2 DISIMPAN.",
                             "TAGIHAN MAHASISWA TELAH DIPROSES: 0 DISIMPAN, 2 SUDAH DITAGIH."}) {
        testDialogs().reset();
        w.Grid->SetCheckBoxState(2, 1, true);
        w.Grid->SetCheckBoxState(2, 3, true);
        testDialogs().confirmAnswers = {true};
        w.btnProsesClick();
        ASSERT_FALSE(testDialogs().shown.isEmpty());
        EXPECT_EQ(testDialogs().shown.last().text, QString::fromLatin1(told));
    }
    EXPECT_EQ(column(w.Grid, 6), (QStringList{"4,000,000", "0", "4,000,000"}));
    EXPECT_EQ(value("select string_agg(f_jeniskeuangan_id || ':' || f_nilaisaldo || ':' || f_statuskirim || ':' ||"
                    " f_cicilanke, ',' order by f_jeniskeuangan_id) from t_keuangan where f_mahasiswa_id = 9201"),
              QStringLiteral("1:1500000:1:1,2:2500000:1:1"));

    // B.01's SPP is paid; the removal takes its unpaid PANGKAL only.
    testdb::exec("update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_lokasibayar = '1',"
                 " f_nomorbukti = 'P1' where f_mahasiswa_id = 9201 and f_jeniskeuangan_id = 1");
    w.Grid->SetCheckBoxState(2, 1, true);
    testDialogs().confirmAnswers = {true};
    w.btnHapusClick();
    EXPECT_EQ(value("select string_agg(f_jeniskeuangan_id::text, ',') from t_keuangan where f_mahasiswa_id = 9201"),
              QStringLiteral("1"));
    EXPECT_EQ(bill(9203), QStringLiteral("4000000"));
}

// "Hapus Tagihan" asks about the ticked students, by their count, and takes the bills of
// those only; with none ticked it asks nothing and says nothing went.
TEST_F(Billing, TheRemovalAsksAboutTheTickedStudentsOnly)
{
    const struct {
        const char *name;
        QList<int> ticked;
        std::deque<bool> answers;
        QString told;
        const char *bills; // B.01, B.02, B.03 afterwards
    } cases[] = {
        {"none ticked", {}, {}, QStringLiteral("BELUM ADA MAHASISWA YANG DICENTANG, TIDAK ADA TAGIHAN YANG DIHAPUS"),
         "4000000|4000000|4000000"},
        {"two ticked, no", {1, 3}, {false},
         QStringLiteral("   PERHATIAN !!! \r\n - TAGIHAN 2 MAHASISWA YANG DICENTANG PADA PERIODE TERPILIH AKAN DI "
                        "HILANGKAN (TAGIHAN YANG SUDAH LUNAS TETAP) ?"),
         "4000000|4000000|4000000"},
        {"one ticked, yes", {2}, {true},
         QStringLiteral("   PERHATIAN !!! \r\n - TAGIHAN 1 MAHASISWA YANG DICENTANG PADA PERIODE TERPILIH AKAN DI "
                        "HILANGKAN (TAGIHAN YANG SUDAH LUNAS TETAP) ?"),
         "4000000|0|4000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int id : {9201, 9202, 9203})
            billRun(id);
        TfrmDefaultTarifMhs w;
        pick(w.header);
        w.FillBillingStudents();
        ASSERT_EQ(column(w.Grid, 3), (QStringList{"B.01", "B.02", "B.03"}));
        for (int row : c.ticked)
            w.Grid->SetCheckBoxState(2, row, true);
        testDialogs().reset();
        testDialogs().confirmAnswers = c.answers;
        clickButton(&w, "btnHapus");
        EXPECT_EQ(testDialogs().texts(), QStringList{c.told});
        EXPECT_EQ(bill(9201) + u'|' + bill(9202) + u'|' + bill(9203), QLatin1String(c.bills));
    }
}

// A student the database refuses (on leave in the period) is refused alone: the students
// after him are billed too, the list shows the new totals, and one message says how many
// were billed and who was refused and why.
TEST_F(Billing, ARefusedStudentIsRefusedAloneAndTheRunSaysWhoWasBilledAndWhoNot)
{
    testdb::exec("select fn_prosescutimhs(9202, '2025/2026', 1::smallint, '1', 'x', 'x')");
    TfrmDefaultTarifMhs w;
    billEveryListedStudent(w);
    EXPECT_EQ(bill(9201), QStringLiteral("4000000"));
    EXPECT_EQ(bill(9202), QStringLiteral("0"));
    EXPECT_EQ(bill(9203), QStringLiteral("4000000"));
    EXPECT_EQ(column(w.Grid, 6), (QStringList{"4,000,000", "0", "4,000,000"}));
    EXPECT_TRUE(w.Grid->CheckedRows(2).isEmpty());
    ASSERT_EQ(testDialogs().shown.size(), 2); // the question, then the outcome
    EXPECT_EQ(testDialogs().shown.last().text,
              QStringLiteral("TAGIHAN MAHASISWA TELAH DIPROSES: 2 DISIMPAN, 1 DITOLAK.\n"
                             "B.02 BUNGA : MAHASISWA CUTI PADA PERIODE 2025/2026"));
}

// A run that ends part-way (its session ended by the server) says how many students it
// kept, who was refused, and the row where it stopped, after the server's words, and the
// list shows what the database holds: B.01 billed, B.02 refused on the way (on leave), and the session ended at
// B.03, the third row.
TEST_F(Billing, ARunEndedPartwaySaysHowManyStudentsItKeptAndTheRowWhereItStopped)
{
    testdb::exec("select fn_prosescutimhs(9202, '2025/2026', 1::smallint, '1', 'x', 'x')");
    // B.03's first line ends the session that writes it.
    testdb::exec(QStringLiteral(
        "create function bt_endsession() returns trigger language plpgsql as $$ begin"
        " if new.f_mahasiswa_id = 9203 then perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30);"
        " end if; return new; end $$;"
        "create trigger bt_endsession before insert on t_keuangan for each row execute function bt_endsession()"));
    struct Restore {
        ~Restore()
        {
            testdb::exec(QStringLiteral(
                "drop trigger bt_endsession on t_keuangan; drop function bt_endsession()"));
        }
    } restore;
    TfrmDefaultTarifMhs w;
    billEveryListedStudent(w);
    EXPECT_EQ(bill(9201), QStringLiteral("4000000"));
    EXPECT_EQ(bill(9203), QStringLiteral("0"));
    EXPECT_EQ(column(w.Grid, 6), (QStringList{"4,000,000", "0", "0"}));
    ASSERT_EQ(testDialogs().shown.size(), 2); // the question, then the stop
    EXPECT_EQ(testDialogs().shown.last().kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown.last().text.endsWith(
        QStringLiteral("\n1 disimpan, 1 ditolak, berhenti di baris 3.\nB.02 BUNGA : MAHASISWA CUTI PADA PERIODE 2025/2026")))
        << testDialogs().shown.last().text.toStdString();
}

namespace {

// The tariff grid browsed for the picked period: the column of cohort 2025 and the SPP
// row (-1 for one not shown).
std::pair<int, int> browseSppTariff(TfrmTarifKeuanganMhs &w)
{
    pick(w.header);
    w.btnBrowseClick();
    int col = -1;
    for (int c = 3; c <= 10; ++c)
        if (w.Grid->gridModel()->header(c) == u"2025")
            col = c;
    return {col, findRow(w.Grid, 1, QStringLiteral("1"))};
}

// The SPP tariff of cohort 2025 as stored.
constexpr char kStoredSppTariff[] = "select fn_tarifkeuanganmhs(1, 801, '2025', '2025/2026', 1::smallint, 'A')";

} // namespace

TEST_F(Billing, ATariffCellIsSavedWhenConfirmedAndAClearedCellWritesNothing)
{
    TfrmTarifKeuanganMhs w;
    const auto [col, spp] = browseSppTariff(w);
    ASSERT_GT(col, 0);
    ASSERT_GT(spp, 0);
    EXPECT_EQ(w.Grid->Cells(col, spp), QStringLiteral("1500000"));

    auto commit = [&](const QString &typed) {
        const QModelIndex index = w.Grid->model()->index(spp - 1, col);
        QAbstractItemDelegate *d = w.Grid->itemDelegateForColumn(col);
        std::unique_ptr<QWidget> editor(d->createEditor(w.Grid, {}, index));
        qobject_cast<QLineEdit *>(editor.get())->setText(typed);
        d->setModelData(editor.get(), w.Grid->model(), index);
    };
    const QString stored = QString::fromLatin1(kStoredSppTariff);
    commit(QStringLiteral("1750000"));
    EXPECT_EQ(value(stored), QStringLiteral("1750000"));
    commit(QString());
    EXPECT_EQ(value(stored), QStringLiteral("1750000"));
    w.btnBrowseClick();
    EXPECT_EQ(w.Grid->Cells(col, spp), QStringLiteral("1750000"));
}

// A tariff typed key by key is taken whole or refused naming its cell: more digits than
// the column holds and a sign are never cut into another amount, and nothing is saved.
TEST_F(Billing, ATariffTheColumnCannotHoldIsRefusedNamingItsCell)
{
    TfrmTarifKeuanganMhs w;
    const auto [col, spp] = browseSppTariff(w);
    ASSERT_GT(col, 0);
    ASSERT_GT(spp, 0);
    const struct {
        const char *typed;
        const char *refusal; // empty: saved as typed
        const char *stored;
    } cases[] = {
        {"9999999999999999999", "TARIF SPP ANGKATAN 2025 TERLALU BESAR (PALING BANYAK 15 ANGKA)", "1500000"},
        {"-5", "TARIF SPP ANGKATAN 2025 TIDAK BOLEH NEGATIF", "1500000"},
        {"999999999999999", "", "999999999999999"},
    };
    const QString stored = QString::fromLatin1(kStoredSppTariff);
    for (const auto &c : cases) {
        testDialogs().reset();
        const QString before = w.Grid->Cells(col, spp);
        typeIntoCell(w.Grid, col, spp, QString::fromLatin1(c.typed));
        EXPECT_EQ(testDialogs().texts(), *c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList())
            << c.typed;
        EXPECT_EQ(value(stored), QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(w.Grid->Cells(col, spp), *c.refusal ? before : QString::fromLatin1(c.typed)) << c.typed;
    }
}

TEST_F(Billing, RegistrationSendsTheBillAsDigitsPaysTheRestOnceAndGivesAktif)
{
    billRun(9201);
    TfrmRegistrasiMhs w;
    lookUp(w, QStringLiteral("B.01"));
    ASSERT_EQ(w.studentId(), QStringLiteral("9201"));
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("BELUM REGISTRASI"));
    EXPECT_EQ(w.Grid->Cells(3, findRow(w.Grid, 1, QStringLiteral("1"))), QStringLiteral("1,500,000"));
    EXPECT_EQ(w.edtJumlah->toolTip(), QStringLiteral("4000000"));
    EXPECT_EQ(w.edtJumlah->text(), QStringLiteral("4,000,000"));
    EXPECT_FALSE(w.edtTerbilang->text().isEmpty());

    testdb::exec("create table test_calls (args text); create function test_note() returns trigger language plpgsql"
                 " as $$ begin insert into test_calls values (new.f_jeniskeuangan_id || ':' || new.f_nilaisaldo);"
                 " return new; end $$; create trigger test_note before update on t_keuangan for each row"
                 " execute function test_note()");
    clickButton(&w, "btnProses");
    clickButton(&w, "btnProses"); // pays nothing more
    EXPECT_EQ(value("select count(*) from test_calls"), QStringLiteral("2"));
    testdb::exec("drop table test_calls; drop trigger test_note on t_keuangan; drop function test_note()");
    EXPECT_EQ(paid(9201), QStringLiteral("4000000"));
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("AKTIF"));
    EXPECT_EQ(value("select count(*) from t_keuangan where f_mahasiswa_id = 9201 and (f_tanggal is null"
                    " or f_lokasibayar = '9' or f_nomorbukti is null or f_userupdate <> 'admin')"),
              QStringLiteral("0"));

    // Paying less than what remains is refused, and the box says so.
    billRun(9202);
    testdb::exec("select fn_registrasimhs(9202, '2025/2026', 1::smallint, 1::smallint, 1, 1500000, 'x', 'x')");
    EXPECT_EQ(status(9202), QStringLiteral("BELUM REGISTRASI")); // PANGKAL still open
    EXPECT_ANY_THROW(testdb::exec("select fn_registrasimhs(9202, '2025/2026', 1::smallint, 1::smallint, 2, 100,"
                                  " 'x', 'x')"));
}

TEST_F(Billing, ProcessingWithoutAStudentOrWithoutABillSendsNothing)
{
    TfrmRegistrasiMhs w;
    clickButton(&w, "btnProses");
    EXPECT_TRUE(testDialogs().shown.isEmpty());
    lookUp(w, QStringLiteral("B.03"));
    clickButton(&w, "btnProses");
    EXPECT_EQ(status(9203), QStringLiteral("BELUM REGISTRASI"));
    // A press that registers nothing says why.
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("TIDAK ADA TAGIHAN PADA PERIODE INI, TIDAK ADA YANG DIREGISTRASI")});
    testDialogs().reset();
    TfrmCutiMhs c;
    lookUp(c, QStringLiteral("B.03"));
    testDialogs().confirmAnswers = {true};
    clickButton(&c, "btnProses");
    EXPECT_EQ(status(9203), QStringLiteral("BELUM REGISTRASI"));
}

// The desk pays the bill its grid showed or nothing: a fee type a bank paid after the grid
// was loaded refuses the press with the message for a record changed at another
// workstation, pays no other fee type either, and leaves the bank's payment as it is; the
// reloaded grid is then paid as shown.
TEST_F(Billing, RegistrationRefusesABillABankPaidSinceTheGridWasLoaded)
{
    billRun(9201);
    TfrmRegistrasiMhs w;
    lookUp(w, QStringLiteral("B.01"));
    testdb::exec("update t_keuangan set f_statuslunas = 1, f_lokasibayar = '3', f_tanggal = current_date,"
                 " f_nomorbukti = 'BNI-1' where f_mahasiswa_id = 9201 and f_jeniskeuangan_id = 1");
    clickButton(&w, "btnProses");
    EXPECT_EQ(testDialogs().texts(),
              QStringList{ChangedMeanwhile(QStringLiteral("Tagihan SPP")).message().toUpper()});
    EXPECT_EQ(value("select string_agg(f_jeniskeuangan_id || ':' || f_statuslunas || ':' || f_lokasibayar, ',' order by"
                    " f_jeniskeuangan_id) from t_keuangan where f_mahasiswa_id = 9201"),
              QStringLiteral("1:1:3,2:0:9"));
    EXPECT_EQ(w.Grid->Cells(4, findRow(w.Grid, 1, QStringLiteral("1"))), QStringLiteral("1,500,000"));

    testDialogs().reset();
    clickButton(&w, "btnProses");
    EXPECT_TRUE(testDialogs().shown.isEmpty());
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("AKTIF"));
    EXPECT_EQ(value("select string_agg(f_jeniskeuangan_id || ':' || f_lokasibayar, ',' order by f_jeniskeuangan_id)"
                    " from t_keuangan where f_mahasiswa_id = 9201"),
              QStringLiteral("1:3,2:1"));
}

// Every writer of a student's lines takes his lock before it reads them: while another
// workstation holds the student (adding a line of 1,000,000 SPP here) the writer waits,
// and then works on the lines as that workstation left them, never on an earlier read.
TEST_F(Billing, EveryWriterOfAStudentsLinesWaitsForHisLockAndReadsTheLinesAfterIt)
{
    const struct {
        const char *name;
        bool billed; // the bill run has made the period's lines first
        const char *call;
        const char *check;
        const char *expected;
    } cases[] = {
        // SPP has a line now: the run adds PANGKAL only.
        {"bill run", false, "select fn_prosestagihanmhs(9201, '2025/2026', 1::smallint, 1::smallint, 'x', 'x')",
         "select string_agg(f_jeniskeuangan_id::text, ',' order by f_jeniskeuangan_id) from t_keuangan"
         " where f_mahasiswa_id = 9201",
         "1,2"},
        // Half of SPP 1,500,000 + 1,000,000.
        {"reduction", true, "select fn_prosesreduksimhs(9201, '2025/2026', 1::smallint, '1', 'x', 'x')",
         "select f_nilaisaldo from t_keuangan where f_mahasiswa_id = 9201 and f_nilaisaldo < 0", "-1250000"},
        // The new line is set aside with the others, never left open on leave.
        {"leave", true, "select fn_prosescutimhs(9201, '2025/2026', 1::smallint, '1', 'x', 'x')",
         "select count(*) from t_keuangan where f_mahasiswa_id = 9201", "0"},
        {"bill removal", true, "select fn_deletetagihanmhs(9201, '2025/2026', 1::smallint, 1::smallint)",
         "select count(*) from t_keuangan where f_mahasiswa_id = 9201", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.billed)
            billRun(9201);
        Workstation holder;
        Workstation writer;
        EXPECT_EQ(holder.run("begin; select fn_kuncimahasiswa(9201); insert into t_keuangan (f_mahasiswa_id,"
                             " f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_semester) values (9201, 1, 1000000,"
                             " '2025/2026', 1)"),
                  QString());
        writer.send(QString::fromLatin1(c.call));
        EXPECT_TRUE(writer.waitsForARow());
        holder.run("commit");
        EXPECT_FALSE(writer.answer().startsWith(QStringLiteral("ERROR")));
        EXPECT_EQ(value(QString::fromLatin1(c.check)), QString::fromLatin1(c.expected));
    }
}

// The writers of a student's period that read what another desk may be writing take his
// lock first: while another workstation holds him (writing a line, paying the period,
// registering it by instalment, granting a leave) each waits, then acts on what that
// workstation left, never on an earlier read. The instalment agreement holds the bill with
// the new line; the registration by instalment keeps the status the payment gave, so its
// cancel cannot undo a paid period's registration; the cancels find what they cancel.
TEST_F(Billing, EveryWriterOfAStudentsPeriodWaitsForHisLockAndActsOnWhatTheOtherLeft)
{
    const char *agreement = "select fn_preparecicilanmhs(9201, '2025/2026', 1::smallint, 1::smallint, 0);"
                            " update t_keuanganmhscicilan set f_bayar_1 = 500000 where f_mahasiswa_id = 9201";
    const struct {
        const char *name;
        const char *before; // after the bill run
        const char *holder; // the other workstation, until the writer waits
        const char *call;
        const char *check;
        const char *expected;
    } cases[] = {
        {"instalment agreement", "",
         "select fn_kuncimahasiswa(9201); insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo,"
         " f_thakad, f_semester) values (9201, 1, 1000000, '2025/2026', 1)",
         "select fn_preparecicilanmhs(9201, '2025/2026', 1::smallint, 1::smallint, 0)",
         "select f_tagihan from t_keuanganmhscicilan where f_mahasiswa_id = 9201", "2500000"},
        {"registration by instalment", agreement,
         "select fn_registrasimhs(9201, '2025/2026', 1::smallint, 1::smallint, 1, 1500000, 'x', 'x');"
         " select fn_registrasimhs(9201, '2025/2026', 1::smallint, 1::smallint, 2, 2500000, 'x', 'x')",
         "select fn_registrasimhscicil(9201, '2025/2026', 1::smallint, 1::smallint, 'x', 'x')",
         "select coalesce(f_statussebelum, '-') from t_registrasicicilan where f_mahasiswa_id = 9201", "A"},
        {"cancel of the registration by instalment", agreement,
         "select fn_registrasimhscicil(9201, '2025/2026', 1::smallint, 1::smallint, 'x', 'x')",
         "select fn_registrasimhsbatalcicil(9201, '2025/2026', 1::smallint, 1::smallint)",
         "select (select count(*) from t_registrasicicilan) || '|' || fn_statusaktifmhs(9201, '2025/2026', 1::smallint)",
         "0|BELUM REGISTRASI"},
        {"cancel of a leave", "", "select fn_prosescutimhs(9201, '2025/2026', 1::smallint, '1', 'x', 'x')",
         "select fn_prosescutimhsbatal(9201, '2025/2026', 1::smallint, 1::smallint)",
         "select (select count(*) from t_keuangan where f_mahasiswa_id = 9201 and f_statuslunas = 0) || '|'"
         " || (select count(*) from t_cutimhs)",
         "2|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        billRun(9201);
        if (*c.before)
            testdb::exec(QString::fromLatin1(c.before));
        Workstation holder;
        Workstation writer;
        EXPECT_FALSE(holder.run(QStringLiteral("begin; ") + QLatin1String(c.holder)).startsWith(u"ERROR"));
        writer.send(QString::fromLatin1(c.call));
        EXPECT_TRUE(writer.waitsForARow());
        holder.run(QStringLiteral("commit"));
        const QString answer = writer.answer();
        EXPECT_FALSE(answer.startsWith(QStringLiteral("ERROR"))) << answer.toStdString();
        EXPECT_EQ(value(QString::fromLatin1(c.check)), QString::fromLatin1(c.expected));
    }
}

// The semester bill run and its removal send their calls in transactions of several
// students, each locked in turn: they take them in id order, as a bank run does, whatever
// order a header click gave the list. Here a bank run holds the first student and then
// asks for the second while the window works: the window waits for the first without
// holding the second, so neither is a deadlock's victim and both are billed, or unbilled,
// the first student first.
TEST_F(Billing, TheBillRunAndItsRemovalTakeTheStudentsInIdOrderBesideABankRun)
{
    testdb::exec(QStringLiteral(
        "create table test_urutan (n serial, mahasiswa_id integer);"
        "create function test_urutan() returns trigger language plpgsql as $$ begin"
        "  insert into test_urutan (mahasiswa_id)"
        "    values (case when tg_op = 'DELETE' then old.f_mahasiswa_id else new.f_mahasiswa_id end);"
        "  return null; end $$;"
        "create trigger test_urutan after insert or delete on t_keuangan for each row execute function test_urutan()"));
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "removal" : "bill run");
        SetUp();
        if (removal) {
            billRun(9201);
            billRun(9202);
        }
        testdb::exec(QStringLiteral("truncate test_urutan"));
        TfrmDefaultTarifMhs w;
        pick(w.header);
        w.FillBillingStudents();
        w.Grid->SortByColumn(3, false);
        ASSERT_EQ(column(w.Grid, 3), (QStringList{"B.03", "B.02", "B.01"}));
        for (int row = 2; row <= 3; ++row)
            w.Grid->SetCheckBoxState(2, row, true);
        Workstation bank;
        ASSERT_EQ(bank.run(QStringLiteral("begin; select fn_kuncimahasiswa(9201)")), QString());
        bank.send(QStringLiteral("select pg_sleep(1); select fn_kuncimahasiswa(9202); commit"));
        testDialogs().confirmAnswers = {true};
        (removal ? w.btnHapus : w.btnProses)->click();
        const QString answer = bank.answer();
        EXPECT_FALSE(answer.startsWith(QStringLiteral("ERROR"))) << answer.toStdString();
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_mahasiswa_id || ':' || count(*) from t_keuangan"
                                              " group by f_mahasiswa_id order by 1")),
                  removal ? QStringList{} : (QStringList{"9201:2", "9202:2"}));
        EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(mahasiswa_id::text, ',' order by n) from test_urutan")),
                  QStringLiteral("9201,9201,9202,9202"));
    }
    testdb::exec(QStringLiteral("drop trigger test_urutan on t_keuangan; drop function test_urutan(); drop table test_urutan"));
}

namespace {

// Runs `then` from a thread of its own once another connection waits for what `holder`
// holds (at most about ten seconds after the start). Join it before using `holder` again.
std::thread onceWaitedFor(Workstation &holder, std::function<void()> then)
{
    return std::thread([&holder, then = std::move(then)] {
        const QString waiting = QStringLiteral(
            "select count(*) from pg_locks where not granted and pg_backend_pid() = any (pg_blocking_pids(pid))");
        for (int tries = 0; tries < 1000 && holder.run(waiting) == u"0"; ++tries)
            usleep(10000);
        then();
    });
}

// The progress of a run as the status bar counts it, read from another thread too.
struct CountedProgress : ProgressSink {
    std::atomic<int> steps{0};
    void start(int) override { steps = 0; }
    void step(const QString &) override { ++steps; }
    void finish() override {}
};

struct ProgressScope {
    explicit ProgressScope(ProgressSink *sink) { setProgressSink(sink); }
    ~ProgressScope() { setProgressSink(nullptr); }
};

} // namespace

// The progress of the bill run counts the students done, not the calls sent: while the run
// waits for a student another desk holds, the bar has not passed him. Then the run says
// what it did: the students billed now, and apart from them the one billed before.
TEST_F(Billing, TheBillRunsProgressCountsTheStudentsDoneWhileOneIsHeldElsewhere)
{
    billRun(9201);
    TfrmDefaultTarifMhs w;
    pick(w.header);
    w.FillBillingStudents();
    ASSERT_EQ(column(w.Grid, 3), (QStringList{"B.01", "B.02", "B.03"}));
    w.cekAll->click();
    CountedProgress progress;
    const ProgressScope scope(&progress);
    Workstation bank;
    ASSERT_EQ(bank.run(QStringLiteral("begin; select fn_kuncimahasiswa(9203)")), QString());
    int whileWaiting = -1;
    std::thread release = onceWaitedFor(bank, [&] {
        whileWaiting = progress.steps;
        bank.run(QStringLiteral("commit"));
    });
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    release.join();
    EXPECT_GE(whileWaiting, 0);
    EXPECT_LT(whileWaiting, 3); // B.03, the third, still waited
    EXPECT_EQ(progress.steps, 3);
    EXPECT_EQ(bill(9203), QStringLiteral("4000000"));
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_EQ(testDialogs().shown.last().text,
              QStringLiteral("TAGIHAN MAHASISWA TELAH DIPROSES: 2 DISIMPAN, 1 SUDAH DITAGIH."));
}

// Four students: the first billed before, the third held at another desk. The window closed
// while the run waits for him ends the run after his refusal, no student after him billed,
// and the window goes; its account names him as the open window does and counts the student
// billed before apart from the one billed now.
TEST_F(Billing, ARunClosedWhileAStudentIsHeldElsewhereNamesHimAndCountsOnlyTheStudentsBilledNow)
{
    testdb::exec(QStringLiteral(
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
        "  f_programpendidikan, f_jalurmasuk, f_jeniskelamin, f_statusaktif) values"
        "  (9206, 'B.06', 'FAJAR', 801, 801, '2025', 'A', 'A', 'L', 'A')"));
    struct Restore {
        ~Restore()
        {
            testdb::exec(QStringLiteral(
                "delete from t_keuangan where f_mahasiswa_id = 9206; delete from t_mahasiswa where f_mahasiswa_id = 9206"));
        }
    } restore;
    billRun(9201);
    auto *w = new TfrmDefaultTarifMhs;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> alive(w);
    const QString caption = w->windowTitle();
    w->show();
    pick(w->header);
    w->FillBillingStudents();
    ASSERT_EQ(column(w->Grid, 3), (QStringList{"B.01", "B.02", "B.03", "B.06"}));
    w->cekAll->click();
    Workstation bank;
    ASSERT_EQ(bank.run(QStringLiteral("begin; select fn_kuncimahasiswa(9203)")), QString());
    // The operator closes the window while the run waits for B.03.
    std::thread closer = onceWaitedFor(bank, [w] { QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection); });
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    w->btnProses->click();
    closer.join();
    bank.run(QStringLiteral("rollback"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
    ASSERT_EQ(testDialogs().shown.size(), 2); // the question, then the account
    EXPECT_EQ(testDialogs().shown.last().text,
              (QStringLiteral("Jendela %1 ditutup: 1 disimpan, 1 sudah ditagih, 1 ditolak, berhenti di baris 4.\n"
                              "B.03 CAKRA : ")
                   .arg(caption) +
               lockTimeoutMessage())
                  .toUpper());
    EXPECT_EQ(bill(9201) + u'|' + bill(9202) + u'|' + bill(9203) + u'|' + bill(9206),
              QStringLiteral("4000000|4000000|0|0"));
}

// A student registered by his first instalment is active before he pays the rest: the
// desk pays it and says what it paid, as well as that he was registered already.
TEST_F(Billing, TheDeskSaysWhatItPaidForAStudentRegisteredAlready)
{
    billRun(9201);
    testdb::exec("select fn_registrasimhs(9201, '2025/2026', 1::smallint, 1::smallint, 1, 1500000, 'x', 'x');"
                 "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif)"
                 "  values (9201, '2025/2026', 1, 'A')");
    TfrmRegistrasiMhs w;
    lookUp(w, QStringLiteral("B.01"));
    ASSERT_EQ(w.edtStatus->text(), QStringLiteral("AKTIF"));
    clickButton(&w, "btnProses");
    EXPECT_EQ(paid(9201), QStringLiteral("4000000"));
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("PEMBAYARAN 2,500,000 TELAH DICATAT. MAHASISWA SUDAH TEREGISTRASI PADA "
                                         "PERIODE INI")});
    // Nothing left to pay: the press says only that he is registered.
    testDialogs().reset();
    clickButton(&w, "btnProses");
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("MAHASISWA SUDAH TEREGISTRASI PADA PERIODE INI")});
}

TEST_F(Billing, OneReductionPerPressAndASecondIsRefused)
{
    billRun(9201);
    TfrmReduksiMhs w;
    lookUp(w, QStringLiteral("B.01"));
    ASSERT_EQ(w.cmbReduksi->selectedText(0), QStringLiteral("1")); // the first kind, untouched
    testDialogs().confirmAnswers = {true};
    clickButton(&w, "btnProses");
    EXPECT_EQ(bill(9201), QStringLiteral("3250000"));
    EXPECT_EQ(w.edtReduksi->text(), QStringLiteral("SETENGAH SPP"));
    EXPECT_EQ(w.Grid->Cells(3, findRow(w.Grid, 1, QStringLiteral("1"))), QStringLiteral("750,000"));

    testDialogs().confirmAnswers = {true};
    clickButton(&w, "btnProses");
    EXPECT_EQ(bill(9201), QStringLiteral("3250000"));
    EXPECT_EQ(value("select count(*) from t_reduksimhs"), QStringLiteral("1"));
    // The database's refusal in its own words: no "ERROR:", no driver's trailer.
    QStringList errors;
    for (const ShownMessage &m : testDialogs().shown)
        if (m.kind == QStringLiteral("error"))
            errors << m.text;
    EXPECT_EQ(errors, QStringList{QStringLiteral("MAHASISWA SUDAH MENDAPAT REDUKSI PADA PERIODE 2025/2026")});

    // Registration then pays what remains, the credit included.
    TfrmRegistrasiMhs r;
    lookUp(r, QStringLiteral("B.01"));
    clickButton(&r, "btnProses");
    EXPECT_EQ(paid(9201), QStringLiteral("3250000"));
    EXPECT_EQ(status(9201), QStringLiteral("AKTIF"));
}

TEST_F(Billing, APaidPeriodIsRegisteredWhetherTheReductionCameBeforeOrAfterThePayment)
{
    // B.01: SPP paid in full at the desk, then half of it reduced (an unpaid credit line).
    // B.02: reduced first, then paid.
    for (int id : {9201, 9202})
        billRun(id);
    testdb::exec("select fn_registrasimhs(9201, '2025/2026', 1::smallint, 1::smallint, 1, 1500000, 'x', 'x');"
                 "select fn_prosesreduksimhs(9201, '2025/2026', 1::smallint, '1', 'x', 'x');"
                 "select fn_prosesreduksimhs(9202, '2025/2026', 1::smallint, '1', 'x', 'x')");
    ASSERT_EQ(value("select count(*) from t_keuangan where f_mahasiswa_id = 9201 and f_nilaisaldo = -750000"
                    " and f_statuslunas = 0"),
              QStringLiteral("1"));
    for (const char *nim : {"B.01", "B.02"}) {
        SCOPED_TRACE(nim);
        TfrmRegistrasiMhs w;
        lookUp(w, QString::fromLatin1(nim));
        clickButton(&w, "btnProses");
        EXPECT_EQ(w.edtStatus->text(), QStringLiteral("AKTIF"));
        EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'|').toStdString();
        EXPECT_EQ(value(QStringLiteral("select count(*) from t_keuangan where f_mahasiswa_id = %1 and f_statuslunas = 0")
                            .arg(w.studentId())),
                  QStringLiteral("0"));
        // What the period shows paid is its bill: 4,000,000 less the reduction.
        EXPECT_EQ(paid(w.studentId().toInt()), QStringLiteral("3250000"));

        // A second press registers nothing new and says so.
        clickButton(&w, "btnProses");
        EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("MAHASISWA SUDAH TEREGISTRASI PADA PERIODE INI")});
        testDialogs().reset();
    }
}

TEST_F(Billing, LeaveSetsTheUnpaidLinesAsideAndEscCancelsIt)
{
    billRun(9201);
    testdb::exec("update t_keuangan set f_statuslunas = 1, f_tanggal = current_date, f_lokasibayar = '1',"
                 " f_nomorbukti = 'P1' where f_mahasiswa_id = 9201 and f_jeniskeuangan_id = 1");
    // every line whole but its id, in the order of the ids
    const QString lines = QStringLiteral("select string_agg((to_jsonb(k) - 'f_keuangan_id')::text, ',' order by"
                                         " f_keuangan_id) from t_keuangan k where f_mahasiswa_id = 9201");
    const QString before = value(lines);
    const QString ids = QStringLiteral("select string_agg(f_keuangan_id::text, ',' order by f_keuangan_id)"
                                       " from t_keuangan where f_mahasiswa_id = 9201");
    const QStringList idsBefore = value(ids).split(u',');
    const QString paid = value("select f_keuangan_id from t_keuangan where f_mahasiswa_id = 9201 and f_statuslunas = 1");
    TfrmCutiMhs w;
    lookUp(w, QStringLiteral("B.01"));
    EXPECT_EQ(w.edtTagihan->text(), QStringLiteral("4,000,000"));
    w.cmbCuti->selectByKey(QStringLiteral("2"));
    testDialogs().confirmAnswers = {true};
    clickButton(&w, "btnProses");
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("CUTI"));
    EXPECT_EQ(bill(9201), QStringLiteral("1500000")); // the paid SPP stays
    EXPECT_EQ(value("select f_alasancuti from t_cutimhs where f_mahasiswa_id = 9201"), QStringLiteral("2"));

    pressKey(&w, Qt::Key_Escape);
    EXPECT_EQ(w.edtStatus->text(), QStringLiteral("BELUM REGISTRASI"));
    EXPECT_EQ(value(lines), before);
    // the paid line kept its id; the lines set aside came back under ids the sequence gave
    // after every id there was, the program writing none
    const QStringList idsAfter = value(ids).split(u',');
    ASSERT_EQ(idsAfter.size(), idsBefore.size());
    EXPECT_EQ(idsAfter.first(), paid);
    for (const QString &id : idsAfter.mid(1))
        EXPECT_GT(id.toLongLong(), idsBefore.last().toLongLong()) << id.toStdString();
    EXPECT_EQ(value("select count(*) from t_mahasiswahistori where f_mahasiswa_id = 9201"), QStringLiteral("0"));
}

// The status of a period is its history row's; a period not given (no year, or semester 0)
// is the active period of the student's programme type (2025/2026, 1 here).
TEST_F(Billing, TheStatusOfAPeriodIsItsHistoryRowOrBelumRegistrasi)
{
    testdb::exec(QStringLiteral("insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif) values"
                                " (9201, '2025/2026', 1, 'A'), (9202, '2025/2026', 1, 'C'), (9203, '2025/2026', 1, 'L'),"
                                " (9203, '2024/2025', 2, 'A'), (9204, '2025/2026', 1, 'Z')"));
    struct Case {
        int id;
        const char *thakad; // SQL text of the argument
        const char *semester;
        const char *status;
    };
    for (const Case &c : {Case{9201, "'2025/2026'", "1", "AKTIF"}, Case{9202, "'2025/2026'", "1", "CUTI"},
                          Case{9203, "'2025/2026'", "1", "LULUS"}, Case{9203, "'2024/2025'", "2", "AKTIF"},
                          Case{9204, "'2025/2026'", "1", ""}, Case{9201, "'2025/2026'", "2", "BELUM REGISTRASI"},
                          Case{9205, "'2025/2026'", "1", "BELUM REGISTRASI"}, Case{9999, "'2025/2026'", "1", "BELUM REGISTRASI"},
                          Case{9201, "' 2025/2026 '", "1", "AKTIF"}, Case{9202, "''", "1", "CUTI"},
                          Case{9202, "'2025/2026'", "0", "CUTI"}, Case{9203, "' '", "0", "LULUS"},
                          Case{9202, "null", "null", "CUTI"}, Case{9999, "''", "0", "BELUM REGISTRASI"}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.id).arg(QLatin1String(c.thakad), QLatin1String(c.semester)).toStdString());
        EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs(%1, %2, %3::smallint)")
                            .arg(c.id)
                            .arg(QLatin1String(c.thakad), QLatin1String(c.semester))),
                  QLatin1String(c.status));
    }
}

TEST_F(Billing, EachStudentIsInExactlyOneListAndTheCountersMatchTheRows)
{
    for (int id : {9201, 9202, 9203, 9204, 9205})
        billRun(id);
    testdb::exec("select fn_registrasimhs(9201, '2025/2026', 1::smallint, 1::smallint, f, 99999999, 'x', 'x')"
                 " from unnest(array[1, 2]) f;"
                 "select fn_registrasimhs(9202, '2025/2026', 1::smallint, 1::smallint, f, 99999999, 'x', 'x')"
                 " from unnest(array[1, 2]) f;"
                 "select fn_prosescutimhs(9203, '2025/2026', 1::smallint, '1', 'x', 'x');"
                 // a status that is none of the three lists' texts
                 "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif)"
                 "  values (9205, '2025/2026', 1, 'N')");

    TfrmBrowseRegistrasi aktif;
    pick(aktif.header);
    aktif.btnBrowseClick();
    TfrmBrowseRegistrasiCuti cuti;
    pick(cuti.header);
    cuti.btnBrowseClick();
    TfrmBrowseRegistrasiTunda tunda;
    pick(tunda.header);
    tunda.btnBrowseClick();

    EXPECT_EQ(column(aktif.Grid, 2), (QStringList{"B.01", "B.02"}));
    EXPECT_EQ(aktif.laki, 1);
    EXPECT_EQ(aktif.wanita, 1);
    EXPECT_EQ(column(aktif.Grid, 7), (QStringList{"4,000,000", "4,000,000"}));
    EXPECT_EQ(column(cuti.Grid, 2), (QStringList{"B.03"}));
    EXPECT_TRUE(tunda.Grid->IsEmptyList()); // B.04 left, B.05 is elsewhere

    // Not yet registered: a student with a bill; one without a bill stays out.
    testdb::exec("delete from t_mahasiswahistori where f_mahasiswa_id = 9202;"
                 "update t_keuangan set f_statuslunas = 0 where f_mahasiswa_id = 9202;"
                 "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
                 "  f_jalurmasuk) values (9206, 'B.06', 'FAJAR', 801, 801, '2025', 'A') on conflict do nothing");
    tunda.btnBrowseClick();
    EXPECT_EQ(column(tunda.Grid, 2), (QStringList{"B.02"}));
}

TEST_F(Billing, EachTemplatePrintsTheLastLoad)
{
    billRun(9201);
    billRun(9202);
    testdb::exec("select fn_registrasimhs(9201, '2025/2026', 1::smallint, 1::smallint, f, 99999999, 'x', 'x')"
                 " from unnest(array[1, 2]) f;"
                 "select fn_prosescutimhs(9202, '2025/2026', 1::smallint, '1', 'x', 'x');");
    billRun(9203);

    TfrmBrowseRegistrasi aktif;
    pick(aktif.header);
    aktif.btnBrowseClick();
    TfrmBrowseRegistrasiCuti cuti;
    pick(cuti.header);
    cuti.btnBrowseClick();
    TfrmBrowseRegistrasiTunda tunda;
    pick(tunda.header);
    tunda.btnBrowseClick();

    struct Print {
        TStatusList *window;
        std::function<void()> press;
        const char *title;
        const char *student;
        const char *more;
    };
    const Print prints[] = {
        {&aktif, [&] { aktif.LaporanStatusKeuangan1->trigger(); }, "LAPORAN STATUS KEUANGAN MAHASISWA AKTIF", "ANDI",
         "4,000,000"},
        {&aktif, [&] { aktif.LaporanUntukJurusan1->trigger(); }, "DAFTAR MAHASISWA REGISTRASI AKTIF", "ANDI",
         "LAKI-LAKI : 1 PEREMPUAN : 0"},
        {&cuti, [&] { cuti.LaporanUntukJurusan1->trigger(); }, "DAFTAR MAHASISWA CUTI", "BUNGA", "PROG BILLING"},
        {&cuti, [&] { cuti.LaporanStatusKeuangan1->trigger(); }, "LAPORAN STATUS KEUANGAN MAHASISWA CUTI", "BUNGA",
         "BJ-BILLING"},
        {&tunda, [&] { clickButton(&tunda, "btnProses"); }, "DAFTAR MAHASISWA BELUM REGISTRASI", "CAKRA",
         "2025/2026"},
    };
    int n = 0;
    for (const Print &p : prints) {
        const QString pdf = testdb::tempDir() + QStringLiteral("/print-%1.pdf").arg(++n);
        p.window->printOutput = SnapshotPrintJob::Output::Export;
        p.window->printPath = pdf;
        p.press();
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromLatin1(p.title))) << p.title << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(p.student))) << p.title;
        EXPECT_TRUE(text.contains(QString::fromLatin1(p.more))) << p.title << "\n" << text.toStdString();
    }
    EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'|').toStdString();

    // The active list does not load at opening: its print shows the last load's rows and
    // counters of zero.
    TfrmBrowseRegistrasi later;
    pick(later.header);
    testdb::exec("select fn_prosescutimhsbatal(9202, '2025/2026', 1::smallint, 1::smallint);"
                 "select fn_registrasimhs(9202, '2025/2026', 1::smallint, 1::smallint, f, 99999999, 'x', 'x')"
                 " from unnest(array[1, 2]) f");
    const QString pdf = testdb::tempDir() + QStringLiteral("/print-later.pdf");
    later.printOutput = SnapshotPrintJob::Output::Export;
    later.printPath = pdf;
    later.LaporanUntukJurusan1->trigger();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ANDI")));
    EXPECT_FALSE(text.contains(QStringLiteral("BUNGA")));
    EXPECT_TRUE(text.contains(QStringLiteral("LAKI-LAKI : 0 PEREMPUAN : 0"))) << text.toStdString();
}

} // namespace
