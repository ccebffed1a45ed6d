#include "tests/support/gui.h"

#include "database/errors.h"
#include "platform/batchwalk.h"
#include "platform/progress.h"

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

} // namespace
