// Bank statements: the workbook reader on .xls and .xlsx fixtures whose data start away
// from A1 on the second, active sheet; the refusal of what is no workbook; the validation
// run through the memo, one call per row; and the validation functions, each row called
// twice, as a statement validated again calls them.

#include "bank/unitImportDataBankMandiri.h"
#include "bank/unitImportDataBankMandiriDaftarUlang.h"
#include "database/errors.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "platform/workbook.h"
#include "tests/applicantbills/fixture.h"
#include "tests/support/gui.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include <functional>
#include <new>
#include <stdexcept>

#include <xlsxwriter.h>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(APPLICANTBILLS_FIXTURES "/") + QLatin1String(name);
}

const QList<QStringList> StatementRows = {
    {"", "REKENING KORAN BANK MANDIRI", "", "", ""},
    {"No", "Tanggal", "Keterangan", "Debet", "Kredit"},
    {"1", "01/12/2026", "UBP MANDIRI\r\nIKW 10012301 BUDI", "0", "2750000"},
    {"2", "02/12/2026", "  TRF 10012302  ", "0", "5.000.000,00"},
    {"3", "02/12/2026", "BIAYA ADM", "0", "0"},
    {"", "", "SALDO AKHIR", "", "7750000.5"},
};

class Statement : public ApplicantBills, public ::testing::WithParamInterface<const char *> {};

// Counts the calls of a validation function for the test's length: the function is put
// under another name and called through a stand-in of its name that counts each call.
class CountedCalls {
public:
    explicit CountedCalls(const QString &function) : function_(function)
    {
        testdb::exec(
            QStringLiteral(
                "alter function %1(text, text, text, integer) rename to uji_validasi_asli;"
                "create sequence uji_panggilan;"
                "create function %1(tanggal text, keterangan text, nominal text, urutan integer default 1) returns text"
                "  language plpgsql as $$ begin perform nextval('uji_panggilan');"
                "  return uji_validasi_asli(tanggal, keterangan, nominal, urutan); end $$;"
                "grant execute on function %1(text, text, text, integer) to tarvelo_program;"
                "grant usage on sequence uji_panggilan to tarvelo_program")
                .arg(function_));
    }
    ~CountedCalls()
    {
        testdb::exec(QStringLiteral("drop function %1(text, text, text, integer);"
                                    "alter function uji_validasi_asli(text, text, text, integer) rename to %1;"
                                    "drop sequence uji_panggilan")
                         .arg(function_));
    }
    CountedCalls(const CountedCalls &) = delete;
    CountedCalls &operator=(const CountedCalls &) = delete;
    static int count()
    {
        return testdb::value(QStringLiteral("select case when is_called then last_value else 0 end from uji_panggilan"))
            .toInt();
    }

private:
    QString function_;
};

} // namespace

TEST_P(Statement, ReadsTheUsedRangeOfTheActiveSheet)
{
    const WorkbookRange r = readWorkbook(fixture(GetParam()));
    EXPECT_EQ(r.sheet, QStringLiteral("Mutasi"));
    EXPECT_EQ(r.firstRow, 2);
    EXPECT_EQ(r.firstCol, 1);
    // The title stands in the range's first column, which is the number column here.
    QList<QStringList> expected = StatementRows;
    expected[0] = QStringList{"REKENING KORAN BANK MANDIRI", "", "", "", ""};
    EXPECT_EQ(r.rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Files, Statement, ::testing::Values("mutasi.xls", "mutasi.xlsx"));

TEST_F(ApplicantBills, WhatIsNoWorkbookIsRefusedNamingTheFileAndTheGridStaysEmpty)
{
    for (const char *name : {"mutasi_html.xls", "missing.xlsx"}) {
        try {
            readWorkbook(fixture(name));
            ADD_FAILURE() << name;
        } catch (const TarveloError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(name))) << e.message().toStdString();
        }
    }
    TfrmImportBankMandiriDaftarUlangi w;
    ASSERT_TRUE(w.LoadWorkbook(fixture("mutasi.xlsx")));
    EXPECT_FALSE(w.LoadWorkbook(fixture("mutasi_html.xls")));
    EXPECT_TRUE(w.GridImport->IsEmptyList());
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_TRUE(testDialogs().shown[0].text.contains(QStringLiteral("MUTASI_HTML.XLS")));
}

