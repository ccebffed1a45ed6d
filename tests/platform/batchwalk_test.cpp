#include "tests/support/gui.h"

#include "database/errors.h"
#include "platform/batchwalk.h"
#include "platform/progress.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

struct RecordingProgress : ProgressSink {
    QStringList events;
    void start(int max) override { events.append(QString("start %1").arg(max)); }
    void step(const QString &text) override { events.append("step " + text); }
    void finish() override { events.append("finish"); }
};

class BatchWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillRows(grid, {"NO", "ID", "CHECK"}, {{"a"}, {"b"}, {"c"}, {"d"}});
        for (int r = 1; r <= 4; ++r)
            grid.AddCheckBox(2, r, r != 3);
    }
    TStringGrid grid;
    RecordingProgress progress;
};

TEST_F(BatchWalkTest, CallsOncePerCheckedRowWithProgress)
{
    QStringList written;
    BatchWalk walk;
    walk.checkColumn = 2;
    walk.waitText = "Tunggu...";
    const int n = walkRows(grid, walk, [&](int row) { written.append(grid.Cells(1, row)); }, progress);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(written, QStringList({"a", "b", "d"}));
    EXPECT_EQ(progress.events.first(), "start 4");
    EXPECT_EQ(progress.events.count("step Tunggu..."), 4);
    EXPECT_EQ(progress.events.last(), "finish");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(BatchWalkTest, ADatabaseErrorStopsTheWalkAndKeepsEarlierRows)
{
    QStringList written;
    BatchWalk walk;
    walk.checkColumn = 2;
    walk.waitText = "Tunggu...";
    auto perRow = [&](int row) {
        if (grid.Cells(1, row) == "b")
            throw DatabaseError("refused", "P0001");
        written.append(grid.Cells(1, row));
    };
    EXPECT_THROW(walkRows(grid, walk, perRow, progress), DatabaseError);
    EXPECT_EQ(written, QStringList{"a"}); // "d" never reached
    EXPECT_EQ(progress.events.last(), "finish");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(grid.isEnabled());

    // The grid is usable for the next walk.
    grid.SetAllCheckBoxes(2, false);
    EXPECT_EQ(walkRows(grid, walk, [](int) {}, progress), 0);
}

TEST_F(BatchWalkTest, AnEmptyListWalksNothing)
{
    grid.ResetGrid({"NO", "ID", "CHECK"});
    int calls = 0;
    EXPECT_EQ(walkRows(grid, BatchWalk{}, [&](int) { ++calls; }, progress), 0);
    EXPECT_EQ(calls, 0);
}

// The calls of a walk go to the database ahead of their answers; bw_put(id) takes a number
// from bw_seq (no rollback gives it back, so it counts the calls that ran), writes the id,
// refuses an id "x" after writing it and ends its own session at an id "end".
class BatchWalkCalls : public BatchWalkTest {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "drop table if exists bw_test; create table bw_test (f_id text);"
            "drop sequence if exists bw_seq; create sequence bw_seq;"
            "create or replace function bw_put(id text) returns text language plpgsql as $$"
            " begin perform nextval('bw_seq'); insert into bw_test values (id);"
            " if id = 'x' then raise exception 'DITOLAK %', id; end if;"
            " if id = 'end' then perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(30); end if;"
            " return 'ok ' || id; end $$"));
    }
    void SetUp() override
    {
        resetSession({.emptied = {"bw_test"}});
        testdb::exec(QStringLiteral("alter sequence bw_seq restart"));
        BatchWalkTest::SetUp();
    }
    RowCall put(QStringList *answers)
    {
        RowCall call;
        call.sql = QStringLiteral("select bw_put(:id)");
        call.params = [this](int row) { return StatementParams{{QStringLiteral("id"), grid.Cells(1, row)}}; };
        call.answered = [answers](int row, const QString &answer) { answers->append(QString("%1 %2").arg(row).arg(answer)); };
        return call;
    }
    static QStringList written() { return testdb::rows(QStringLiteral("select f_id from bw_test order by f_id")); }
};

