// The course catalogue, course groups, the course list printout and the course copy.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/registration.h"
#include "reference/searchdialog.h"
#include "reference/unitEditKelompokMK.h"
#include "reference/unitEditKelompokMK1.h"
#include "reference/unitMatakuliah.h"
#include "reference/unitMatakuliah1.h"
#include "reference/unitMatakuliahCetak.h"
#include "reference/unitSalinMatakuliah.h"
#include "selectors/filterbar.h"
#include "tests/support/gui.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Fixture for the course windows: the shared rows are inserted once for the whole suite, and SetUp
// only resets the session, so each test that needs more data inserts it under its own ids (7301,
// 7401, 7601 and programme 716) to stay clear of the shared ones.
class Courses : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // Department 701 owns programmes 711 to 715; only course 7201 names a lecturer (7101), and
        // the others carry 0 for none. 7204 has semester 11 and group 'X', and 7208 sits in
        // curriculum 2013 under programme 714; later cases use these to reach values no combo
        // lists. t_uji_pakai holds a foreign key to t_matakuliah, so the database rejects deleting
        // any course a row of it points at.
        testdb::exec(QStringLiteral(
            "insert into t_kurikulum (f_kurikulum, f_default) values ('2008', '1'), ('2013', '0') on conflict do nothing;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id) "
            "values (701, 'K1', 'SIPIL', 1, 1);"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values "
            " (711, 'KS', 'KONSTRUKSI SIPIL', 701), (712, 'KG', 'KONSTRUKSI GEDUNG', 701), (713, 'KJ', 'JALAN', 701), (714, 'KT', 'TRANSPORTASI', 701), (715, 'KP', 'PERUMAHAN', 701);"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id) values "
            " (7101, '1971001', 'DOSEN PENGAMPU SATU', 701);"
            "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum, "
            "  f_sks, f_semester, f_kelompokmk, f_kelompokmatakuliah_ikw, f_dosenpengampu, f_jeniskurikulum, "
            "  f_jenismatakuliah) values "
            " (7201, 'KS101', 'MATEMATIKA', 701, 711, '2008', 2, 1, 'B', '1', 7101, 'A', 'A'),"
            " (7202, 'KS102', 'MEKANIKA', 701, 711, '2008', 3, 1, 'C', '2', 0, 'A', 'A'),"
            " (7203, 'KS201', 'BETON', 701, 711, '2008', 3, 2, 'C', '3', 0, 'A', 'A'),"
            " (7204, 'KS999', 'SEMESTER TINGGI', 701, 711, '2008', 1, 11, 'X', '', 0, 'A', 'A'),"
            " (7205, 'KG101', 'MATEMATIKA', 701, 712, '2008', 2, 1, 'B', '1', 0, 'A', 'A'),"
            " (7206, 'KP101', 'STATIKA', 701, 715, '2008', 2, 1, 'B', '1', 0, 'A', 'A'),"
            " (7207, 'KP201', 'MATERIAL', 701, 715, '2008', 3, 2, 'B', '1', 0, 'A', 'A'),"
            // Another curriculum, out of every list above.
            " (7208, 'KT101', 'FISIKA', 701, 714, '2013', 2, 1, 'B', '1', 0, 'A', 'A');"
            "select fn_syncidentity('t_matakuliah', 'f_matakuliah_id');"
            // A table that refers to courses, so that the database refuses some deletes.
            "create table t_uji_pakai (f_matakuliah_id integer references t_matakuliah (f_matakuliah_id));"));
    }
    // Runs before every test, so messages and login state left by one test do not reach the next;
    // the designated initializer needs C++20.
    void SetUp() override { resetSession({.user = "admin"}); }
    // Always department 701 and curriculum 2008; only the programme varies, so every list and
    // dialog a test opens is scoped to that pair.
    static void choose(TAcademicFilterBar *bar, const char *progdiId)
    {
        bar->choose(QStringLiteral("701"), QString::fromLatin1(progdiId), QStringLiteral("2008"));
    }
};

} // namespace

