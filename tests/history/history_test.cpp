// Status history, advisors, the password lookup, announcements and the intake's groups on
// the real database: the windows' saves and refusals, the lookups into them and the prints.

#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/unitSearchMahasiswa.h"
#include "reference/unitSearchPegawai.h"
#include "selectors/filterbar.h"
#include "students/unitBrowseStatusMhs.h"
#include "students/unitInputStatusMhs.h"
#include "students/unitKPSPP.h"
#include "students/unitPAMahasiswa.h"
#include "students/unitPAMahasiswacetak.h"
#include "students/unitPasswordMhs.h"
#include "students/unitPengumuman.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The seed data is inserted once for the whole suite. It holds two departments, three programmes
// and five students of intake 2025: 9103 has status C, and 9105 belongs to department 952 and
// education programme B. Of the three employees, 9202 has type K, while the other two have type D.
class History : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // The "cds" folder is where the browse and print windows write their files; later tests
        // check it through PathCds.
        useSuiteFolders({"cds"});
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id, f_programpendidikan) values (951, 'H1', 'SIPIL HIS', 'E', 1, 1, 'A'),"
            "  (952, 'H2', 'NIAGA HIS', 'E', 1, 1, 'B');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
            "  (961, 'GA', 'GEDUNG HIS', 951), (962, 'JA', 'JALAN HIS', 951), (971, 'NA', 'NIAGA HIS', 952);"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_programpendidikan,"
            "  f_angkatan, f_statusaktif, f_jeniskelamin) values"
            "  (9101, 'H961.25.01', 'ANI HISTORI', 951, 961, 'A', '2025', 'A', 'P'),"
            "  (9102, 'H962.25.01', 'BAYU JALAN', 951, 962, 'A', '2025', 'A', 'L'),"
            "  (9103, 'H961.25.02', 'CICI CUTI', 951, 961, 'A', '2025', 'C', 'P'),"
            "  (9104, 'H961.25.03', 'DODI AKTIF', 951, 961, 'A', '2025', 'A', 'L'),"
            "  (9105, 'H971.25.01', 'EKO NIAGA', 952, 971, 'B', '2025', 'A', 'L');"
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai, f_jurusan_id, f_jenispegawai) values"
            "  (9201, '197001001', 'DOSEN SATU', 951, 'D'), (9202, '197001002', 'PEGAWAI DUA', 951, 'K'),"
            "  (9203, '197001003', 'DOSEN TIGA', 951, 'D');"));
    }
    void SetUp() override
    {
        // Each test gets a fresh session with 2025/2026, semester 1, as the active period.
        resetSession({.user = "admin", .computer = "UJI", .yearA = "2025/2026", .semesterA = 1});
    }

    // The programme list is refilled between the two selections, so the programme key is looked up
    // among the chosen department's programmes.
    template <class W>
    static void choose(W &w, const char *jurusan, const char *progdi)
    {
        w.cmbJurusan->selectByKey(QString::fromLatin1(jurusan));
        w.filterBar->refillProgdi();
        w.cmbProgdi->selectByKey(QString::fromLatin1(progdi));
    }
    static QString value(const QString &sql) { return testdb::value(sql); }
};

// --- status history -------------------------------------------------------------------------

struct PeriodEntry {
    const char *thakad;
    // The semester combo is indexed from 0, so the entry's semester minus one is the index used.
    int semester; // 1-based
    const char *status;
};

// "&Tambah" on the found student with the dialog saving one period.
void addPeriod(TfrmStatusVevuzova &w, const PeriodEntry &e)
{
    // The dialog is scripted before the click that opens it, because the click blocks until the
    // dialog closes.
    ModalScripts modal;
    modal.on<TfrmInputStatusMhs1>(QStringLiteral("TfrmInputStatusMhs1"), [&e](TfrmInputStatusMhs1 &d) {
        d.cmbThakad->setCurrentText(QString::fromLatin1(e.thakad));
        d.cmbSemester->setCurrentIndex(e.semester - 1);
        d.cmbStatusVevuzova->selectByKey(QString::fromLatin1(e.status));
        d.btnSimpan()->click();
        // A refused save leaves the dialog open or not accepted, so it is closed by hand to let
        // the modal return.
        if (d.isVisible() || d.result() != QDialog::Accepted)
            d.btnTutup()->click();
    });
    w.btnTambah->click();
}

