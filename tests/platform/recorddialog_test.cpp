/*
 * Tests the record dialog base through small subclasses that each add fields, checks and the load,
 * insert or update steps, then save by pressing the dialog's save button. The first suite logs the
 * steps the base calls and scripts a database refusal, with no database. The second connects once
 * and makes a table for the whole suite, and each test starts from the same two rows. The tests
 * cover check order, focus, messages, reloading the opener and whether the dialog stays open. A
 * last test checks that Enter moves focus through a plain dialog's fields.
 */
#include "tests/support/gui.h"

#include "database/errors.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/recorddialog.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A record dialog as a screen writes one: two fields, two checks, a save.
class TfrmContoh1 : public TRecordDialog {
public:
    // Checks run in the order they are registered, so Kode is checked before Nama; the test below
    // relies on that order.
    explicit TfrmContoh1(const RecordKey &key) : TRecordDialog(key)
    {
        edtKode = new QLineEdit(this);
        edtKode->setObjectName("edtKode");
        edtNama = new QLineEdit(this);
        edtNama->setObjectName("edtNama");
        form()->addRow("Kode", edtKode);
        form()->addRow("Nama", edtNama);
        requireFilled(edtKode, "Kode harus diisi ");
        requireFilled(edtNama, "Nama harus diisi ");
    }
    QLineEdit *edtKode;
    QLineEdit *edtNama;
    QStringList calls;
    // The database's answer to the insert, when it refuses it.
    QString refusal, refusalState;

protected:
    // Each step logs itself with the record's id, so a test can see which steps ran, how often,
    // and for which key.
    void loadRecord() override { calls.append("load " + recordId()); }
    // A non-empty refusal makes the insert throw the database's error, so the save's failure path
    // can be driven without a server.
    bool insertRecord() override
    {
        calls.append("insert");
        if (!refusal.isEmpty())
            throw DatabaseError(refusal, refusalState);
        return true;
    }
    bool updateRecord() override
    {
        calls.append("update " + recordId());
        return true;
    }
};

class RecordDialogTest : public ::testing::Test {
protected:
    void SetUp() override { resetSession(); }
    // Finds the save button by its object name and clicks it, as an operator would.
    void save(TfrmContoh1 &dlg) { clickButton(&dlg, "btnSimpan"); }
};

TEST_F(RecordDialogTest, ChecksRunInOrderAndTheFirstFailureStopsTheSave)
{
    // Mode 0 with no id: the save below ends in an insert, where mode 1 with an id ends in an
    // update.
    TfrmContoh1 dlg(RecordKey{0, {}});
    int reloads = 0;
    // Counted to prove the opener is reloaded once after a successful save, and not at all after a
    // refused one.
    dlg.reloadOpener = [&] { ++reloads; };
    dlg.show();

    save(dlg);
    ASSERT_EQ(testDialogs().shown.size(), 1);
    // The check's text is shown in capitals, and its trailing blank is kept.
    EXPECT_EQ(testDialogs().shown[0].text, "KODE HARUS DIISI ");
    EXPECT_EQ(testDialogs().shown[0].caption, "Warning");
    EXPECT_EQ(dlg.focusWidget(), dlg.edtKode);

    dlg.edtKode->setText("  ");  // blanks only still count as empty
    dlg.edtNama->setText("Nama");
    save(dlg);
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[1].text, "KODE HARUS DIISI ");

    dlg.edtKode->setText("K1");
    dlg.edtNama->clear();
    save(dlg);
    ASSERT_EQ(testDialogs().shown.size(), 3);
    EXPECT_EQ(testDialogs().shown[2].text, "NAMA HARUS DIISI ");
    EXPECT_EQ(dlg.focusWidget(), dlg.edtNama);
    // No step has run yet, so no check failure reached the database.
    EXPECT_TRUE(dlg.calls.isEmpty());

    dlg.edtNama->setText("Nama");
    save(dlg);
    EXPECT_EQ(dlg.calls, QStringList{"insert"});
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(RecordDialogTest, AnEditLoadsAndUpdatesTheRecordOfItsKey)
{
    TfrmContoh1 dlg(RecordKey{1, "42"});
    EXPECT_EQ(dlg.mode(), 1);
    EXPECT_EQ(dlg.recordId(), "42");
    EXPECT_EQ(dlg.findChild<QPushButton *>("btnSimpan")->text(), "&Simpan");
    EXPECT_EQ(dlg.findChild<QPushButton *>("btnTutup")->text(), "&Tutup");
    // Two calls still give one "load 42" below, so the record is read only once.
    dlg.ensureLoaded();
    dlg.ensureLoaded();
    dlg.edtKode->setText("K");
    dlg.edtNama->setText("N");
    save(dlg);
    EXPECT_EQ(dlg.calls, QStringList({"load 42", "update 42"}));
}

