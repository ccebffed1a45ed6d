#include "platform/batchwalk.h"

#include "database/callrun.h"
#include "database/errors.h"
#include "database/messages.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

const char *const kRunning = "tarveloBatchRunning";
// The walks running in the program now (a walk may start another window's from its events).
int walksRunning = 0;

struct RunningWalk {
    RunningWalk() { ++walksRunning; }
    ~RunningWalk() { --walksRunning; }
    RunningWalk(const RunningWalk &) = delete;
    RunningWalk &operator=(const RunningWalk &) = delete;
};
// How often a walk of calls looks at the screen: about as often as the eye follows.
constexpr qint64 kScreenEveryMs = 100;

// The window a widget is in, as the operator closes it: its MDI frame, or its own window.
QWidget *closableWindow(QWidget &widget)
{
    for (QWidget *w = widget.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow *>(w))
            return w;
    return widget.window();
}

// The window a walk works in, watched for its close; held weakly, since the window may go
// during the walk.
class WindowWatch {
public:
    explicit WindowWatch(QWidget &widget)
        : widget_(&widget), window_(closableWindow(widget)), wasShown_(window_->isVisible()),
          caption_(windowCaption(widget))
    {
    }
    // The widget is there and its window not closed: the window shown at the walk's start is
    // still shown (a close hides it at once and frees it later; a minimised window is shown
    // still).
    bool open() const { return widget_ && !(wasShown_ && window_ && !window_->isVisible()); }
    // The window's close, told once the walk has let go of everything of the window.
    [[noreturn]] void closed(const WalkAccount &account, int at) const
    {
        throw WindowClosed(closedWords(caption_, account, at));
    }
    // The close told with what ended the walk under it (a refusal), whose window is gone.
    [[noreturn]] void closedAfter(const QString &stop, const WalkAccount &account, int at) const
    {
        throw WindowClosed(stop + u'\n' + closedWords(caption_, account, at));
    }
    // Called in a handler of what the walk's work threw: rethrows it, or, where the window
    // closed meanwhile, its close, so no catch of the window's runs for a window that is
    // gone. A close the operator clicked while the row's work waited (for a row held at
    // another desk, say) is still among the pending events: it is taken first, so it ends
    // the walk after the row's words instead of being lost behind their box.
    [[noreturn]] void rethrow(const WalkAccount &account, int at) const
    {
        const std::exception_ptr fault = std::current_exception();
        if (open())
            QApplication::processEvents();
        if (open())
            std::rethrow_exception(fault);
        try {
            std::rethrow_exception(fault);
        } catch (const WindowClosed &) {
            throw;
        } catch (const TarveloError &e) {
            closedAfter(e.message(), account, at);
        } catch (...) {
            closed(account, at);
        }
    }

private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> window_;
    bool wasShown_;
    QString caption_;
};

// Restores cursor, grid, the window's busy controls, its stop and the progress however the
// walk ends; everything of the window is held weakly, since the window may go during the
// walk.
class WalkGuard {
public:
    WalkGuard(TStringGrid &grid, const BatchWalk &walk, ProgressSink &progress, int rows)
        : account_(walk.account ? *walk.account : own_), grid_(&grid), watch_(grid), progress_(progress), wasEnabled_(grid.isEnabled()), hadFocus_(grid.hasFocus())
    {
        grid.setProperty(kRunning, true);
        grid.setEnabled(false);
        for (QWidget *w : walk.busy)
            if (w) {
                // Given back as the window had set it, whatever its parents' state.
                busy_.emplace_back(QPointer<QWidget>(w), !w->testAttribute(Qt::WA_ForceDisabled));
                w->setEnabled(false);
            }
        if (walk.stop && walk.stop->button()) {
            stopButton_ = walk.stop->button();
            stopButton_->setEnabled(true);
            stopButton_->show();
        }
        progress_.start(rows);
    }
    ~WalkGuard()
    {
        progress_.finish();
        wait_.release();
        if (stopButton_)
            stopButton_->hide();
        for (const auto &[w, enabled] : busy_)
            if (w)
                w->setEnabled(enabled);
        if (grid_) {
            grid_->setEnabled(wasEnabled_);
            grid_->setProperty(kRunning, QVariant());
            // Disabling took the focus away; the operator goes on where the walk started.
            if (hadFocus_)
                grid_->setFocus();
        }
    }
    bool windowOpen() const { return watch_.open(); }
    const WindowWatch &watch() const { return watch_; }
    // The window's account of the walk, or the walk's own.
    WalkAccount &account() { return account_; }

private:
    RunningWalk running_;
    WalkAccount own_;
    WalkAccount &account_;
    QPointer<TStringGrid> grid_;
    WindowWatch watch_;
    ProgressSink &progress_;
    bool wasEnabled_;
    bool hadFocus_;
    std::vector<std::pair<QPointer<QWidget>, bool>> busy_;
    QPointer<QAbstractButton> stopButton_;
    WaitCursor wait_;
};