TEST_F(History, APeriodSavedTwiceKeepsOneRowAndGraduationIsRefused)
{
    TfrmStatusVevuzova w;
    choose(w, "951", "961");
    w.edtNIM->setText(QStringLiteral("H961.25.01"));
    w.btnBrowse->click();
    ASSERT_EQ(w.txtNama->text(), QStringLiteral("ANI HISTORI"));
    // The student's id, 9101, is kept as the name field's hint once the student is found.
    EXPECT_EQ(controlHint(w.txtNama), QStringLiteral("9101"));
    EXPECT_EQ(w.txtProgdi->text(), QStringLiteral("GEDUNG HIS"));

    addPeriod(w, {"2025/2026", 1, "A"});
    // Saving the same period again replaces its status instead of adding a row.
    addPeriod(w, {"2025/2026", 1, "C"});
    // Setting the status L is refused with a message about access, so only the 2025/2026 semester
    // 1 row remains, with status C.
    addPeriod(w, {"2025/2026", 2, "L"});
    EXPECT_EQ(testDialogs().texts(), QStringList({"ANDA TIDAK MEMILIKI AKSES UNTUK MENGUBAH STATUS LULUS MAHASISWA"}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_thakad, f_semester, f_statusaktif from t_mahasiswahistori "
                                          "where f_mahasiswa_id = 9101")),
              QStringList({"2025/2026|1|C"}));
    // Semester 1 of a semester-based programme is shown as Ganjil.
    EXPECT_EQ(column(w.Grid, 3), QStringList({"Ganjil"}));
    EXPECT_EQ(column(w.Grid, 4), QStringList({"CUTI"}));

    // An edited row keeps its period and changes its status.
    ModalScripts modal;
    // When an existing row is edited, the year and semester combos are disabled, so only the
    // status can change.
    modal.on<TfrmInputStatusMhs1>(QStringLiteral("TfrmInputStatusMhs1"), [](TfrmInputStatusMhs1 &d) {
        EXPECT_FALSE(d.cmbThakad->isEnabled());
        EXPECT_FALSE(d.cmbSemester->isEnabled());
        EXPECT_EQ(d.cmbStatusVevuzova->selectedText(0), QStringLiteral("C"));
        d.cmbStatusVevuzova->selectByKey(QStringLiteral("N"));
        d.btnSimpan()->click();
    });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(column(w.Grid, 4), QStringList({"NON AKTIF"}));

    // Delete on the row, confirmed.
    testDialogs().confirmAnswers.push_back(true);
    w.Grid->setCurrentCell(2, 1);
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_mahasiswahistori where f_mahasiswa_id = 9101")),
              QStringLiteral("0"));
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

