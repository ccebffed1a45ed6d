// The bilingual alumni transcript on the real database: the date texts and ordinals of
// the database, the look-up and its lettered rows, the page split at the page limit, the
// print gates, the behaviour grades and the date lines of the prepared pages.

#include "database/dataset.h"
#include "database/loginstate.h"
#include "grades/alumnitranscript.h"
#include "grades/unitCetakTranskripAlumni.h"
#include "platform/columncombo.h"
#include "platform/report/frpreview.h"
#include "platform/stringgrid.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using alumni::DateRun;

// --- the database's date texts ----------------------------------------------------------------

TEST(AlumniDates, OrdinalSuffixOfEveryKindOfDay)
{
    struct Case { const char *date; const char *suffix; } cases[] = {
        {"2023-08-01", "st"}, {"2023-08-02", "nd"}, {"2023-08-03", "rd"}, {"2023-08-04", "th"},
        {"2023-08-11", "th"}, {"2023-08-12", "th"}, {"2023-08-13", "th"}, {"2023-08-20", "th"},
        {"2023-08-21", "st"}, {"2023-08-22", "nd"}, {"2023-08-23", "rd"}, {"2023-08-30", "th"},
        {"2023-08-31", "st"},
        // The placeholder the graduation windows store for an empty date, and no date.
        {"1899-12-30", ""}, {"1899-12-20", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(testdb::value(QStringLiteral("select fn_cdate_abreviation(date '%1')").arg(QLatin1String(c.date))),
                  QLatin1String(c.suffix))
            << c.date;
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_cdate_abreviation(null)")), QString());
}

TEST(AlumniDates, LongIndonesianDateAndThePlaceholder)
{
    // The day keeps its leading zero ("05"), and the month is given by its Indonesian name.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_cdate(date '2023-08-05', 'long')")), u"05 Agustus 2023");
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_cdate(date '2002-11-30', 'long')")), u"30 November 2002");
    // The placeholder date and a null both come back as empty text, so a page prints no date for
    // them.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_cdate(date '1899-12-30', 'long')")), QString());
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_cdate(null, 'long')")), QString());
}

// --- date lines and gates, without a window ------------------------------------------------------

TEST(AlumniDateLine, MonthPaddingTrimmedAndSuffixRaised)
{
    // The fields are the Indonesian text, the day, the English month with trailing padding as
    // stored, the suffix and the year; only the padding of the month is trimmed on the way into
    // the runs.
    const alumni::BilingualDate d{QStringLiteral("21 Agustus 2023"), QStringLiteral("21"),
                                  QStringLiteral("August   "), QStringLiteral("st"), QStringLiteral("2023")};
    // The English part is split into three runs so that only the suffix can be raised: month and
    // day, then the suffix carrying SuffixRise, then the comma and year. The second place argument
    // is empty here, so the English run starts with the month alone.
    const QList<DateRun> expected = {{QStringLiteral("Karsapura, 21 Agustus 2023 / ")},
                                     {QStringLiteral("August 21"), true},
                                     {QStringLiteral("st "), true, alumni::SuffixRise},
                                     {QStringLiteral(", 2023"), true}};
    EXPECT_EQ(alumni::dateLine(QStringLiteral("Karsapura, "), QString(), d), expected);
    // SuffixRise is counted in points: 3 points are 60 twips at 20 twips to the point.
    EXPECT_EQ(alumni::SuffixRise, 3); // 60 twips

    // A stored placeholder has no suffix: the line prints no English part.
    const alumni::BilingualDate placeholder{QStringLiteral("x"), QStringLiteral("30"), QStringLiteral("December "),
                                            QString(), QStringLiteral("1899")};
    // With an empty suffix the line stops after the Indonesian text, without the " / " separator.
    EXPECT_EQ(alumni::dateLine(QString(), QString(), placeholder), QList<DateRun>{{QStringLiteral("x")}});
    // No date at all: the place alone.
    EXPECT_EQ(alumni::dateLine(QStringLiteral("Karsapura, "), QStringLiteral("Karsapura, "), {}),
              QList<DateRun>{{QStringLiteral("Karsapura")}});
}

TEST(AlumniGates, InTheirOrder)
{
    using alumni::Gate;
    // A blank id refuses before the balance is read. A balance of "-0" is not negative and passes.
    // A balance that cannot be read counts as owed. The status must equal "LULUS" exactly, so
    // lower case or a trailing space fails.
    struct Case { const char *id, *balance, *status; bool courses; Gate gate; } cases[] = {
        {" ", "-1", "AKTIF", true, Gate::NoStudent},
        {"7", "0", "LULUS", true, Gate::Open},
        {"7", "0.00", "LULUS", true, Gate::Open},
        {"7", "250000", "LULUS", true, Gate::Open},
        {"7", "-1", "LULUS", true, Gate::FeesOwed},
        {"7", "-0.50", "LULUS", true, Gate::FeesOwed}, // less than a rupiah is still owed
        {"7", "-0", "LULUS", true, Gate::Open},
        {"7", "", "LULUS", true, Gate::FeesOwed},      // no readable balance shows nothing paid
        {"7", "-1", "AKTIF", true, Gate::FeesOwed},    // the fee gate comes first
        {"7", "0", "AKTIF", true, Gate::NotGraduated},
        {"7", "0", "lulus", true, Gate::NotGraduated},
        {"7", "0", "LULUS ", true, Gate::NotGraduated},
        // A transcript without a course prints nothing, after the other gates.
        {"7", "0", "LULUS", false, Gate::NoCourses},
        {"7", "0", "AKTIF", false, Gate::NotGraduated},
        {"7", "-1", "LULUS", false, Gate::FeesOwed},
    };
    // Each case is checked on its own; the streamed balance, status and course flag name the
    // failing row.
    for (const Case &c : cases)
        EXPECT_EQ(alumni::printGate(QLatin1String(c.id), QLatin1String(c.balance), QLatin1String(c.status), c.courses),
                  c.gate)
            << c.balance << " " << c.status << " " << c.courses;
}

// --- the window ---------------------------------------------------------------------------------

class AlumniTranscript : public ::testing::Test {
protected:
    // The fixture rows are written once for the whole suite. 99001 is the full graduate with an
    // ungraded course and a failed semester between passed ones. 99002 has a finance row the fee
    // gate refuses. 99003 has status 'A'. 99004 is on the four-year level with the graduation
    // placeholder date and nine passed semesters. 99005 has no transcript row.
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        useSuiteFolders({"cds"});
        // Department 9941 teaches three years (level E), 9942 four (level D). Courses of
        // curriculum semesters 1 to 5 and 9; 99409 carries an empty letter.
        testdb::exec(QStringLiteral(
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values (99901, '132100001', 'IR. PUDIR SATU');"
            "insert into t_fakultas (f_fakultas_id, f_kodefakultas, f_namafakultas, f_pembantu1, f_urutanfakultas)"
            "  values (0, 'PT', 'POLITEKNIK', 99901, 0);"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_namajurusan_eng, f_jenjangstudi,"
            "  f_lokasikampus_id, f_waktukuliah_id, f_programpendidikan) values"
            "  (9941, 'T1', 'SIPIL TRX', 'CIVIL TRX', 'E', 1, 1, 'A'), (9942, 'T2', 'LISTRIK TRX', 'ELECTRIC TRX', 'D', 1, 1, 'A');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_namaprogdi_eng, f_jurusan_id) values"
            "  (9951, 'GT', 'GEDUNG TRX', 'BUILDING TRX', 9941), (9952, 'LT', 'LISTRIK TRX', 'ELECTRIC TRX', 9942);"
            "insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id, f_kurikulum,"
            "  f_sks, f_semester, f_kelompokmatakuliah_ikw) values"
            "  (99401, 'T101', 'SATU A', 9941, 9951, '2008', 2, 1, '1'), (99402, 'T102', 'SATU B', 9941, 9951, '2008', 3, 1, '3'),"
            "  (99403, 'T301', 'TIGA', 9941, 9951, '2008', 3, 3, '3'), (99404, 'T401', 'EMPAT', 9941, 9951, '2008', 2, 4, '3'),"
            "  (99405, 'T501', 'LIMA', 9941, 9951, '2008', 2, 5, '4'), (99406, 'T901', 'SEMBILAN', 9941, 9951, '2008', 4, 9, '3'),"
            "  (99409, 'T201', 'DUA KOSONG', 9941, 9951, '2008', 2, 2, '3');"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_statusaktif,"
            "  f_namakotalahir, f_tgllahir, f_tglmasuk, f_tgllulus, f_tglstls, f_nostls, f_nomortranskrip) values"
            "  (99001, 'TRX.001', 'NUR''AINI', 9941, 9951, '2020', 'L', 'KARSAPURA', date '2002-03-13', date '2020-09-01',"
            "   date '2023-08-21', date '2023-09-02', 'STLS-1', 'TR-1'),"
            "  (99002, 'TRX.002', 'BERHUTANG', 9941, 9951, '2020', 'L', 'LINTANGREJO', null, null, null, null, '', ''),"
            "  (99003, 'TRX.003', 'MASIH AKTIF', 9941, 9951, '2020', 'A', 'KARSAGIRI', null, null, null, null, '', ''),"
            "  (99004, 'TRX.004', 'EMPAT TAHUN', 9942, 9952, '2019', 'L', 'PATI', date '2001-01-01', date '2019-09-01',"
            "   date '1899-12-30', date '2023-09-12', 'STLS-4', 'TR-4'),"
            "  (99005, 'TRX.005', 'TANPA NILAI', 9941, 9951, '2020', 'L', 'KARSAPURA', date '2002-05-05',"
            "   date '2020-09-01', date '2023-08-21', date '2023-09-02', 'STLS-5', 'TR-5');"
            "insert into t_keuangan (f_mahasiswa_id, f_nilaisaldo, f_statuslunas) values (99002, 150000, 0);"
            "insert into t_transkrip (f_mahasiswa_id, f_matakuliah_id, f_thakad, f_semester, f_nilaihuruf, f_sumbernilai)"
            "  values (99001, 99401, '2020/2021', 1, 'A', 'KRS'), (99001, 99402, '2020/2021', 1, 'B', 'KRS'),"
            "  (99001, 99403, '2021/2022', 1, 'B', 'KRS'), (99001, 99404, '2021/2022', 2, 'A', 'KRS'),"
            "  (99001, 99405, '2022/2023', 1, 'C', 'KRS'), (99001, 99406, '2022/2023', 2, 'A', 'KRS'),"
            "  (99001, 99409, '2020/2021', 2, '', 'KRS'),"
            "  (99004, 99401, '2019/2020', 1, 'B', 'KRS');"
            // Behaviour of the passed semesters of 99001; a failed one between them does not count.
            "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statuslulus, f_kelakuan) values"
            "  (99001, '2020/2021', 1, 'L', 'B'), (99001, '2020/2021', 2, 'TL', 'K'), (99001, '2021/2022', 1, 'LP', 'C'),"
            "  (99001, '2021/2022', 2, 'L', ''), (99001, '2022/2023', 1, 'L', 'K'),"
            "  (99004, '2019/2020', 1, 'L', 'B'), (99004, '2019/2020', 2, 'L', 'B'), (99004, '2020/2021', 1, 'L', 'B'),"
            "  (99004, '2020/2021', 2, 'L', 'B'), (99004, '2021/2022', 1, 'L', 'B'), (99004, '2021/2022', 2, 'L', 'B'),"
            "  (99004, '2022/2023', 1, 'L', 'C'), (99004, '2022/2023', 2, 'L', 'K'), (99004, '2023/2024', 1, 'L', 'B');"));
    }
    // Every test starts from the same login, so state left by an earlier test's session cannot
    // carry over.
    void SetUp() override { resetSession({.user = "admin", .computer = "UJI"}); }

    // Chooses the programme and looks the NIM up as the operator does.
    static void lookUp(TfrmCetakTranskripAlumni &w, const char *jurusan, const char *progdi, const char *nim)
    {
        // The department's chosen signal is emitted before the programme is picked, so the
        // handlers tied to the department choice have run before the programme key is selected.
        Q_EMIT w.cmbJurusan->chosen(w.cmbJurusan->selectByKey(QString::fromLatin1(jurusan)));
        w.cmbProgdi->selectByKey(QString::fromLatin1(progdi));
        w.edtNIM->setText(QString::fromLatin1(nim));
        // Pressing Enter in the NIM field starts the look-up, so the department and programme must
        // already be set.
        pressEnter(w.edtNIM);
    }

    // Reads a dataset file the window wrote into PathCds and returns one field of every row, in
    // file order.
    static QStringList snapshot(const char *file, const char *field)
    {
        Dataset ds;
        ds.LoadFromFile(PathCds + QString::fromLatin1(file));
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(QString::fromLatin1(field)).asString();
        return out;
    }

    // Returns the first item of that name on the prepared page, or nullptr when the page has none.
    static const report::PageItem *item(const report::Page &page, const char *name)
    {
        for (const report::PageItem &it : page.items)
            if (it.name == QLatin1String(name))
                return &it;
        return nullptr;
    }

    // Closes every open preview and processes events, so no preview window outlives the test that
    // opened it.
    static void closePreviews()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrPreview *>(w))
                w->close();
        QApplication::processEvents();
    }
};

