// Fee types and the admission activity calendar.

#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/clock.h"
#include "platform/stringgrid.h"
#include "reference/unitJenisKeuangan.h"
#include "reference/unitJenisKeuangan1.h"
#include "reference/unitKalender.h"
#include "reference/unitKalender1.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The database is connected once per suite, and the login session is reset before every test.
class Fees : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override
    {
        resetSession();
    }
};

} // namespace

TEST_F(Fees, FeeTypeAddEditDeleteWithTheFlagAsStored)
{
    testdb::exec(QStringLiteral("insert into t_jeniskeuangan (f_namajeniskeuangan, f_keterangan, f_nomorrekening, "
                                "f_wajiblunas) values ('ZZ LAMA', 'ket', '123', 0)"));
    TfrmJenisKeuangan w;
    // findRow gives the data row whose column holds the text, or -1 when no row does, as checked
    // at the end.
    const int old = findRow(w.Grid, 2, QStringLiteral("ZZ LAMA"));
    ASSERT_GT(old, 0);
    EXPECT_EQ(w.Grid->Cells(5, old), QStringLiteral("0")); // the stored number, not "YA"

    ModalScripts modal;
    // A new type starts with the must-pay-off box checked and OK as the default button. The first
    // OK with an empty name is refused with a message and the dialog stays open.
    modal.on<TfrmJenisKeuangan1>(QStringLiteral("TfrmJenisKeuangan1"), [](TfrmJenisKeuangan1 &d) {
        EXPECT_TRUE(d.cekWajibLunas->isChecked());
        EXPECT_TRUE(d.btnOK->isDefault());
        d.btnOK->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"JENIS TRANSAKSI HARUS DIMASUKKAN"});
        d.edtJenisTransaksi->setText(QStringLiteral("AA BARU"));
        d.btnOK->click();
    });
    w.btnTambah->click();
    // The checked box is stored as 1.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_wajiblunas from t_jeniskeuangan where f_namajeniskeuangan = 'AA BARU'")),
              QStringLiteral("1"));
    // The new type becomes the grid's first row after the reload.
    EXPECT_EQ(column(w.Grid, 2).first(), QStringLiteral("AA BARU"));

    ModalScripts edit;
    edit.on<TfrmJenisKeuangan1>(QStringLiteral("TfrmJenisKeuangan1"), [](TfrmJenisKeuangan1 &d) {
        // The edit dialog opens with the stored values: the account number and the unchecked flag
        // stored as 0.
        EXPECT_EQ(d.edtNomorRekening->text(), QStringLiteral("123"));
        EXPECT_FALSE(d.cekWajibLunas->isChecked());
        d.cekWajibLunas->setChecked(true);
        d.edtKeterangan->setText(QStringLiteral("baru"));
        d.btnOK->click();
    });
    // Enter on the row opens the edit dialog on that row.
    enterOnRow(w.Grid, findRow(w.Grid, 2, QStringLiteral("ZZ LAMA")));
    // The description and the flag are both saved by the edit.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_keterangan || '|' || f_wajiblunas from t_jeniskeuangan "
                                           "where f_namajeniskeuangan = 'ZZ LAMA'")),
              QStringLiteral("baru|1"));

    // The one confirmation is answered yes, so Delete removes the row.
    testDialogs().confirmAnswers = {true};
    // setCurrentCell takes the column first and then the row.
    w.Grid->setCurrentCell(2, findRow(w.Grid, 2, QStringLiteral("ZZ LAMA")));
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(findRow(w.Grid, 2, QStringLiteral("ZZ LAMA")), -1);
}

// Every finance window offers a fee type by its name: a second type of a name the table
// has, however its letters and blanks are typed, is refused naming the field and the name,
// new or edited, and nothing is stored.
TEST_F(Fees, ANameThatExistsIsRefusedHoweverTyped)
{
    testdb::exec(QStringLiteral("insert into t_jeniskeuangan (f_namajeniskeuangan) values ('SPP GANDA'), ('SPP LAIN')"));
    TfrmJenisKeuangan w;
    // Each case opens the dialog its own way and types one spelling of an existing name.
    const struct {
        const char *name;
        const char *typed;
        std::function<void()> open;
    } cases[] = {
        {"a new type as stored", "SPP GANDA", [&] { w.btnTambah->click(); }},
        {"a new type in small letters with a blank", "spp ganda ", [&] { w.btnTambah->click(); }},
        {"a type edited", " Spp Ganda", [&] { enterOnRow(w.Grid, findRow(w.Grid, 2, QStringLiteral("SPP LAIN"))); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        ModalScripts modal;
        modal.on<TfrmJenisKeuangan1>(QStringLiteral("TfrmJenisKeuangan1"), [&c](TfrmJenisKeuangan1 &d) {
            d.edtJenisTransaksi->setText(QString::fromLatin1(c.typed));
            d.btnOK->click();
        });
        c.open();
        // The message quotes the name as stored, not as typed, whatever case or blanks were used.
        EXPECT_EQ(testDialogs().texts(), QStringList{"JENIS TRANSAKSI KEUANGAN SPP GANDA SUDAH ADA"});
    }
    // Only the two seeded rows remain: none of the three attempts stored anything.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_namajeniskeuangan from t_jeniskeuangan"
                                          " where upper(f_namajeniskeuangan) like '%SPP%' order by 1")),
              (QStringList{"SPP GANDA", "SPP LAIN"}));
    // Removes the seeded rows, because every test in the suite shares the database.
    testdb::exec(QStringLiteral("delete from t_jeniskeuangan where f_namajeniskeuangan like 'SPP %'"));
}

