// Scores and capacities on the real database: the final-score list's filter and run, the
// non-written scores with their bounds and red rows, the weights, the ranks per choice,
// the ranking's workbook, the capacity save, and the idle lock of the long-run windows.

#include "admission/selection/registration.h"
#include "admission/selection/unitEntriNilaiCamaru.h"
#include "admission/selection/unitEvaluasiNilaiCamaru.h"
#include "admission/selection/unitInputNilaiNonTulis.h"
#include "admission/selection/unitSetupKapasitas.h"
#include "app/commands.h"
#include "app/unitUtama.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "admission/selection/selectionbar.h"
#include "tests/selection/fixture.h"
#include "tests/support/answeredboxes.h"
#include "tests/support/gui.h"
#include "tests/support/printto.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/windowsystem.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <optional>

namespace {

// A scored answer sheet with that written score.
void sheet(int camaru, const QString &score)
{
    // The material row is inserted with on conflict do nothing, so repeated calls share one row.
    // Each call then adds one answer sheet pointing at it. The score is pasted into the SQL
    // unquoted, so it has to be a numeric literal such as "80".
    testdb::exec(QStringLiteral("insert into t_kodemateriujian (f_kelompokstudi, f_angkatan, f_nama) values ('R', '2031', "
                                "'RA') on conflict do nothing;"
                                "insert into t_hasilujiancamaru (f_camaru_id, f_kodemateriujian_id, f_nilaitulis) "
                                "select %1, f_kodemateriujian_id, %2 from t_kodemateriujian where f_nama = 'RA'")
                     .arg(camaru)
                     .arg(score));
}

using Scores = Selection;

// The listed applicants: location 1, written-test track, a test number (empty counts),
// and a receipt number whose first character is not above "3" (an empty one is below).
TEST_F(Scores, TheFinalScoreListTakesTheReceiptsOfOneToThreeChoices)
{
    // The fragments are pasted into the row as written. Quoted values stay text and "null" becomes
    // SQL NULL, so an empty test number or receipt ('') and a missing one (null) are told apart:
    // case 7 is listed, case 8 is not.
    const struct {
        const char *id, *noujian, *kwitansi, *jalur, *lokasi;
        bool listed;
    } cases[] = {
        {"1", "'R0001'", "'100001'", "A", "1", true},   {"2", "'R0002'", "'200002'", "A", "1", true},
        {"3", "'R0003'", "'300003'", "A", "1", true},   {"4", "'R0004'", "'400004'", "A", "1", false},
        {"5", "'R0005'", "'A00005'", "A", "1", false},  {"6", "'R0006'", "''", "A", "1", true},
        {"7", "''", "'100007'", "A", "1", true},        {"8", "null", "'100008'", "A", "1", false},
        {"9", "'R0009'", "'100009'", "B", "1", false},  {"10", "'R0010'", "'100010'", "A", "2", false},
        {"11", "'R0011'", "null", "A", "1", false},
    };
    QStringList listed;
    for (const auto &c : cases) {
        // The last three values are the choices, as the NonWritten fixture reads them. Every
        // applicant here chose only PM.
        applicant(QStringLiteral("(%1, '2031', 'R', '%2', '%3', %4, %5, 'NAMA %1', 'PM', '', '')")
                      .arg(QLatin1String(c.id), QLatin1String(c.jalur), QLatin1String(c.lokasi), QLatin1String(c.noujian),
                           QLatin1String(c.kwitansi)));
        // Only the ids marked as listed are expected. They are collected in declaration order,
        // which is ascending id order, so they compare directly with the sorted column.
        if (c.listed)
            listed << QLatin1String(c.id);
    }
    TfrmEntriNilaiCamaru w;
    w.Bar->cmbLokasi->selectByKey(QStringLiteral("1"));
    clickButton(&w, "btnBrowse");
    // Column 1 holds the applicant id. It is sorted as numbers because the grid's own order is not
    // checked here, and a text sort would put "10" and "11" before "2".
    QStringList ids = column(w.Grid, 1);
    std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(ids, listed);
    // The first listed row is applicant 1, whose first choice PM shows by the programme name the
    // fixture gave it.
    EXPECT_EQ(w.Grid->Cells(5, 1), QStringLiteral("TEKNIK MESIN"));
}

// total = (written x written weight + non-written x its weight) / 100 per choice; an empty
// choice has no total; without an answer sheet nothing is totalled.
TEST_F(Scores, TheFinalScoreRunWeighsTheWrittenAndNonWrittenScorePerChoice)
{
    // Only PL gets explicit weights. Totals for the other programmes follow whatever weights the
    // fixture gave them.
    testdb::exec(QStringLiteral("update t_progdipmb set f_bobottulis = 70, f_bobotnontulis = 30 where f_kodepmb = 'PL'"));
    // Applicant 1 chose PM then PL and no third choice. Applicant 2 chose PL, XX and PM, and gets
    // no answer sheet below.
    applicant(QStringLiteral("(1, '2031', 'R', 'A', '1', 'R0001', '100001', 'SATU', 'PM', 'PL', ''),"
                             "(2, '2031', 'R', 'A', '1', 'R0002', '200002', 'DUA', 'PL', 'XX', 'PM')"));
    // Only the second choice of applicant 1 gets a non-written score. The other choices keep their
    // default.
    testdb::exec(QStringLiteral("update t_camaru set f_nilainontulis_2 = 50 where f_camaru_id = 1"));
    sheet(1, QStringLiteral("80"));
    TfrmEntriNilaiCamaru w;
    w.Bar->cmbLokasi->selectByKey(QStringLiteral("1"));
    clickButton(&w, "btnBrowse");
    // The run returns 2, matching the two applicants listed at location 1.
    EXPECT_EQ(w.btnHitungClick(), 2);
    // Only the last box is checked. Earlier boxes of the run may come before it.
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("PROSES PERHITUNGAN NILAI AKHIR TELAH SELESAI"));
    // concat_ws skips NULL arguments. So "1|80.000|71.000|80.000" is total 1, total 2 and the exam
    // total, with total 3 NULL for the empty third choice. The "2" row means every total of
    // applicant 2 is NULL, because it has no sheet. Total 2 is PL: (80 × 70 + 50 × 30) / 100 =
    // 7100 / 100 = 71.
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_camaru_id, f_totalnilai_1, f_totalnilai_2, "
                                          "f_totalnilai_3, f_totalnilaiujian) from t_camaru order by 1")),
              (QStringList{"1|80.000|71.000|80.000", "2"}));
}

