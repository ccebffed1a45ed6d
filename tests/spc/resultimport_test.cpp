// The banks' result files: the reader, every line sent whole, nothing recorded twice, a
// file that is no text or holds a line wider than the bank's layout refused, the dialogs'
// folder, the lists and the registration runs.

#include "bank/resultimport.h"
#include "bank/unitBNIImport.h"
#include "bank/unitImportDataBankMandiri.h"
#include "bank/unitImportDataBankMandiriDaftarUlang.h"
#include "bank/unitImportDataBankMandiri_JSP.h"
#include "bank/unitImportDataBankMandiri_Rirar.h"
#include "bank/unitImportHerRegistrasiMandiri.h"
#include "database/datamodule.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/linefile.h"
#include "platform/resultlines.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "selectors/periodheader.h"
#include "tests/spc/fixture.h"
#include "tests/spc/workstation.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>
#include <libpq-fe.h>

namespace {

class ResultFiles : public SpcTest {
protected:
    static void SetUpTestSuite()
    {
        SpcTest::SetUpTestSuite();
        testdb::exec(QStringLiteral("create table if not exists spc_sent (n serial, line text)"));
    }
    void SetUp() override
    {
        SpcTest::SetUp();
        testdb::exec(QStringLiteral("truncate spc_sent restart identity"));
        // ANI owes 2,650,000, BAYU 300,000; both billed.
        line(9611, 3, 150000);
        line(9611, 1, 2000000);
        line(9611, 12, 500000);
        line(9612, 10, 300000);
        billRun(961);
    }
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("hasil.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ResultFiles, TheReaderSplitsAtEveryLineEndAndKeepsEmptyLines)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"CR LF, final break", "a;1\r\n\r\nb;2\r\n", {"a;1", "", "b;2"}},
        {"LF, no final break", "a;1\nb;2", {"a;1", "b;2"}},
        {"lone CR", "a;1\rb;2\r", {"a;1", "b;2"}},
        {"blank last line", "a;1\r\n\r\n", {"a;1", ""}},
        {"empty file", "", {}},
        {"UTF-8 with BOM", "\xEF\xBB\xBFJOS\xC3\x89\r\n", {QStringLiteral("JOS\u00C9")}},
        {"Windows-1252", "JOS\xC9;\x80\r\n", {QStringLiteral("JOS\u00C9;\u20AC")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResultLines::fromBytes(c.bytes, QStringLiteral("f"), kMandiriResultLineWidth).lines, c.lines);
    }
}

TEST_F(ResultFiles, EveryLineGoesWholeAsDataInOrderEmptyLinesAsEmptyText)
{
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *grid = new QWidget(&w);
    TResultFileImport import(&w, layout, grid);
    const QString insert = QStringLiteral("insert into spc_sent (line) values (:data)");
    const int sent = import.importFile(fixture("bni_result.csv"), insert, kBniResultLineWidth);
    const QStringList expected = ResultLines::read(fixture("bni_result.csv"), kBniResultLineWidth).lines;
    EXPECT_EQ(sent, 5);
    EXPECT_EQ(testdb::rows(QStringLiteral("select coalesce(line, '<null>') from spc_sent order by n")), expected);
    EXPECT_EQ(expected.value(2), QString());
    EXPECT_FALSE(import.memo->isVisibleTo(&w));
    EXPECT_TRUE(grid->isVisibleTo(&w));
}

TEST_F(ResultFiles, AFileHoldingANulByteIsRefusedBeforeAnythingIsSent)
{
    const QString path = write(QByteArray("TANGGAL;REFERENSI\r\n05/01/2026;T1\0;2025109611;1;X\r\n", 50));
    TfrmBNIImport w;
    testDialogs().fileAnswers = {path};
    w.btnExport->click();
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("open"));
    EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown[1].text.contains(QStringLiteral("bukan file teks")));
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import")), QStringLiteral("0"));
    EXPECT_FALSE(w.import->memo->isVisibleTo(&w));
}