// The server's words come in the error box, a refusal in our words in the box a field's
// refusal comes in; either way nothing is reloaded and the dialog stays open.
TEST_F(RecordDialogTest, ADatabaseErrorIsShownAndTheDialogStaysOpen)
{
    // The two cases differ only in the state that comes with the refusal, and that state alone
    // picks the kind of box shown.
    const struct {
        const char *text, *state, *kind;
    } cases[] = {
        {"duplicate key value violates unique constraint", "23505", "error"},
        {"TAGIHAN SUDAH LUNAS", "23514", "message"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared each time round, so the shown list starts from index 0 for every case.
        testDialogs().reset();
        TfrmContoh1 dlg(RecordKey{0, {}});
        int reloads = 0;
        dlg.reloadOpener = [&] { ++reloads; };
        dlg.show();
        dlg.refusal = c.text;
        dlg.refusalState = c.state;
        dlg.edtKode->setText("K");
        dlg.edtNama->setText("N");
        save(dlg);
        ASSERT_EQ(testDialogs().shown.size(), 1);
        EXPECT_EQ(testDialogs().shown[0].kind, c.kind);
        EXPECT_EQ(testDialogs().shown[0].text, c.text);
        EXPECT_EQ(reloads, 0);
        EXPECT_TRUE(dlg.isVisible());
    }
}

// A dialog on a table of its own, saved through the doorways, with a code combo.
class TfrmKode1 : public TRecordDialog {
public:
    // Rows "A" and "B" are the only keys the combo can choose. Row 8's stored "X" is among
    // neither.
    TfrmKode1(const RecordKey &key) : TRecordDialog(key)
    {
        edtNama = new QLineEdit(this);
        cmbJenis = new TColumnComboBox(this, "cmbJenis");
        cmbJenis->addColumn(20);
        cmbJenis->addColumn(100);
        cmbJenis->addRow({"A", "SATU"});
        cmbJenis->addRow({"B", "DUA"});
        form()->addRow("Nama", edtNama);
        form()->addRow("Jenis", cmbJenis);
    }
    QLineEdit *edtNama;
    TColumnComboBox *cmbJenis;

protected:
    void loadRecord() override
    {
        const Dataset row = readNativeRow("select * from t_contoh_kode where f_id = :id", {{"id", recordId().toInt()}});
        edtNama->setText(row.FieldByName("f_nama").asString());
        // A key not among the rows leaves the combo with nothing chosen (index -1), as the test
        // for row 8 checks.
        cmbJenis->selectByKey(row.FieldByName("f_jenis").asString());
    }
    StatementParams params() const
    {
        // Jenis is sent as the chosen row's first column, so "A" for the first row.
        return {{"nama", edtNama->text()}, {"jenis", cmbJenis->chosenText(0)}, {"id", recordId().toInt()}};
    }
    bool updateRecord() override
    {
        // If the row has gone, the update changes nothing, and the dialog shows RecordGone instead
        // of closing.
        return updated(execNative("update t_contoh_kode set f_nama = :nama, f_jenis = :jenis where f_id = :id", params()));
    }
};

class RecordDialogDbTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Made once per suite and dropped after its last test. Each test only empties the table
        // and refills it.
        testdb::exec("create table t_contoh_kode (f_id int primary key, f_nama text, f_jenis text)");
    }
    static void TearDownTestSuite() { testdb::exec("drop table t_contoh_kode"); }
    void SetUp() override
    {
        resetSession({.emptied = {"t_contoh_kode"}});
        // Row 8 holds "X", a code the combo does not offer.
        testdb::exec("insert into t_contoh_kode values (7, 'TUJUH', 'B'), (8, 'DELAPAN', 'X')");
    }
    // Clicks through the base's own accessor, with no lookup by name.
    static void save(TRecordDialog &dlg) { dlg.btnSimpan()->click(); }
};