// This fixture puts five applicants in place, then builds a non-written score window for programme
// key 2 at location 1 and browses it. The window sits in an optional so it is built only after the
// rows exist, and is destroyed with the fixture.
class NonWritten : public Selection {
protected:
    void SetUp() override
    {
        Selection::SetUp();
        // PL is the first choice of 1, the second of 2, the third of 3, and 4 chose it twice.
        applicant(QStringLiteral("(1, '2031', 'R', 'A', '1', 'R0001', '100001', 'SATU', 'PL', '', ''),"
                                 "(2, '2031', 'R', 'A', '1', 'R0002', '200002', 'DUA', 'PM', 'PL', ''),"
                                 "(3, '2031', 'R', 'A', '1', 'R0003', '300003', 'TIGA', 'PM', 'KG', 'PL'),"
                                 "(4, '2031', 'R', 'A', '1', 'R0004', '300004', 'EMPAT', 'PM', 'PL', 'PL'),"
                                 "(5, '2031', 'R', 'A', '1', 'R0005', '100005', 'LIMA', 'PM', '', '')"));
        auto &w = w_.emplace();
        w.Bar->cmbLokasi->selectByKey(QStringLiteral("1"));
        // cmbProgdiClick is called after the key is selected, as a click would do, so the window
        // takes the programme before Browse.
        w.cmbProgdi->selectByKey(QStringLiteral("2"));
        w.cmbProgdiClick();
        clickButton(&w, "btnBrowse");
    }
    // The window is constructed in SetUp and reached by reference in each test.
    std::optional<TfrmInputNilaiNonTulis> w_;
};