TEST_F(ResultFiles, ALineWiderThanTheBanksLayoutRefusesTheFileBeforeAnythingIsSent)
{
    // Between a header and a last line: one line of 15 MB of separators (under the file
    // cap), and lines one character past each bank's widest line and at it.
    const struct {
        const char *name;
        qsizetype width;
        QByteArray line;
        bool refused;
    } cases[] = {
        {"15 MB of separators", kBniResultLineWidth, QByteArray(15 * 1024 * 1024, ';'), true},
        {"BNI, one past its widest", kBniResultLineWidth, QByteArray(kBniResultLineWidth + 1, 'x'), true},
        {"BNI, its widest", kBniResultLineWidth, QByteArray(kBniResultLineWidth, 'x'), false},
        {"Mandiri, one past its widest", kMandiriResultLineWidth, QByteArray(kMandiriResultLineWidth + 1, 'x'), true},
        {"Mandiri, its widest", kMandiriResultLineWidth, QByteArray(kMandiriResultLineWidth, 'x'), false},
    };
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    TResultFileImport import(&w, layout, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::exec(QStringLiteral("truncate spc_sent restart identity"));
        const QString path = write("TANGGAL;BILLING_NO\r\n" + c.line + "\r\nTOTAL;1\r\n");
        try {
            import.importFile(path, QStringLiteral("insert into spc_sent (line) values (:data)"), c.width);
            EXPECT_FALSE(c.refused) << "read";
        } catch (const LineFileError &e) {
            EXPECT_TRUE(c.refused) << e.message().toStdString();
            EXPECT_EQ(e.line(), 2);
            EXPECT_EQ(e.column(), c.width + 1);
            EXPECT_EQ(e.message(), path + QStringLiteral(", baris 2, kolom %1: Baris ini memuat %2 karakter, lebih "
                                                         "dari %3 karakter yang dapat dimuat satu baris file ini; "
                                                         "tidak ada yang dibaca.")
                                              .arg(c.width + 1)
                                              .arg(c.line.size())
                                              .arg(c.width));
        }
        EXPECT_EQ(value(QStringLiteral("select count(*) from spc_sent")),
                  c.refused ? QStringLiteral("0") : QStringLiteral("3"));
        EXPECT_FALSE(import.memo->isVisibleTo(&w));
    }

    // In the window: the refusal is shown, nothing is recorded, the grid is back.
    TfrmBNIImport bni;
    testDialogs().fileAnswers = {write("BILLING_NO;PAYEE_ID\r\n" + QByteArray(15 * 1024 * 1024, ';') + "\r\n")};
    bni.btnExport->click();
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[1].kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown[1].text.contains(QStringLiteral("baris 2, kolom %1").arg(kBniResultLineWidth + 1)))
        << testDialogs().shown[1].text.toStdString();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import")), QStringLiteral("0"));
    EXPECT_FALSE(bni.import->memo->isVisibleTo(&bni));
    EXPECT_TRUE(bni.Grid->isVisibleTo(&bni));
}

// Bank files are kept in the program's data folder: every open dialog of the bank
// windows starts there.
TEST_F(ResultFiles, EveryBankFileDialogOpensInTheDataFolder)
{
    useSuiteFolders({QStringLiteral("data")});
    ASSERT_FALSE(PathData.isEmpty());
    const struct {
        const char *window;
        std::function<void()> open;
    } cases[] = {
        {"TfrmBNIImport", [] { TfrmBNIImport().btnExportClick(); }},
        {"TfrmImportTransaksiMandiri", [] { TfrmImportTransaksiMandiri().btnImportClick(); }},
        {"TfrmImportBankMandiri", [] { TfrmImportBankMandiri().btnBuka->click(); }},
        {"TfrmImportBankMandiriDaftarUlangi", [] { TfrmImportBankMandiriDaftarUlangi().btnBuka->click(); }},
        {"TfrmImportBankMandiri_JSP", [] { TfrmImportBankMandiri_JSP().btnBuka->click(); }},
        {"TfrmImportBankMandiri_Rirar", [] { TfrmImportBankMandiri_Rirar().btnBuka->click(); }},
    };
    for (const auto &c : cases) {
        testDialogs().reset();
        c.open(); // the dialog is cancelled
        EXPECT_EQ(testDialogs().fileFolders, QStringList{PathData}) << c.window;
    }
}

QStringList reportLines(QWidget &w)
{
    const QList<TfrmMessage *> shown = w.findChildren<TfrmMessage *>();
    return shown.isEmpty() ? QStringList() : shown.last()->lines();
}