// The history function refuses what no period can be, with the reason and its SQLSTATE;
// the passwords need the server's key.
TEST_F(History, RefusalsCarryTheirReason)
{
    // Each statement must raise a DatabaseError, and the test compares the SQLSTATE and a fragment
    // of the message. A statement that is accepted is reported as a failure instead.
    struct Case {
        const char *sql, *state, *reason;
    } cases[] = {
        {"select fn_proseshistorimahasiswa(-1, '2025/2026', 1::smallint, 'A')", "P0002", "MAHASISWA TIDAK DITEMUKAN"},
        {"select fn_proseshistorimahasiswa(9104, '2025/2027', 1::smallint, 'A')", "22023", "TAHUN AKADEMIK"},
        {"select fn_proseshistorimahasiswa(9104, '2025/2026', 3::smallint, 'A')", "22023", "SEMESTER 3"},
        {"select fn_proseshistorimahasiswa(9104, '2025/2026', 1::smallint, 'Q')", "22023", "STATUS Q"},
        // The delete goes back with the refused statement.
        {"delete from rahasia.kunci_password_mhs; select encr('x')", "55000", "KUNCI PASSWORD"},
    };
    for (const Case &c : cases) {
        try {
            testdb::exec(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.sql << " was accepted";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), QString::fromLatin1(c.state)) << c.sql;
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.reason))) << c.sql << ": " << e.message().toStdString();
        }
    }
    // A term-based student has a third term.
    testdb::exec(QStringLiteral("select fn_proseshistorimahasiswa(9105, '2024/2025', 3::smallint, 'A')"));
    // None of the refused calls left a history row behind for 9104.
    EXPECT_EQ(value(QStringLiteral("select count(*) from t_mahasiswahistori where f_mahasiswa_id = 9104")),
              QStringLiteral("0"));
    // The returning clause checks the stored status and removes the row in the same statement, so
    // the row does not reach later tests.
    EXPECT_EQ(value(QStringLiteral("delete from t_mahasiswahistori where (f_mahasiswa_id, f_thakad, f_semester) = "
                                   "(9105, '2024/2025', 3) returning f_statusaktif")),
              QStringLiteral("A"));
}

TEST_F(History, ANimOfAnotherProgrammeIsNotFoundAndATypedChangeClearsTheStudent)
{
    // Student 9102 is given a history row so that, once found, the grid has something to list.
    testdb::exec(QStringLiteral("select fn_proseshistorimahasiswa(9102, '2025/2026', 1::smallint, 'A')"));
    TfrmStatusVevuzova w;
    choose(w, "951", "961");
    w.edtNIM->setText(QStringLiteral("H962.25.01"));
    w.btnBrowse->click();
    // A NIM from programme 962 while 961 is chosen finds nobody and shows no message.
    EXPECT_EQ(w.txtNama->text(), QString());
    EXPECT_EQ(controlHint(w.txtNama), QString());
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_EQ(testDialogs().texts(), QStringList());
    // "&Tambah" without a student opens nothing (an unscripted dialog would fail).
    w.btnTambah->click();

    w.cmbProgdi->selectByKey(QStringLiteral("962"));
    w.btnBrowse->click();
    EXPECT_EQ(w.txtNama->text(), QStringLiteral("BAYU JALAN"));
    EXPECT_EQ(column(w.Grid, 2), QStringList({"2025/2026"}));
    // Editing the NIM after a find clears the name, the hint and the grid right away, with no
    // browse needed.
    w.edtNIM->setText(QStringLiteral("H962.25.0"));
    EXPECT_EQ(w.txtNama->text(), QString());
    EXPECT_EQ(controlHint(w.txtNama), QString());
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

TEST_F(History, TheBrowseListsAStatusAndItsHistoryNamesSemestersAsSemesters)
{
    // The semester-3 row for 9105 is the one the browse and the status window are expected to name
    // differently.
    testdb::exec(QStringLiteral("select fn_proseshistorimahasiswa(9105, '2025/2026', 3::smallint, 'A')"));
    TfrmBrowseStatusMhs w;
    choose(w, "952", "971");
    w.cmbAngkatan->setCurrentText(QStringLiteral("2025"));
    w.cmbStatusVevuzova->selectByKey(QStringLiteral("A"));
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, 2), QStringList({"H971.25.01"}));
    // The browse also writes its list to daftarmahasiswa.cds in the suite's cds folder.
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("daftarmahasiswa.cds")));

    // A term-based student's third term has no semester name of type 'A'.
    QStringList history;
    ModalScripts modal;
    modal.on<TfrmBrowseStatusMhs1>(QStringLiteral("TfrmBrowseStatusMhs1"), [&history](TfrmBrowseStatusMhs1 &d) {
        // Row 1 is the first data row; the test drops its first cell and compares the rest.
        history = d.Grid->Rows(1);
    });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(history.mid(1), QStringList({"2025/2026", "", "AKTIF"}));

    // The status window names it as the student's own term, and offers terms.
    TfrmStatusVevuzova status;
    choose(status, "952", "971");
    status.edtNIM->setText(QStringLiteral("H971.25.01"));
    status.btnBrowse->click();
    // In the status window, the same row is shown as a term name, Cawu III.
    EXPECT_EQ(column(status.Grid, 3), QStringList({"Cawu III"}));
    int terms = 0;
    modal.on<TfrmInputStatusMhs1>(QStringLiteral("TfrmInputStatusMhs1"), [&terms](TfrmInputStatusMhs1 &d) {
        terms = d.cmbSemester->count();
        d.btnTutup()->click();
    });
    status.btnTambah->click();
    // A term-based student is offered three terms in the semester combo.
    EXPECT_EQ(terms, 3);
}

