#include "platform/batchwalk.h"

#include "database/callrun.h"
#include "database/errors.h"
#include "database/messages.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>

#include <vector>

namespace {

const char *const kRunning = "tarveloBatchRunning";
// How often a walk of calls looks at the screen: about as often as the eye follows.
constexpr qint64 kScreenEveryMs = 100;

// Restores cursor, grid and progress however the walk ends.
class WalkGuard {
public:
    WalkGuard(TStringGrid &grid, ProgressSink &progress, int rows)
        : grid_(&grid), progress_(progress), wasEnabled_(grid.isEnabled()), hadFocus_(grid.hasFocus())
    {
        grid.setProperty(kRunning, true);
        grid.setEnabled(false);
        progress_.start(rows);
    }
    ~WalkGuard()
    {
        progress_.finish();
        wait_.release();
        if (grid_) {
            grid_->setEnabled(wasEnabled_);
            grid_->setProperty(kRunning, QVariant());
            // Disabling took the focus away; the operator goes on where the walk started.
            if (hadFocus_)
                grid_->setFocus();
        }
    }
    bool gridAlive() const { return !grid_.isNull(); }

private:
    QPointer<TStringGrid> grid_;
    ProgressSink &progress_;
    bool wasEnabled_;
    bool hadFocus_;
    WaitCursor wait_;
};

} // namespace

int walkRows(TStringGrid &grid, const BatchWalk &walk, const std::function<void(int row)> &perRow)
{
    return walkRows(grid, walk, perRow, progressSink());
}

namespace {
// Whether the walk takes the row: ticked (when the walk has a check column) and, where
// asked, with its record id. A taken row becomes the current one when the walk follows it.
bool takeRow(TStringGrid &grid, const BatchWalk &walk, int r)
{
    const bool take = (walk.checkColumn < 0 || grid.GetCheckBoxState(walk.checkColumn, r))
        && (!walk.requireId || !grid.Cells(1, r).isEmpty());
    if (take && walk.followRow)
        grid.setCurrentCell(std::max(grid.Col(), 0), r);
    return take;
}
} // namespace

int walkRows(TStringGrid &grid, const BatchWalk &walk, const std::function<void(int row)> &perRow,
             ProgressSink &progress)
{
    if (grid.property(kRunning).toBool() || grid.IsEmptyList())
        return 0;
    const int rows = grid.RowCount() - 1;
    int done = 0;
    WalkGuard guard(grid, progress, rows);
    for (int r = 1; r <= rows; ++r) {
        if (!guard.gridAlive() || r >= grid.RowCount())
            break;
        progress.step(walk.waitText);
        if (takeRow(grid, walk, r)) {
            perRow(r);
            ++done;
        }
        QApplication::processEvents();
    }
    return done;
}

int walkCalls(TStringGrid &grid, const BatchWalk &walk, const RowCall &call)
{
    return walkCalls(grid, walk, call, progressSink());
}

int walkCalls(TStringGrid &grid, const BatchWalk &walk, const RowCall &call, ProgressSink &progress)
{
    if (grid.property(kRunning).toBool() || grid.IsEmptyList())
        return 0;
    const int rows = grid.RowCount() - 1;
    std::vector<int> rowOfCall;
    rowOfCall.reserve(size_t(rows));
    NativeCallRun run(call.sql, [&](int n, const QString &answer) {
        if (call.answered)
            call.answered(rowOfCall[size_t(n)], answer);
    });
    WalkGuard guard(grid, progress, rows);
    QElapsedTimer sinceScreen;
    sinceScreen.start();
    for (int r = 1; r <= rows; ++r) {
        if (!guard.gridAlive() || r >= grid.RowCount())
            break;
        progress.step(walk.waitText);
        if (takeRow(grid, walk, r)) {
            rowOfCall.push_back(r);
            run.send(call.params(r));
        }
        if (sinceScreen.elapsed() >= kScreenEveryMs) {
            run.finish();
            QApplication::processEvents();
            sinceScreen.restart();
        }
    }
    run.finish();
    QApplication::processEvents();
    return int(rowOfCall.size());
}

QStringList deleteCheckedRows(TStringGrid &grid, int checkColumn, const std::function<void(int row)> &deleteRow,
                              const std::function<QString(int row)> &describe)
{
    QStringList refused;
    BatchWalk walk;
    walk.checkColumn = checkColumn;
    walkRows(grid, walk, [&](int row) {
        try {
            deleteRow(row);
        } catch (const DatabaseError &e) {
            refused << describe(row) + QStringLiteral(" : ") + e.message();
        }
    });
    return refused;
}

bool deleteCheckedAndReload(TStringGrid &grid, int checkColumn, const CheckedDelete &del)
{
    if (!del.question.isEmpty() && !Confirm(del.question.join(QStringLiteral("\r\n"))))
        return false;
    const QStringList refused = deleteCheckedRows(grid, checkColumn, del.deleteRow, del.describe);
    QApplication::processEvents();
    del.reload();
    if (!refused.isEmpty())
        ShowMsg(del.what + QStringLiteral(" BERIKUT TIDAK DAPAT DIHAPUS :\r\n") + refused.join(QStringLiteral("\r\n")), 0);
    return true;
}