TEST_F(NonWritten, AScoreIsStoredInTheChoiceOfTheProgrammeWhenItsCellIsLeft)
{
    auto &w = *w_;
    // The columns are test number, name, receipt, choice number and score. Applicant 4 chose PL
    // second and third and shows 2, the first of its choices naming PL. Applicant 5 never chose PL
    // and is absent.
    EXPECT_EQ(gridRows(w.Grid, 2, 6), (QStringList{"R0001|SATU|100001|1|0", "R0002|DUA|200002|2|0",
                                                   "R0003|TIGA|300003|3|0", "R0004|EMPAT|300004|2|0"}));
    // The cases run in order against one grid, so a later case sees what an earlier one left. Row
    // 2 is refused at 101 and keeps 0; then typing 0 passes silently. Row 3 is first emptied to 0,
    // then set to 45.
    const struct {
        int row;
        const char *typed;
        const char *cell;     // what the cell holds afterwards
        const char *message;  // the box shown, if any
    } cases[] = {
        {1, "100", "100", nullptr}, {2, "101", "0", "NILAI TIDAK BOLEH LEBIH BESAR DARI 100"},
        {2, "0", "0", nullptr},     {3, "", "0", nullptr},
        {3, "45", "45", nullptr},   {4, "51", "51", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorded boxes are cleared so each case sees only the boxes it raised.
        testDialogs().reset();
        // commitCell goes through the grid's commit of a finished cell. typeIntoCell further down
        // goes through the cell's own editor.
        commitCell(w.Grid, 6, c.row, QLatin1String(c.typed));
        EXPECT_EQ(w.Grid->Cells(6, c.row), QLatin1String(c.cell));
        EXPECT_EQ(testDialogs().texts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    }
    // A sign typed into the cell's own editor is refused naming the score, never stored as
    // its digits.
    testDialogs().reset();
    // Row 2 already holds 0 after the cases, so the refused "-5" leaves 0, not 5.
    typeIntoCell(w.Grid, 6, 2, QStringLiteral("-5"));
    EXPECT_EQ(w.Grid->Cells(6, 2), QStringLiteral("0"));
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NILAI TIDAK BOLEH NEGATIF")});
    // Each score lands in the choice column where PL sits for that applicant. That gives 100 in
    // choice 1 of applicant 1, 45 in choice 3 of applicant 3 and 51 in choice 2 of applicant 4.
    // Applicants 2 and 5 stay at 0, and neither 101 nor -5 reached the table.
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_camaru_id, f_nilainontulis_1::int, "
                                          "f_nilainontulis_2::int, f_nilainontulis_3::int) from t_camaru order by 1")),
              (QStringList{"1|100|0|0", "2|0|0|0", "3|0|0|45", "4|0|51|0", "5|0|0|0"}));
}