// --- advisors -------------------------------------------------------------------------------

TEST_F(History, TheAdvisorIsSetAndClearedOnCheckedRowsOnlyAndOnlyALecturerCanBeIt)
{
    // The advisor of 9101 and 9104 is cleared so that any value found later comes from this test.
    testdb::exec(QStringLiteral("update t_mahasiswa set f_dosenpa = null where f_mahasiswa_id in (9101, 9104)"));
    TfrmPAMahasiswa w;
    choose(w, "951", "961");
    w.cmbAngkatan->setCurrentText(QStringLiteral("2025"));
    w.btnBrowse->click();
    // Only active students are listed.
    ASSERT_EQ(column(w.Grid, 3), QStringList({"H961.25.01", "H961.25.03"}));

    // A member of staff who is no lecturer: the warning, nobody verified, nothing changed.
    w.edtNIP->setText(QStringLiteral("197001002"));
    EXPECT_EQ(testDialogs().texts(), QStringList({"DOSEN TIDAK DIKETEMUKAN / BUKAN DOSEN "}));
    EXPECT_EQ(controlHint(w.txtNamaDosen), QString());
    w.Grid->SetCheckBoxState(TfrmPAMahasiswa::ColCheck, 1, true);
    // A row is checked, but with no verified lecturer the change button stores nothing.
    w.btnUbah->click();
    EXPECT_EQ(value(QStringLiteral("select count(f_dosenpa) from t_mahasiswa where f_mahasiswa_id in (9101, 9104)")),
              QStringLiteral("0"));

    // Eight characters verify nothing until Enter; the ninth verifies at once.
    testDialogs().reset();
    w.edtNIP->setText(QStringLiteral("19700100"));
    EXPECT_EQ(controlHint(w.txtNamaDosen), QString());
    w.edtNIP->setText(QStringLiteral("197001001"));
    // The name is shown with a leading space, and the lecturer's id, 9201, becomes the hint.
    EXPECT_EQ(w.txtNamaDosen->text(), QStringLiteral(" DOSEN SATU"));
    EXPECT_EQ(controlHint(w.txtNamaDosen), QStringLiteral("9201"));

    w.Grid->SetCheckBoxState(TfrmPAMahasiswa::ColCheck, 1, true);
    // Only row 1 (9101) is checked, so 9104 keeps no advisor, and the check is cleared after the
    // save.
    w.btnUbah->click();
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_mahasiswa_id || '=' || coalesce(f_dosenpa::text, '-') from "
                                          "t_mahasiswa where f_mahasiswa_id in (9101, 9104) order by 1")),
              QStringList({"9101=9201", "9104=-"}));
    EXPECT_EQ(column(w.Grid, 8), QStringList({"DOSEN SATU", ""}));
    EXPECT_FALSE(w.Grid->GetCheckBoxState(TfrmPAMahasiswa::ColCheck, 1));

    w.cekAll->setChecked(true);
    // With every row checked, the reset clears the advisor of both students without a message.
    w.btnReset->click();
    EXPECT_EQ(value(QStringLiteral("select count(f_dosenpa) from t_mahasiswa where f_mahasiswa_id in (9101, 9104)")),
              QStringLiteral("0"));
    EXPECT_EQ(testDialogs().texts(), QStringList());
}

