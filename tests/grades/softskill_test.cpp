// Soft-skill scores: a row is written only once all eight scores are chosen, with the
// soft-skill stamp and without touching the marks' stamp; the print shows what the
// database holds.

#include "tests/grades/fixture.h"

#include "database/loginstate.h"
#include "grades/frmEntriNilaiSkill.h"
#include "platform/columncombo.h"
#include "tests/support/pdftext.h"

#include <QCheckBox>
#include <QDir>

namespace {

using SoftSkill = Grades;
using SoftSkillWindow = TfrmInputNilaiSkill;

// Joins the eight soft-skill columns and the username with concat_ws, which skips nulls, so a row
// with no scores and no username yields an empty string.
QString scores(int student)
{
    return testdb::value(QStringLiteral("select concat_ws(',', f_softskill_1, f_softskill_2, f_softskill_3, "
                                        "f_softskill_4, f_softskill_5, f_softskill_6, f_softskill_7, f_softskill_8, "
                                        "f_softskill_username) from t_krs where f_krs_id = %1")
                             .arg(SoftSkill::krs(student)));
}

TEST_F(SoftSkill, ARowIsWrittenOnlyWithAllEightScoresAndKeepsTheMarksStamp)
{
    // Stamps the marks' username and update time first, so the later check can show that a
    // soft-skill save leaves both untouched.
    testdb::exec(QStringLiteral("update t_krs set f_username = 'nilai', f_tanggalupdate = '2025-10-01 08:00' where "
                                "f_krs_id = %1")
                     .arg(krs(9501)));
    SoftSkillWindow w;
    choosePeriod(*w.Chain);
    w.show();
    ASSERT_EQ(column(w.Grid, 3), QStringList({"ANI", "BUDI", "CAKRA"}));
    w.cekKolom->setChecked(false);
    // Chooses every score column but the last. Here c % 5 + 1 gives 5,1,2,3,4,5,1, which are the
    // first seven values the full row later reads back.
    for (int c = SoftSkillWindow::ColFirstScore; c < SoftSkillWindow::ColLastScore; ++c)
        chooseScore(w.Grid, c, 1, QString::number(c % 5 + 1));
    // With seven of eight scores chosen nothing reaches the database, and the row's flag cell
    // stays "0".
    EXPECT_EQ(scores(9501), "");
    EXPECT_EQ(w.Grid->Cells(SoftSkillWindow::ColFlag, 1), "0");
    EXPECT_EQ(w.Grid->Col(), SoftSkillWindow::ColLastScore); // the cursor moved along the row all the same

    // The eighth score completes the row, so all eight are written in one go, stamped with the
    // session's user "admin".
    chooseScore(w.Grid, SoftSkillWindow::ColLastScore, 1, QStringLiteral("3"));
    EXPECT_EQ(scores(9501), "5,1,2,3,4,5,1,3,admin");
    // f_username and f_tanggalupdate keep the stamp set above, and only f_softskill_komputer takes
    // the session's computer name "UJI".
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_username, f_tanggalupdate, f_softskill_komputer from t_krs where "
                                          "f_krs_id = %1")
                               .arg(krs(9501))),
              QStringList({"nilai|2025-10-01 08:00:00|UJI"}));
    EXPECT_EQ(w.Grid->Cells(SoftSkillWindow::ColFlag, 1), "1");
    EXPECT_FALSE(w.Grid->Cells(SoftSkillWindow::ColTanggal, 1).isEmpty());
    // After the save the cursor moves to the first score column of the next row.
    EXPECT_EQ(w.Grid->Row(), 2);
    EXPECT_EQ(w.Grid->Col(), SoftSkillWindow::ColFirstScore);

    // One changed score of a complete row rewrites the row.
    resetSession({.user = QStringLiteral("kedua"), .computer = QStringLiteral("UJI"), .yearA = QStringLiteral("2025/2026"),
                  .semesterA = 1});
    // With the session now under user "kedua", one changed score of the complete row rewrites all
    // eight and restamps the row with the new user.
    chooseScore(w.Grid, SoftSkillWindow::ColFirstScore, 1, QStringLiteral("1"));
    EXPECT_EQ(scores(9501), "1,1,2,3,4,5,1,3,kedua");
}

TEST_F(SoftSkill, ThePrintShowsTheScoresAsSavedAndForgetsUnsavedChoices)
{
    // Stores all eight scores for BUDI's row, since only complete rows exist in the database and
    // the print must show them.
    testdb::exec(QStringLiteral("update t_krs set f_softskill_1 = 4, f_softskill_2 = 4, f_softskill_3 = 4, "
                                "f_softskill_4 = 4, f_softskill_5 = 4, f_softskill_6 = 4, f_softskill_7 = 4, "
                                "f_softskill_8 = 2 where f_krs_id = %1")
                     .arg(krs(9502)));
    SoftSkillWindow w;
    choosePeriod(*w.Chain);
    w.show();
    chooseScore(w.Grid, SoftSkillWindow::ColFirstScore, 3, QStringLiteral("5")); // CAKRA's row stays incomplete
    const QString pdf = testdb::tempDir() + QStringLiteral("/soft.pdf");
    // Cetak exports the report to the PDF path and returns true on success. Afterwards CAKRA's
    // unsaved choice is gone from the grid.
    ASSERT_TRUE(w.Cetak(SnapshotPrintJob::Output::Export, pdf));
    EXPECT_EQ(w.Grid->Cells(SoftSkillWindow::ColFirstScore, 3), "");
    const QString text = pdfText(pdf);
    for (const char *s : {"N02 BUDI 4 4 4 4 4 4 4 2", "SIPIL UJI", "GEDUNG UJI", "ALJABAR", "DOSEN SATU", "1A"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
    // Printing also leaves the report's data snapshot nilaisoft.cds in PathCds.
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("nilaisoft.cds")));
}

} // namespace
