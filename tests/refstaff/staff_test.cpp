// The staff register and the academic titles.

#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/registration.h"
#include "reference/searchdialog.h"
#include "reference/unitPegawai.h"
#include "reference/unitPegawai1.h"
#include "reference/unitSetupGelarPegawai.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Fixture for every staff and title test below. The rows are seeded once per suite, not once per
// test, so a row one test changes stays changed for the tests after it. For that reason, the tests
// that write rows use ids and codes of their own (8150, 8199, 'X.Y.').
class Staff : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Connected before the seeding SQL below is executed.
        testdb::connectDataModule();
        // Seeds three departments (801 to 803) and moves row 0 into 803, so the first test can
        // show that row 0 stays out of that department's list. It adds two 803 staff with
        // different statuses, three staff (8101 to 8103) whose codes all exist in their combos,
        // and three titles with order 2, 3 and 4. fn_syncidentity runs after the explicit
        // f_gelar_id values; the later title inserts give no f_gelar_id.
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id) "
            "values (801, 'S1', 'SIPIL', 1, 1), (802, 'S2', 'MESIN', 1, 1), (803, 'S3', 'LISTRIK', 1, 1);"
            "update t_pegawai set f_jurusan_id = 803 where f_pegawai_id = 0;"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id, f_statusaktivitas) values "
            " (8301, 'L30001', 'LISTA BUDI', 803, 'A'), (8302, 'L30002', 'LISTA ANI', 803, 'C');"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id, f_statusaktivitas, f_nidn, "
            "  f_jeniskelamin, f_tgllahir) values "
            " (8101, '1970001', 'BAMBANG SUTRISNO', 801, 'A', '0011', 'L', '1970-01-01'),"
            " (8102, '1980002', 'ANI WIDYA', 801, 'C', '', 'P', null),"
            " (8103, '1990003', 'CAHYO NUGROHO', 802, 'A', '0033', 'L', null);"
            // Complete records: every code is one its combo lists, so a save goes through.
            "update t_pegawai set f_pendidikantertinggi = 'C', f_jabatanakademik = 'A', f_statusikatankerja = 'A', "
            "  f_statusaktamengajar = 'Y', f_statussuratijinajarasal = 'T', f_jenispegawai = 'D' "
            "  where f_pegawai_id between 8101 and 8103;"
            "insert into t_gelar (f_gelar_id, f_kodegelar, f_urutangelar, f_posisi) values "
            " (1, 'Dr.', 2, 0), (2, 'M.T.', 3, 1), (3, 'S.Kom.', 4, 1);"
            "select fn_syncidentity('t_gelar', 'f_gelar_id');"));
    }
    // Resets the login state before each test, so one test's session cannot carry into the next.
    void SetUp() override { resetSession(); }
};

} // namespace