TEST_F(ApplicantBills, WhateverAReaderThrowsIsTheRefusalOfThatFile)
{
    // Memory running out, or any other fault of a reader, reaches the operator as the
    // file's refusal, never as a crash; the grid stays empty.
    const struct {
        std::function<void()> fault;
        const char *says;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, "FILE MUTASI.XLS TIDAK DAPAT DIBACA SEBAGAI WORKBOOK EXCEL: MEMORI TIDAK CUKUP"},
        {[] { throw std::length_error("vector"); }, "FILE MUTASI.XLS TIDAK DAPAT DIBACA SEBAGAI WORKBOOK EXCEL: VECTOR"},
        {[] { throw 7; }, "FILE MUTASI.XLS TIDAK DAPAT DIBACA SEBAGAI WORKBOOK EXCEL"},
    };
    TfrmImportBankMandiriDaftarUlangi w;
    for (const auto &c : cases) {
        testDialogs().shown.clear();
        ASSERT_TRUE(w.LoadWorkbook(fixture("mutasi.xlsx")));
        w.readWorkbookFile = [&](const QString &) -> WorkbookRange {
            c.fault();
            return {};
        };
        EXPECT_FALSE(w.LoadWorkbook(fixture("mutasi.xls")));
        EXPECT_TRUE(w.GridImport->IsEmptyList());
        ASSERT_EQ(testDialogs().shown.size(), 1);
        EXPECT_TRUE(testDialogs().shown[0].text.startsWith(QLatin1String(c.says))) << testDialogs().shown[0].text.toStdString();
        w.readWorkbookFile = readWorkbook;
    }
}

// A loaded statement shows every cell whole, a description of several lines included:
// each row is as tall, and each column as wide, as its cells ask to be drawn.
TEST_F(ApplicantBills, EveryCellOfALoadedStatementShowsWhole)
{
    TfrmImportBankMandiriDaftarUlangi w;
    ASSERT_TRUE(w.LoadWorkbook(fixture("mutasi.xlsx")));
    TStringGrid *g = w.GridImport;
    QStyleOptionViewItem option;
    option.initFrom(g->viewport());
    option.font = g->font();
    int multiLine = 0;
    for (int r = 1; r < g->RowCount(); ++r)
        for (int c = 1; c < g->ColCount(); ++c) {
            const QModelIndex cell = g->model()->index(r - 1, c);
            const QSize asked = g->itemDelegateForIndex(cell)->sizeHint(option, cell);
            multiLine += g->Cells(c, r).contains(u'\n');
            EXPECT_LE(asked.height(), g->RowHeights(r)) << g->Cells(c, r).toStdString();
            EXPECT_LE(asked.width(), g->ColWidths(c)) << g->Cells(c, r).toStdString();
        }
    EXPECT_EQ(multiLine, 1);
}

TEST_F(ApplicantBills, NumberCellsAreWrittenAsPlainDigits)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{1500000, "1500000"}, {7750000.5, "7750000.5"}, {0.1, "0.1"}, {-3.25, "-3.25"},
                 {1e20, "1E+20"}, {0, "0"}};
    for (const auto &c : cases)
        EXPECT_EQ(workbookNumberText(c.value), QLatin1String(c.text)) << c.text;
}