TEST_F(Courses, ListAddWithCouplingAndLecturerZero)
{
    TfrmMatakuliah w;
    choose(w.Filter, "711");
    w.LoadList();
    // Column 3 holds the code; only the four 2008 courses of 711 appear. 7205 to 7208 belong to
    // other programmes or to curriculum 2013.
    EXPECT_EQ(column(w.Grid, 3), QStringList({"KS101", "KS102", "KS201", "KS999"}));
    // Column 13 shows the lecturer's name looked up from f_dosenpengampu 7101, not the stored id.
    EXPECT_EQ(w.Grid->Cells(13, 1), QStringLiteral("DOSEN PENGAMPU SATU"));
    EXPECT_TRUE(w.Grid->HasCheckBox(TfrmMatakuliah::ColCheck, 1));
    // Programme 714 has only course 7208, which is in curriculum 2013, so under the filter's 2008
    // the list comes back empty.
    w.Filter->cmbProgdi->selectByKey(QStringLiteral("714"));
    w.LoadList();
    EXPECT_TRUE(w.Grid->IsEmptyList());

    // The script runs when the named dialog is shown modally, that is, inside the btnTambah click
    // further down; it lasts as long as this object.
    ModalScripts modal;
    modal.on<TfrmMatakuliah1>(QStringLiteral("TfrmMatakuliah1"), [](TfrmMatakuliah1 &d) {
        // The add dialog takes its programme from the list's filter and locks it, so a new course
        // cannot land in another programme.
        EXPECT_FALSE(d.cmbProgdi->isEnabled());
        EXPECT_EQ(d.cmbProgdi->selectedText(0), QStringLiteral("714"));
        // The lecturer's id is kept in the edit's tooltip; "0" stands for no lecturer, matching
        // the stored 0 seen below.
        EXPECT_EQ(d.edtDosen->toolTip(), QStringLiteral("0"));
        // The first save has an empty code: exactly one message is raised and the dialog stays
        // open, so the script can go on filling it.
        d.btnSimpan()->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"KODE MATAKULIAH HARUS DIMASUKKAN"});
        d.edtKodeMK->setText(QStringLiteral("KS103"));
        d.edtNamamk->setText(QStringLiteral("GAMBAR"));
        d.edtSKS->setValue(3);
        EXPECT_EQ(d.edtSKSTatapMuka->value(), 3); // follows the credits
        d.edtSKSTatapMuka->setValue(1);
        d.edtJPS->setValue(72);
        EXPECT_EQ(d.edtSKSTatapMuka->value(), 3); // the hours reset it to the credits
        d.edtSKSTatapMuka->setValue(2);
        d.cmbSemesterBorang->setCurrentIndex(12); // the empty item
        d.cekSAP->setChecked(true);
        d.btnSimpan()->click();
    });
    w.btnTambah->click();
    // Only the message from the first attempt is there, so the second save raised nothing. The
    // join prints any extra messages when the check fails.
    EXPECT_EQ(testDialogs().texts().size(), 1) << testDialogs().texts().join(QStringLiteral("; ")).toStdString();
    // Traced, the expected value is: f_sks 3, face-to-face credits 2, f_jps 72, an empty semester,
    // lecturer 0, f_sap 'Y' joined directly to f_silabus 'T', programme 714, curriculum 2008. In
    // PostgreSQL a null in any column would make the whole concatenation null, so the empty field
    // shows the semester is stored as an empty string.
    EXPECT_EQ(testdb::value(QStringLiteral(
                  "select f_sks || '|' || f_skstatapmuka || '|' || f_jps || '|' || f_semesterborang || '|' || "
                  "f_dosenpengampu || '|' || f_sap || f_silabus || '|' || f_progdi_id || '|' || f_kurikulum "
                  "from t_matakuliah where f_kodemk = 'KS103'")),
              QStringLiteral("3|2|72||0|YT|714|2008"));
    // The list is reloaded after the add and now holds the new course as its only 714/2008 row.
    EXPECT_EQ(column(w.Grid, 3), QStringList{"KS103"});
}