// With three working windows open, a score the grid refuses keeps the score window in
// front: the message stands over it, and afterwards its grid has the focus on the refused
// cell, the old score in it, instead of a field of another window.
TEST_F(NonWritten, ARefusedScoreKeepsTheScoreWindowInFrontOnItsCell)
{
    // The program folder and the registered windows must exist before the main window is built, so
    // its menu commands can open the selection windows.
    TempProgramFolder folder;
    registerAdmissionSelectionWindows();
    auto main = makeMainWindow();
    // The data module is connected again after the main window is made, because the main window
    // set it from the folder's defaults.
    testdb::connectDataModule();
    main->resize(1000, 700);
    showActive(main.get());
    // Three working windows are opened through the dispatcher, as the menu would open them, so
    // others stand beside the score window.
    for (const char *command : {"MN1_10_2Click", "MN1_10_3Click", "MN1_9_1Click"})
        main->dispatcher().run(QLatin1String(command));
    auto *w = qobject_cast<TfrmInputNilaiNonTulis *>(findMDIChild(main.get(), QStringLiteral("frmInputNilaiNonTulis")));
    ASSERT_NE(w, nullptr);
    // Exactly three sub-windows are required, so the check really covers another window being able
    // to take the front.
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 3);
    w->Bar->cmbLokasi->selectByKey(QStringLiteral("1"));
    w->cmbProgdi->selectByKey(QStringLiteral("2"));
    w->cmbProgdiClick();
    clickButton(w, "btnBrowse");
    ASSERT_EQ(w->Grid->Cells(6, 2), QStringLiteral("0"));
    // The score window has to be in front before the refused entry, or the checks after it would
    // prove nothing.
    ASSERT_EQ(main->mdiArea()->activeSubWindow()->widget(), w);

    // These record the text and the owning widget of every message box shown while they live.
    AnsweredBoxes boxes;
    w->Grid->setCurrentCell(6, 2);
    // The model counts rows without the header row. Model row 1, column 6 is therefore the cell
    // the Cells API calls (6, 2), which is the one made current just above.
    w->Grid->edit(w->Grid->gridModel()->index(1, 6));
    // The editor opened by edit() is found by its object name. Typing then goes through the real
    // widget, not through the grid API.
    auto *editor = w->Grid->findChild<QLineEdit *>(QStringLiteral("NumberCellEditor"));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    typeText(editor, QStringLiteral("101"));
    pressEnter(editor);
    // Pending activation and focus events are let through before the position is checked.
    settleWindows();
    // The window system gives the main window back once the box has gone (offscreen the
    // test does).
    awaitPlace(main.get(), w->Grid);

    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("NILAI TIDAK BOLEH LEBIH BESAR DARI 100")});
    // The box belongs to the score window itself, not to the main window or another sub-window.
    EXPECT_EQ(boxes.owners, QList<const QWidget *>{w});
    ASSERT_NE(main->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), w);
    EXPECT_EQ(QApplication::focusWidget(), w->Grid);
    EXPECT_EQ(w->Grid->Col(), 6);
    EXPECT_EQ(w->Grid->Row(), 2);
    // The refused cell keeps its old 0, and the table row keeps it too.
    EXPECT_EQ(w->Grid->Cells(6, 2), QStringLiteral("0"));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nilainontulis_2::int from t_camaru where f_camaru_id = 2")),
              QStringLiteral("0"));
}

// Scores from 1 to 50 paint columns 2, 3 and 6 of their row red. The bounds 0 and 51 are checked
// on both sides.
TEST_F(NonWritten, ScoresFromOneToFiftyPaintTheirRowRed)
{
    auto &w = *w_;
    const struct {
        const char *score;
        bool red;
    } cases[] = {{"0", false}, {"1", true}, {"50", true}, {"51", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.score);
        // setCell changes the cell without the commit path. Each colour check therefore sees only
        // what the new content does to the row.
        w.Grid->setCell(6, 1, QLatin1String(c.score));
        for (int col : {2, 3, 6})
            EXPECT_EQ(w.Grid->CellColor(col, 1) == QColor(Qt::red), c.red);
    }
}