// Each row of the statement is one call of the validation function, its answer the row's
// result in the memo; each bill is marked paid once, and the statement validated again finds
// both paid.
TEST_F(ApplicantBills, TheValidationCallsItsFunctionOncePerRowAndMarksEachBillOnce)
{
    testdb::exec(QStringLiteral(
        "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_jalurmasuk,"
        "  f_lokasipendaftaran, f_nama, f_progditerima, f_kelas) values"
        "  (704, '2026', 'R', '100123', 'A', '1', 'Budi', 'PM', 'A');"
        "select fn_postingtagihancamaru(704)"));
    TfrmImportBankMandiriDaftarUlangi w;
    ASSERT_TRUE(w.LoadWorkbook(fixture("mutasi.xls")));
    EXPECT_EQ(w.GridImport->Cells(3, 3), QStringLiteral("UBP MANDIRI\r\nIKW 10012301 BUDI"));
    // A column typed with a sign is refused naming it, never read as another column.
    w.txtTanggal->clear();
    typeText(w.txtTanggal, QStringLiteral("-2"));
    w.txtKeterangan->setText(QStringLiteral("3"));
    w.txtSaldo->setText(QStringLiteral("5"));
    testDialogs().reset();
    w.btnValidasi->click();
    EXPECT_EQ(testDialogs().texts(), QStringList{"KOLOM TANGGAL TIDAK BOLEH NEGATIF"});
    EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());
    w.txtTanggal->setText(QStringLiteral("2"));
    w.txtKeterangan->setText(QStringLiteral("3"));
    w.txtSaldo->setText(QStringLiteral("5"));
    const CountedCalls calls(QStringLiteral("fn_importvalidasipembayarancamaru_bankmandiri_daftarulang"));
    w.btnValidasi->click();
    EXPECT_EQ(CountedCalls::count(), w.GridImport->RowCount() - 1);
    EXPECT_TRUE(w.GridImport->isEnabled());
    EXPECT_EQ(lines(704), (QStringList{"01|2750000|2750000|01/12/2026|Y|BANK MANDIRI",
                                       "02|5000000|5000000|02/12/2026|Y|BANK MANDIRI"}));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusdaftarulang from t_camaru where f_camaru_id = 704")),
              QStringLiteral("1"));
    const QString memo = w.Memo1->toPlainText();
    // The last row first, each result above its row; the description's line break keeps
    // its line feed after the "#".
    EXPECT_TRUE(memo.startsWith(QStringLiteral("RESULT ==> BUKAN TRANSAKSI\nVALIDASI TANGGAL ->  VALUE -> SALDO AKHIR "
                                               "NOMINAL -> 7750000.5\n")))
        << memo.toStdString();
    const qsizetype first = memo.indexOf(QStringLiteral("RESULT ==> LUNAS 10012301 BPP Budi\nVALIDASI TANGGAL -> "
                                                        "01/12/2026 VALUE -> UBP MANDIRI#\nIKW 10012301 BUDI NOMINAL "
                                                        "-> 2750000"));
    const qsizetype second = memo.indexOf(QStringLiteral("RESULT ==> LUNAS 10012302 DPP Budi\nVALIDASI TANGGAL -> "
                                                         "02/12/2026 VALUE -> TRF 10012302 NOMINAL -> 5.000.000,00"));
    EXPECT_GE(first, 0) << memo.toStdString();
    EXPECT_GE(second, 0) << memo.toStdString();
    EXPECT_LT(second, first);
    EXPECT_EQ(testDialogs().texts().last(),
              QStringLiteral("VALIDASI SELESAI, SILAHKAN KLIK BROWSE UNTUK MELIHAT TRANSAKSI YANG BERHASIL"));

    // The same statement again finds both bills paid and changes nothing.
    w.btnValidasi->click();
    EXPECT_EQ(CountedCalls::count(), 2 * (w.GridImport->RowCount() - 1));
    EXPECT_TRUE(w.Memo1->toPlainText().contains(QStringLiteral("RESULT ==> SUDAH LUNAS 10012301 Budi")));
    EXPECT_EQ(lines(704).join(u';'), QStringLiteral("01|2750000|2750000|01/12/2026|Y|BANK MANDIRI;"
                                                    "02|5000000|5000000|02/12/2026|Y|BANK MANDIRI"));

    w.cmbFilter->setCurrentIndex(1);
    w.btnBrowse->click();
    EXPECT_EQ(w.Grid->RowCount(), 3);
    QStringList amounts{w.Grid->Cells(7, 1), w.Grid->Cells(7, 2)};
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("2,750,000"), QStringLiteral("5,000,000")}));
}