TEST_F(History, TheAdvisorPrintListsTheLecturersAdviseesAndAnUnknownNipPrintsNothing)
{
    // Student 9103 has status C, so although 9201 advises her, she must not appear on the print.
    testdb::exec(QStringLiteral("update t_mahasiswa set f_dosenpa = 9201 where f_mahasiswa_id in (9101, 9103, 9104)"));
    TfrmPAMahasiswaCetak w;
    choose(w, "951", "961");
    struct Case {
        const char *nip;
        QStringList present, absent;
    } cases[] = {
        {"197001001", {"H1-SIPIL HIS", "GA-GEDUNG HIS", "197001001 - DOSEN SATU", "ANI HISTORI", "DODI AKTIF"},
         {"CICI CUTI"}},
        // A lecturer without advisees previews an empty list.
        {"197001003", {"DOSEN TIGA", "JUMLAH MAHASISWA : 0"}, {"ANI HISTORI"}},
    };
    for (const Case &c : cases) {
        w.edtNIP->setText(QString::fromLatin1(c.nip));
        const QString pdf = testdb::tempDir() + QStringLiteral("/pa.pdf");
        // PrintAdvisees writes a PDF and reports success, and the test then reads the PDF's text.
        ASSERT_TRUE(w.PrintAdvisees(SnapshotPrintJob::Output::Export, pdf)) << c.nip;
        const QString text = pdfText(pdf);
        for (const QString &s : c.present)
            EXPECT_TRUE(text.contains(s)) << c.nip << ": " << s.toStdString() << "\n" << text.toStdString();
        for (const QString &s : c.absent)
            EXPECT_FALSE(text.contains(s)) << c.nip << ": " << s.toStdString();
    }
    // "&Browse" shows the print in the window's own preview.
    w.btnBrowse->click();
    EXPECT_EQ(testDialogs().texts(), QStringList());

    // The cds file is removed first, so its absence afterwards proves that the unknown NIP wrote
    // none.
    QFile::remove(PathCds + QStringLiteral("daftarpa.cds"));
    w.edtNIP->setText(QStringLiteral("197001002"));
    // A staff NIP that is no lecturer makes the print fail, shows the same warning and clears the
    // name.
    EXPECT_FALSE(w.PrintAdvisees(SnapshotPrintJob::Output::Export, testdb::tempDir() + QStringLiteral("/none.pdf")));
    EXPECT_EQ(testDialogs().texts(), QStringList({"DOSEN TIDAK DIKETEMUKAN / BUKAN DOSEN "}));
    EXPECT_FALSE(QFile::exists(PathCds + QStringLiteral("daftarpa.cds")));
    EXPECT_EQ(w.edtNama->text(), QString());
}

// --- lookups --------------------------------------------------------------------------------

TEST_F(History, TheLookupsWriteIntoTheirWindows)
{
    TfrmStatusVevuzova status;
    TfrmPasswordMhs password;
    TfrmPAMahasiswa advisors;
    TfrmPAMahasiswaCetak print;
    ModalScripts modal;
    // Each search dialog is scripted once, and enterOnRow on row 1 picks the match that is written
    // back into the window that opened the search.
    modal.on<TfrmSearchMahasiswa>(QStringLiteral("TfrmSearchMahasiswa"), [](TfrmSearchMahasiswa &s) {
        s.edtSearch->setText(QStringLiteral("H961.25.01"));
        s.runSearch();
        enterOnRow(s.Grid, 1);
    });
    modal.on<TfrmSearchPegawai>(QStringLiteral("TfrmSearchPegawai"), [](TfrmSearchPegawai &s) {
        s.edtSearch->setText(QStringLiteral("DOSEN SATU"));
        s.runSearch();
        enterOnRow(s.Grid, 1);
    });
    status.btnCariMhs->click();
    EXPECT_EQ(status.edtNIM->text(), QStringLiteral("H961.25.01"));
    password.SpeedButton1->click();
    EXPECT_EQ(password.edtNIM->text(), QStringLiteral("H961.25.01"));
    // The advisor window verifies the written NIP at once.
    advisors.SpeedButton1->click();
    EXPECT_EQ(advisors.edtNIP->text(), QStringLiteral("197001001"));
    EXPECT_EQ(controlHint(advisors.txtNamaDosen), QStringLiteral("9201"));
    // The print window's search fills the NIP, the name and the lecturer id hint together.
    print.btnSearch->click();
    EXPECT_EQ(print.edtNIP->text(), QStringLiteral("197001001"));
    EXPECT_EQ(print.edtNama->text(), QStringLiteral("DOSEN SATU"));
    EXPECT_EQ(controlHint(print.edtNama), QStringLiteral("9201"));
    EXPECT_EQ(testDialogs().texts(), QStringList());
}