TEST_F(ResultFiles, BniResultsAreRecordedOnceListedAndTheValidationRegistersWhoPaidInFull)
{
    TfrmBNIImport w;
    w.header->cmbJurusan->selectByKey(QStringLiteral("961"));
    w.header->departmentChosen();
    w.header->cmbProgdi->selectByKey(QStringLiteral("961"));
    for (int run = 0; run < 2; ++run) {
        testDialogs().fileAnswers = {fixture("bni_result.csv")};
        EXPECT_TRUE(w.btnExportClick());
    }
    // The header, the empty line and the trailer are passed over; a re-import adds nothing.
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import")), QStringLiteral("2"));
    ASSERT_EQ(column(w.Grid, 2), (QStringList{"2025109611", "2025109612"}));
    EXPECT_EQ(gridRows(w.Grid, 21, 29).value(0), QStringLiteral("PAID|LUNAS|05/01/2026 10:12:00|J0001|TELLER|0101|CASH||0"));
    EXPECT_EQ(w.Grid->Cells(10, 1), QStringLiteral("2,650,000"));
    EXPECT_NE(w.Grid->CellColor(2, 1), QColor(Qt::green));

    // The run takes no period: it acts on everything imported. BAYU paid short.
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(column(w.Grid, TfrmBNIImport::kProceedColumn), (QStringList{"1", "0"}));
    EXPECT_EQ(w.Grid->CellColor(2, 1), QColor(Qt::green));
    EXPECT_NE(w.Grid->CellColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs_kode(9611, '2025/2026', 1::smallint)")), QStringLiteral("A"));
    EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs_kode(9612, '2025/2026', 1::smallint)")), QString());
    EXPECT_EQ(value(QStringLiteral("select string_agg(distinct f_lokasibayar, ',') from t_keuangan where f_mahasiswa_id = 9611")),
              QStringLiteral("3"));
    // BAYU's short payment is no refund: it is shown apart, with what his bill has open.
    const QStringList shown = reportLines(w);
    const qsizetype waiting = shown.indexOf(QStringLiteral(
        "PEMBAYARAN KURANG BAYAR (BUKAN UNTUK DIKEMBALIKAN): MENUNGGU SISA TAGIHAN TURUN SAMPAI NOMINAL, LALU DIPROSES"));
    ASSERT_GE(waiting, 0) << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown.mid(waiting + 1),
              (QStringList{"BILLING NO | NIM | NAMA | NOMINAL | SISA TAGIHAN | REFERENSI | TANGGAL",
                           "2025109612 | SPC.02 | BAYU | 200000 | 300000 | J0002 | 05/01/2026 10:12:00"}));
    EXPECT_TRUE(overpaymentLines(QStringLiteral("BNI")).isEmpty());
    // The memo opens with its headings whole, or as wide as the screen allows.
    TfrmMessage *memo = w.findChildren<TfrmMessage *>().last();
    QApplication::processEvents();
    const bool roomTaken = memo->frameGeometry().width() >= memo->screen()->availableGeometry().width() - 16;
    for (const QString &line : shown) {
        if (line.startsWith(QStringLiteral("PEMBAYARAN"))) {
            EXPECT_TRUE(roomTaken ||
                        memo->Memo->fontMetrics().horizontalAdvance(line) <= memo->Memo->viewport()->width())
                << line.toStdString();
        }
    }

    // A click copies the selected cells.
    w.Grid->setCurrentCell(2, 1);
    w.Grid->CopySelectionToClipboard();
    EXPECT_EQ(w.Grid->SelectedCellsText(), QStringLiteral("2025109611"));
}

// A line written for ANI after her bill went to the bank and before the run: her payment
// pays the lines the bill's file asked for and shows processed; the new line stays open
// for the next payer, so her period is not registered yet. The run's account lists BAYU's
// short payment alone: nothing of ANI's is waiting or to be refunded.
TEST_F(ResultFiles, APaymentOfABillThatGrewSinceItsFileWentOutPaysTheLinesTheFileAskedFor)
{
    TfrmBNIImport w;
    w.header->cmbJurusan->selectByKey(QStringLiteral("961"));
    w.header->departmentChosen();
    w.header->cmbProgdi->selectByKey(QStringLiteral("961"));
    testDialogs().fileAnswers = {fixture("bni_result.csv")};
    EXPECT_TRUE(w.btnExportClick());
    line(9611, 9, 250000);

    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(column(w.Grid, TfrmBNIImport::kProceedColumn), (QStringList{"1", "0"}));
    EXPECT_EQ(w.Grid->CellColor(2, 1), QColor(Qt::green));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_jeniskeuangan_id || ' ' || f_statuslunas || ' ' || f_lokasibayar "
                                          "from t_keuangan where f_mahasiswa_id = 9611 order by f_keuangan_id")),
              (QStringList{"3 1 3", "1 1 3", "12 1 3", "9 0 9"}));
    EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs_kode(9611, '2025/2026', 1::smallint)")), QString());
    EXPECT_EQ(reportLines(w),
              (QStringList{"PEMBAYARAN KURANG BAYAR (BUKAN UNTUK DIKEMBALIKAN): MENUNGGU SISA TAGIHAN TURUN SAMPAI "
                           "NOMINAL, LALU DIPROSES",
                           "BILLING NO | NIM | NAMA | NOMINAL | SISA TAGIHAN | REFERENSI | TANGGAL",
                           "2025109612 | SPC.02 | BAYU | 200000 | 300000 | J0002 | 05/01/2026 10:12:00"}));
}