TEST_F(BatchWalkCalls, CallsOncePerCheckedRowWithProgressAndAnswers)
{
    QStringList answers;
    BatchWalk walk;
    walk.checkColumn = 2;
    walk.waitText = "Tunggu...";
    EXPECT_EQ(walkCalls(grid, walk, put(&answers), progress), 3);
    EXPECT_EQ(answers, QStringList({"1 ok a", "2 ok b", "4 ok d"}));
    EXPECT_EQ(written(), QStringList({"a", "b", "d"}));
    EXPECT_EQ(progress.events.first(), "start 4");
    EXPECT_EQ(progress.events.count("step Tunggu..."), 4);
    EXPECT_EQ(progress.events.last(), "finish");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(BatchWalkCalls, ARefusedCallStopsTheWalkKeepsEarlierRowsAndRunsNoLaterCall)
{
    fillRows(grid, {"NO", "ID"}, {{"a"}, {"x"}, {"c"}, {"d"}});
    QStringList answers;
    try {
        walkCalls(grid, BatchWalk{}, put(&answers), progress);
        ADD_FAILURE() << "the refusal was not thrown";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("DITOLAK x\n1 disimpan, berhenti di baris 2."));
    }
    EXPECT_EQ(answers, QStringList{"1 ok a"});
    EXPECT_EQ(written(), QStringList{"a"});
    EXPECT_EQ(testdb::value(QStringLiteral("select last_value from bw_seq")), QStringLiteral("2"));
    EXPECT_EQ(progress.events.last(), "finish");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(BatchWalkCalls, WithRefusedSetARefusedRowIsHandedOnAndTheWalkGoesOn)
{
    fillRows(grid, {"NO", "ID"}, {{"a"}, {"x"}, {"c"}, {"d"}});
    QStringList answers;
    QStringList refused;
    RowCall call = put(&answers);
    call.refused = [&](int row, const DatabaseError &e) { refused << QString("%1 %2").arg(row).arg(e.message()); };
    EXPECT_EQ(walkCalls(grid, BatchWalk{}, call, progress), 4);
    EXPECT_EQ(answers, QStringList({"1 ok a", "3 ok c", "4 ok d"}));
    EXPECT_EQ(refused, QStringList{"2 DITOLAK x"});
    EXPECT_EQ(written(), QStringList({"a", "c", "d"}));
    EXPECT_EQ(progress.events.count("step "), 4); // each row once, though c and d went out twice
    EXPECT_EQ(progress.events.last(), "finish");
    EXPECT_TRUE(grid.isEnabled());
}

// A walk stopped early says, after the stop's own words, how many rows it kept and the row
// where it stopped, the first whose work did not stay: a refusal nothing takes, or a fault
// (the session ended) after a refused row was handed on. The rows are numbered as listed.
TEST_F(BatchWalkCalls, AStopSaysHowManyRowsWereKeptAndTheRowWhereTheWalkStopped)
{
    struct Case {
        const char *name;
        QStringList ids;
        bool goOn; // a refused row is handed on
        QStringList written;
        QString told; // after the stop's own words
    };
    const Case cases[] = {
        {"a refusal", {"a", "b", "x", "d"}, false, {"a", "b"}, "2 disimpan, berhenti di baris 3."},
        {"an ended session after a refusal", {"a", "x", "end", "d"}, true, {"a"}, "1 disimpan, berhenti di baris 3."},
        {"an ended session first", {"end", "b", "c", "d"}, false, {}, "0 disimpan, berhenti di baris 1."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QList<QStringList> rows;
        for (const QString &id : c.ids)
            rows.append({id});
        fillRows(grid, {"NO", "ID"}, rows);
        QStringList answers;
        RowCall call = put(&answers);
        if (c.goOn)
            call.refused = [](int, const DatabaseError &) {};
        QString message;
        try {
            walkCalls(grid, BatchWalk{}, call, progress);
        } catch (const DatabaseError &e) {
            message = e.message();
        }
        // The stop's own words come first, whatever they are.
        EXPECT_TRUE(message.endsWith(u'\n' + c.told)) << message.toStdString();
        EXPECT_GT(message.size(), c.told.size() + 1) << message.toStdString();
        EXPECT_EQ(written(), c.written);
    }
}

// The lines of a file: a line its caller keeps back is not sent; a refused line goes on
// when `refused` takes it, and otherwise stops the walk, which then says where.
TEST_F(BatchWalkCalls, LinesAreWalkedOneCallEachAndAStopSaysTheFirstLineNotStored)
{
    const QStringList lines = {"a", "", "x", "c", "d"};
    struct Case {
        const char *name;
        bool goOn;
        QStringList answers;
        QStringList refused;
        QStringList written;
        int stored;
        int stoppedAt;
        QString told; // the stop with what was kept, lines counted from 1
    };
    const Case cases[] = {
        {"going on", true, {"0 ok a", "3 ok c", "4 ok d"}, {"2 DITOLAK x"}, {"a", "c", "d"}, 3, -1, {}},
        {"stopping", false, {"0 ok a"}, {}, {"a"}, 1, 2,
         "DITOLAK x\n1 disimpan, berhenti di baris 3.\nBaris 3 dan sesudahnya tidak disimpan."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        progress.events.clear();
        QStringList answers, refused;
        QList<int> shown;
        LineCall call;
        call.sql = QStringLiteral("select bw_put(:id)");
        call.waitText = "Impor...";
        call.params = [&](int line) -> std::optional<StatementParams> {
            if (lines[line].isEmpty())
                return std::nullopt;
            return StatementParams{{QStringLiteral("id"), lines[line]}};
        };
        call.answered = [&](int line, const QString &answer) { answers << QString("%1 %2").arg(line).arg(answer); };
        if (c.goOn)
            call.refused = [&](int line, const DatabaseError &e) { refused << QString("%1 %2").arg(line).arg(e.message()); };
        const LineWalk walked = walkLines(int(lines.size()), call, progress);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(written(), c.written);
        EXPECT_EQ(walked.stored, c.stored);
        EXPECT_EQ(walked.stoppedAt, c.stoppedAt);
        EXPECT_EQ(walked.stop.has_value(), c.stoppedAt >= 0);
        if (walked.stop) {
            EXPECT_EQ(walked.stop->message(), QStringLiteral("DITOLAK x"));
            EXPECT_EQ(walked.stopError().message(), c.told);
        }
        EXPECT_EQ(progress.events.first(), "start 5");
        EXPECT_EQ(progress.events.last(), "finish");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