TEST_F(NonWritten, TheWeightsAreSavedOnlyWhenTheyAddUpToAHundred)
{
    auto &w = *w_;
    // One step is pushed for each case. It runs on the weight dialog that the window's save button
    // opens in that same case.
    ModalScripts scripts;
    const char *notAHundred = "TOTAL BOBOT HARUS SAMA DENGAN 100 %";
    // A weight typed with a sign is refused naming it, never taken as its digits or as a
    // negative share of the hundred.
    const struct {
        const char *tulis, *nonTulis;
        const char *told; // none: saved
    } cases[] = {{"60", "30", notAHundred},
                 {"", "", notAHundred},
                 {"-5", "105", "BOBOT UJIAN TULIS TIDAK BOLEH NEGATIF"},
                 {"60", "40", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tulis) + "/" + c.nonTulis);
        testDialogs().reset();
        bool closed = false;
        // c and closed are captured by reference. They still exist when the step runs, because the
        // step runs during the click in the same iteration.
        scripts.steps.push_back([&](QWidget *dialog) {
            auto *d = qobject_cast<TfrmInputNilaiNonTulis1 *>(dialog);
            for (auto [edit, typed] : {std::pair{d->edtUjianTulis, c.tulis}, std::pair{d->edtUjianNonTulis, c.nonTulis}}) {
                edit->clear();
                typeText(edit, QLatin1String(typed));
            }
            clickButton(d, "btnSimpan");
            // The dialog reports Accepted only when the save went through and it closed.
            closed = d->result() == QDialog::Accepted;
            return d->result();
        });
        clickButton(&w, "btnSimpan");
        EXPECT_EQ(closed, !c.told);
        EXPECT_EQ(testDialogs().texts(), c.told ? QStringList{QLatin1String(c.told)} : QStringList{});
    }
    // Only the last case reached the table, so the stored weights are the 60/40 pair.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_bobottulis::int || '/' || f_bobotnontulis::int from t_progdipmb where "
                                           "f_kodepmb = 'PL'")),
              QStringLiteral("60/40"));
    EXPECT_EQ(w.edtBobotUjianTulis->text(), QStringLiteral("60"));
    EXPECT_EQ(w.edtBobotUjianNonTulis->text(), QStringLiteral("40"));
    // After a saved weight change the list is emptied. It is filled again only by the next Browse.
    EXPECT_TRUE(w.Grid->IsEmptyList()); // the list waits for the next Browse
}

// This fixture gives PL weights of 70/30 and adds seven applicants, six of them with sheets. It
// stores every final score through the database's own function, then opens the ranking window at
// location 1.
class Ranking : public Selection {
protected:
    void SetUp() override
    {
        Selection::SetUp();
        testdb::exec(QStringLiteral("update t_progdipmb set f_bobottulis = 70, f_bobotnontulis = 30 where f_kodepmb = 'PL'"));
        applicant(QStringLiteral("(1, '2031', 'R', 'A', '1', 'R0001', '100001', 'SATU', 'PM', '', ''),"
                                 "(2, '2031', 'R', 'A', '1', 'R0002', '100002', 'DUA', 'PM', '', ''),"
                                 "(3, '2031', 'R', 'A', '1', 'R0003', '100003', 'TIGA', 'PM', '', ''),"
                                 "(4, '2031', 'R', 'A', '1', 'R0004', '200004', 'EMPAT', 'KG', 'PL', ''),"
                                 "(5, '2031', 'R', 'A', '1', 'R0005', '200005', 'LIMA', 'KG', 'PL', ''),"
                                 "(6, '2031', 'R', 'A', '1', 'R0006', '100006', 'ENAM', 'PM', '', ''),"
                                 "(7, '2031', 'R', 'A', '2', 'R0007', '100007', 'TUJUH', 'PM', '', '')"));
        // Applicant 4's PL total is (80 × 70 + 50 × 30) / 100 = 71. Applicant 5's is (71 × 70 + 71
        // × 30) / 100 = 71. That makes the tie the ranking test relies on.
        testdb::exec(QStringLiteral("update t_camaru set f_nilainontulis_2 = 50 where f_camaru_id = 4;"
                                    "update t_camaru set f_nilainontulis_2 = 71 where f_camaru_id = 5"));
        for (auto [id, score] : {std::pair{1, "90"}, {2, "80"}, {3, "80"}, {4, "80"}, {5, "71"}, {7, "99"}})
            sheet(id, QLatin1String(score));
        // The function is called once per applicant row. The ranking then starts from stored
        // totals and does not compute them again.
        testdb::exec(QStringLiteral("select fn_hitungnilaiakhircamaru(f_camaru_id) from t_camaru"));
        w_.emplace().Bar->cmbLokasi->selectByKey(QStringLiteral("1"));
    }
    std::optional<TfrmEvaluasiNilaiCamaru> w_;
};