TEST_F(ResultFiles, MandiriResultsOfTheDayAreListedAndTheRunTakesTheWindowsPeriod)
{
    TfrmImportTransaksiMandiri w;
    w.edtTglBayar->setDate(QDate(2026, 1, 5));
    for (int run = 0; run < 2; ++run) {
        testDialogs().fileAnswers = {fixture("mandiri_result.csv")};
        EXPECT_TRUE(w.btnImportClick());
    }
    // A line naming no bill is refused with its reason.
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_bankmandiri_import_csv_herregistrasi")),
              QStringLiteral("2"));
    ASSERT_EQ(w.import->lastReport.refusals.size(), 1);
    EXPECT_EQ(w.import->lastReport.refusals[0].line, 4);
    EXPECT_EQ(w.import->lastReport.refusals[0].reason, QStringLiteral("NOMOR TAGIHAN SPC.02 TIDAK DITEMUKAN"));
    // Only the day's payments under a ten-character number.
    ASSERT_EQ(gridRows(w.Grid, 2, 5), (QStringList{"05/01/2026|2025109611|2650000|T"}));
    EXPECT_EQ(w.Grid->CellColor(3, 1), QColor(Qt::yellow));

    // Another period in the window's selectors registers nobody, whatever the payment date.
    w.cmbSemester->setCurrentIndex(1);
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(w.Grid->Cells(5, 1), QStringLiteral("T"));
    w.cmbSemester->setCurrentIndex(0);
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(w.Grid->Cells(5, 1), QStringLiteral("Y"));
    EXPECT_NE(w.Grid->CellColor(3, 1), QColor(Qt::yellow));
    EXPECT_EQ(value(QStringLiteral("select fn_statusaktifmhs_kode(9611, '2025/2026', 1::smallint)")), QStringLiteral("A"));
    // BAYU's payment of another day is registered too: it covers his bill.
    EXPECT_EQ(value(QStringLiteral("select f_statusproses from t_bankmandiri_import_csv_herregistrasi where f_referensi = 'TRX0003'")),
              QStringLiteral("Y"));
}

// The message window a run left over the window: its lines.
TEST_F(ResultFiles, AnotherBanksFileInTheBniWindowIsRefusedLineByLineAndReported)
{
    TfrmBNIImport w;
    testDialogs().fileAnswers = {fixture("mandiri_result.csv")};
    EXPECT_TRUE(w.btnExportClick());
    const ImportReport &r = w.import->lastReport;
    EXPECT_EQ(r.walked, 5);
    EXPECT_EQ(r.passed, 1); // the empty line
    ASSERT_EQ(r.refusals.size(), 4);
    EXPECT_EQ(r.refusals[0].line, 1);
    EXPECT_TRUE(r.refusals[0].reason.contains(QStringLiteral("BUKAN BARIS HASIL BNI"))) << r.refusals[0].reason.toStdString();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import")), QStringLiteral("0"));
    const QStringList lines = reportLines(w);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("5 baris dibaca, 0 disimpan, 1 dilewati, 4 ditolak"))) << lines.last().toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Baris 1 : BUKAN BARIS HASIL BNI"))) << lines.first().toStdString();
}