TEST_F(Courses, EditPicksTheLecturerAndRefreshesItsRowOnly)
{
    TfrmMatakuliah w;
    choose(w.Filter, "711");
    w.LoadList();
    const int row = findRow(w.Grid, 3, QStringLiteral("KS102"));
    // The box is ticked before the edit so the later check can show the refresh rewrote only this
    // row's cells and kept its checkbox state.
    w.Grid->SetCheckBoxState(TfrmMatakuliah::ColCheck, row, true);
    ModalScripts modal;
    // Both scripts are registered on one ModalScripts object: this one answers the search that the
    // course dialog's btnSearch opens in the middle of the other script.
    modal.on<TSearchDialog>(QStringLiteral("TfrmSearchPegawai"), [](TSearchDialog &s) {
        // CallerCode is a global the search dialog is expected to find set to 9 when it opens.
        EXPECT_EQ(CallerCode, 9);
        EXPECT_TRUE(s.windowState() & Qt::WindowMaximized);
        // The search is typed in lower case and still finds DOSEN PENGAMPU SATU; the chosen result
        // must be the one with id 7101, as the tooltip check in the other script shows.
        s.searchEdit()->setText(QStringLiteral("pengampu"));
        s.runSearch();
        s.choose(1);
    });
    modal.on<TfrmMatakuliah1>(QStringLiteral("TfrmMatakuliah1"), [](TfrmMatakuliah1 &d) {
        EXPECT_EQ(d.edtKodeMK->text(), QStringLiteral("KS102"));
        EXPECT_EQ(d.edtSKS->value(), 3);
        EXPECT_EQ(d.cmbSemesterBorang->currentIndex(), -1); // stored empty: none chosen
        // selectedText(0) reads the key column of the chosen combo row, here the stored group 'C'
        // of KS102.
        EXPECT_EQ(d.cmbKelompokMK->selectedText(0), QStringLiteral("C"));
        d.btnSearch->click();
        EXPECT_EQ(d.edtDosen->toolTip(), QStringLiteral("7101"));
        d.edtNamamk->setText(QStringLiteral("MEKANIKA TEKNIK"));
        d.btnSimpan()->click();
    });
    // Double-clicking column 4 of the row opens TfrmMatakuliah1 on that course, and both scripts
    // run inside this call.
    doubleClickRow(w.Grid, row, 4);
    // The renamed course and the lecturer name that was just picked appear in the same row with no
    // reload, and the row keeps its position.
    EXPECT_EQ(w.Grid->Cells(4, row), QStringLiteral("MEKANIKA TEKNIK"));
    EXPECT_EQ(w.Grid->Cells(13, row), QStringLiteral("DOSEN PENGAMPU SATU"));
    EXPECT_TRUE(w.Grid->GetCheckBoxState(TfrmMatakuliah::ColCheck, row)); // the row keeps its box
    EXPECT_EQ(testdb::value(QStringLiteral("select f_dosenpengampu from t_matakuliah where f_matakuliah_id = 7202")),
              QStringLiteral("7101"));
}