// Ranks within each choice: 2 and 3 tie on 80 in PM (the lower test number first); 4 and 5
// tie on 71 in PL as second choice (the higher written score first). 6 has no sheet and
// is not listed; 7 of the other location is left alone. A choice not made shows no rank.
TEST_F(Ranking, ApplicantsAreRankedWithinEachChoiceOfTheirLocation)
{
    auto &w = *w_;
    w.btnHitungClick();
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("PROSES RANGKING TELAH SELESAI"));
    // In PM, 90 ranks 1, and the 80 tie puts R0002 ahead of R0003. In PL at 71, applicant 4
    // (written 80) ranks ahead of applicant 5 (written 71). KG at 80 and 71 ranks 1 and 2. The
    // empty third choice leaves its cells blank.
    EXPECT_EQ(gridRows(w.Grid, 2, 13),
              (QStringList{"R0001|SATU|100001|TEKNIK MESIN|90|1||||||",
                           "R0002|DUA|100002|TEKNIK MESIN|80|2||||||",
                           "R0003|TIGA|100003|TEKNIK MESIN|80|3||||||",
                           "R0004|EMPAT|200004|KONSTRUKSI GEDUNG|80|1|TEKNIK LISTRIK|71|1|||",
                           "R0005|LIMA|200005|KONSTRUKSI GEDUNG|71|2|TEKNIK LISTRIK|71|2|||"}));
    // Applicant 7 sits at location 2, so the location-1 run leaves its rank at 0.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_rangking_satu from t_camaru where f_camaru_id = 7")), QStringLiteral("0"));
    // The run also writes the ranking snapshot that the export reads later.
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("rangkingcamaruall.cds")));
    EXPECT_TRUE(w.btnHitung->isEnabled());
}