// Money the bank received that paid no bill is kept and listed, each statement row once: a
// transfer for a line the desk paid first, a second transfer alike in all on the same day,
// an amount the bill does not hold. The same statement imported again is known row by row:
// nothing is paid or listed twice, and a listed payment is not paid later when its bill
// comes to match it (the office may have refunded it).
TEST_F(ApplicantBills, MoneyThatPaidNoBillIsListedAndAStatementImportedAgainIsKnown)
{
    postAll();
    testdb::exec(QStringLiteral("update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = f_nilaisaldo, "
                                "f_tanggalbayar = '02/12/2026', f_lokasibayar = 'MANUAL' where f_camaru_id = 701 and "
                                "f_kode = '01'"));
    TfrmImportBankMandiriDaftarUlangi w;
    w.readWorkbookFile = [](const QString &) {
        WorkbookRange r;
        r.rows = {{"Tanggal", "Keterangan", "Kredit"},
                  {"03/12/2026", "UBP 10070101 ANI", "2750000"},
                  {"03/12/2026", "UBP 10070102 ANI", "5000000"},
                  {"03/12/2026", "UBP 10070102 ANI", "5000000"},
                  {"04/12/2026", "UBP 10070201 BUDI", "1.000.000"}};
        return r;
    };
    w.txtTanggal->setText(QStringLiteral("1"));
    w.txtKeterangan->setText(QStringLiteral("2"));
    w.txtSaldo->setText(QStringLiteral("3"));
    const QStringList listed = {
        "03/12/2026 | UBP 10070101 ANI | 2750000 | SUDAH LUNAS 10070101 Ani",
        "03/12/2026 | UBP 10070102 ANI | 5000000 | SUDAH LUNAS 10070102 Ani",
        "04/12/2026 | UBP 10070201 BUDI | 1000000 | NOMINAL TIDAK SESUAI 10070201 TAGIHAN 2750000 BAYAR 1000000"};
    for (int import = 1; import <= 2; ++import) {
        SCOPED_TRACE(import);
        ASSERT_TRUE(w.LoadWorkbook(QStringLiteral("mutasi.xlsx")));
        w.btnValidasi->click();
        EXPECT_EQ(lines(701), (QStringList{"01|2750000|2750000|02/12/2026|Y|MANUAL",
                                           "02|5000000|5000000|03/12/2026|Y|BANK MANDIRI"}));
        EXPECT_EQ(testdb::value(QStringLiteral("select f_statuslunas from t_keuangancamaru where f_camaru_id = 702 "
                                               "and f_kode = '01'")),
                  QStringLiteral("T"));
        EXPECT_EQ(w.unpostedPaymentLines(), listed);
        // The message window lists them after the run, below its two heading lines.
        const QList<TfrmMessage *> shown = w.findChildren<TfrmMessage *>();
        ASSERT_EQ(shown.size(), import);
        EXPECT_EQ(shown.last()->lines().mid(2), listed);
        // Budi's bill comes to match the payment listed for him.
        testdb::exec(QStringLiteral("update t_keuangancamaru set f_nilaisaldo = 1000000 where f_camaru_id = 702 and "
                                    "f_kode = '01'"));
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_mutasibankcamaru")), QStringLiteral("4"));
}

// Money the bank took for no bill is listed apart from the money to refund, in the same
// message window after the run: a transfer for an applicant deleted since, and a form fee
// that the re-registration window finds no bill for. Once the form window's import of the
// same statement pays the form, that row leaves the list; the other stays.
TEST_F(ApplicantBills, MoneyForNoBillIsListedApartUntilAnotherWindowsImportPaysIt)
{
    postAll();
    testdb::exec(QStringLiteral(
        "update t_keuangancamaru set f_statuslunas = 'Y', f_jumlahbayar = f_nilaisaldo, f_tanggalbayar = '02/12/2026',"
        "  f_lokasibayar = 'MANUAL' where f_camaru_id = 701 and f_kode = '01';"
        "select fn_hapuscamaru(703);"
        "insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, f_hargaformulir) values"
        "  ('2026', '1000501', 'DEDI', 150000)"));
    const auto statement = [](const QString &) {
        WorkbookRange r;
        r.rows = {{"Tanggal", "Keterangan", "Kredit"},
                  {"03/12/2026", "UBP 10070101 ANI", "2750000"},
                  {"03/12/2026", "UBP 10070301 CITRA", "2750000"},
                  {"04/12/2026", "MCM 1000501 DEDI", "150000"}};
        return r;
    };
    const QStringList refund = {"03/12/2026 | UBP 10070101 ANI | 2750000 | SUDAH LUNAS 10070101 Ani"};
    const QStringList citra = {"03/12/2026 | UBP 10070301 CITRA | 2750000"};
    const QStringList dedi = {"04/12/2026 | MCM 1000501 DEDI | 150000"};
    TfrmImportBankMandiriDaftarUlangi reregistration;
    TfrmImportBankMandiri forms;
    for (TBankStatementImport *w : std::initializer_list<TBankStatementImport *>{&reregistration, &forms}) {
        w->readWorkbookFile = statement;
        w->txtTanggal->setText(QStringLiteral("1"));
        w->txtKeterangan->setText(QStringLiteral("2"));
        w->txtSaldo->setText(QStringLiteral("3"));
    }
    ASSERT_TRUE(reregistration.LoadWorkbook(QStringLiteral("mutasi.xlsx")));
    reregistration.btnValidasi->click();
    EXPECT_EQ(reregistration.unpostedPaymentLines(), refund);
    EXPECT_EQ(reregistration.noBillPaymentLines(), citra + dedi);
    const QList<TfrmMessage *> shown = reregistration.findChildren<TfrmMessage *>();
    ASSERT_EQ(shown.size(), 1);
    QStringList memo = {QStringLiteral("PEMBAYARAN UNTUK DIKEMBALIKAN: DITERIMA BANK TETAPI TIDAK MELUNASI TAGIHAN "
                                       "(TAGIHAN SUDAH LUNAS, NOMINAL TIDAK SESUAI, ATAU NOMOR GANDA)"),
                        QStringLiteral("TANGGAL | KETERANGAN | NOMINAL | HASIL")};
    memo << refund << QString()
         << QStringLiteral("PEMBAYARAN TANPA TAGIHAN: DITERIMA BANK TETAPI NOMOR PADA KETERANGAN TIDAK DITEMUKAN "
                           "(BELUM DIAMBIL IMPOR MANAPUN)")
         << QStringLiteral("TANGGAL | KETERANGAN | NOMINAL") << citra << dedi;
    EXPECT_EQ(shown.last()->lines(), memo);

    ASSERT_TRUE(forms.LoadWorkbook(QStringLiteral("mutasi.xlsx")));
    forms.btnValidasi->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusbayar from web_penjualanformulir")), QStringLiteral("Y"));
    // Ani's row is on the other window's refund list, so it is no money for no bill here.
    EXPECT_EQ(forms.noBillPaymentLines(), citra);
    EXPECT_EQ(reregistration.noBillPaymentLines(), citra);
    // Imported again, the re-registration window still finds no bill for Citra's transfer.
    reregistration.btnValidasi->click();
    EXPECT_EQ(reregistration.noBillPaymentLines(), citra);
    EXPECT_EQ(reregistration.unpostedPaymentLines(), refund);
}

TEST_F(ApplicantBills, EachValidationFunctionMatchesItsKeyAndAmount)
{
    postAll();
    testdb::exec(QStringLiteral(
        "insert into web_penjualanformulir (f_angkatan, f_nomorkwitansi, f_nama, f_hargaformulir) values"
        "  ('2026', '1000501', 'DEDI', 150000);"
        "insert into t_mahasiswabaru (f_angkatan, f_jalurmasuk, f_referensi, f_nomorkwitansi, f_nama, f_hargaformulir)"
        "  values ('2026', 'B', 'jsp.eka', 'jsp.eka', 'EKA', 200000), ('2026', 'D', 'dd.fitri', 'dd.fitri', 'FITRI', 250000)"));
    const struct {
        const char *function;
        const char *date, *description, *amount;
        const char *first;   // the first call's result
        const char *second;  // the same row again
    } cases[] = {
        {"", "Tanggal", "Keterangan", "Kredit", "BUKAN TRANSAKSI", "BUKAN TRANSAKSI"},
        {"", "", "", "", "BUKAN TRANSAKSI", "BUKAN TRANSAKSI"},
        {"", "03/12/2026", "MCM 1000501 DEDI", "150,000.00", "LUNAS 1000501 DEDI", "SUDAH LUNAS 1000501 DEDI"},
        {"", "03/12/2026", "MCM 9999999", "150000", "TIDAK DITEMUKAN", "TIDAK DITEMUKAN"},
        {"_daftarulang", "03/12/26", "UBP 10070102#\nANI", "4.000.000", "NOMINAL TIDAK SESUAI 10070102 TAGIHAN 5000000 "
         "BAYAR 4000000", "NOMINAL TIDAK SESUAI 10070102 TAGIHAN 5000000 BAYAR 4000000"},
        {"_daftarulang", "2026-12-03", "UBP 10070102 ANI", "5000000", "LUNAS 10070102 DPP Ani", "SUDAH LUNAS 10070102 Ani"},
        {"_jsp", "03/12/2026", "FORMULIR JSP.EKA.", "200000", "LUNAS jsp.eka EKA", "SUDAH LUNAS jsp.eka EKA"},
        {"_jsp", "03/12/2026", "FORMULIR DD.FITRI", "250000", "TIDAK DITEMUKAN", "TIDAK DITEMUKAN"},
        {"_rirar", "03/12/2026", "FORMULIR DD.FITRI", "250000", "LUNAS dd.fitri FITRI", "SUDAH LUNAS dd.fitri FITRI"},
    };
    for (const auto &c : cases) {
        const QString call = QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri%1('%2', E'%3', '%4')")
                                 .arg(QLatin1String(c.function), QLatin1String(c.date),
                                      QString::fromLatin1(c.description).replace(u'\n', QStringLiteral("\\n")),
                                      QLatin1String(c.amount));
        EXPECT_EQ(testdb::value(call), QLatin1String(c.first)) << c.description;
        EXPECT_EQ(testdb::value(call), QLatin1String(c.second)) << c.description;
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select f_statusbayar || f_bayarvia || f_tglbayar || f_jumlahbayar from "
                                           "web_penjualanformulir")),
              QStringLiteral("YBANK MANDIRI03/12/2026150000"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_referensi, f_statusbayarformulir, f_tanggalbayarformulir, "
                                          "f_carabayarformulir from t_mahasiswabaru order by f_referensi")),
              (QStringList{"dd.fitri|Y|2026-12-03|BANK MANDIRI", "jsp.eka|Y|2026-12-03|BANK MANDIRI"}));
    EXPECT_EQ(lines(701)[1], QStringLiteral("02|5000000|5000000|03/12/2026|Y|BANK MANDIRI"));
}