TEST_F(Fees, CalendarShowsTheProgramsMonthNamesAndNeverAZeroDate)
{
    // The table is emptied first, so the grid shows only these three rows, one of which has no
    // dates.
    testdb::exec(QStringLiteral(
        "delete from web_calendar;"
        "insert into web_calendar (id, f_tglmulai, f_tglakhir, f_nama) values "
        " (12, '2025-08-17', '2025-08-20', 'KEDUA'), (11, '2025-08-17', '2025-11-02', 'PERTAMA'),"
        " (13, null, null, 'TANPA TANGGAL');"));
    TfrmKalenderKegiatan w;
    // Same start date: by id.
    EXPECT_EQ(column(w.Grid, 4), QStringList({"PERTAMA", "KEDUA", "TANPA TANGGAL"}));
    // Months are shown by the program's own names, not by the system locale.
    EXPECT_EQ(w.Grid->Cells(2, 1), QStringLiteral("17 Agust 2025"));
    EXPECT_EQ(w.Grid->Cells(3, 1), QStringLiteral("02 Nop 2025"));
    // A row without dates shows an empty cell rather than a zero date.
    EXPECT_EQ(w.Grid->Cells(2, 3), QString());
    // Column 1 holds the id and is hidden at width 0.
    EXPECT_EQ(w.Grid->ColWidths(1), 0);
}

TEST_F(Fees, CalendarNewSpansTenDaysEditAndDelete)
{
    testdb::exec(QStringLiteral("delete from web_calendar"));
    const QDate today(2025, 3, 1);
    // While this object lives the program's clock reads the fixed time, so a new entry starts on
    // this date.
    auto clock = std::make_unique<FixedClock>(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    TfrmKalenderKegiatan w;
    {
        ModalScripts modal;
        modal.on<TfrmKalender1>(QStringLiteral("TfrmKalender1"), [](TfrmKalender1 &d) {
            d.edtNama->setText(QStringLiteral("BARU"));
            d.btnSimpan()->click();
        });
        w.btnTambah->click();
    }
    // Restores the real clock.
    clock.reset();
    // Start 2025-03-01 plus ten days gives an end date of 2025-03-11.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_tglmulai || '|' || f_tglakhir || '|' || f_nama from web_calendar")),
              QStringList{"2025-03-01|2025-03-11|BARU"});

    ModalScripts edit;
    edit.on<TfrmKalender1>(QStringLiteral("TfrmKalender1"), [today](TfrmKalender1 &d) {
        EXPECT_EQ(d.edtTglMulai->date(), today);
        d.edtNama->setText(QStringLiteral("UJIAN"));
        d.edtLokasi->setText(QStringLiteral("AULA"));
        // 600 characters are typed, but only 500 are stored, as the length check below shows.
        d.edtKeterangan->setPlainText(QString(600, QLatin1Char('x')));
        d.edtTglAkhir->setDate(QDate(2025, 3, 5));
        d.btnSimpan()->click();
    });
    doubleClickRow(w.Grid, 1, 4);
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_tglakhir || '|' || f_nama || '|' || f_lokasi || '|' || "
                                          "length(f_keterangan) from web_calendar")),
              QStringList{"2025-03-05|UJIAN|AULA|500"});

    // The first Delete is answered no and keeps the row, the second is answered yes and removes
    // it.
    testDialogs().confirmAnswers = {false, true};
    for (int i = 0; i < 2; ++i) {
        w.Grid->setCurrentCell(2, 1);
        pressKey(w.Grid, Qt::Key_Delete);
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from web_calendar")), QStringLiteral("0"));
    // The grid is also emptied after the reload.
    EXPECT_TRUE(w.Grid->IsEmptyList());
}