TEST_F(Ranking, AFailedRunGivesTheButtonAndTheCursorBack)
{
    auto &w = *w_;
    // The ranking function is renamed so the run's database call fails.
    testdb::exec(QStringLiteral("alter function fn_evaluasirangkingpmb(text, text, text) rename to fn_evaluasi_hilang"));
    w.show();
    clickButton(&w, "btnHitung");
    // The function is renamed back straight after the click, before any assertion can return
    // early, so later tests find it again.
    testdb::exec(QStringLiteral("alter function fn_evaluasi_hilang(text, text, text) rename to fn_evaluasirangkingpmb"));
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_EQ(testDialogs().shown.last().kind, QStringLiteral("error"));
    EXPECT_TRUE(w.btnHitung->isEnabled());
    // Neither the disabled button nor a busy cursor may outlive the error.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Every file under the folder, relative to it.
QStringList filesUnder(const QString &folder)
{
    // Hidden files are included, and paths are made relative and sorted. Comparisons then depend
    // neither on directory order nor on the absolute root.
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

TEST_F(Ranking, TheExportWritesAWorkbookInTheDataFolderWhateverTheStemHolds)
{
    auto &w = *w_;
    // The root is emptied and only cds and data are made again. The final listing then holds
    // exactly what the run and the exports wrote.
    QDir(root).removeRecursively();
    QDir(root).mkpath(QStringLiteral("cds"));
    QDir(root).mkpath(QStringLiteral("data"));
    w.btnHitungClick();
    QString opened;
    // The opener hook records the path instead of opening the workbook.
    setWorkbookOpener([&opened](const QString &path) { opened = path; });
    // The hook is reached only with this box checked, which lets the test see the opened path.
    w.cekOpen->setChecked(true);
    // The workbook stem is the group's text in column 1 of the combo, followed by the cohort.
    const QString group = w.Bar->cmbKelompokStudi->selectedText(1);
    EXPECT_TRUE(w.btnExportClick());
    const QString book = PathData + group + QStringLiteral("_2031.xls");
    EXPECT_EQ(opened, book);
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("DATA TELAH DISIMPAN DALAM FILE ") + book);
    QProcess python;
    // The helper script prints the workbook's cells as text lines. The checks below search those
    // lines.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TARVELO_SOURCE_DIR "/tests/report/fixtures/readbook.py"), book});
    ASSERT_TRUE(python.waitForFinished());
    const QString text = QString::fromUtf8(python.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("BIDANG STUDI ") + group.toUpper())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("R0004"))) << text.toStdString();
    // A choice not made has no rank in the workbook either: the row ends with its first choice,
    // its rank in the column beside its score as in the other choices.
    const QStringList lines = text.split(u'\n');
    // The R0001 row has only a first choice. Its line must end with that choice's score and rank
    // and carry nothing for choices 2 and 3.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(u"R0001"); });
    ASSERT_NE(first, lines.end()) << text.toStdString();
    EXPECT_EQ(*first, QStringLiteral("n:1|R0001|SATU|n:100001|TEKNIK MESIN|n:90|n:1")) << text.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("NO|NO UJIAN|N A M A|KWITANSI|PILIHAN 1|NILAI|RANK|PILIHAN 2|NILAI|RANK|"
                                              "PILIHAN 3|NILAI|RANK")))
        << text.toStdString();

    // A stem with separators names a file in the data folder, never a path out of it.
    EXPECT_TRUE(ExportReportToExcel(w.frReport1, w.cdsClient, QStringLiteral("../cds/X\\Y:1"), QStringLiteral("rangkingcamaruall.cds"),
                                    QStringLiteral("rptRangkingCamaruAll.frf"),
                                    {{"kelompok", "'X'"}, {"tahun", "2031"}, {"jam", "14/12/2031"}}, false));
    // The hook is cleared before its captured local goes out of scope.
    setWorkbookOpener({});
    // Three files are expected: the run's snapshot in cds, the flattened odd stem inside data, and
    // the group workbook. The export wrote nothing into cds.
    EXPECT_EQ(filesUnder(root), (QStringList{"cds/rangkingcamaruall.cds", "data/.._cds_X_Y_1.xls",
                                             "data/" + group + "_2031.xls"}));
}

TEST(ExportStem, EveryCharacterAFileNameCannotHoldBecomesAnUnderscore)
{
    // A stem of only ".." becomes "__". Inside a longer stem the dots stay and only the separators
    // change, so "../../etc/x" gives ".._.._etc_x".
    const struct {
        const char *stem, *file;
    } cases[] = {{"REKAYASA_2031", "REKAYASA_2031"}, {"TATA/NIAGA_2031", "TATA_NIAGA_2031"},
                 {"../../etc/x", ".._.._etc_x"},       {"A\\B:C*D?E\"F<G>H|I", "A_B_C_D_E_F_G_H_I"},
                 {"..", "__"},                         {"TAB\tX", "TAB_X"}};
    for (const auto &c : cases)
        EXPECT_EQ(SafeFileStem(QLatin1String(c.stem)), QLatin1String(c.file)) << c.stem;
}