TEST_F(AlumniTranscript, LookUpListsTheLetteredRowsAndSplitsThePagesAtTheLimit)
{
    TfrmCetakTranskripAlumni w;
    lookUp(w, "9941", "9951", "TRX.001");
    EXPECT_EQ(w.edtNama->text(), u"NUR'AINI");
    EXPECT_EQ(w.edtStatus->text(), u"LULUS");
    EXPECT_FALSE(w.studentId().isEmpty());
    // The empty letter is no grade: neither listed nor counted.
    EXPECT_EQ(column(w.Grid, 2), (QStringList{"T101", "T102", "T301", "T401", "T501", "T901"}));
    // Column 12 shows the curriculum semester as a Roman numeral; semester 9 has no numeral and
    // shows empty.
    EXPECT_EQ(column(w.Grid, 12), (QStringList{"I", "I", "III", "IV", "V", ""}));
    // 2+3+3+2+2+4 = 16; the 2 credits of the ungraded T201 are left out.
    EXPECT_EQ(w.TotalSks, 16);
    // The weights traced here are A=4, B=3, C=2, giving 8+9+9+8+4+16 = 54.
    EXPECT_EQ(w.TotalNilaiMutu.toInt(), 4 * 2 + 3 * 3 + 3 * 3 + 4 * 2 + 2 * 2 + 4 * 4);
    // fn_ipk stored the average the predicate is read from.
    EXPECT_EQ(w.graduate().ipk, testdb::value(QStringLiteral("select f_ipk from t_mahasiswa where f_mahasiswa_id = 99001")));
    EXPECT_EQ(w.graduate().nim, u"TRX.001");
    EXPECT_EQ(w.graduate().lahir.ind, u"13 Maret 2002");
    // The graduation date 2023-08-21 takes "st", and the certificate date 2023-09-02 takes "nd".
    EXPECT_EQ(w.graduate().lulus.suffix, u"st");
    EXPECT_EQ(w.graduate().cetak.suffix, u"nd");
    // The signer is the employee stored as f_pembantu1 of the faculty row.
    EXPECT_EQ(w.graduate().pudir, u"IR. PUDIR SATU");

    // Limit 3: semesters up to 3 on page 1, the rest (9 included, with no numeral) on page 2,
    // each by curriculum semester, course group (KEAHLIAN before UMUM) and course name.
    EXPECT_EQ(snapshot("transkrip_1.cds", "f_kodemk"), (QStringList{"T102", "T101", "T301"}));
    EXPECT_EQ(snapshot("transkrip_2.cds", "f_kodemk"), (QStringList{"T401", "T501", "T901"}));
    EXPECT_EQ(snapshot("transkrip_2.cds", "semester"), (QStringList{"IV", "V", ""}));

    // The limit in force when printing rebuilds both snapshots.
    PrintFolder folder;
    // Raising the limit to 5 moves semesters 4 and 5 onto page 1 and leaves only T901 for page 2.
    w.edtBatas->setValue(5);
    // Printing rebuilds both snapshot files with the current limit; the PrintFolder above captures
    // the jobs.
    w.CetakTranskrip1Click();
    EXPECT_EQ(snapshot("transkrip_1.cds", "f_kodemk"), (QStringList{"T102", "T101", "T301", "T401", "T501"}));
    EXPECT_EQ(snapshot("transkrip_2.cds", "f_kodemk"), (QStringList{"T901"}));
    // One job is counted for each page, so both pages were printed.
    EXPECT_EQ(TfrReport::printJobCount(), 2); // page 1, then page 2

    // A changed NIM forgets the student.
    w.edtNIM->setText(QStringLiteral("TRX.00"));
    EXPECT_TRUE(w.studentId().isEmpty());
    EXPECT_TRUE(w.edtNama->text().isEmpty());
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

TEST_F(AlumniTranscript, GatesRefuseDebtorsAndStudentsWhoHaveNotGraduated)
{
    TfrmCetakTranskripAlumni w;
    // The dialog record is cleared, so the texts checked below come from this test alone.
    testDialogs().reset();
    // With no student the press shows no dialog, since the first recorded text is the fee message.
    w.btnCetakClick(); // no student: nothing
    lookUp(w, "9941", "9951", "TRX.002");
    w.btnCetakClick();
    lookUp(w, "9941", "9951", "TRX.003");
    w.btnCetakClick();
    // TRX.001 exists, but not under programme 9952, so the look-up reports it as not found.
    lookUp(w, "9941", "9952", "TRX.001"); // another programme: not found
    // TRX.005 is found and passes the fee and status gates, but its grid stays empty, so printing
    // stops at the course gate.
    lookUp(w, "9941", "9951", "TRX.005"); // graduated and paid, but no course on the transcript
    EXPECT_TRUE(w.Grid->IsEmptyList());
    w.btnCetakClick();
    // There are four messages in order, one for each refusal; the look-up's not-found message
    // comes between the print refusals.
    EXPECT_EQ(testDialogs().texts(),
              (QStringList{"MAHASISWA MASIH MEMILIKI TAGIHAN KEUANGAN YANG BELUM LUNAS", "MAHASISWA BELUM LULUS",
                           "TIDAK DIKETEMUKAN MAHASISWA DENGAN NIM TRX.001 PADA PROGRAM STUDI TERPILIH",
                           "TRANSKRIP MAHASISWA TRX.005 - TANPA NILAI BELUM BERISI MATAKULIAH, TRANSKRIP TIDAK DICETAK"}));
    EXPECT_EQ(testDialogs().shown.last().caption, QStringLiteral("Warning"));
    // The print menu stays hidden after every refusal and opens only once all gates pass.
    EXPECT_FALSE(w.PopupMenu1->isVisible());
    lookUp(w, "9941", "9951", "TRX.001");
    w.btnCetakClick();
    EXPECT_TRUE(w.PopupMenu1->isVisible());
    w.PopupMenu1->hide();
}

TEST_F(AlumniTranscript, BehaviourOfThePassedSemestersAndTheFourYearLevel)
{
    TfrmCetakTranskripAlumni w;
    // Conduct holds eight entries, one for each passed semester in order. Index 7 is the eighth
    // passed semester (2022/2023, semester 2), and the ninth is dropped.
    lookUp(w, "9942", "9952", "TRX.004"); // nine passed semesters: the ninth is not used
    EXPECT_EQ(w.conduct()[7], u"K");
    lookUp(w, "9941", "9951", "TRX.001"); // four passed semesters after a student with more
    // 'L' and 'LP' count as passed and 'TL' does not, so 99001 gives B, C, the empty letter and K.
    // The later entries left by 99004 are cleared to empty.
    EXPECT_EQ(QStringList(w.conduct().begin(), w.conduct().end()),
              (QStringList{"B", "C", "", "K", "", "", "", ""}));

    // Report variables hold quoted text: each value is wrapped in single quotes, and a quote
    // inside it is doubled.
    const auto value = [&](const char *name) { return w.frReport1.Variables.value(QString::fromLatin1(name)); };
    w.PreviewHalaman21Click();
    // 'B' gives "Baik" and "Good". Further down, 'C' gives "Cukup" and 'K' gives "Poor", as traced
    // from 99004.
    EXPECT_EQ(value("semester_1"), u"'1 : Baik'");
    EXPECT_EQ(value("semester_1_eng"), u"' / Good'");
    EXPECT_EQ(value("semester_3"), u"'3 : '"); // no letter: the number alone
    EXPECT_EQ(value("semester_3_eng"), u"' / '");
    // Level E runs three years, so only semesters 1 to 6 are filled and semester 7 stays an empty
    // quoted text.
    EXPECT_EQ(value("semester_7"), u"''");     // level E has no seventh semester
    EXPECT_EQ(value("t_sks"), u"'16'");
    EXPECT_EQ(value("nama"), u"'NUR''AINI'");
    // The prepared page shows the name with a single quote, so the doubling exists only in the
    // variable.
    EXPECT_TRUE(w.frReport1.prepared().pageText(0).contains(QStringLiteral("NUR'AINI")));

    lookUp(w, "9942", "9952", "TRX.004");
    w.PreviewHalaman21Click();
    EXPECT_EQ(value("semester_7"), u"'7 : Cukup'");
    EXPECT_EQ(value("semester_8_eng"), u"' / Poor'");
    closePreviews();
}

TEST_F(AlumniTranscript, DateLinesRaiseTheSuffixAtTheSameSize)
{
    TfrmCetakTranskripAlumni w;
    lookUp(w, "9941", "9951", "TRX.001");
    // The page-1 preview is prepared, and its memos are read below from the prepared page.
    w.PreviewHalaman11Click();
    ASSERT_EQ(w.frReport1.prepared().pageCount(), 1);
    const report::Page &page = w.frReport1.prepared().pages[0];
    const report::PageItem *ttl = item(page, "memoTTL");
    ASSERT_NE(ttl, nullptr);
    // The runs split the same way dateLine does; here both places are given, so the English run
    // starts with the place.
    ASSERT_EQ(ttl->runs.size(), 4);
    EXPECT_EQ(ttl->runs[0].text, u"Karsapura, 13 Maret 2002 / ");
    // The stored month "March" carries padding, which is trimmed before the day is appended.
    EXPECT_EQ(ttl->runs[1].text, u"Karsapura, March 13"); // the month's padding trimmed
    EXPECT_EQ(ttl->runs[2].text, u"th ");
    EXPECT_EQ(ttl->runs[3].text, u", 2002");
    // All four runs share the same family and size; only the italic flag and the rise set the
    // suffix apart.
    for (const report::TextRun &run : ttl->runs) {
        EXPECT_EQ(run.font.family, u"Arial");
        EXPECT_EQ(run.font.size, 9);
    }
    EXPECT_FALSE(ttl->runs[0].font.italic);
    EXPECT_TRUE(ttl->runs[2].font.italic);
    const auto places = report::placeRuns(*ttl);
    // Baselines are measured in millimetres: 3 points are 3 × 25.4 / 72 ≈ 1.058 mm. The suffix's
    // baseline lies that much above the month's, so its value is smaller.
    EXPECT_NEAR(places[1].baseline - places[2].baseline, 3 * 25.4 / 72, 1e-9); // 60 twips up
    // The year run drops back to the month's baseline, because its rise is 0.
    EXPECT_DOUBLE_EQ(places[3].baseline, places[1].baseline);
    const report::PageItem *lulus = item(page, "memoTglLulus");
    ASSERT_NE(lulus, nullptr);
    // text() joins the runs, so the suffix's trailing space shows up before the comma: "21st ,
    // 2023".
    EXPECT_EQ(lulus->text(), u"21 Agustus 2023 / August 21st , 2023");

    // Every date of the page is written in the one form: the Indonesian date, " / ", the
    // English month and day, the suffix raised, ", " and the year.
    const struct {
        const char *memo;
        const char *text;
    } dates[] = {
        {"memoTTL", "Karsapura, 13 Maret 2002 / Karsapura, March 13th , 2002"},
        {"memoTglMasuk", "01 September 2020 / September 01st , 2020"},
        {"memoTglLulus", "21 Agustus 2023 / August 21st , 2023"},
    };
    // The entry date 2020-09-01 keeps its leading zero in both languages and takes "st" from day
    // 1.
    for (const auto &d : dates) {
        SCOPED_TRACE(d.memo);
        const report::PageItem *date = item(page, d.memo);
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->text(), QString::fromUtf8(d.text));
        ASSERT_EQ(date->runs.size(), 4);
        EXPECT_EQ(date->runs[2].rise, alumni::SuffixRise);
        EXPECT_TRUE(date->runs[2].font.italic);
        EXPECT_EQ(date->runs[3].rise, 0);
    }

    // Page 2 signs with the certificate date; a graduation placeholder prints nothing.
    w.PreviewHalaman21Click();
    const report::PageItem *cetak = item(w.frReport1.prepared().pages[0], "memoTglCetak");
    ASSERT_NE(cetak, nullptr);
    EXPECT_EQ(cetak->text(), u"Karsapura, 02 September 2023 / September 02nd , 2023");
    // 99004 stores the placeholder as its graduation date. Its memo may be left off the page or
    // left empty, and either passes.
    lookUp(w, "9942", "9952", "TRX.004");
    w.PreviewHalaman11Click();
    const report::PageItem *none = item(w.frReport1.prepared().pages[0], "memoTglLulus");
    EXPECT_TRUE(none == nullptr || none->text().isEmpty());
    closePreviews();
}

} // namespace