// Closed under its walk, the import tells what its report would: no line stored, the empty
// line passed over and each refused line named.
TEST_F(ResultFiles, AnImportClosedUnderItsWalkNamesTheLinesRefusedAndCountsNoneStored)
{
    auto *w = new TfrmBNIImport;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = w->windowTitle();
    ASSERT_FALSE(caption.isEmpty());
    w->show();
    testDialogs().reset();
    testDialogs().fileAnswers = {fixture("mandiri_result.csv")};
    EXPECT_TRUE(closedAtTheWalksFirstLook(w, [w] { w->btnExport->click(); }));
    QStringList texts; // the boxes after the file dialog
    for (const ShownMessage &m : testDialogs().shown)
        if (m.kind != u"open")
            texts << m.text;
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    const QStringList told = texts.first().split(u'\n');
    EXPECT_EQ(told.first(), QStringLiteral("Jendela %1 ditutup: 0 disimpan, 1 dilewati, 4 ditolak.").arg(caption).toUpper());
    ASSERT_EQ(told.size(), 5) << texts.first().toStdString();
    EXPECT_TRUE(told[1].startsWith(QStringLiteral("BARIS 1 : BUKAN BARIS HASIL BNI"))) << told[1].toStdString();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import")), QStringLiteral("0"));
}

TEST_F(ResultFiles, AFaultyBniLineIsRefusedAloneAndASecondPaymentOfAPaidBillIsAnOverpayment)
{
    TfrmBNIImport w;
    w.header->cmbJurusan->selectByKey(QStringLiteral("961"));
    w.header->departmentChosen();
    w.header->cmbProgdi->selectByKey(QStringLiteral("961"));
    testDialogs().fileAnswers = {fixture("bni_faulty.csv")};
    EXPECT_TRUE(w.btnExportClick());
    {
        const ImportReport &r = w.import->lastReport;
        EXPECT_EQ(r.walked, 5);
        EXPECT_EQ(r.kept - r.passed, 2);
        EXPECT_EQ(r.passed, 1);
        ASSERT_EQ(r.refusals.size(), 2);
        // An impossible paid date and a student number wider than its column: each line alone.
        EXPECT_EQ(r.refusals[0].line, 2);
        EXPECT_TRUE(r.refusals[0].reason.contains(QStringLiteral("PAID DATE TIDAK SAH"))) << r.refusals[0].reason.toStdString();
        EXPECT_EQ(r.refusals[1].line, 3);
        EXPECT_TRUE(r.refusals[1].reason.contains(QStringLiteral("PAYEE_ID"))) << r.refusals[1].reason.toStdString();
    }
    EXPECT_FALSE(w.import->memo->isVisibleTo(&w));
    EXPECT_TRUE(w.Grid->isVisibleTo(&w));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_bancs_jurnal_number from t_spc_bni_import order by 1")),
              (QStringList{"J0103", "J0104"}));

    // Read again, the file records nothing new.
    testDialogs().fileAnswers = {fixture("bni_faulty.csv")};
    EXPECT_TRUE(w.btnExportClick());
    EXPECT_EQ(w.import->lastReport.kept - w.import->lastReport.passed, 0);
    EXPECT_EQ(w.import->lastReport.passed, 3);
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import")), QStringLiteral("2"));

    // ANI's bill is paid by the first payment; the second stays unprocessed, listed for a refund.
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_bancs_jurnal_number || ':' || f_proceed from t_spc_bni_import order by 1")),
              (QStringList{"J0103:1", "J0104:0"}));
    EXPECT_EQ(value(QStringLiteral("select sum(f_nilaisaldo) from t_keuangan where f_mahasiswa_id = 9611 and f_statuslunas = 1")),
              QStringLiteral("2650000"));
    EXPECT_EQ(overpaymentLines(QStringLiteral("BNI")),
              QStringList{QStringLiteral("2025109611 | SPC.01 | ANI; PUTRI | 2650000 | J0104 | 06/01/2026 08:00:00")});
    EXPECT_TRUE(reportLines(w).join(u'\n').contains(QStringLiteral("J0104")));
    // Another run changes nothing.
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_spc_bni_import where f_proceed = '1'")), QStringLiteral("1"));
}

TEST_F(ResultFiles, MandiriReferencesAreKeptWholeAndAPaidBillLeavesTheNextFile)
{
    TfrmImportTransaksiMandiri w;
    testDialogs().fileAnswers = {fixture("mandiri_longref.csv")};
    EXPECT_TRUE(w.btnImportClick());
    const ImportReport &r = w.import->lastReport;
    EXPECT_EQ(r.kept - r.passed, 2);
    ASSERT_EQ(r.refusals.size(), 1);
    EXPECT_EQ(r.refusals[0].line, 4);
    EXPECT_TRUE(r.refusals[0].reason.contains(QStringLiteral("TANGGAL TIDAK SAH"))) << r.refusals[0].reason.toStdString();
    // Two references alike in their first 40 characters are two payments.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_referensi from t_bankmandiri_import_csv_herregistrasi order by 1")),
              (QStringList{"MDR-HERREG-20260105-KARSAPURA-CABANG-UTAMA-0001",
                           "MDR-HERREG-20260105-KARSAPURA-CABANG-UTAMA-0002"}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("2"));

    testdb::exec(QStringLiteral("select fn_registrasi_mahasiswa_bankmandiri('2025/2026', 1::smallint)"));
    // Paid at Mandiri: the BNI file offers neither bill, and a new run keeps no bill to offer.
    EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("0"));
    billRun(961);
    EXPECT_EQ(value(QStringLiteral("select count(*) from v_spc_export")), QStringLiteral("0"));
    EXPECT_TRUE(overpaymentLines(QStringLiteral("MANDIRI")).isEmpty());
}

