// Equivalence letters of a transfer student: every course of the curriculum is listed; a
// chosen letter goes to the database at once and turns the row yellow; the total follows;
// the letter reaches the transcript under a source the correction window cannot edit.

#include "tests/transcripts/fixture.h"

#include "database/errors.h"
#include "grades/nimlookup.h"
#include "grades/unitTranskripPindahan.h"

#include <QLineEdit>

namespace {

using Pindahan = Transcripts;
using TransferWindow = TfrmTranskripPindahan;

// "letter|source|user" of ANI's transcript row of the course; empty without one.
QString transcriptRow(int course)
{
    return testdb::value(QStringLiteral("select concat_ws('|', f_nilaihuruf, fn_sumbernilai, f_username) from "
                                        "v_transkrip where f_mahasiswa_id = 9501 and f_matakuliah_id = %1")
                             .arg(course));
}

TEST_F(Pindahan, AChosenLetterIsRecordedTheRowTurnsYellowAndTheTotalFollows)
{
    TransferWindow w;
    w.show();
    lookUp(w, "N01");
    // Every course of programme 911, curriculum 2012, with the equivalence letter held.
    ASSERT_EQ(gridRows(w.Grid, 1, 7), QStringList({"9101|U101|ALJABAR|1|2||0", "9104|U105|LAMA|1|2||0",
                                                   "9103|U201|CITRA|1|3|B|0", "9102|U102|BAHASA|2|2||0"}));
    EXPECT_EQ(w.edtSKSPindahan->text(), "3");
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("transkrip.cds")));

    chooseScore(w.Grid, TransferWindow::ColNilai, 2, QStringLiteral("A"));
    EXPECT_EQ(transcriptRow(9104), "A|PENYETARAAN|admin");
    EXPECT_EQ(w.Grid->Cells(TransferWindow::ColFlag, 2), "1");
    EXPECT_EQ(w.Grid->CellColor(3, 2), QColor(Qt::yellow));
    EXPECT_NE(w.Grid->CellColor(3, 3), QColor(Qt::yellow));
    EXPECT_EQ(w.edtSKSPindahan->text(), "5");

    // The same letter again sends nothing.
    testdb::exec("update t_transkrip set f_username = 'lain' where f_mahasiswa_id = 9501 and f_matakuliah_id = 9104");
    chooseScore(w.Grid, TransferWindow::ColNilai, 2, QStringLiteral("A"));
    EXPECT_EQ(transcriptRow(9104), "A|PENYETARAAN|lain");

    // The empty entry withdraws a letter.
    chooseScore(w.Grid, TransferWindow::ColNilai, 3, QString());
    EXPECT_EQ(transcriptRow(9103), "");
    EXPECT_EQ(w.Grid->Cells(TransferWindow::ColFlag, 3), "1");
    EXPECT_EQ(w.edtSKSPindahan->text(), "2");

    // A new look-up lists the letters held, every row unflagged.
    lookUp(w, "N01");
    EXPECT_EQ(gridRows(w.Grid, 6, 7), QStringList({"|0", "A|0", "|0", "|0"}));
}

TEST_F(Pindahan, ALetterForACourseGradedFromRegistrationsIsRefusedAndTheRowStaysUnflagged)
{
    TransferWindow w;
    w.show();
    lookUp(w, "N01");
    chooseScore(w.Grid, TransferWindow::ColNilai, 1, QStringLiteral("B"));
    ASSERT_EQ(testDialogs().shown.size(), 1);
    // The database's refusal reads as a refusal.
    EXPECT_EQ(testDialogs().shown.front().kind, "message");
    EXPECT_EQ(testDialogs().shown.front().caption, "Warning");
    EXPECT_TRUE(testDialogs().shown.front().text.contains(QLatin1String("SUDAH BERNILAI DARI KRS")));
    EXPECT_EQ(w.Grid->Cells(TransferWindow::ColNilai, 1), "");
    EXPECT_EQ(w.Grid->Cells(TransferWindow::ColFlag, 1), "0");
    EXPECT_EQ(transcriptRow(9101), "C|KRS|EVALUASI");
}

TEST_F(Pindahan, TheDatabaseRefusesWhatIsNoEquivalence)
{
    const char *refused[] = {
        "select fn_prosesnilaipindahan(9999, 9101, 'A', 'u', 'k')", // no such student
        "select fn_prosesnilaipindahan(9505, 9101, 'A', 'u', 'k')", // a course outside EKA's programme
        "select fn_prosesnilaipindahan(9504, 9101, 'F', 'u', 'k')", // no letter
    };
    for (const char *sql : refused)
        EXPECT_THROW(testdb::exec(QString::fromLatin1(sql)), DatabaseError) << sql;
    EXPECT_EQ(testdb::value("select fn_prosesnilaipindahan(9504, 9101, 'b', 'u', 'k')"), "2");
    EXPECT_EQ(testdb::value("select fn_nilaipindahan(9504, 9101) || fn_sumbernilai(f_sumbernilai) from t_transkrip "
                            "where f_mahasiswa_id = 9504"),
              "BPENYETARAAN");
}

} // namespace
