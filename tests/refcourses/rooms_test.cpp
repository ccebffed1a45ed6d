// Lecture rooms and the lecture hours per weekday.

#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "reference/unitJamKuliah.h"
#include "reference/unitRuang.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Fixture for the room windows: two departments, 601 and 602, with one room each, inserted once
// for the suite.
class Rooms : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id) "
            "values (601, 'R1', 'ELEKTRO', 1, 1), (602, 'R2', 'NIAGA', 1, 1);"
            "insert into t_ruang (f_ruang_id, f_jurusan_id, f_gedung_id, f_jenisruang_id, f_koderuang, "
            "  f_kapasitaskuliah, f_statusaktif) values (6101, 601, 1, 1, 'E101', 40, 1), (6102, 602, 2, 1, 'N101', 30, 1);"
            "select fn_syncidentity('t_ruang', 'f_ruang_id');"));
    }
    // Resets the session as admin before every test.
    void SetUp() override { resetSession({.user = "admin"}); }
};

} // namespace

TEST_F(Rooms, CentralListAddsEditsMovesAndDeletes)
{
    TfrmRuang w;
    EXPECT_EQ(column(w.Grid, 2).first(), QStringLiteral("E101"));
    // Rows(1).mid(2) drops the first two columns and compares the rest of row 1 with the E101 room
    // as listed.
    EXPECT_EQ(w.Grid->Rows(1).mid(2), QStringList({"E101", "40", "0", "0", "ELEKTRO", "A", "RUANG KULIAH", "1"}));

    ModalScripts modal;
    modal.on<TfrmRuang1>(QStringLiteral("TfrmRuang1"), [](TfrmRuang1 &d) {
        // A new room starts out active.
        EXPECT_TRUE(d.cekAktif->isChecked());
        d.btnSimpan()->click();
        // Saving with an empty code raises this one message and keeps the dialog open.
        EXPECT_EQ(testDialogs().texts(), QStringList{"KODE RUANG KOSONG"});
        d.edtKodeRUANG->setText(QStringLiteral("E102"));
        d.cmbJurusan->selectByKey(QStringLiteral("601"));
        d.cmbGedung->selectByKey(QStringLiteral("4"));
        d.cmbJenis->selectByKey(QStringLiteral("2"));
        d.edtKapasitasKuliah->setText(QStringLiteral("25"));
        d.edtKapasitasUTS->setText(QString()); // emptied: 0 at once
        EXPECT_EQ(d.edtKapasitasUTS->text(), QStringLiteral("0"));
        d.cekAktif->setChecked(false);
        d.btnSimpan()->click();
    });
    w.btnTambah->click();
    // Traced, the expected value is: department 601, building 4, type 2, capacity 25, UTS capacity
    // 0 from the emptied edit, and status 0 from the unticked box.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_jurusan_id || '|' || f_gedung_id || '|' || f_jenisruang_id || '|' || "
                                           "f_kapasitaskuliah || '|' || f_kapasitasuts || '|' || f_statusaktif from t_ruang "
                                           "where f_koderuang = 'E102'")),
              QStringLiteral("601|4|2|25|0|0"));
    const int row = findRow(w.Grid, 2, QStringLiteral("E102"));
    EXPECT_EQ(w.Grid->Cells(9, row), QStringLiteral("0")); // inactive rooms stay listed

    // The central dialog may move a room to another department.
    ModalScripts edit;
    edit.on<TfrmRuang1>(QStringLiteral("TfrmRuang1"), [](TfrmRuang1 &d) {
        // The edit dialog reopens with the stored building key 4 and the box unticked, so both
        // values came back from the row.
        EXPECT_EQ(d.cmbGedung->selectedText(0), QStringLiteral("4"));
        EXPECT_FALSE(d.cekAktif->isChecked());
        d.cmbJurusan->selectByKey(QStringLiteral("602"));
        d.cekAktif->setChecked(true);
        d.btnSimpan()->click();
    });
    // Pressing Enter on the row opens the edit dialog for E102.
    enterOnRow(w.Grid, row);
    EXPECT_EQ(testdb::value(QStringLiteral("select f_jurusan_id || '|' || f_statusaktif from t_ruang where f_koderuang = 'E102'")),
              QStringLiteral("602|1"));

    testDialogs().confirmAnswers = {true};
    // The row is looked up again because the edit may have moved it.
    w.Grid->setCurrentCell(2, findRow(w.Grid, 2, QStringLiteral("E102")));
    // The Delete key, answered yes from the queue, removes the row from the grid and from t_ruang.
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(findRow(w.Grid, 2, QStringLiteral("E102")), -1);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_ruang where f_koderuang = 'E102'")), QStringLiteral("0"));
}

