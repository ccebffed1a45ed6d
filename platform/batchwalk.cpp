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
#include <QRegularExpression>

#include <algorithm>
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

namespace {

// The calls of a walk over items 0 .. count-1 (rows or lines), the one way every walk of
// calls counts: a run of calls sent ahead of their answers, the screen looked at between
// them, a refused item handed on and the walk resumed after it, a fault ending the walk
// with the first item whose work did not stay.
struct CallItems {
    int count = 0;
    std::function<bool()> alive;                                   // false: stop now
    std::function<std::optional<StatementParams>(int item)> params; // nothing: not sent
    std::function<void(int item, const QString &answer)> answered;
    std::function<void(int item, const DatabaseError &refusal)> refused;
    std::function<void(int item)> showing;
};

struct CallOutcome {
    int taken = 0;  // items whose call was sent (each counted once)
    int stored = 0; // items whose call's work stays
    int stoppedAt = -1;
    std::optional<DatabaseError> stop;
};

CallOutcome walkItems(const QString &sql, const CallItems &items, ProgressSink &progress, const QString &waitText)
{
    CallOutcome out;
    int reached = -1; // the last item stepped and counted, so an item sent again after a
                      // refusal before it is neither stepped nor counted twice
    int next = 0;
    QElapsedTimer sinceScreen;
    sinceScreen.start();
    while (next < items.count) {
        std::vector<int> itemOfCall;
        NativeCallRun run(sql, [&](int n, const QString &answer) {
            ++out.stored;
            if (items.answered)
                items.answered(itemOfCall[size_t(n)], answer);
        });
        int current = next;
        try {
            for (; current < items.count; ++current) {
                if (items.alive && !items.alive())
                    break;
                const bool first = current > reached;
                reached = std::max(reached, current);
                if (first)
                    progress.step(waitText);
                if (const std::optional<StatementParams> params = items.params(current)) {
                    if (first)
                        ++out.taken;
                    itemOfCall.push_back(current);
                    run.send(*params);
                }
                if (sinceScreen.elapsed() >= kScreenEveryMs) {
                    // The connection takes no other statement while calls are out.
                    run.finish();
                    if (items.showing)
                        items.showing(current);
                    QApplication::processEvents();
                    sinceScreen.restart();
                }
            }
            run.finish();
            return out;
        } catch (const DatabaseError &e) {
            if (run.refusedCall() >= 0 && items.refused) {
                // The calls before the refused one stay; the walk goes on after it.
                const int refusedItem = itemOfCall[size_t(run.refusedCall())];
                items.refused(refusedItem, e);
                next = refusedItem + 1;
                continue;
            }
            // Stored are the items before the first call whose work did not stay.
            const size_t done = size_t(run.done());
            out.stoppedAt = done < itemOfCall.size() ? itemOfCall[done] : current + 1;
            if (out.stoppedAt >= items.count) {
                // Every item's work stayed; the fault came after the last.
                out.stoppedAt = -1;
                return out;
            }
            out.stop = e;
            return out;
        }
    }
    return out;
}

} // namespace

QString keptWords(int kept) { return QStringLiteral("%1 disimpan").arg(kept); }

QString stoppedWords(int at) { return QStringLiteral("berhenti di baris %1").arg(at); }

QString nothingFromWords(int at) { return QStringLiteral("Baris %1 dan sesudahnya tidak disimpan.").arg(at); }

DatabaseError keptAndStopped(const DatabaseError &stop, int kept, int at)
{
    return DatabaseError(stop.message() + u'\n' + keptWords(kept) + QStringLiteral(", ") + stoppedWords(at) + u'.',
                         stop.sqlState(), stop.statement(), stop.origin());
}

DatabaseError LineWalk::stopError() const
{
    const DatabaseError told = keptAndStopped(stop.value_or(DatabaseError(QString())), stored, stoppedAt + 1);
    return DatabaseError(told.message() + u'\n' + nothingFromWords(stoppedAt + 1), told.sqlState(), told.statement(),
                         told.origin());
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
    WalkGuard guard(grid, progress, rows);
    // Item k is row rowOf[k]: row k + 1, or in id order the row of the k-th smallest id.
    std::vector<int> rowOf(size_t(std::max(rows, 0)));
    for (int r = 1; r <= rows; ++r)
        rowOf[size_t(r - 1)] = r;
    if (walk.idOrder)
        std::stable_sort(rowOf.begin(), rowOf.end(),
                         [&grid](int a, int b) { return grid.Cells(1, a).toLongLong() < grid.Cells(1, b).toLongLong(); });
    CallItems items;
    items.count = rows;
    items.alive = [&] { return guard.gridAlive(); };
    items.params = [&](int item) -> std::optional<StatementParams> {
        const int row = rowOf[size_t(item)];
        if (row >= grid.RowCount() || !takeRow(grid, walk, row))
            return std::nullopt;
        return call.params(row);
    };
    if (call.answered)
        items.answered = [&](int item, const QString &answer) { call.answered(rowOf[size_t(item)], answer); };
    if (call.refused)
        items.refused = [&](int item, const DatabaseError &e) { call.refused(rowOf[size_t(item)], e); };
    const CallOutcome out = walkItems(call.sql, items, progress, walk.waitText);
    QApplication::processEvents();
    if (out.stop)
        throw keptAndStopped(*out.stop, out.stored, rowOf[size_t(out.stoppedAt)]);
    return out.taken;
}

LineWalk walkLines(int lines, const LineCall &call)
{
    return walkLines(lines, call, progressSink());
}

LineWalk walkLines(int lines, const LineCall &call, ProgressSink &progress)
{
    WalkProgress guard(progress, call.progressMax >= 0 ? call.progressMax : lines);
    CallItems items;
    items.count = lines;
    items.params = call.params;
    items.answered = call.answered;
    items.refused = call.refused;
    items.showing = call.showing;
    const CallOutcome out = walkItems(call.sql, items, progress, call.waitText);
    QApplication::processEvents();
    LineWalk walked;
    walked.stored = out.stored;
    walked.stoppedAt = out.stoppedAt;
    walked.stop = out.stop;
    return walked;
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
            // A refusal that names the row already says which it is: the row is named once.
            const QString named = describe(row);
            const QRegularExpression naming(QStringLiteral("(^|\\W)") + QRegularExpression::escape(named) +
                                                QStringLiteral("(\\W|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
            if (!named.isEmpty() && naming.match(e.message()).hasMatch())
                refused << e.message();
            else
                refused << named + QStringLiteral(" : ") + e.message();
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