// A course code typed with blanks around it is stored and listed without them, in a new
// course and in an edited one, and the dialog opens on it so.
TEST_F(Courses, ACodeTypedWithBlanksIsStoredAndShownTrimmed)
{
    // This test has its own programme 716 and course 7601, so its list starts with exactly one
    // row; the programme insert tolerates an existing row, but the course insert does not.
    testdb::exec(QStringLiteral(
        "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values "
        " (716, 'KB', 'BANGUNAN AIR', 701) on conflict do nothing;"
        "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum, "
        "  f_sks, f_semester, f_kelompokmk, f_kelompokmatakuliah_ikw, f_dosenpengampu, f_jeniskurikulum, "
        "  f_jenismatakuliah) values (7601, 'KB101', 'HIDROLIKA', 701, 716, '2008', 2, 1, 'B', '1', 0, 'A', 'A')"));
    TfrmMatakuliah w;
    choose(w.Filter, "716");
    w.LoadList();
    ASSERT_EQ(column(w.Grid, 3), QStringList{"KB101"});
    // Builds a script that types the given code and the same name, then saves; the outer lambda
    // captures only the pointer to the literal.
    const auto typeCode = [](const char *typed) {
        return [typed](TfrmMatakuliah1 &d) {
            d.edtKodeMK->setText(QString::fromLatin1(typed));
            d.edtNamamk->setText(QStringLiteral("HIDROLOGI"));
            d.btnSimpan()->click();
        };
    };
    {
        ModalScripts modal;
        modal.on<TfrmMatakuliah1>(QStringLiteral("TfrmMatakuliah1"), typeCode(" KB103"));
        w.btnTambah->click();
    }
    {
        ModalScripts modal;
        modal.on<TfrmMatakuliah1>(QStringLiteral("TfrmMatakuliah1"), typeCode("  KB102 "));
        doubleClickRow(w.Grid, findRow(w.Grid, 3, QStringLiteral("KB101")), 4);
    }
    // No message at all means neither the add nor the edit was refused over the blanks.
    EXPECT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u'|').toStdString();
    // The brackets make leftover blanks visible: a stored " KB103" would read "[ KB103]". KB101
    // was renamed, so only two rows remain.
    EXPECT_EQ(testdb::rows(QStringLiteral("select '[' || f_kodemk || ']' from t_matakuliah where f_progdi_id = 716 "
                                          "order by f_kodemk")),
              QStringList({"[KB102]", "[KB103]"}));
    w.LoadList();
    EXPECT_EQ(column(w.Grid, 3), QStringList({"KB102", "KB103"}));
    ModalScripts modal;
    QString opened;
    // The script only records what the code edit shows when the dialog is opened from the reloaded
    // list; it never saves.
    modal.on<TfrmMatakuliah1>(QStringLiteral("TfrmMatakuliah1"),
                              [&opened](TfrmMatakuliah1 &d) { opened = d.edtKodeMK->text(); });
    doubleClickRow(w.Grid, findRow(w.Grid, 3, QStringLiteral("KB103")), 4);
    EXPECT_EQ(opened, QStringLiteral("KB103"));
}

// Mended: the refused course is named, the rest are deleted, and the list is reloaded.
TEST_F(Courses, BatchDeleteNamesTheRefusedCourseAndReloads)
{
    // Three courses in programme 713; 7301 is referenced from t_uji_pakai, so the database refuses
    // its delete while the other two can go.
    testdb::exec(QStringLiteral(
        "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum, "
        "f_semester) values (7301, 'KJ101', 'DIPAKAI', 701, 713, '2008', 1), (7302, 'KJ102', 'BEBAS', 701, 713, "
        "'2008', 1), (7303, 'KJ103', 'BEBAS JUGA', 701, 713, '2008', 2);"
        "insert into t_uji_pakai values (7301);"));
    TfrmMatakuliah w;
    choose(w.Filter, "713");
    w.LoadList();
    // cekAll ticks every listed row, so all three are in the batch.
    w.cekAll->click();
    EXPECT_EQ(w.Grid->CheckedRows(TfrmMatakuliah::ColCheck).size(), 3);

    // The queue answers the first confirmation with no, so nothing is deleted; the first message
    // is that prompt.
    testDialogs().confirmAnswers = {false};
    w.btnHapus->click();
    EXPECT_TRUE(testDialogs().texts().first().startsWith(QStringLiteral("   PERHATIAN !!! \r\n")));
    // Declining still clears the select-all box and leaves all three rows listed.
    EXPECT_FALSE(w.cekAll->isChecked());
    EXPECT_EQ(column(w.Grid, 3).size(), 3);

    // Ticked again because the declined attempt cleared it.
    w.cekAll->click();
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    w.btnHapus->click();
    // Two messages: the confirmation, then a warning naming the course that could not be deleted
    // as code and name.
    ASSERT_EQ(testDialogs().texts().size(), 2);
    EXPECT_TRUE(testDialogs().texts()[1].contains(QStringLiteral("KJ101 - DIPAKAI")));
    EXPECT_EQ(testDialogs().shown[1].caption, QStringLiteral("Warning"));
    // After the reload only the refused course is listed, so the two free ones were deleted and
    // not rolled back with it.
    EXPECT_EQ(column(w.Grid, 3), QStringList{"KJ101"});
    EXPECT_FALSE(w.cekAll->isChecked());
}