bool stopRequested(const BatchWalk &walk)
{
    return walk.stop && walk.stop->requested();
}

} // namespace

struct WalkStop::Button {
    QPointer<QAbstractButton> button;
    QMetaObject::Connection clicked;
};

WalkStop::WalkStop(QAbstractButton *button) : button_(std::make_unique<Button>())
{
    button_->button = button;
    if (button)
        button_->clicked = QObject::connect(button, &QAbstractButton::clicked, [this] { request(); });
}

WalkStop::~WalkStop()
{
    QObject::disconnect(button_->clicked);
}

QAbstractButton *WalkStop::button() const
{
    return button_->button.data();
}

void WalkStop::ended(const WalkAccount &account, int at)
{
    kept_ = account.stored();
    at_ = at;
    words_ = account.words(at);
}

WalkAccount::WalkAccount(const QString &doneWords)
{
    counts_.append({doneWords, 0});
}

void WalkAccount::answered(const QString &words)
{
    ++told_;
    for (auto &[kind, count] : counts_)
        if (kind == words) {
            ++count;
            return;
        }
    counts_.append({words, 1});
}

void WalkAccount::refused(int row, const QString &named)
{
    ++told_;
    refused_.append({row, named});
}

void WalkAccount::done()
{
    ++told_;
    ++counts_.first().second;
}

int WalkAccount::stored() const
{
    return counts_.first().second;
}

QStringList WalkAccount::refusedRows() const
{
    // Walked in id order, told in the list's.
    QList<std::pair<int, QString>> rows = refused_;
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList named;
    for (const auto &[row, words] : rows)
        if (!words.isEmpty())
            named.append(words);
    return named;
}

QString WalkAccount::words(int at) const
{
    QStringList parts;
    for (qsizetype k = 0; k < counts_.size(); ++k)
        if (k == 0 || counts_[k].second > 0)
            parts.append(QStringLiteral("%1 %2").arg(counts_[k].second).arg(counts_[k].first));
    if (!refused_.isEmpty())
        parts.append(QStringLiteral("%1 ditolak").arg(refused_.size()));
    QString text = parts.join(QStringLiteral(", "));
    if (at > 0)
        text += QStringLiteral(", ") + stoppedWords(at);
    text += u'.';
    for (const QString &named : refusedRows())
        text += u'\n' + named;
    return text;
}

bool anyWalkRunning()
{
    return walksRunning > 0;
}

QString windowCaption(const QWidget &widget)
{
    for (const QWidget *w = &widget; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return QString();
}

bool walking(const TStringGrid &grid)
{
    return grid.property(kRunning).toBool();
}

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
    if (walking(grid) || grid.IsEmptyList())
        return 0;
    const int rows = grid.RowCount() - 1;
    int done = 0;
    WalkGuard guard(grid, walk, progress, rows);
    const WindowWatch &window = guard.watch();
    WalkAccount &account = guard.account();
    for (int r = 1; r <= rows; ++r) {
        if (!window.open())
            window.closed(account, r);
        if (r >= grid.RowCount())
            break;
        if (stopRequested(walk)) {
            walk.stop->ended(account, r);
            return done;
        }
        if (takeRow(grid, walk, r)) {
            const int told = account.told();
            try {
                perRow(r);
            } catch (...) {
                window.rethrow(account, r);
            }
            if (account.told() == told)
                account.done();
            ++done;
        }
        // Stepped once the row is done, so the progress never runs ahead of the work.
        progress.step(walk.waitText);
        QApplication::processEvents();
    }
    if (!window.open())
        window.closed(account, 0);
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
    int stored = 0; // items whose call's work stays (answered)
    int stoppedAt = -1;
    std::optional<DatabaseError> stop;
    int cutAt = -1; // the first item not sent once `alive` said no more; -1: none
};