// Covers both ways of filling the list: by department, and by search text when the text is not
// blank.
TEST_F(Staff, ListsADepartmentOrTheSearchTextButNeverRowZero)
{
    TfrmPegawai w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmPegawai"));
    EXPECT_TRUE(w.Grid->IsEmptyList()); // empty until the first load
    // Picks the department by its key, the f_jurusan_id value, not by its shown text.
    w.cmbProgdi->selectByKey(QStringLiteral("803"));
    w.btnBrowse->click();
    // Row 0 belongs to this department too, and is not listed.
    EXPECT_EQ(column(w.Grid, 3), QStringList({"LISTA ANI", "LISTA BUDI"}));
    // Row 1 read from its third cell: NIP, name, department name, status, and a last cell that is
    // empty for this row. The rows are ordered by name, so ANI comes before BUDI.
    EXPECT_EQ(w.Grid->Rows(1).mid(2), QStringList({"L30002", "LISTA ANI", "LISTRIK", "C", ""}));
    // Column 1 is listed at zero width, so the operator does not see it, but findRow below still
    // reads it.
    EXPECT_EQ(w.Grid->ColWidths(1), 0);

    // Each search text with the names it must list, in list order. An empty list means no row
    // matches.
    struct Case {
        const char *text;
        QStringList names;
    } cases[] = {
        {"ista", {"LISTA ANI", "LISTA BUDI"}}, // inside the name, any case
        {"30002", {"LISTA ANI"}},               // inside the NIP
        {"zzz", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        w.edtSearch->setText(QString::fromLatin1(c.text));
        // Any search text that is not blank disables the department combo, because the search then
        // ignores the department.
        EXPECT_FALSE(w.cmbProgdi->isEnabled());
        // Return in the search field runs the search. "\r" is passed as the key's text.
        pressKey(w.edtSearch, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(column(w.Grid, 3), c.names);
    }
    // Row 0's NIP is "0": a search for "0" never lists it.
    w.edtSearch->setText(QStringLiteral("0"));
    // Browse also searches when the field holds text, so it lists staff from every department
    // whose NIP or name contains "0".
    w.btnBrowse->click();
    // Column 1 holds no "0", so row 0 is missing even though the search text would match it.
    EXPECT_EQ(findRow(w.Grid, 1, QStringLiteral("0")), -1);
    // LISTA BUDI still matches through its NIP, L30001.
    EXPECT_NE(findRow(w.Grid, 3, QStringLiteral("LISTA BUDI")), -1);
    // Text made only of blanks counts as no search, so the department combo comes back.
    w.edtSearch->setText(QStringLiteral("  "));
    EXPECT_TRUE(w.cmbProgdi->isEnabled());
}

// The record dialog checks the NIP first, then the name, and shows one message for each save it
// refuses.
TEST_F(Staff, NewStaffChecksNipThenNameAndTheListShowsTheSavedNip)
{
    TfrmPegawai w;
    w.cmbProgdi->selectByKey(QStringLiteral("802"));
    w.btnBrowse->click();
    ModalScripts modal;
    // This script runs when TfrmPegawai1 opens modally. The click on Tambah returns only after the
    // script ends.
    modal.on<TfrmPegawai1>(QStringLiteral("TfrmPegawai1"), [](TfrmPegawai1 &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Pegawai"));
        // A new record opens with this fixed birth date and with no highest title chosen (index
        // -1).
        EXPECT_EQ(d.edtTglLahir->date(), QDate(2005, 5, 29));
        EXPECT_EQ(d.edtGelartertinggi->currentIndex(), -1);
        // The first save, with nothing filled in, is refused for the NIP. The second, with the NIP
        // set, is refused for the name. The two messages collect in that order.
        d.btnSimpan()->click();
        d.edtNIP->setText(QStringLiteral("2000004"));
        d.btnSimpan()->click();
        EXPECT_EQ(testDialogs().texts(), QStringList({"NIP MASIH KOSONG", "NAMA MASIH KOSONG"}));
        d.edtNama->setText(QStringLiteral("DEWI LESTARI"));
        d.cmbProgdi->selectByKey(QStringLiteral("801"));
        // The title combo takes free text. M.T. is stored as typed, not as an index.
        d.edtGelartertinggi->setEditText(QStringLiteral("M.T."));
        d.cmbKelamin->selectByKey(QStringLiteral("P"));
        d.cmbStatusAktif->selectByKey(QStringLiteral("A"));
        d.edtTglLahir->setDate(QDate(1985, 8, 17));
        d.edtThnSemMulai->setText(QStringLiteral("20101"));
        d.edtNIDN->setText(QStringLiteral("0044"));
        // Everything needed is now set, so this save is the one that stores the row and closes the
        // dialog.
        d.btnSimpan()->click();
    });
    w.btnTambah->click();
    // The birth date is read back as DD/MM/YYYY, so 1985-08-17 becomes 17/08/1985.
    EXPECT_EQ(testdb::rows(QStringLiteral(
                  "select f_jurusan_id, f_namapegawai, f_gelartertinggi, f_jeniskelamin, f_statusaktivitas, "
                  "to_char(f_tgllahir, 'DD/MM/YYYY'), f_semestermulai, f_nidn from t_pegawai where f_nip = '2000004'")),
              QStringList{"801|DEWI LESTARI|M.T.|P|A|17/08/1985|20101|0044"});
    // The list now searches the saved NIP in the saved department.
    EXPECT_EQ(w.edtSearch->text(), QStringLiteral("2000004"));
    // selectedText(0) gives the first column of the chosen item, the department key.
    EXPECT_EQ(w.cmbProgdi->selectedText(0), QStringLiteral("801"));
    EXPECT_EQ(column(w.Grid, 3), QStringList{"DEWI LESTARI"});
}

// Row 8102 has a null f_tgllahir. The test shows how the edit dialog shows that, and what a save
// writes back.
TEST_F(Staff, EditShowsNoBirthDateAsBlankAndKeepsThePlaceholder)
{
    TfrmPegawai w;
    // The NIP matches only 8102, so grid row 1 is that staff member.
    w.edtSearch->setText(QStringLiteral("1980002"));
    w.btnBrowse->click();
    ModalScripts modal;
    modal.on<TfrmPegawai1>(QStringLiteral("TfrmPegawai1"), [](TfrmPegawai1 &d) {
        EXPECT_EQ(d.edtNIP->text(), QStringLiteral("1980002"));
        EXPECT_EQ(d.cmbProgdi->selectedText(0), QStringLiteral("801"));
        EXPECT_EQ(d.cmbKelamin->selectedText(0), QStringLiteral("P"));
        // No date: the picker stands on the zero date and shows it blank, never 1899.
        EXPECT_EQ(d.edtTglLahir->date(), TfrmPegawai1::noDate());
        EXPECT_FALSE(d.edtTglLahir->text().contains(QStringLiteral("1899")));
        d.edtNama->setText(QStringLiteral("ANI WIDYASARI"));
        d.btnSimpan()->click();
    });
    // Enter on row 1 opens the edit dialog, just as a double-click does.
    enterOnRow(w.Grid, 1);
    EXPECT_EQ(modal.opened, QStringList{"TfrmPegawai1"});
    // A save without touching the date stores the placeholder 1899-12-30, not null.
    EXPECT_EQ(testdb::value(QStringLiteral(
                  "select f_namapegawai || '|' || f_tgllahir from t_pegawai where f_pegawai_id = 8102")),
              QStringLiteral("ANI WIDYASARI|1899-12-30"));
}

// A code the code table no longer lists (or an empty one) opens unchosen; the save then
// fails in the error box before anything is sent, instead of storing "".
TEST_F(Staff, AnUnlistedCodeOpensUnchosenAndRefusesTheSave)
{
    // Each column paired with the name of the combo that shows it. Each pass spoils one column of
    // an otherwise complete row.
    const struct {
        const char *column;
        const char *combo;
    } cases[] = {{"f_jeniskelamin", "cmbKelamin"}, {"f_jabatanakademik", "cmbJabatanVevuzova"},
                 {"f_statusaktamengajar", "edtStatusAktaAjar"}, {"f_jurusan_id", "cmbProgdi"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.combo);
        testDialogs().reset();
        // Deleted first, so each pass starts from a fresh copy of the complete row.
        testdb::exec(QStringLiteral("delete from t_pegawai where f_pegawai_id = 8150"));
        testdb::exec(QStringLiteral("insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id, "
                                    "f_statusaktivitas, f_jeniskelamin, f_pendidikantertinggi, f_jabatanakademik, "
                                    "f_statusikatankerja, f_statusaktamengajar, f_statussuratijinajarasal, f_jenispegawai) "
                                    "values (8150, '7777777', 'KODE LAMA', 801, 'A', 'L', 'C', 'A', 'A', 'Y', 'T', 'D')"));
        // f_jurusan_id is set to null and the other columns to 'Q', a code none of these combos
        // lists.
        testdb::exec(QStringLiteral("update t_pegawai set %1 = %2 where f_pegawai_id = 8150")
                         .arg(QLatin1String(c.column),
                              QLatin1String(c.column) == QLatin1String("f_jurusan_id") ? QStringLiteral("null")
                                                                                       : QStringLiteral("'Q'")));
        // The whole row is snapshot, so the check after the refused save also catches a changed
        // name.
        const QString before = testdb::rows(QStringLiteral("select * from t_pegawai where f_pegawai_id = 8150")).join(u';');
        TfrmPegawai w;
        w.edtSearch->setText(QStringLiteral("7777777"));
        w.btnBrowse->click();
        ModalScripts modal;
        modal.on<TfrmPegawai1>(QStringLiteral("TfrmPegawai1"), [&](TfrmPegawai1 &d) {
            // The combo is found by its object name. ItemIndex -1 means nothing is chosen.
            EXPECT_EQ(d.findChild<TColumnComboBox *>(QLatin1String(c.combo))->ItemIndex(), -1);
            d.edtNama->setText(QStringLiteral("TIDAK TERSIMPAN"));
            d.btnSimpan()->click();
            // The refused save leaves the dialog without an Accepted result.
            EXPECT_NE(d.result(), QDialog::Accepted);
        });
        enterOnRow(w.Grid, 1);
        // Exactly one dialog is shown, and it is an error, not a question or a message.
        ASSERT_EQ(testDialogs().shown.size(), 1);
        EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
        EXPECT_EQ(testdb::rows(QStringLiteral("select * from t_pegawai where f_pegawai_id = 8150")).join(u';'), before);
    }
}

TEST_F(Staff, UniversityPickerWritesCodeAndName)
{
    // "On conflict do nothing" keeps the insert harmless when the row is already there.
    testdb::exec(QStringLiteral("insert into k_pti (f_kode, f_nama, f_kota) values ('777001', 'POLITEKNIK UJI', 'WIYATAKERTA') "
                                "on conflict do nothing"));
    TfrmPegawai w;
    w.edtSearch->setText(QStringLiteral("1970001"));
    w.btnBrowse->click();
    ModalScripts modal;
    // This script runs inside the TfrmPegawai1 script below, when SpeedButton1 opens the picker.
    // CallerCode 1 is what the staff dialog sets before opening it.
    modal.on<TSearchDialog>(QStringLiteral("TfrmSearchPTI"), [](TSearchDialog &s) {
        EXPECT_EQ(CallerCode, 1);
        s.searchEdit()->setText(QStringLiteral("uji"));
        // "uji" matches POLITEKNIK UJI whatever the case. choose(1) takes the first result row.
        s.runSearch();
        s.choose(1);
    });
    modal.on<TfrmPegawai1>(QStringLiteral("TfrmPegawai1"), [](TfrmPegawai1 &d) {
        d.SpeedButton1->click();
        EXPECT_EQ(d.edtInsitusi->text(), QStringLiteral("777001"));
        EXPECT_EQ(d.txtInstitusiInduk->text(), QStringLiteral("POLITEKNIK UJI"));
        d.btnSimpan()->click();
    });
    // A double-click on row 1, column 3 opens the same edit dialog that Enter opens.
    doubleClickRow(w.Grid, 1, 3);
    EXPECT_EQ(testdb::value(QStringLiteral("select f_kodeptiinduk from t_pegawai where f_pegawai_id = 8101")),
              QStringLiteral("777001"));
}

// That the list asks first is the list base's own test; here the staff row goes.
TEST_F(Staff, DeleteRemovesTheStaffRow)
{
    // A bare row without the optional codes. Deleting it needs none of them.
    testdb::exec(QStringLiteral("insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id) values "
                                "(8199, '9999999', 'HAPUS SAJA', 802)"));
    TfrmPegawai w;
    w.edtSearch->setText(QStringLiteral("9999999"));
    w.btnBrowse->click();
    // The next confirmation is answered yes.
    testDialogs().confirmAnswers = {true};
    // Column 2, row 1: the only listed row is made current, and Delete acts on it.
    w.Grid->setCurrentCell(2, 1);
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_pegawai where f_pegawai_id = 8199")), QStringLiteral("0"));
    // The list is refreshed after the delete and holds no row.
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

TEST_F(Staff, TitlesAddEditReorderAndSave)
{
    TfrmGelarPegawai d;
    using G = TfrmGelarPegawai;
    EXPECT_EQ(column(d.Grid, G::ColNama), QStringList({"Dr.", "M.T.", "S.Kom."}));
    // Position 0 shows DEPAN with trailing blanks, as listed; position 1 shows BELAKANG.
    EXPECT_EQ(column(d.Grid, G::ColPosisi), QStringList({"DEPAN     ", "BELAKANG", "BELAKANG"}));
    // The order column is kept at zero width. Its values are saved, not shown.
    EXPECT_EQ(d.Grid->ColWidths(G::ColUrutan), 0);

    // Enter presses "&Tambah"; a long title is cut to 10; empty or cancelled adds nothing.
    testDialogs().inputAnswers = {QStringLiteral("  "), std::nullopt, QStringLiteral("Dipl.-Ing.Extra")};
    d.btnTambah->click();
    d.btnTambah->click();
    // Shown and focused, so that Return reaches the button as a real key press would.
    d.show();
    d.btnTambah->setFocus();
    pressKey(&d, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(column(d.Grid, G::ColNama), QStringList({"Dr.", "M.T.", "S.Kom.", "Dipl.-Ing."}));
    // Three titles plus the header row give 4, counted before the new row is added. A new title
    // gets position 0.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_urutangelar || '|' || f_posisi from t_gelar where f_kodegelar = 'Dipl.-Ing.'")),
              QStringLiteral("4|0")); // the row count with the header row

    // A double-click on the name edits it.
    testDialogs().inputAnswers = {QStringLiteral("Prof.")};
    // The edit dialog opens with the current name. Its answer, "Prof.", replaces Dr. in row 1.
    doubleClickRow(d.Grid, 1, G::ColNama);
    EXPECT_EQ(testDialogs().shown.last().caption, QStringLiteral("Edit Gelar"));
    EXPECT_EQ(column(d.Grid, G::ColNama).first(), QStringLiteral("Prof."));

    // Up on the first and down on the last do nothing; the rest move with the selection.
    d.SelectTitle(1);
    // Row 1 cannot move up, so the selection stays on 1.
    d.MoveUp();
    EXPECT_EQ(d.selectedRow(), 1);
    d.SelectTitle(4);
    // Row 4 is the last row, so the selection stays on 4.
    d.MoveDown();
    EXPECT_EQ(d.selectedRow(), 4);
    d.btnUp->click();
    // Two moves take Dipl.-Ing. from row 4 to row 2, and the selection moves with it.
    d.btnUp->click();
    EXPECT_EQ(d.selectedRow(), 2);
    // The check box in ColCheck marks the selected row.
    EXPECT_TRUE(d.Grid->GetCheckBoxState(G::ColCheck, 2));
    EXPECT_EQ(column(d.Grid, G::ColNama), QStringList({"Prof.", "Dipl.-Ing.", "M.T.", "S.Kom."}));
    // Clears the position of S.Kom. in row 4.
    d.Grid->setCell(G::ColPosisi, 4, QString()); // no place chosen
    d.btnSimpan->click();
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("DATA TELAH DI UPDATE"));
    // The order is saved from grid order as row plus one, so rows 1 to 4 get 2 to 5. The cleared
    // position is saved as -1.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_kodegelar || '|' || f_urutangelar || '|' || f_posisi from t_gelar "
                                          "order by f_urutangelar")),
              QStringList({"Prof.|2|0", "Dipl.-Ing.|3|0", "M.T.|4|1", "S.Kom.|5|-1"}));
    // Saved with position -1, it comes back with no place.
    d.LoadTitles();
    // LoadTitles reads the -1 back and shows an empty position cell.
    EXPECT_EQ(column(d.Grid, G::ColPosisi).last(), QString());
}

