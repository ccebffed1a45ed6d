// The evaluation run on the real database: the capacities decide the morning and evening
// classes by rank and choice, the locations share one capacity, a repeated run gives the
// same result, reserves, dropped and re-registered applicants keep what they hold, the
// programme re-sort, and the idle lock of the run window.

#include "admission/selection/registration.h"
#include "admission/selection/unitEvaluasi.h"
#include "app/commands.h"
#include "app/unitUtama.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "tests/acceptance/fixture.h"
#include "tests/support/mainwindow.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"

#include <QApplication>
#include <QPushButton>

namespace {

using EvaluationRun = Acceptance;

// PM has one morning place left at location 1 (location 2 holds the other) and one
// evening place; PL three morning places, one held by a re-registered applicant.
void smallCohort()
{
    Acceptance::capacity(1, 2, 1);
    Acceptance::capacity(2, 3, 0);
    Acceptance::capacity(3, 0, 0);
    Acceptance::camaru(1, "1", "'PM', 'PL', ''", "90, 80, null, 90");
    Acceptance::camaru(2, "1", "'PM', 'PL', ''", "85, 88, null, 85"); // PM refuses him, PL takes him
    Acceptance::camaru(3, "1", "'PL', '', ''", "70, null, null, 70");
    Acceptance::camaru(5, "1", "'PM', '', ''", "60, null, null, 60");  // the PM evening place
    Acceptance::camaru(6, "1", "'PM', 'KG', ''", "50, 99, null, 50"); // no room anywhere
    Acceptance::camaru(7, "1", "'PM', '', ''", "95, null, null, 95", "'PM', 'C', 52, 0"); // a reserve
    Acceptance::camaru(8, "1", "'PM', '', ''", "null, null, null, null");                // not scored
    Acceptance::camaru(9, "2", "'PM', '', ''", "40, null, null, 40", "'PM', 'A', 61, 0"); // location 2
    Acceptance::camaru(10, "1", "'PL', '', ''", "10, null, null, 10", "'PL', 'A', null, 1"); // re-registered
    Acceptance::camaru(11, "1", "'PL', '', ''", "99, null, null, 99", "'PL', 'A', null, 2"); // dropped
    Acceptance::rank();
}

const QStringList &expectedAfterRun()
{
    static const QStringList rows = {
        "1|PM|A|61|0", "2|PL|A|-|0", "3|PL|A|-|0",  "5|PM|B|51|0",  "6|-|-|-|0",   "7|PM|C|52|0",
        "8|-|-|-|0",   "9|PM|A|61|0", "10|PL|A|-|1", "11|PL|A|-|2"};
    return rows;
}

TEST_F(EvaluationRun, CapacitiesDecideTheClassesByRankAndARepeatedRunGivesTheSameResult)
{
    smallCohort();
    TfrmEvaluasi w;
    w.cmbLokasi->selectByKey(QStringLiteral("1"));
    EXPECT_EQ(w.Header->year(), QStringLiteral("2031"));

    // Cancel sends nothing.
    const QStringList before = placements();
    testDialogs().confirmAnswers = {false};
    EXPECT_FALSE(w.btnEvaluasiClick());
    EXPECT_EQ(placements(), before);

    for (int run = 1; run <= 2; ++run) {
        testDialogs().reset();
        testDialogs().confirmAnswers = {true};
        EXPECT_TRUE(w.btnEvaluasiClick());
        EXPECT_EQ(placements(), expectedAfterRun()) << "run " << run;
        EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("PROSES EVALUASI KELULUSAN TELAH SELESAI"));
        EXPECT_TRUE(w.btnEvaluasi->isEnabled());
    }
}

// A run that failed leaves the cursor and the button usable.
TEST_F(EvaluationRun, AFailedStepGivesTheButtonAndCursorBack)
{
    smallCohort();
    testdb::exec(QStringLiteral("alter table t_kapasitascamaru rename to t_kapasitascamaru_x"));
    TfrmEvaluasi w;
    testDialogs().confirmAnswers = {true};
    EXPECT_ANY_THROW(w.btnEvaluasiClick());
    testdb::exec(QStringLiteral("alter table t_kapasitascamaru_x rename to t_kapasitascamaru"));
    EXPECT_TRUE(w.btnEvaluasi->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The programme re-sort orders the morning and evening applicants of one programme by
// their choice and rank; nobody gains or loses a place.
TEST_F(EvaluationRun, TheProgrammeResortPutsTheBetterRanksInTheMorning)
{
    capacity(1, 1, 5);
    camaru(1, "1", "'PM', '', ''", "50, null, null, 50", "'PM', 'A', null, 0");
    camaru(2, "1", "'PM', '', ''", "90, null, null, 90", "'PM', 'B', null, 0");
    camaru(3, "1", "'PL', 'PM', ''", "80, 95, null, 80", "'PM', 'B', null, 0");
    camaru(4, "1", "'PM', '', ''", "30, null, null, 30", "'PM', 'C', null, 0");
    rank();
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_prosespenerimaancamaru_progdi_sort('2031', 'R', 'PM', '1')")),
              QStringLiteral("3"));
    EXPECT_EQ(placements(), (QStringList{"1|PM|B|51|0", "2|PM|A|61|0", "3|PM|B|51|0", "4|PM|C|-|0"}));
}

TEST_F(EvaluationRun, TheIdleLockIsOnAgainOnceTheRunWindowCloses)
{
    TempProgramFolder folder;
    registerAdmissionSelectionWindows();
    auto main = makeMainWindow();
    testdb::connectDataModule();
    ASSERT_TRUE(main->timer1Enabled());
    QWidget *first = main->dispatcher().run(QStringLiteral("MN1_10_5Click"));
    QWidget *second = main->dispatcher().run(QStringLiteral("MN1_10_5Click"));
    ASSERT_NE(qobject_cast<TfrmEvaluasi *>(first), nullptr);
    EXPECT_NE(first, second); // a new window per command
    EXPECT_FALSE(main->timer1Enabled());
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->timer1Enabled());
    second->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->timer1Enabled());
}

} // namespace