// --- passwords ------------------------------------------------------------------------------

TEST_F(History, ThePasswordLookupShowsThePasswordThatIsNotStoredInClear)
{
    // encr stores the password through the server's key.
    testdb::exec(QStringLiteral("update t_mahasiswa set f_password = encr('Rahasia-9101') where f_mahasiswa_id = 9101"));
    // Position 0 means the plain bytes of the password do not occur in the stored value.
    EXPECT_EQ(value(QStringLiteral("select position(convert_to('Rahasia-9101', 'UTF8') in f_password) from t_mahasiswa "
                                   "where f_mahasiswa_id = 9101")),
              QStringLiteral("0"));
    TfrmPasswordMhs w;
    w.edtNIM->setText(QStringLiteral("H961.25.01"));
    w.btnOK->click();
    EXPECT_EQ(w.edtNama->text(), QStringLiteral("ANI HISTORI"));
    EXPECT_EQ(w.edtProgdi->text(), QStringLiteral("GEDUNG HIS"));
    EXPECT_EQ(w.edtPassword->text(), QStringLiteral("Rahasia-9101"));

    // Changing the NIM clears the shown password before any new lookup.
    w.edtNIM->setText(QStringLiteral("h.x'9"));
    EXPECT_EQ(w.edtPassword->text(), QString());
    w.btnOK->click();
    // The refusal repeats the typed NIM in upper case, quote included.
    EXPECT_EQ(testDialogs().texts(), QStringList({"TIDAK DIKETEMUKAN MAHASISWA DENGAN NIM H.X'9"}));
    EXPECT_EQ(w.edtNama->text(), QString());
}

// --- announcements --------------------------------------------------------------------------

TEST_F(History, AnAnnouncementStartsTodayForAWeekAndItsChecksHoldInOrder)
{
    const QDate today(2026, 3, 10);
    // The clock is fixed at 2026-03-10 09:00, so the default dates are known: today and a week
    // later.
    const FixedClock clock(QDateTime(today, QTime(9, 0)));
    testdb::exec(QStringLiteral("delete from t_pengumumanmhs"));
    struct Case {
        const char *name, *text;
        int publishedIn, expiresIn; // days from today; 99 keeps the default
        const char *refusal;        // empty: saved
    } cases[] = {
        {"blank text", "   ", 9, 0, "ISI PENGUMUMAN KOSONG"},
        {"expiry before publication", "Libur", 2, 1, "TANGGAL EXPIRED HARUS LEBIH BESAR"},
        {"equal dates", "Ujian susulan", 3, 3, ""},
        {"defaults, blanks kept", "  Wisuda  ", 99, 99, ""},
    };
    TfrmPengumuman w;
    for (const Case &c : cases) {
        testDialogs().reset();
        ModalScripts modal;
        modal.on<TfrmPengumuman1>(QStringLiteral("TfrmPengumuman1"), [&c, today](TfrmPengumuman1 &d) {
            // Each new dialog starts again from today and today plus seven days, whatever the
            // previous case set.
            EXPECT_EQ(d.edtTglPublikasi->date(), today) << c.name;
            EXPECT_EQ(d.edtTglExpired->date(), today.addDays(7)) << c.name;
            d.edtIsi->setText(QString::fromLatin1(c.text));
            if (c.publishedIn != 99) {
                d.edtTglPublikasi->setValue(today.addDays(c.publishedIn));
                d.edtTglExpired->setValue(today.addDays(c.expiresIn));
            }
            d.btnSimpan()->click();
            // A refused dialog stays unaccepted and is closed so the modal returns.
            if (d.result() != QDialog::Accepted)
                d.btnTutup()->click();
        });
        w.btnTambah->click();
        EXPECT_EQ(testDialogs().texts(), *c.refusal ? QStringList({QString::fromLatin1(c.refusal)}) : QStringList())
            << c.name;
    }
    // Only the two accepted cases are stored, and the announcement text keeps its surrounding
    // blanks.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_tglpublikasi || ' ' || f_tglexpired || ' [' || f_isi || ']' from "
                                          "t_pengumumanmhs order by f_tglpublikasi")),
              QStringList({"2026-03-10 2026-03-17 [  Wisuda  ]", "2026-03-13 2026-03-13 [Ujian susulan]"}));
    // The grid shows the dates as dd/MM/yyyy.
    EXPECT_EQ(column(w.Grid, 2), QStringList({"10/03/2026", "13/03/2026"}));
}