TEST_F(ApplicantBills, AWorkbookOfManyRowsLoadsWhole)
{
    // A statement of 1,500 transactions starting at D5, written as spreadsheet programs
    // write it: shared strings, a date style, a wrapped description.
    const QString path = testdb::tempDir() + QStringLiteral("/besar.xlsx");
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Mutasi");
    lxw_format *date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    for (int k = 0; k < 1500; ++k) {
        lxw_datetime when = {2026, 12, 1 + k % 28, 0, 0, 0};
        worksheet_write_datetime(ws, lxw_row_t(4 + k), 3, &when, date);
        worksheet_write_string(ws, lxw_row_t(4 + k), 4, QStringLiteral("TRF\n%1").arg(k).toUtf8().constData(), nullptr);
        worksheet_write_number(ws, lxw_row_t(4 + k), 5, 1000 + k, nullptr);
    }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    TfrmImportBankMandiriDaftarUlangi w;
    ASSERT_TRUE(w.LoadWorkbook(path));
    EXPECT_EQ(w.GridImport->RowCount(), 1501);
    EXPECT_EQ(w.GridImport->ColCount(), 4);
    EXPECT_EQ(w.GridImport->Rows(1500).mid(0, 4),
              (QStringList{"1500", "16/12/2026", "TRF\r\n1499", "2499"}));
}