TEST_F(Selection, CapacitiesAreSavedPerRowAndTheRefusedProgrammesAreNamed)
{
    // Programme 1 gets a 2031 row and a 2030 row, so a change of cohort has other figures to load.
    testdb::exec(QStringLiteral("insert into t_kapasitascamaru values (1, '2031', 1, 2, 3, 4, 5), (1, '2030', 9, 9, 9, 9, 9)"));
    TfrmSetupKapasitasVOVU w;
    EXPECT_EQ(w.edtAngkatan->value(), 2031);
    // The window opens on 2031. PM shows its stored row, and PL and KG show zeros as they have
    // none.
    EXPECT_EQ(gridRows(w.Grid, 2, 9), (QStringList{"PM|TEKNIK MESIN|2031|1|2|3|4|5", "PL|TEKNIK LISTRIK|2031|0|0|0|0|0",
                                                   "KG|KONSTRUKSI GEDUNG|2031|0|0|0|0|0"}));
    commitCell(w.Grid, 5, 1, QStringLiteral("40"));
    // Rows 1 and 3 are valid, so one press saves some rows and refuses one.
    w.Grid->setCell(6, 2, QStringLiteral("99999999999")); // beyond what the column holds
    w.Grid->setCell(5, 3, QString());                      // an empty capacity is 0
    w.Grid->setCell(6, 3, QStringLiteral("25"));
    // The press returns the codes of the rows that failed. Only PL is named, while PM and KG are
    // saved.
    EXPECT_EQ(w.btnTambahClick(), QStringList{"PL"});
    EXPECT_EQ(testDialogs().texts(), QStringList{"KAPASITAS PROGRAM STUDI BERIKUT GAGAL DISIMPAN : PL"});
    // PM's 2031 row now has 40 in f_pagi, the 2030 row is untouched, KG's row is created with 25,
    // and no PL row exists.
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_progdipmb_id, f_angkatan, f_pagi, f_sore, f_cadangan, "
                                          "f_nr, f_nrcadangan) from t_kapasitascamaru order by f_progdipmb_id, f_angkatan")),
              (QStringList{"1|2030|9|9|9|9|9", "1|2031|40|2|3|4|5", "3|2031|0|25|0|0|0"}));
    // PM's 2031 capacities add up to 40 + 2 + 3 + 4 + 5 = 54.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_jumlahkapasitascamaru('PM', '2031', 0)")), QStringLiteral("54"));

    testDialogs().reset();
    // With the oversize value replaced, the same press saves everything and returns an empty list.
    w.Grid->setCell(6, 2, QStringLiteral("7"));
    EXPECT_EQ(w.btnTambahClick(), QStringList{});
    EXPECT_EQ(testDialogs().texts(), QStringList{"DATA TELAH DISIMPAN"});

    w.edtAngkatan->setValue(2030); // another cohort reloads the list with its capacities
    EXPECT_EQ(w.Grid->Cells(5, 1), QStringLiteral("9"));
    EXPECT_EQ(w.Grid->Cells(4, 1), QStringLiteral("2030"));
}

TEST_F(Selection, TheIdleLockIsOnAgainOnceTheScoreAndRankingWindowsClose)
{
    TempProgramFolder folder;
    registerAdmissionSelectionWindows();
    auto main = makeMainWindow();
    testdb::connectDataModule(); // the main window set the data module from the folder's defaults
    // The idle lock is on as soon as the main window exists.
    ASSERT_TRUE(main->timer1Enabled());
    main->dispatcher().run(QStringLiteral("MN1_10_2Click"));
    main->dispatcher().run(QStringLiteral("MN1_10_3Click"));
    ASSERT_NE(findMDIChild(main.get(), QStringLiteral("frmEntriNilaiCamaru")), nullptr);
    // Opening the score and ranking windows turns the lock off.
    EXPECT_FALSE(main->timer1Enabled());
    for (const char *name : {"frmEntriNilaiCamaru", "frmEvaluasiNilaiCamaru"}) {
        // The MDI sub-window wrapping each form is closed, not the form alone.
        qobject_cast<QMdiSubWindow *>(findMDIChild(main.get(), QLatin1String(name))->parentWidget())->close();
        // Deferred deletes are flushed, so the closed windows are destroyed before the lock is
        // checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(main->timer1Enabled());
}

} // namespace