TEST_F(Courses, GroupDialogWritesOnlyTheTwoGroups)
{
    TfrmEditKelompokMK w;
    choose(w.Filter, "711");
    w.LoadList();
    // Semester, then the institution's group order, then the name.
    EXPECT_EQ(column(w.Grid, 2).mid(0, 2), QStringList({"KS101", "KS102"}));
    // Row 1 is KS101, stored with group 'B' and '1'; columns 6 and 7 show the names for those
    // keys, not the keys themselves.
    EXPECT_EQ(w.Grid->Cells(6, 1), QStringLiteral("MKK"));
    EXPECT_EQ(w.Grid->Cells(7, 1), QStringLiteral("UMUM"));
    // KS999 is course 7204, with semester 11 and group 'X', which its combos do not list.
    const int high = findRow(w.Grid, 2, QStringLiteral("KS999"));
    ModalScripts modal;
    modal.on<TfrmEditKelompokMK1>(QStringLiteral("TfrmEditKelompokMK1"), [](TfrmEditKelompokMK1 &d) {
        EXPECT_EQ(d.cmbSemester->currentIndex(), -1); // semester 11: none shown
        EXPECT_EQ(d.cmbKelompokMK->ItemIndex(), -1);  // unlisted group
        EXPECT_TRUE(d.edtNamamk->isReadOnly());
        d.cmbKelompokMK->selectByKey(QStringLiteral("E"));
        d.cmbIKW->selectByKey(QStringLiteral("4"));
        d.btnSimpan()->click();
    });
    doubleClickRow(w.Grid, high, 3);
    // Traced, the expected value is: the two groups now hold 'E' and '4', while semester 11 and
    // the read-only name come back unchanged, so the dialog wrote only the two group columns.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_kelompokmk || '|' || f_kelompokmatakuliah_ikw || '|' || f_semester "
                                           "|| '|' || f_namamk from t_matakuliah where f_matakuliah_id = 7204")),
              QStringLiteral("E|4|11|SEMESTER TINGGI"));
    // The same row now shows the names for 'E' and '4', so the list row was refreshed after the
    // save.
    EXPECT_EQ(w.Grid->Cells(6, high), QStringLiteral("MBB"));
    EXPECT_EQ(w.Grid->Cells(7, high), QStringLiteral("PILIHAN"));
}