// A bill paid at the desk after it went to the banks stays (the next file leaves it out), so
// a late payment of it at either bank is recorded and, finding nothing open, listed for a
// refund; a line naming no bill at all is refused with its reason.
TEST_F(ResultFiles, ALatePaymentOfABillPaidAtTheDeskIsListedForARefundAndOneForNoBillIsRefused)
{
    for (int fee : {3, 1, 12})
        testdb::exec(QStringLiteral("select fn_registrasimhs(9611, '2025/2026', 1::smallint, 1::smallint, %1, 99999999, 'x', 'x')")
                         .arg(fee));
    billRun(961);
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_billing_no from v_spc_export order by 1")),
              QStringList{QStringLiteral("2025109612")});
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_billing_no from t_spc_bni_export order by 1")),
              (QStringList{"2025109611", "2025109612"}));

    struct Case {
        const char *bank;
        const char *import;
        QString late;    // the late payment of ANI's bill
        QString nobill;  // a payment under a number no bill carries
        const char *run;
        const char *refund;
    };
    const QString bni = QStringLiteral("%1;SPC.01;ANI. PUTRI;JL. A. NO 1;HER REGISTRASI 2025/2026;PROG SPC;;;;2650000;"
                                       "150000;0;2000000;0;0;0;0;0;0;500000;;;31/01/2026;PAID;LUNAS;"
                                       "07/01/2026 09:00:00;%2;TELLER;0101;CASH;");
    const Case cases[] = {
        {"BNI", "fn_spc_import", bni.arg(QStringLiteral("2025109611"), QStringLiteral("J0201")),
         bni.arg(QStringLiteral("9999999999"), QStringLiteral("J0202")), "select fn_registrasi_mahasiswa_spc()",
         "2025109611 | SPC.01 | ANI; PUTRI | 2650000 | J0201 | 07/01/2026 09:00:00"},
        {"MANDIRI", "fn_spc_mandiri_herregistrasi_import",
         QStringLiteral("07/01/2026;TRX0201;2025109611;2650000;HER REGISTRASI"),
         QStringLiteral("07/01/2026;TRX0202;9999999999;2650000;HER REGISTRASI"),
         "select fn_registrasi_mahasiswa_bankmandiri('2025/2026', 1::smallint)",
         "2025109611 | SPC.01 | ANI; PUTRI | 2650000 | TRX0201 | 07/01/2026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bank);
        const QString answer = QStringLiteral("select %1($l$%2$l$)").arg(QLatin1String(c.import));
        EXPECT_EQ(value(answer.arg(c.late)), QString());
        EXPECT_EQ(value(answer.arg(c.nobill)), QStringLiteral("NOMOR TAGIHAN 9999999999 TIDAK DITEMUKAN"));
        testdb::exec(QLatin1String(c.run));
        EXPECT_EQ(overpaymentLines(QLatin1String(c.bank)), QStringList{QLatin1String(c.refund)});
    }
    // The desk's lines stay the desk's.
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from t_keuangan where f_mahasiswa_id = 9611 and f_lokasibayar <> '1'")),
              QStringLiteral("0"));
}

