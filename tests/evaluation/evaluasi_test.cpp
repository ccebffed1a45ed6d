// The semester evaluation window on the real database: the class list, the evaluation of
// every listed student before any IPK, a refusal stopping the run at its student, and the
// period grade view.

#include "tests/evaluation/fixture.h"

#include "grades/unitEvaluasiSemester.h"
#include "platform/stringgrid.h"
#include "platform/exportroot.h"
#include "tests/classlists/xlsread.h"
#include "tests/support/gui.h"

#include <QFile>
#include <QTemporaryDir>

#include <QComboBox>
#include <QPushButton>

namespace {

using SemesterEvaluation = Evaluation;
using EvaluationWindow = TfrmEvaluasiSemester;

TEST_F(SemesterEvaluation, TheListShowsTheActiveStudentsOfTheClassPackageUntilAChoiceEmptiesIt)
{
    EvaluationWindow w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    // Newest intake first, then by name; DEWI is in class B.
    EXPECT_EQ(gridRows(w.Grid, 2, 10),
              QStringList({"N01|ANI|2020|7|3||3|3|0", "N02|BUDI|2020|7|1.2||3|2|0", "N03|CAKRA|2020|4|3||2|2|0"}));
    // A student inactive in the period is not listed.
    testdb::exec("update t_mahasiswahistori set f_statusaktif = 'C' where f_mahasiswa_id = 9502");
    w.btnBrowse->click();
    EXPECT_EQ(column(w.Grid, 3), QStringList({"ANI", "CAKRA"}));

    // Another semester empties the list and puts the package back on "1".
    w.Chain->cmbSemesterMK->setCurrentText(QStringLiteral("3"));
    w.Chain->cmbSemester->setCurrentIndex(1);
    Q_EMIT w.Chain->changed(TClassChain::Semester);
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_EQ(w.Chain->paket(), "1");
}

TEST_F(SemesterEvaluation, TheRunEvaluatesEveryStudentBeforeAnyIpkAndReloads)
{
    EvaluationWindow w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    w.btnEvaluasi->click();
    EXPECT_EQ(column(w.Grid, 7), QStringList({"LULUS", "TIDAK LULUS", "LULUS"}));
    EXPECT_EQ(testdb::rows("select f_ipk from t_mahasiswa where f_mahasiswa_id between 9501 and 9504 order by 1 desc"),
              QStringList({"3.00", "3.00", "1.20", "0.00"}));
    EXPECT_EQ(testdb::value("select count(*) from t_transkrip"), "8");
}

// The second student's period history is gone after the list was loaded: his evaluation
// is refused, the first keeps hers, and no IPK is computed, since that pass follows the
// whole first one.
TEST_F(SemesterEvaluation, ARefusalStopsTheRunAtItsStudentAndKeepsTheEarlierOnes)
{
    EvaluationWindow w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    testdb::exec("delete from t_mahasiswahistori where f_mahasiswa_id = 9502");
    testDialogs().reset();
    w.btnEvaluasi->click();
    EXPECT_EQ(testDialogs().shown.size(), 1);
    // The database's refusal reads as a refusal.
    EXPECT_EQ(testDialogs().shown.value(0).kind, "message");
    EXPECT_EQ(testDialogs().shown.value(0).caption, "Warning");
    EXPECT_EQ(testDialogs().shown.value(0).text,
              "HISTORI MAHASISWA PERIODE 2025/2026 SEMESTER 1 TIDAK ADA\n1 DISIMPAN, BERHENTI DI BARIS 2.");
    EXPECT_EQ(history(9501, "f_statuslulus"), "L");
    EXPECT_EQ(history(9503, "f_statuslulus"), "");
    EXPECT_EQ(testdb::value("select count(*) from t_mahasiswa where f_ipk <> 0"), "0");
}

TEST_F(SemesterEvaluation, ADoubleClickShowsTheStudentsCoursesOfThePeriod)
{
    EvaluationWindow w;
    w.resize(1200, 700);
    w.show();
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    ModalScripts modals;
    QStringList shown;
    modals.on("TPeriodGradeView", [&](QWidget *v) {
        auto *grid = v->findChild<TStringGrid *>(QStringLiteral("Grid"));
        shown = gridRows(grid, 1, 7);
        shown.prepend(v->objectName());
    });
    doubleClickRow(w.Grid, findRow(w.Grid, 3, QStringLiteral("CAKRA")));
    EXPECT_EQ(shown, QStringList({"frmEvaluasiSemester1", "U101|ALJABAR|||65|65|C", "U301|DESAIN|||90|90|A"}));
}

// The name proposed for the workbook carries the programme and today; the dialog's name
// without an extension gets ".xls"; the sheet leaves the id out while the grid keeps it.
TEST_F(SemesterEvaluation, TheExportWritesTheListWithoutItsIdColumn)
{
    FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    EvaluationWindow w;
    chooseClass(*w.Chain);
    w.btnBrowse->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evaluasi"));
    testDialogs().reset();
    testDialogs().fileAnswers = {QString(), path};
    w.BitBtn1->click(); // cancelled: nothing written, the list as it was
    EXPECT_EQ(testDialogs().fileFolders.value(0), ExportRootFile(QStringLiteral("EvaluasiMarkSheet_GEDUNG UJI_05032024")));
    EXPECT_EQ(column(w.Grid, 3).size(), 3);
    w.BitBtn1->click();
    const QStringList sheet = readBookText(path + QStringLiteral(".xls")).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_EQ(sheet[0], "NO|NIM|NAMA|ANGKATAN|SKS PROGRAM|IPS|STATUS LULUS|JML MATAKULIAH|JML ENTRI NILAI|KOMPENSASI");
    EXPECT_TRUE(sheet[1].startsWith(QStringLiteral("n:1|N01|ANI|"))) << sheet[1].toStdString();
    EXPECT_EQ(column(w.Grid, 1), QStringList({"9501", "9502", "9503"}));
}

} // namespace