CallOutcome walkItems(const QString &sql, const CallItems &items, ProgressSink &progress, const QString &waitText)
{
    CallOutcome out;
    int reached = -1; // the last item counted, so an item sent again after a refusal before
                      // it is not counted twice
    // The items stepped in the progress: those done (their work stays, or they were refused
    // or passed over), never one whose call is still out.
    int stepped = 0;
    const auto stepThrough = [&](int item) {
        for (; stepped <= item; ++stepped)
            progress.step(waitText);
    };
    QElapsedTimer sinceScreen;
    sinceScreen.start();
    const auto look = [&](int shown) {
        if (items.showing && shown >= 0)
            items.showing(shown);
        QApplication::processEvents();
        sinceScreen.restart();
    };
    int next = 0;
    bool afterRefusal = false;
    while (next < items.count) {
        // A refused call may have waited long (for a row held at another desk): the screen
        // is looked at before the next is sent, so a close clicked meanwhile ends the walk
        // after the refused row.
        if (afterRefusal && sinceScreen.elapsed() >= kScreenEveryMs)
            look(next - 1);
        std::vector<int> itemOfCall;
        NativeCallRun run(sql, [&](int n, const QString &answer) {
            const int item = itemOfCall[size_t(n)];
            ++out.stored;
            stepThrough(item);
            if (items.answered)
                items.answered(item, answer);
        });
        int current = next;
        try {
            for (; current < items.count; ++current) {
                if (items.alive && !items.alive()) {
                    out.cutAt = current;
                    break;
                }
                const bool first = current > reached;
                reached = std::max(reached, current);
                if (const std::optional<StatementParams> params = items.params(current)) {
                    if (first)
                        ++out.taken;
                    itemOfCall.push_back(current);
                    run.send(*params);
                } else if (!run.running()) {
                    stepThrough(current); // passed over, with no call before it out
                }
                if (sinceScreen.elapsed() >= kScreenEveryMs) {
                    // The connection takes no other statement while calls are out.
                    run.finish();
                    stepThrough(current);
                    look(current);
                }
            }
            run.finish();
            stepThrough(current - 1);
            return out;
        } catch (const DatabaseError &e) {
            if (run.refusedCall() >= 0 && items.refused) {
                // The calls before the refused one stay; the walk goes on after it.
                const int refusedItem = itemOfCall[size_t(run.refusedCall())];
                stepThrough(refusedItem);
                items.refused(refusedItem, e);
                next = refusedItem + 1;
                afterRefusal = true;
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

namespace {
// The account of a walk whose rows counted were all stored.
WalkAccount storedRows(int kept)
{
    WalkAccount account;
    for (int k = 0; k < kept; ++k)
        account.done();
    return account;
}
} // namespace

QString closedWords(const QString &caption, const WalkAccount &account, int at)
{
    const QString closed = caption.isEmpty() ? QStringLiteral("Jendela ditutup: ")
                                             : QStringLiteral("Jendela %1 ditutup: ").arg(caption);
    return closed + account.words(at);
}

QString closedWords(const QString &caption, int kept, int at)
{
    return closedWords(caption, storedRows(kept), at);
}

DatabaseError keptAndStopped(const DatabaseError &stop, const WalkAccount &account, int at)
{
    return DatabaseError(stop.message() + u'\n' + account.words(at), stop.sqlState(), stop.statement(), stop.origin());
}

DatabaseError keptAndStopped(const DatabaseError &stop, int kept, int at)
{
    return keptAndStopped(stop, storedRows(kept), at);
}

DatabaseError LineWalk::stopError() const
{
    const DatabaseError told = keptAndStopped(stop.value_or(DatabaseError(QString())), account, stoppedAt + 1);
    return DatabaseError(told.message() + u'\n' + nothingFromWords(stoppedAt + 1), told.sqlState(), told.statement(),
                         told.origin());
}

namespace {

// The walk of calls for a window (`window`, or none to watch), ended by the window's close
// however it ends: a close during the walk, in the pending events after its last item, or
// under an item whose work then failed is thrown as WindowClosed, telling the walk's account
// with each item as the window numbers it (`numbered`). An answered item the window's
// `answered` told nothing of counts as done in the account, a refused one its `refused`
// named not as refused.
CallOutcome walkItemsFor(const WindowWatch *window, const QString &sql, CallItems items, ProgressSink &progress,
                         const QString &waitText, const std::function<int(int item)> &numbered, WalkAccount &account)
{
    int next = 0; // the first item after the last told
    items.answered = [&, answered = std::move(items.answered)](int item, const QString &answer) {
        const int told = account.told();
        if (answered)
            answered(item, answer);
        if (account.told() == told)
            account.done();
        next = item + 1;
    };
    if (items.refused)
        items.refused = [&, refused = std::move(items.refused)](int item, const DatabaseError &e) {
            const int told = account.told();
            refused(item, e);
            if (account.told() == told)
                account.refused(numbered(item));
            next = item + 1;
        };
    CallOutcome out;
    try {
        out = walkItems(sql, items, progress, waitText);
    } catch (...) {
        if (!window)
            throw;
        window->rethrow(account, next < items.count ? numbered(next) : 0);
    }
    const auto open = [window] { return !window || window->open(); };
    if (open())
        QApplication::processEvents();
    if (!open()) {
        // A refusal that ended the walk is told with the close, which took the window it
        // would have been shown over.
        if (out.stop)
            window->closedAfter(out.stop->message(), account, numbered(out.stoppedAt));
        window->closed(account, out.cutAt >= 0 ? numbered(out.cutAt) : 0);
    }
    return out;
}

} // namespace

int walkCalls(TStringGrid &grid, const BatchWalk &walk, const RowCall &call)
{
    return walkCalls(grid, walk, call, progressSink());
}

int walkCalls(TStringGrid &grid, const BatchWalk &walk, const RowCall &call, ProgressSink &progress)
{
    if (walking(grid) || grid.IsEmptyList())
        return 0;
    const int rows = grid.RowCount() - 1;
    WalkGuard guard(grid, walk, progress, rows);
    // Item k is row rowOf[k]: row k + 1, or in id order the row of the k-th smallest id.
    std::vector<int> rowOf(size_t(std::max(rows, 0)));
    for (int r = 1; r <= rows; ++r)
        rowOf[size_t(r - 1)] = r;
    if (walk.idOrder)
        std::stable_sort(rowOf.begin(), rowOf.end(),
                         [&grid](int a, int b) { return grid.Cells(1, a).toLongLong() < grid.Cells(1, b).toLongLong(); });
    CallItems items;
    items.count = rows;
    items.alive = [&] { return guard.windowOpen() && !stopRequested(walk); };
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
    WalkAccount &account = guard.account();
    const CallOutcome out = walkItemsFor(&guard.watch(), call.sql, items, progress, walk.waitText,
                                         [&rowOf](int item) { return rowOf[size_t(item)]; }, account);
    if (out.stop)
        throw keptAndStopped(*out.stop, account, rowOf[size_t(out.stoppedAt)]);
    // A walk ended short of its last row with its window open was stopped.
    if (out.cutAt >= 0 && walk.stop)
        walk.stop->ended(account, rowOf[size_t(out.cutAt)]);
    return out.taken;
}

LineWalk walkLines(int lines, const LineCall &call)
{
    return walkLines(lines, call, progressSink());
}

LineWalk walkLines(int lines, const LineCall &call, ProgressSink &progress)
{
    const RunningWalk running;
    WalkProgress guard(progress, call.progressMax >= 0 ? call.progressMax : lines);
    std::optional<WindowWatch> window;
    if (call.window)
        window.emplace(*call.window);
    CallItems items;
    items.count = lines;
    items.alive = [&window] { return !window || window->open(); };
    items.params = call.params;
    items.answered = call.answered;
    items.refused = call.refused;
    items.showing = call.showing;
    // Lines counted from 1, as in the stop's words.
    LineWalk walked;
    WalkAccount &account = call.account ? *call.account : walked.account;
    const CallOutcome out = walkItemsFor(window ? &*window : nullptr, call.sql, items, progress, call.waitText,
                                         [](int line) { return line + 1; }, account);
    if (call.account)
        walked.account = account;
    walked.stored = out.stored;
    walked.stoppedAt = out.stoppedAt;
    walked.stop = out.stop;
    return walked;
}

QStringList deleteCheckedRows(TStringGrid &grid, int checkColumn, const std::function<void(int row)> &deleteRow,
                              const std::function<QString(int row)> &describe)
{
    QStringList refused;
    // A walk closed under the delete names the rows refused so far, as its end does.
    WalkAccount account;
    BatchWalk walk;
    walk.checkColumn = checkColumn;
    walk.account = &account;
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
            account.refused(row, refused.last());
        }
    });
    return refused;
}

void walkThenReload(const std::function<void()> &walk, const std::function<void()> &reload)
{
    try {
        walk();
    } catch (const WindowClosed &) {
        throw;
    } catch (...) {
        try {
            reload();
        } catch (const TarveloError &) {
            // The walk's own error says what went wrong.
        }
        throw;
    }
    reload();
}

bool deleteCheckedAndReload(TStringGrid &grid, int checkColumn, const CheckedDelete &del)
{
    if (!del.question.isEmpty() && !Confirm(del.question.join(QStringLiteral("\r\n"))))
        return false;
    QStringList refused;
    walkThenReload([&] { refused = deleteCheckedRows(grid, checkColumn, del.deleteRow, del.describe); }, del.reload);
    if (!refused.isEmpty())
        ShowMsg(del.what + QStringLiteral(" BERIKUT TIDAK DAPAT DIHAPUS :\r\n") + refused.join(QStringLiteral("\r\n")), 0);
    return true;
}