// A run the server cuts short, by ending the session or by refusing a commit, stops at once:
// the report counts exactly the lines stored and names the first line not stored, nothing
// from that line on is stored, and no transaction is left open on the connection.
TEST_F(ResultFiles, ARunCutShortReportsExactlyWhatWasStoredAndTheFirstLineNotStored)
{
    testdb::exec(QStringLiteral(
        "create table if not exists spc_late (line text);"
        "create or replace function spc_late_check() returns trigger language plpgsql as $$"
        " begin raise exception 'BARIS % DITOLAK SAAT COMMIT', new.line; end $$;"
        "drop trigger if exists spc_late_commit on spc_late;"
        "create constraint trigger spc_late_commit after insert on spc_late deferrable initially deferred"
        " for each row execute function spc_late_check();"
        "create or replace function spc_put(data text) returns text language plpgsql as $$"
        " begin insert into spc_sent (line) values (data);"
        " if data = 'PUTUS' then perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); end if;"
        " if data = 'TOLAK' then insert into spc_late values (data); end if;"
        " return ''; end $$"));
    struct Case {
        const char *marker;
        const char *reason;
    };
    const Case cases[] = {{"PUTUS", "terminating connection"}, {"TOLAK", "BARIS TOLAK DITOLAK SAAT COMMIT"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marker);
        testdb::exec(QStringLiteral("truncate spc_sent restart identity; truncate spc_late"));
        // 130 lines; the 100th cuts the run short.
        QByteArray bytes;
        for (int n = 1; n <= 130; ++n)
            bytes += (n == 100 ? QByteArray(c.marker) : "L" + QByteArray::number(n)) + "\r\n";
        const QString path = write(bytes);
        QWidget w;
        auto *layout = new QVBoxLayout(&w);
        TResultFileImport import(&w, layout, nullptr);
        testDialogs().fileAnswers = {path};
        EXPECT_TRUE(import.importChosenFile(QStringLiteral("select spc_put(:data)"), kBniResultLineWidth));

        const ImportReport &r = import.lastReport;
        const QStringList stored = testdb::rows(QStringLiteral("select line from spc_sent order by n"));
        const int k = int(stored.size());
        EXPECT_LT(k, 100);
        QStringList expected;
        for (int n = 1; n <= k; ++n)
            expected << QStringLiteral("L%1").arg(n);
        EXPECT_EQ(stored, expected); // the lines before the stop, none after it
        EXPECT_EQ(r.kept - r.passed, k);
        EXPECT_EQ(r.walked, k);
        EXPECT_TRUE(r.refusals.isEmpty());
        EXPECT_EQ(r.stoppedAt, k + 1);
        EXPECT_TRUE(r.stopReason.contains(QLatin1String(c.reason))) << r.stopReason.toStdString();
        const QStringList lines = reportLines(w);
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[lines.size() - 3].endsWith(QStringLiteral("%1 baris dibaca, %1 disimpan, 0 ditolak").arg(k)))
            << lines[lines.size() - 3].toStdString();
        EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("Impor berhenti di baris %1 : ").arg(k + 1)))
            << lines[lines.size() - 2].toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("Baris %1 dan sesudahnya tidak disimpan.").arg(k + 1));
        // The connection is left with no transaction open; the next statement goes through.
        if (DM->ZDBConn->Connected()) {
            EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
        }
        EXPECT_EQ(nativeValue(QStringLiteral("select count(*) from spc_sent")), QString::number(k));
        EXPECT_FALSE(import.memo->isVisibleTo(&w));
    }
}

// The files of both banks for the races below: line 1 a header, line 2 ANI's payment,
// line 3 BAYU's, line 4 another of ANI's.
struct BankFile {
    const char *bank;
    QString statement;
    QByteArray bytes;
    qsizetype width;
    QString stored; // the references recorded, in order
};
QList<BankFile> bankFiles()
{
    const QString bni = QStringLiteral("%1;SPC.01;ANI. PUTRI;JL. A. NO 1;HER REGISTRASI 2025/2026;PROG SPC;;;;%2;"
                                       "0;0;0;0;0;0;0;0;0;0;;;31/01/2026;PAID;LUNAS;07/01/2026 09:00:00;%3;TELLER;"
                                       "0101;CASH;\r\n");
    return {{"BNI", QStringLiteral("select fn_spc_import(:data)"),
             "BILLING_NO;PAYEE_ID;BILL_FIRST_NAME\r\n"
                 + bni.arg(QStringLiteral("2025109611"), QStringLiteral("2650000"), QStringLiteral("J0401")).toLatin1()
                 + bni.arg(QStringLiteral("2025109612"), QStringLiteral("300000"), QStringLiteral("J0402")).toLatin1()
                 + bni.arg(QStringLiteral("2025109611"), QStringLiteral("1"), QStringLiteral("J0403")).toLatin1(),
             kBniResultLineWidth,
             QStringLiteral("select string_agg(f_bancs_jurnal_number, ',' order by 1) from t_spc_bni_import")},
            {"MANDIRI", QStringLiteral("select fn_spc_mandiri_herregistrasi_import(:data)"),
             "TANGGAL;REFERENSI;BILLING_NO;NOMINAL;KETERANGAN\r\n"
             "05/01/2026;TRX0401;2025109611;2650000;HER REGISTRASI\r\n"
             "05/01/2026;TRX0402;2025109612;300000;HER REGISTRASI\r\n"
             "05/01/2026;TRX0403;2025109611;1;HER REGISTRASI\r\n",
             kMandiriResultLineWidth,
             QStringLiteral("select string_agg(f_referensi, ',' order by 1) from t_bankmandiri_import_csv_herregistrasi")}};
}