TEST_F(Rooms, DepartmentListKeepsItsDepartment)
{
    TfrmRuangJurusan w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmRuangJurusan"));
    // The list is restricted to department 602, whose only room is N101.
    w.cmbJurusan->selectByKey(QStringLiteral("602"));
    w.LoadList();
    EXPECT_EQ(column(w.Grid, 2), QStringList{"N101"});
    ModalScripts modal;
    modal.on<TfrmRuangJurusan1>(QStringLiteral("TfrmRuangJurusan1"), [](TfrmRuangJurusan1 &d) {
        // The add dialog is locked to the list's department, so the new room is stored under 602.
        EXPECT_FALSE(d.cmbJurusan->isEnabled());
        EXPECT_EQ(d.cmbJurusan->selectedText(0), QStringLiteral("602"));
        d.edtKodeRUANG->setText(QStringLiteral("N102"));
        d.btnSimpan()->click();
    });
    w.btnTambah->click();
    EXPECT_EQ(column(w.Grid, 2), QStringList({"N101", "N102"}));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_jurusan_id from t_ruang where f_koderuang = 'N102'")),
              QStringLiteral("602"));
}

// A room whose building is not listed opens with that combo unchosen; saving refuses in the
// error box before anything is sent.
TEST_F(Rooms, AnUnlistedBuildingOpensUnchosenAndRefusesTheSave)
{
    // f_gedung_id is null, so no building row can match the combo.
    testdb::exec(QStringLiteral("insert into t_ruang (f_ruang_id, f_jurusan_id, f_gedung_id, f_jenisruang_id, f_koderuang) "
                                "values (6103, 601, null, 1, 'E103')"));
    TfrmRuang1 d({1, QStringLiteral("6103")});
    d.ensureLoaded();
    d.show();
    EXPECT_EQ(d.cmbGedung->ItemIndex(), -1);
    d.edtKodeRUANG->setText(QStringLiteral("E104"));
    d.btnSimpan()->click();
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown[0].text.contains(QStringLiteral("cmbGedung")));
    // coalesce turns the null into '-': "E103|-" shows neither the typed code nor a building was
    // written.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_koderuang || '|' || coalesce(f_gedung_id::text, '-') from t_ruang "
                                           "where f_ruang_id = 6103")),
              QStringLiteral("E103|-"));
}

// A day's hours are typed whole into its cell: a sign and more digits than the cell's four
// are refused naming the day, never dropped or cut into other hours, and the cell keeps
// what it had.
TEST_F(Rooms, LectureHoursTheCellCannotTakeAreRefusedNamingTheDay)
{
    // Only the Selasa row of 601 has stored hours (9) before the cases run.
    testdb::exec(QStringLiteral("delete from t_jamkuliah where f_jurusan_id = 601;"
                                "insert into t_jamkuliah (f_jurusan_id, f_hari_id, f_jumlahjam) values (601, 2, 9)"));
    TfrmJamKuliah w;
    w.cmbJurusan->selectByKey(QStringLiteral("601"));
    w.LoadList();
    // findRow returns -1 when the day is missing, so this fails early instead of typing into a
    // wrong cell.
    const int row = findRow(w.Grid, TfrmJamKuliah::ColHari, QStringLiteral("Selasa"));
    ASSERT_GT(row, 0);
    const struct {
        const char *typed;
        const char *refusal; // empty: taken as typed
    } cases[] = {
        {"-x99999", "TOTAL JAM KULIAH SELASA TIDAK BOLEH NEGATIF"},
        {"99999", "TOTAL JAM KULIAH SELASA TERLALU BESAR (PALING BANYAK 4 ANGKA)"},
        {"7", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        testDialogs().reset();
        // The cell's text before each case; a refused entry must leave it exactly so.
        const QString before = w.Grid->Cells(TfrmJamKuliah::ColJam, row);
        typeIntoCell(w.Grid, TfrmJamKuliah::ColJam, row, QLatin1String(c.typed));
        EXPECT_EQ(testDialogs().texts(), *c.refusal ? QStringList{QLatin1String(c.refusal)} : QStringList());
        // Cases run in order, so "7" is accepted last and is what the save below stores in place
        // of 9.
        EXPECT_EQ(w.Grid->Cells(TfrmJamKuliah::ColJam, row), *c.refusal ? before : QLatin1String(c.typed));
    }
    w.btnSimpan->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select f_jumlahjam from t_jamkuliah where (f_jurusan_id, f_hari_id) = "
                                           "(601, 2)")),
              QStringLiteral("7"));
}