// --- groups ---------------------------------------------------------------------------------

TEST_F(History, GroupsGoToCheckedRowsAndTheGroupPrintTakesEveryMember)
{
    // The group of the 2025 intake is cleared, and 9101 is put in class B for the active period.
    // The on conflict clause keeps the insert working if the row already exists.
    testdb::exec(QStringLiteral(
        "update t_mahasiswa set f_gugus = null where f_angkatan = '2025';"
        "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_kelas) values"
        "  (9101, '2025/2026', 1, 'B') on conflict (f_mahasiswa_id, f_thakad, f_semester) do update set f_kelas = 'B'"));
    TfrmKPSPP w;
    w.cmbAngkatan->setCurrentText(QStringLiteral("2025"));
    w.btnBrowse->click();
    // The whole intake, every department and status, by department, programme and NIM.
    ASSERT_EQ(column(w.Grid, TfrmKPSPP::ColNim),
              QStringList({"H961.25.01", "H961.25.02", "H961.25.03", "H962.25.01", "H971.25.01"}));
    EXPECT_EQ(column(w.Grid, TfrmKPSPP::ColKelas), QStringList({"B", "", "", "", ""}));

    // Cancel changes nothing and clears the checks.
    w.cmbGugus->setCurrentIndex(6);
    w.Grid->SetCheckBoxState(TfrmKPSPP::ColCheck, 1, true);
    // Answering no to the confirmation cancels the change but still clears the checks.
    testDialogs().confirmAnswers.push_back(false);
    w.Button1->click();
    EXPECT_FALSE(w.Grid->GetCheckBoxState(TfrmKPSPP::ColCheck, 1));
    EXPECT_EQ(value(QStringLiteral("select count(f_gugus) from t_mahasiswa where f_angkatan = '2025'")), QStringLiteral("0"));

    // Rows 1 and 4 are H961.25.01 and H962.25.01, from two different programmes.
    for (int row : {1, 4})
        w.Grid->SetCheckBoxState(TfrmKPSPP::ColCheck, row, true);
    testDialogs().confirmAnswers.push_back(true);
    w.Button1->click();
    EXPECT_EQ(column(w.Grid, TfrmKPSPP::ColGugus), QStringList({"7", "", "", "7", ""}));

    // The print takes the group's members, none of them checked now.
    w.cmbWaktu->setCurrentText(QStringLiteral("PULANG"));
    testDialogs().confirmAnswers.push_back(true);
    const QString pdf = testdb::tempDir() + QStringLiteral("/kpspp.pdf");
    ASSERT_TRUE(w.PrintGroup(SnapshotPrintJob::Output::Export, pdf));
    const QString text = pdfText(pdf);
    for (const char *s : {"PULANG", "2025/2026", "GUGUS :7", "ANI HISTORI", "BAYU JALAN"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s << "\n" << text.toStdString();
    // Student 9104 was never checked, so it is not in group 7 and is left off the print.
    EXPECT_FALSE(text.contains(QStringLiteral("DODI AKTIF")));
}

} // namespace