// A stored code that is not among its combo's rows (the code-table editor removed it while
// courses still use it) opens unchosen, and saving refuses in the error box before anything
// is sent, so the code is never overwritten with an empty one.
TEST_F(Courses, AnUnlistedCodeOpensUnchosenAndRefusesTheSave)
{
    using Dialog = std::function<std::unique_ptr<TRecordDialog>()>;
    // Opens the course dialog directly on 7208 with its own department, programme and curriculum,
    // without any list window.
    const Dialog course = [] {
        return std::make_unique<TfrmMatakuliah1>(RecordKey{1, QStringLiteral("7208")}, QStringLiteral("701"),
                                                 QStringLiteral("714"), QStringLiteral("2013"));
    };
    const Dialog group = [] { return std::make_unique<TfrmEditKelompokMK1>(RecordKey{1, QStringLiteral("7208")}); };
    // One case per combo: the column to spoil, the objectName of the combo bound to it, and the
    // dialog that shows it.
    struct Case {
        const char *column;
        const char *combo;
        Dialog open;
    };
    // Five cases cover combos of the course dialog and two cover the group dialog; the group and
    // IKW columns are checked in both dialogs.
    const Case cases[] = {{"f_kelompokmk", "cmbKelompokMK", course},
                          {"f_jeniskurikulum", "cmbJenisKurikulum", course},
                          {"f_jenismatakuliah", "cmbJenisMatakuliah", course},
                          {"f_kelompokmatakuliah_ikw", "cmbIKW", course},
                          {"f_statusaktif", "cmbStatusAktif", course},
                          {"f_kelompokmk", "cmbKelompokMK", group},
                          {"f_kelompokmatakuliah_ikw", "cmbIKW", group}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.combo);
        testDialogs().reset();
        const QString column = QString::fromLatin1(c.column);
        // Every column is first set back to a listed value, then only this case's column is set to
        // 'ZZ', so exactly one combo per case meets an unlisted code.
        testdb::exec(QStringLiteral("update t_matakuliah set f_namamk = 'FISIKA', f_kelompokmk = 'B', f_jeniskurikulum = 'A', "
                                    "f_jenismatakuliah = 'A', f_kelompokmatakuliah_ikw = '1', f_statusaktif = 'A' "
                                    "where f_matakuliah_id = 7208; update t_matakuliah set %1 = 'ZZ' "
                                    "where f_matakuliah_id = 7208")
                         .arg(column));
        // The unique_ptr destroys each dialog at the end of its pass, so no dialog carries over to
        // the next case.
        const std::unique_ptr<TRecordDialog> d = c.open();
        d->ensureLoaded();
        d->show();
        auto *combo = d->findChild<TColumnComboBox *>(QString::fromLatin1(c.combo));
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->ItemIndex(), -1);
        // The name is changed only where it is editable (in the course dialog), so a save that got
        // through would leave FISIKA DASAR in the row.
        if (auto *name = d->findChild<QLineEdit *>(QStringLiteral("edtNamamk")); !name->isReadOnly())
            name->setText(QStringLiteral("FISIKA DASAR"));
        d->btnSimpan()->click();
        // One error box naming the combo's objectName, the dialog still open, and the row still
        // 'FISIKA|ZZ' together show the save stopped before any write.
        ASSERT_EQ(testDialogs().shown.size(), 1);
        EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
        EXPECT_TRUE(testDialogs().shown[0].text.contains(QString::fromLatin1(c.combo))) << testDialogs().shown[0].text.toStdString();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(testdb::value(QStringLiteral("select f_namamk || '|' || %1 from t_matakuliah where f_matakuliah_id = 7208")
                                    .arg(column)),
                  QStringLiteral("FISIKA|ZZ"));
    }
}

// The curriculum follows the same rule: one missing from the programme's curricula opens
// unchosen and refuses the save, so the stored curriculum is never emptied.
TEST_F(Courses, AnUnlistedCurriculumOpensUnchosenAndRefusesTheSave)
{
    // All the coded columns are set back to listed values first, so the curriculum '1999' is the
    // only unmatched value in this dialog.
    testdb::exec(QStringLiteral("update t_matakuliah set f_namamk = 'FISIKA', f_kelompokmk = 'B', f_jeniskurikulum = 'A', "
                                "f_jenismatakuliah = 'A', f_kelompokmatakuliah_ikw = '1', f_statusaktif = 'A', "
                                "f_kurikulum = '1999' where f_matakuliah_id = 7208"));
    TfrmMatakuliah1 d(RecordKey{1, QStringLiteral("7208")}, QStringLiteral("701"), QStringLiteral("714"),
                      QStringLiteral("2013"));
    d.ensureLoaded();
    d.show();
    // The curriculum combo shows nothing chosen instead of falling back to another curriculum.
    EXPECT_EQ(d.cmbKurikulum->currentIndex(), -1);
    d.findChild<QLineEdit *>(QStringLiteral("edtNamamk"))->setText(QStringLiteral("FISIKA DASAR"));
    d.btnSimpan()->click();
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_TRUE(testDialogs().shown[0].text.contains(QStringLiteral("cmbKurikulum")));
    // Neither the new name nor an emptied curriculum reached the row.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_namamk || '|' || f_kurikulum from t_matakuliah where f_matakuliah_id = 7208")),
              QStringLiteral("FISIKA|1999"));
}