TEST_F(RecordDialogDbTest, AnUpdateOfARowDeletedMeanwhileSaysSoAndKeepsTheDialogOpen)
{
    TfrmKode1 dlg({1, "7"});
    int reloads = 0;
    dlg.reloadOpener = [&] { ++reloads; };
    dlg.ensureLoaded();
    dlg.show();
    EXPECT_EQ(dlg.edtNama->text(), "TUJUH");
    dlg.edtNama->setText("BARU");
    testdb::exec("delete from t_contoh_kode where f_id = 7"); // another user, another connection
    save(dlg);
    // Only the gone-record message is shown, in capitals like the check messages.
    EXPECT_EQ(testDialogs().texts(), QStringList{TRecordDialog::RecordGone.toUpper()});
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(dlg.isVisible());
    // The operator's edit survives, so it can be saved again once the row exists.
    EXPECT_EQ(dlg.edtNama->text(), "BARU");
}

TEST_F(RecordDialogDbTest, AStoredCodeNotAmongTheRowsOpensUnchosenAndRefusesTheSaveBeforeSending)
{
    TfrmKode1 dlg({1, "8"});
    int reloads = 0;
    dlg.reloadOpener = [&] { ++reloads; };
    dlg.ensureLoaded();
    dlg.show();
    // The stored "X" matches no row, so nothing is chosen.
    EXPECT_EQ(dlg.cmbJenis->ItemIndex(), -1);
    dlg.edtNama->setText("BARU");
    save(dlg);
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
    EXPECT_TRUE(testDialogs().shown[0].text.contains("cmbJenis"));
    // "DELAPANX" is the unchanged name and code joined, which proves nothing was sent.
    EXPECT_EQ(testdb::value("select f_nama || f_jenis from t_contoh_kode where f_id = 8"), "DELAPANX");
    EXPECT_TRUE(dlg.isVisible());

    dlg.cmbJenis->setItemIndex(0); // the operator picks a value: now it is stored
    save(dlg);
    // The chosen first row gives "A", so the stored name and code join to "BARUA".
    EXPECT_EQ(testdb::value("select f_nama || f_jenis from t_contoh_kode where f_id = 8"), "BARUA");
    EXPECT_EQ(reloads, 1);
}

// A dialog whose fields are checked against the columns they are saved into.
class TfrmKolom1 : public TRecordDialog {
public:
    // A new record with no id, so saving runs the insert.
    TfrmKolom1() : TRecordDialog({0, {}})
    {
        for (QLineEdit **e : {&edtKode, &edtNilai, &edtJumlah, &edtCatatan}) {
            *e = new QLineEdit(this);
        }
        form()->addRow("Kode", edtKode);
        form()->addRow("&Nilai STTB:", edtNilai);
        form()->addRow("Jumlah", edtJumlah);
        form()->addRow("Catatan", edtCatatan);
        // Each edit is tied to its column. A refusal names the field by its label with the "&" and
        // ":" dropped, as in "NILAI STTB".
        for (const auto &[edit, column] : {std::pair{edtKode, "f_kode"}, {edtNilai, "f_nilai"},
                                           {edtJumlah, "f_jumlah"}, {edtCatatan, "f_catatan"}})
            checkColumn(edit, "t_contoh_kolom", QString::fromLatin1(column));
    }
    QLineEdit *edtKode, *edtNilai, *edtJumlah, *edtCatatan;

protected:
    bool insertRecord() override
    {
        execNative("insert into t_contoh_kolom values (:kode, :nilai, :jumlah, :catatan)", values());
        return true;
    }

public:
    StatementParams values() const
    {
        // An empty Nilai or Jumlah is sent as null, while Kode and Catatan always go as their
        // text.
        auto orNull = [](const QLineEdit *e) { return e->text().isEmpty() ? QVariant() : QVariant(e->text()); };
        return {{"kode", edtKode->text()}, {"nilai", orNull(edtNilai)}, {"jumlah", orNull(edtJumlah)},
                {"catatan", edtCatatan->text()}};
    }
};