// A bill another workstation holds (a bill run, "Hapus") stops a result import at the line
// that waited for it, after one wait, with the one message: nothing is answered refused
// that only waited, the lines before it stay and none from it on is stored.
TEST_F(ResultFiles, AHeldBillStopsTheImportWithTheOneMessage)
{
    for (const BankFile &f : bankFiles()) {
        SCOPED_TRACE(f.bank);
        SetUp();
        Workstation holder;
        holder.run(QStringLiteral("begin"));
        holder.run(QStringLiteral("select 1 from t_spc_bni_export where f_billing_no = '2025109612' for update"));
        QWidget w;
        auto *layout = new QVBoxLayout(&w);
        TResultFileImport import(&w, layout, nullptr);
        testDialogs().fileAnswers = {write(f.bytes)};
        QElapsedTimer took;
        took.start();
        EXPECT_TRUE(import.importChosenFile(f.statement, f.width));
        EXPECT_LT(took.elapsed(), 3 * kLockTimeoutSeconds * 1000); // one wait, not one per line
        holder.run(QStringLiteral("rollback"));

        const ImportReport &r = import.lastReport;
        EXPECT_TRUE(r.refusals.isEmpty());
        EXPECT_EQ(r.walked, 2);
        EXPECT_EQ(r.kept - r.passed, 1);
        EXPECT_EQ(r.stoppedAt, 3);
        EXPECT_EQ(r.stopReason, lockTimeoutMessage());
        EXPECT_EQ(value(f.stored), QLatin1String(f.bank) == u"BNI" ? QStringLiteral("J0401") : QStringLiteral("TRX0401"));
        const QStringList lines = reportLines(w);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Impor berhenti di baris 3 : ") + lockTimeoutMessage());
        EXPECT_EQ(lines.last(), QStringLiteral("Baris 3 dan sesudahnya tidak disimpan."));
        // The connection is left with no transaction open; the next statement goes through.
        EXPECT_EQ(PQtransactionStatus(DM->ZDBConn->handle()), PQTRANS_IDLE);
        EXPECT_EQ(nativeValue(QStringLiteral("select 1")), QStringLiteral("1"));
    }
}

// A line whose bill "Hapus" deletes at another workstation while the line is recorded is
// refused as a row changed there, not in the server's words; the lines after it go on.
TEST_F(ResultFiles, ALineWhoseBillIsDeletedMeanwhileIsRefusedAsChangedAtAnotherWorkstation)
{
    for (const BankFile &f : bankFiles()) {
        SCOPED_TRACE(f.bank);
        SetUp();
        Workstation deleting;
        deleting.run(QStringLiteral("begin"));
        deleting.run(QStringLiteral("delete from t_spc_bni_export where f_billing_no = '2025109612'"));
        std::thread commit = deleting.commitOnceWaitedFor();
        QWidget w;
        auto *layout = new QVBoxLayout(&w);
        TResultFileImport import(&w, layout, nullptr);
        testDialogs().fileAnswers = {write(f.bytes)};
        EXPECT_TRUE(import.importChosenFile(f.statement, f.width));
        commit.join();

        const ImportReport &r = import.lastReport;
        EXPECT_EQ(r.stoppedAt, 0);
        ASSERT_EQ(r.refusals.size(), 1);
        EXPECT_EQ(r.refusals[0].line, 3);
        EXPECT_TRUE(r.refusals[0].reason.startsWith(
            QStringLiteral("Tagihan sudah diubah atau dihapus di komputer lain")))
            << r.refusals[0].reason.toStdString();
        EXPECT_EQ(value(f.stored), QLatin1String(f.bank) == u"BNI" ? QStringLiteral("J0401,J0403")
                                                                   : QStringLiteral("TRX0401,TRX0403"));
    }
}

} // namespace