TEST_F(Courses, PrintoutRendersTheCourseListWithItsVariables)
{
    // The returned folder receives the PDF; the suite's "cds" folder is where the printout's data
    // file is expected.
    const QString dir = useSuiteFolders({"cds"});
    TfrmMatakuliahCetak w;
    choose(w.Filter, "715");
    // Browsing builds the data file and the report for programme 715, the only programme with
    // courses in two semesters, which gives the SEMESTER 1 and SEMESTER 2 headings checked below.
    w.btnBrowse->click();
    ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("daftarcetakmatakuliah.cds")));
    EXPECT_EQ(ReportFile, QStringLiteral("rptDaftarMatakuliah.frf"));
    // The report variables hold quoted literals, code and name joined by a dash.
    EXPECT_EQ(w.frReport1.Variables.value(QStringLiteral("jurusan")), QStringLiteral("'K1-SIPIL'"));
    EXPECT_EQ(w.frReport1.Variables.value(QStringLiteral("progdi")), QStringLiteral("'KP-PERUMAHAN'"));
    EXPECT_EQ(w.frPreview1->pageCount(), 1);

    const QString pdf = dir + QStringLiteral("/matakuliah.pdf");
    w.frReport1.saveToPdf(pdf);
    // pdftotext must be on the PATH; with -layout and "-" it writes the page text to standard
    // output, which is read after the process ends.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *expected : {"DAFTAR MATAKULIAH", "K1-SIPIL", "KP-PERUMAHAN", "2008", "KP101", "STATIKA",
                                 "SEMESTER 1", "SEMESTER 2", "TOTAL SKS"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // KS101 belongs to programme 711, so its absence shows the printout kept to the chosen
    // programme.
    EXPECT_FALSE(text.contains(QStringLiteral("KS101")));
}

// Mended: never onto itself; one transaction; an honest closing message.
TEST_F(Courses, CopyRefusesItselfReportsRefusalsAndIsAllOrNothing)
{
    TfrmSalinMatakuliah w;
    // The target's programme combo has its own objectName, distinct from the source filter's.
    EXPECT_EQ(w.Target->cmbProgdi->objectName(), QStringLiteral("cmbProgdi1"));
    choose(w.Source, "711");
    w.LoadSource();
    choose(w.Target, "711");
    w.Button1->click();
    // Source and target both 711: the copy is refused with this one message.
    EXPECT_EQ(testDialogs().texts(), QStringList{"PROGRAM STUDI ASAL DAN TUJUAN SAMA, MATAKULIAH TIDAK DISALIN"});

    // A failure in the middle leaves the target as it was.
    testDialogs().reset();
    // The trigger fails the insert of KS201 only, so one of the four copied rows breaks the copy
    // partway through.
    testdb::exec(QStringLiteral(
        "create function fn_uji_tolak() returns trigger language plpgsql as $$ begin "
        "if new.f_kodemk = 'KS201' then raise exception 'UJI GAGAL'; end if; return new; end $$;"
        "create trigger tr_uji_tolak before insert on t_matakuliah for each row execute function fn_uji_tolak();"));
    choose(w.Target, "712");
    w.Button1->click();
    // The trigger is dropped right after the click and before any ASSERT, so a failing check
    // cannot leave it blocking later copies.
    testdb::exec(QStringLiteral("drop trigger tr_uji_tolak on t_matakuliah"));
    ASSERT_EQ(testDialogs().texts().size(), 1);
    EXPECT_TRUE(testDialogs().texts()[0].startsWith(QStringLiteral("COPY MATAKULIAH GAGAL PADA KS201")));
    // Programme 712 still lists only KG101: any course inserted before KS201 failed was rolled
    // back with it.
    EXPECT_EQ(column(w.Grid2, 2), QStringList{"KG101"});

    // KS101 .. KS999 go across; none exists there yet.
    testDialogs().reset();
    w.Button1->click();
    // With the trigger gone, all four 711 courses (KS101, KS102, KS201, KS999) are copied, and the
    // message counts them.
    EXPECT_EQ(testDialogs().texts(), QStringList{"COPY MATAKULIAH SELESAI : 4 MATAKULIAH DISALIN"});
    EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Informasi"));
    EXPECT_EQ(column(w.Grid2, 2), QStringList({"KG101", "KS101", "KS102", "KS201", "KS999"}));

    // Again: every course is refused and said so.
    testDialogs().reset();
    // Repeating the copy finds all four codes already in 712, so 0 are copied and each refusal is
    // listed by code in one warning.
    w.Button1->click();
    ASSERT_EQ(testDialogs().texts().size(), 1);
    EXPECT_TRUE(testDialogs().texts()[0].startsWith(QStringLiteral("COPY MATAKULIAH SELESAI : 0 MATAKULIAH DISALIN, 4 TIDAK DISALIN")));
    EXPECT_TRUE(testDialogs().texts()[0].contains(QStringLiteral("KS101 : KODE KS101 SUDAH ADA")));
    EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Warning"));
}