// Mended: the hours are stored under each weekday's id, even where the ids have a gap.
TEST_F(Rooms, LectureHoursAreSavedUnderTheWeekdayId)
{
    // Dropping day 1 leaves the weekday ids starting at 2, so grid rows and day ids no longer line
    // up.
    testdb::exec(QStringLiteral("delete from t_jamkuliah; delete from t_hari where f_hari_id = 1;"
                                "insert into t_jamkuliah values (601, 2, 9)"));
    TfrmJamKuliah w;
    w.cmbJurusan->selectByKey(QStringLiteral("601"));
    w.LoadList();
    // The first listed day is Selasa, with id 2 and its stored 9.
    EXPECT_EQ(column(w.Grid, TfrmJamKuliah::ColHari).first(), QStringLiteral("Selasa"));
    EXPECT_EQ(column(w.Grid, TfrmJamKuliah::ColJam).first(), QStringLiteral("9"));
    // The day-id column is kept but hidden by width 0.
    EXPECT_EQ(w.Grid->ColWidths(TfrmJamKuliah::ColHariId), 0);
    w.Grid->setCell(TfrmJamKuliah::ColJam, 1, QStringLiteral("8")); // Selasa
    w.Grid->setCell(TfrmJamKuliah::ColJam, 2, QStringLiteral(" "));  // Rabu, emptied
    // Grid row 6 is day id 7: with ids 2 to 7 and no other gap, row n carries id n + 1.
    w.Grid->setCell(TfrmJamKuliah::ColJam, 6, QStringLiteral("3"));  // Minggu
    w.btnSimpan->click();
    EXPECT_TRUE(testDialogs().texts().isEmpty());
    // The blank cell is saved as 0 and shown as 0 afterwards.
    EXPECT_EQ(w.Grid->Cells(TfrmJamKuliah::ColJam, 2), QStringLiteral("0"));
    // Only days with hours above 0 are listed: Selasa's 8 under id 2 and 3 under id 7; the emptied
    // Rabu holds 0 and drops out.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_hari_id || '=' || f_jumlahjam from t_jamkuliah "
                                          "where f_jurusan_id = 601 and f_jumlahjam > 0 order by f_hari_id")),
              QStringList({"2=8", "7=3"}));
    // One row per remaining weekday is stored, zeros included.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_jamkuliah where f_jurusan_id = 601")),
              QStringLiteral("6"));
}

// The slot dialogs offer a department's rooms by their code: a second room with a code its
// department has is refused naming the code, new or edited, and nothing is stored; another
// department may have the code.
TEST_F(Rooms, ACodeItsDepartmentHasIsRefusedNamingTheCode)
{
    // Two rooms in 601, so editing A102 into A101 clashes with an existing code.
    testdb::exec(QStringLiteral("insert into t_ruang (f_ruang_id, f_jurusan_id, f_gedung_id, f_jenisruang_id, "
                                "f_koderuang) values (6191, 601, 1, 1, 'A101'), (6192, 601, 1, 1, 'A102')"));
    TfrmRuang w;
    // Builds a script that types the code, picks the department and saves.
    const auto typeCode = [](const char *code, const char *department) {
        return [code, department](TfrmRuang1 &d) {
            d.edtKodeRUANG->setText(QString::fromLatin1(code));
            d.cmbJurusan->selectByKey(QString::fromLatin1(department));
            d.btnSimpan()->click();
        };
    };
    const struct {
        const char *name;
        const char *code;
        const char *department;
        std::function<void()> open;
        const char *told;
    } cases[] = {
        {"a new room", "A101", "601", [&] { w.btnTambah->click(); }, "KODE RUANG A101 SUDAH ADA"},
        // The code as the operators read it: the case of its letters and blanks at its
        // ends make no other code.
        {"a new room in small letters", "a101", "601", [&] { w.btnTambah->click(); }, "KODE RUANG A101 SUDAH ADA"},
        {"a new room with a blank after", "A101 ", "601", [&] { w.btnTambah->click(); }, "KODE RUANG A101 SUDAH ADA"},
        {"a room edited", "A101", "601", [&] { enterOnRow(w.Grid, findRow(w.Grid, 2, QStringLiteral("A102"))); },
         "KODE RUANG A101 SUDAH ADA"},
        {"a new room of another department", "A101", "602", [&] { w.btnTambah->click(); }, nullptr},
    };
    // Each case gets a fresh ModalScripts and a cleared message log, so its script and its
    // messages cover only that one dialog.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        ModalScripts modal;
        modal.on<TfrmRuang1>(QStringLiteral("TfrmRuang1"), typeCode(c.code, c.department));
        c.open();
        EXPECT_EQ(testDialogs().texts(), c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{});
    }
    // Exactly three rows remain: no refused save stored anything, and only the case in department
    // 602 added its A101.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_jurusan_id || ' ' || f_koderuang from t_ruang "
                                          "where f_koderuang like 'A10%' order by 1")),
              (QStringList{"601 A101", "601 A102", "602 A101"}));
}