// Mended: "&Hapus" asks before deleting, and Escape only closes the dialog.
TEST_F(Staff, TitleDeleteAsksAndEscapeNeverDeletes)
{
    // Order 99 puts the row after the seeded titles. No f_gelar_id is given.
    testdb::exec(QStringLiteral("insert into t_gelar (f_kodegelar, f_urutangelar, f_posisi) values ('X.Y.', 99, 1)"));
    TfrmGelarPegawai d;
    const int row = findRow(d.Grid, TfrmGelarPegawai::ColNama, QStringLiteral("X.Y."));
    ASSERT_GT(row, 0);
    // With no row selected, Hapus asks nothing and deletes nothing.
    d.btnHapus->click(); // nothing selected: nothing asked
    EXPECT_TRUE(testDialogs().texts().isEmpty());

    d.SelectTitle(row);
    d.show();
    // Escape closes the dialog without a confirmation, so the count below is still 1.
    pressKey(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(testDialogs().texts().isEmpty());
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_gelar where f_kodegelar = 'X.Y.'")), QStringLiteral("1"));

    // The first Hapus is answered no and keeps the row; the second is answered yes and deletes it.
    testDialogs().confirmAnswers = {false, true};
    d.btnHapus->click();
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_gelar where f_kodegelar = 'X.Y.'")), QStringLiteral("1"));
    d.btnHapus->click();
    EXPECT_EQ(testDialogs().texts(), QStringList({DeleteConfirmation, DeleteConfirmation}));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_gelar where f_kodegelar = 'X.Y.'")), QStringLiteral("0"));
    // After the delete no row is selected (0).
    EXPECT_EQ(d.selectedRow(), 0);
}

TEST_F(Staff, CommandsOpenTheRealWindows)
{
    // Registers the window classes, so that createRegisteredWindow can build them by class name.
    registerReferenceWindows();
    for (const char *cls : {"TfrmPegawai", "TfrmGelarPegawai", "TfrmTabelKabupaten", "TfrmTabelSMU",
                            "TfrmJenisKeuangan", "TfrmKalenderKegiatan"}) {
        SCOPED_TRACE(cls);
        // The window is owned here and destroyed at the end of each pass.
        std::unique_ptr<QWidget> w(createRegisteredWindow(QString::fromLatin1(cls)));
        ASSERT_TRUE(w);
        // Each window's object name must match what windowNameOf gives for its class.
        EXPECT_EQ(w->objectName(), windowNameOf(QString::fromLatin1(cls)));
    }
}