// The window says what the column would refuse, in the system's words and naming the
// field by its label, before anything is sent; what it lets through the server takes.
TEST_F(RecordDialogDbTest, FieldsAreCheckedAgainstTheirColumnsBeforeTheSave)
{
    // The cases are sized against these columns. varchar(3) takes at most 3 characters.
    // numeric(5,2) leaves 5−2 = 3 whole digits, so "1234.5" is too big. smallint tops out at
    // 32767, so 40000 is too big.
    testdb::exec("create table if not exists t_contoh_kolom (f_kode varchar(3), f_nilai numeric(5,2), "
                 "f_jumlah smallint, f_catatan text)");
    const struct {
        const char *name;
        const char *kode, *nilai, *jumlah;
        const char *told; // empty: saved
    } cases[] = {
        {"a text longer than its column", "ABCD", "", "", "KODE TERLALU PANJANG (PALING BANYAK 3 KARAKTER)"},
        {"blanks beyond the length are cut by the server", "AB  ", "", "", ""},
        {"letters in a number", "A", "8A", "", "NILAI STTB HARUS BERUPA ANGKA"},
        {"a decimal comma is not a number", "A", "8,5", "", "NILAI STTB HARUS BERUPA ANGKA"},
        {"more whole digits than the column has", "A", "1234.5", "", "NILAI STTB TERLALU BESAR"},
        {"a fraction in a whole-number column", "A", "", "2.5", "JUMLAH HARUS BERUPA ANGKA"},
        {"beyond the whole-number column's range", "A", "", "40000", "JUMLAH TERLALU BESAR"},
        {"numbers that fit, signs and blanks included", "ABC", " -123.45 ", "+12", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        // Emptied every case, so the count below is this case's rows alone.
        testdb::exec("truncate t_contoh_kolom");
        TfrmKolom1 dlg;
        dlg.show();
        dlg.edtKode->setText(c.kode);
        dlg.edtNilai->setText(c.nilai);
        dlg.edtJumlah->setText(c.jumlah);
        save(dlg);
        const QString told = QString::fromLatin1(c.told);
        EXPECT_EQ(testDialogs().texts(), told.isEmpty() ? QStringList{} : QStringList{told});
        // An empty "told" means exactly one row was saved; any message means none were.
        EXPECT_EQ(testdb::value("select count(*) from t_contoh_kolom"), told.isEmpty() ? "1" : "0");
        if (told.isEmpty())
            continue;
        // The server refuses the same values: the window only says it first.
        EXPECT_THROW(execNative("insert into t_contoh_kolom values (:kode, :nilai, :jumlah, :catatan)", dlg.values()),
                     DatabaseError);
        // The message's first word names the field. "NILAI STTB HARUS…" gives "NILAI", so
        // edtNilai. Any word other than "KODE" or "NILAI" means edtJumlah.
        const QString field = told.section(u' ', 0, 0);
        EXPECT_EQ(dlg.focusWidget(), field == "KODE" ? dlg.edtKode : field == "NILAI" ? dlg.edtNilai : dlg.edtJumlah);
    }
}

// A record dialog is not saved while one of its dates is typed incomplete.
TEST_F(RecordDialogTest, ADateTypedIncompleteStopsTheSave)
{
    TfrmContoh1 dlg(RecordKey{0, {}});
    // A picker added after the dialog is built is still checked on save.
    auto *tanggal = new TDatePicker(&dlg, "edtTanggal");
    dlg.form()->addRow("Tanggal", tanggal);
    dlg.edtKode->setText("K");
    dlg.edtNama->setText("N");
    dlg.show();
    // Too few digits for a whole date, so the save stops with the picker's own message.
    typeText(tanggal, "0509");
    save(dlg);
    EXPECT_EQ(testDialogs().texts(), QStringList{tanggal->incompleteMessage().toUpper()});
    EXPECT_TRUE(dlg.calls.isEmpty());
    EXPECT_EQ(dlg.focusWidget(), tanggal);
    // The further digits complete the date, and this save goes through to the insert.
    typeText(tanggal, "2023");
    save(dlg);
    EXPECT_EQ(dlg.calls, QStringList{"insert"});
}

} // namespace

#include "platform/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

// Enter in a field walks the form like Tab instead of pressing the dialog's buttons.
TEST(EnterMovesFocus, EnterGoesToTheNextFieldInTheWindowsOrder)
{
    QDialog dlg;
    auto *lay = new QVBoxLayout(&dlg);
    auto *first = makeEdit(&dlg, "edtFirst");
    auto *combo = new QComboBox(&dlg);
    auto *last = makeEdit(&dlg, "edtLast");
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(combo), static_cast<QWidget *>(last)})
        lay->addWidget(w);
    // Only the first field and the combo are given. The test presses Enter on those two alone.
    enterMovesFocus({first, combo});
    dlg.show();
    // Activated so that the application's focus widget reports the focus within this dialog.
    QApplication::setActiveWindow(&dlg);
    first->setFocus();
    QApplication::processEvents();
    for (QWidget *expected : {static_cast<QWidget *>(combo), static_cast<QWidget *>(last)}) {
        // Return is sent to whatever holds focus now, so each press starts from where the last one
        // left focus.
        pressKey(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    // A result of 0 shows that neither Enter press triggered the dialog's default button.
    EXPECT_EQ(dlg.result(), 0); // never accepted
}