TEST_F(Courses, CommandsOpenTheRealWindows)
{
    // Registers the reference windows so that each class name below can be created by name.
    registerReferenceWindows();
    for (const char *cls : {"TfrmMatakuliah", "TfrmEditKelompokMK", "TfrmMatakuliahCetak", "TfrmSalinMatakuliah",
                            "TfrmRuang", "TfrmRuangJurusan", "TfrmJamKuliah"}) {
        SCOPED_TRACE(cls);
        std::unique_ptr<QWidget> w(createRegisteredWindow(QString::fromLatin1(cls)));
        ASSERT_TRUE(w);
        // Each created window's objectName must be the one windowNameOf gives for its class.
        EXPECT_EQ(w->objectName(), windowNameOf(QString::fromLatin1(cls)));
    }
}

// Other rows name a course by its code: a second course with a code its programme and
// curriculum have, however its letters and blanks are typed, is refused naming the code,
// and nothing is stored; another programme may have the code.
TEST_F(Courses, ACodeItsProgrammeHasIsRefusedNamingTheCode)
{
    // EL201 exists only in programme 713, curriculum 2008.
    testdb::exec(QStringLiteral("insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, "
                                "f_progdi_id, f_kurikulum) values (7401, 'EL201', 'ELEKTRONIKA', 701, 713, '2008')"));
    TfrmMatakuliah w;
    // Three spellings of the taken code in 713, then the exact code in 711, where it is free.
    const struct {
        const char *progdi;
        const char *typed;
    } cases[] = {{"713", "EL201"}, {"713", "EL201 "}, {"713", "el201"}, {"711", "EL201"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.progdi) + " [" + c.typed + "]");
        // The programme is chosen again on each pass, and the add dialog takes it from the filter.
        choose(w.Filter, c.progdi);
        w.LoadList();
        testDialogs().reset();
        ModalScripts modal;
        modal.on<TfrmMatakuliah1>(QStringLiteral("TfrmMatakuliah1"), [&c](TfrmMatakuliah1 &d) {
            d.edtKodeMK->setText(QString::fromLatin1(c.typed));
            d.edtNamamk->setText(QStringLiteral("ELEKTRONIKA DASAR"));
            d.btnSimpan()->click();
        });
        w.btnTambah->click();
        // Only the 713 cases clash; in 711 the add must go through without any message.
        const bool taken = qstrcmp(c.progdi, "713") == 0;
        EXPECT_EQ(testDialogs().texts(), taken ? QStringList{"KODE MATAKULIAH EL201 SUDAH ADA"} : QStringList{});
        // The count matches codes by upper(btrim(...)), so in each programme exactly one row in
        // any spelling must exist: the original in 713, the newly stored one in 711.
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_matakuliah where upper(btrim(f_kodemk)) = 'EL201' "
                                               "and f_progdi_id = ") + QLatin1String(c.progdi)),
                  QStringLiteral("1"));
    }
}
