#include "tests/support/gui.h"

#include "database/errors.h"
#include "platform/batchwalk.h"
#include "platform/progress.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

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
            " return 'ok ' || id; end $$;"
            // A call with some work in it, so a walk of a thousand lasts past several looks.
            "create or replace function bw_work(id text) returns text language plpgsql as $$"
            " begin perform count(*) from generate_series(1, 20000); return bw_put(id); end $$"));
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

// A walk stopped early says, after the stop's own words, how many rows it kept (and refused)
// and the row where it stopped, the first whose work did not stay: a refusal nothing takes,
// or a fault (the session ended) after a refused row was handed on. The rows are numbered as
// listed.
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
        {"an ended session after a refusal", {"a", "x", "end", "d"}, true, {"a"},
         "1 disimpan, 1 ditolak, berhenti di baris 3."},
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

// A working window of a walk: a list and its controls, freed when it is closed, as the
// program's windows are.
struct WalkWindow {
    QPointer<QWidget> window;
    TStringGrid *grid;
    QPushButton *stop;
    QPushButton *again;    // would start the walk again
    QPushButton *disabled; // disabled by the window itself

    explicit WalkWindow(int rows)
    {
        auto *w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("Daftar Uji"));
        auto *layout = new QVBoxLayout(w);
        grid = new TStringGrid(w);
        stop = new QPushButton(QStringLiteral("&Berhenti"), w);
        stop->hide();
        again = new QPushButton(QStringLiteral("Proses"), w);
        disabled = new QPushButton(QStringLiteral("Cetak"), w);
        disabled->setEnabled(false);
        for (QWidget *c : {static_cast<QWidget *>(grid), static_cast<QWidget *>(stop), static_cast<QWidget *>(again),
                           static_cast<QWidget *>(disabled)})
            layout->addWidget(c);
        QList<QStringList> list;
        for (int k = 1; k <= rows; ++k)
            list.append({QStringLiteral("r%1").arg(k)});
        fillRows(*grid, {"NO", "ID"}, list);
        window = w;
        w->show();
    }
    ~WalkWindow() { delete window.data(); }
    BatchWalk walk(WalkStop *s) const
    {
        return BatchWalk{.waitText = "Tunggu...", .busy = {again, disabled}, .stop = s};
    }
};

// Runs `f` when the walk next lets events run, as what the operator does meanwhile.
void duringWalk(std::function<void()> f)
{
    QTimer::singleShot(0, qApp, std::move(f));
}

// The window closed under a walk ends it there: the walk throws WindowClosed saying how far
// it came, so nothing after the walk runs for a window that goes; no row after the close is
// walked. Closed as the operator closes it (hidden, freed later) or freed at once.
TEST_F(BatchWalkTest, AWindowClosedUnderAWalkEndsItThereSayingHowFarItCame)
{
    const struct {
        const char *name;
        bool freed; // freed at once; else closed
    } cases[] = {{"closed", false}, {"freed", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        progress.events.clear();
        WalkWindow w(4);
        const QPointer<QWidget> window = w.window;
        QStringList walked;
        bool returned = false;
        try {
            walkRows(
                *w.grid, w.walk(nullptr),
                [&](int row) {
                    walked.append(w.grid->Cells(1, row));
                    if (row == 2)
                        duringWalk([&] {
                            if (c.freed)
                                delete window.data();
                            else
                                window->close();
                        });
                },
                progress);
            returned = true;
        } catch (const WindowClosed &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Jendela Daftar Uji ditutup: 2 disimpan, berhenti di baris 3."));
        }
        EXPECT_FALSE(returned) << "the walk returned to a window that is closed";
        EXPECT_EQ(walked, QStringList({"r1", "r2"}));
        EXPECT_EQ(progress.events.last(), "finish");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    }
}

// The operator's stop ends a walk between rows: the rows before are done, none after, and the
// stop says how far it came. Meanwhile the stop is shown, the controls that would start a walk
// again are disabled (a second walk on the grid does nothing), and everything is given back
// after, a control the window had disabled staying so.
TEST_F(BatchWalkTest, TheStopEndsAWalkBetweenRowsSayingHowFarItCame)
{
    WalkWindow w(5);
    WalkStop stop(w.stop);
    QStringList walked;
    bool stopShown = false, againEnabled = true, disabledEnabled = true, isWalking = false;
    int nested = -1;
    const int n = walkRows(
        *w.grid, w.walk(&stop),
        [&](int row) {
            walked.append(w.grid->Cells(1, row));
            if (row == 2) {
                stopShown = w.stop->isVisible() && w.stop->isEnabled();
                againEnabled = w.again->isEnabled();
                disabledEnabled = w.disabled->isEnabled();
                isWalking = walking(*w.grid);
                nested = walkRows(
                    *w.grid, BatchWalk{}, [&](int) { walked.append("nested"); }, progress);
                duringWalk([&] { w.stop->click(); });
            }
        },
        progress);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(walked, QStringList({"r1", "r2"}));
    EXPECT_TRUE(stop.stopped());
    EXPECT_EQ(stop.kept(), 2);
    EXPECT_EQ(stop.at(), 3);
    EXPECT_EQ(stop.words(), QStringLiteral("2 disimpan, berhenti di baris 3."));
    EXPECT_TRUE(stopShown);
    EXPECT_FALSE(againEnabled);
    EXPECT_FALSE(disabledEnabled);
    EXPECT_TRUE(isWalking);
    EXPECT_EQ(nested, 0);
    EXPECT_FALSE(w.stop->isVisible());
    EXPECT_TRUE(w.again->isEnabled());
    EXPECT_FALSE(w.disabled->isEnabled());
    EXPECT_FALSE(walking(*w.grid));
    EXPECT_TRUE(w.grid->isEnabled());

    // A walk not stopped runs to its end and says it was not stopped.
    WalkStop unused(w.stop);
    walked.clear();
    EXPECT_EQ(walkRows(
                  *w.grid, w.walk(&unused), [&](int row) { walked.append(w.grid->Cells(1, row)); }, progress),
              5);
    EXPECT_FALSE(unused.stopped());
}

// A walk of calls looks at the window's close and the operator's stop each time it looks at
// the screen: the calls sent before stay, none after is sent, and it says how far it came,
// the rows kept being those written.
TEST_F(BatchWalkCalls, AWalkOfCallsEndsAtItsNextLookWhenStoppedOrItsWindowIsClosed)
{
    constexpr int rows = 1000;
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "stopped");
        SetUp();
        WalkWindow w(rows);
        WalkStop stop(w.stop);
        RowCall call;
        call.sql = QStringLiteral("select bw_work(:id)");
        call.params = [&w](int row) { return StatementParams{{QStringLiteral("id"), w.grid->Cells(1, row)}}; };
        int answered = 0;
        call.answered = [&answered](int, const QString &) { ++answered; };
        const QPointer<QWidget> window = w.window;
        duringWalk([&] {
            if (close)
                window->close();
            else
                w.stop->click();
        });
        QString closedWith;
        int taken = -1;
        try {
            taken = walkCalls(*w.grid, w.walk(&stop), call, progress);
        } catch (const WindowClosed &e) {
            closedWith = e.message();
        }
        const int kept = int(written().size());
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, rows);
        EXPECT_EQ(answered, kept);
        if (close) {
            EXPECT_EQ(closedWith, QStringLiteral("Jendela Daftar Uji ditutup: %1 disimpan, berhenti di baris %2.")
                                      .arg(kept)
                                      .arg(kept + 1));
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
        } else {
            EXPECT_TRUE(closedWith.isEmpty()) << closedWith.toStdString();
            EXPECT_EQ(taken, kept);
            EXPECT_TRUE(stop.stopped());
            EXPECT_EQ(stop.words(), QStringLiteral("%1 disimpan, berhenti di baris %2.").arg(kept).arg(kept + 1));
            EXPECT_TRUE(w.again->isEnabled());
            EXPECT_FALSE(w.stop->isVisible());
        }
        EXPECT_EQ(progress.events.last(), "finish");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A walk never returns, nor throws a window's error, with its window closed: the close that
// comes in the pending events after the last row, or under a row whose work then fails, is
// thrown as WindowClosed, saying the failure's words first. Nothing of the window runs after.
TEST_F(BatchWalkTest, AWalkEndsWithItsWindowsCloseHoweverItsLastRowEnded)
{
    struct Case {
        const char *name;
        int closeAt;   // the row after which the window closes
        bool fails;    // that row's work then fails
        QString told;
    };
    const Case cases[] = {
        {"closed after the last row", 3, false, "Jendela Daftar Uji ditutup: 3 disimpan."},
        {"closed under a row that then fails", 2, true,
         "DITOLAK r2\nJendela Daftar Uji ditutup: 1 disimpan, berhenti di baris 2."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WalkWindow w(3);
        const QPointer<QWidget> window = w.window;
        QString told;
        bool returned = false;
        try {
            walkRows(
                *w.grid, w.walk(nullptr),
                [&](int row) {
                    if (row != c.closeAt)
                        return;
                    if (c.fails) {
                        // As a close handled in a box the row's work shows, then its refusal.
                        window->close();
                        throw DatabaseError(QStringLiteral("DITOLAK r%1").arg(row), QStringLiteral("P0001"));
                    }
                    duringWalk([&] { window->close(); });
                },
                progress);
            returned = true;
        } catch (const WindowClosed &e) {
            told = e.message();
        } catch (const DatabaseError &e) {
            told = QStringLiteral("DatabaseError: ") + e.message();
        }
        EXPECT_FALSE(returned) << "the walk returned to a window that is closed";
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    }
}

// A walk's account says what each row did, in the same words however the walk ends: the rows
// stored now, the rows answered without storing under their own words, the rows refused, each
// named on a line of its own; a walk that stores nothing counts its rows under its own words
// and never speaks of storing. Here r1 is stored, r2 answered ("sudah ada"), r3 refused, and
// the walk ends at r4 (stopped, closed) or runs on to r5.
TEST_F(BatchWalkTest, AWalksAccountSaysWhatEachRowDidHoweverItEnds)
{
    enum class End { Last, Stop, Close };
    struct Case {
        const char *name;
        End end;
        bool readOnly;
        QString told;
    };
    const Case cases[] = {
        {"ended", End::Last, false, "3 disimpan, 1 sudah ada, 1 ditolak.\nr3 : DITOLAK"},
        {"stopped", End::Stop, false, "1 disimpan, 1 sudah ada, 1 ditolak, berhenti di baris 4.\nr3 : DITOLAK"},
        {"closed", End::Close, false,
         "Jendela Daftar Uji ditutup: 1 disimpan, 1 sudah ada, 1 ditolak, berhenti di baris 4.\nr3 : DITOLAK"},
        {"closed, storing nothing", End::Close, true, "Jendela Daftar Uji ditutup: 3 dibaca, berhenti di baris 4."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WalkWindow w(5);
        const QPointer<QWidget> window = w.window;
        WalkStop stop(w.stop);
        WalkAccount account = c.readOnly ? WalkAccount(QStringLiteral("dibaca")) : WalkAccount();
        BatchWalk walk = w.walk(&stop);
        walk.account = &account;
        QString told;
        try {
            walkRows(
                *w.grid, walk,
                [&](int row) {
                    if (!c.readOnly && row == 2)
                        account.answered(QStringLiteral("sudah ada"));
                    if (!c.readOnly && row == 3)
                        account.refused(row, QStringLiteral("r3 : DITOLAK"));
                    if (row == 3 && c.end == End::Stop)
                        duringWalk([&] { w.stop->click(); });
                    if (row == 3 && c.end == End::Close)
                        duringWalk([&] { window->close(); });
                },
                progress);
            told = c.end == End::Stop ? stop.words() : account.words();
        } catch (const WindowClosed &e) {
            told = e.message();
        }
        EXPECT_EQ(told, c.told);
    }
}

// The delete of ticked rows closed under it names the rows refused so far, as its end does,
// and counts as stored only the rows it deleted.
TEST_F(BatchWalkTest, ADeleteClosedUnderItNamesTheRowsRefusedSoFar)
{
    WalkWindow w(4);
    const QPointer<QWidget> window = w.window;
    QString told;
    try {
        deleteCheckedRows(
            *w.grid, -1,
            [&](int row) {
                if (row == 2)
                    throw DatabaseError(QStringLiteral("MASIH DIPAKAI"), QStringLiteral("23503"));
                if (row == 3)
                    duringWalk([&] { window->close(); });
            },
            [&](int row) { return w.grid->Cells(1, row); });
    } catch (const WindowClosed &e) {
        told = e.message();
    }
    EXPECT_EQ(told, QStringLiteral("Jendela Daftar Uji ditutup: 2 disimpan, 1 ditolak, berhenti di baris 4.\nr2 : MASIH DIPAKAI"));
}

// A walk of calls counts a row its `answered` told of under that row's words and names the
// refused row its `refused` named, after the counts, in the list's order; the same account
// follows a refusal that stops the walk.
TEST_F(BatchWalkCalls, AWalkOfCallsCountsEachRowAsItsAnswerOrRefusalSays)
{
    struct Case {
        const char *name;
        bool goOn; // a refused row is handed on
        QString told;
    };
    const Case cases[] = {
        {"going on", true, "3 disimpan, 1 sudah ada, 2 ditolak.\nx : DITOLAK x\nx : DITOLAK x"},
        {"stopping", false, "DITOLAK x\n1 disimpan, 1 sudah ada, berhenti di baris 3."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fillRows(grid, {"NO", "ID"}, {{"a"}, {"same"}, {"x"}, {"d"}, {"x"}, {"f"}});
        WalkAccount account;
        BatchWalk walk;
        walk.account = &account;
        QStringList answers;
        RowCall call = put(&answers);
        call.answered = [&](int, const QString &answer) {
            if (answer == u"ok same")
                account.answered(QStringLiteral("sudah ada"));
        };
        if (c.goOn)
            call.refused = [&](int row, const DatabaseError &e) { account.refused(row, grid.Cells(1, row) + " : " + e.message()); };
        QString told;
        try {
            walkCalls(grid, walk, call, progress);
            told = account.words();
        } catch (const DatabaseError &e) {
            told = e.message();
        }
        EXPECT_EQ(told, c.told);
    }
}

// What a window does after its walk (its list read again, its buttons given back) runs
// however the walk ended, an error rethrown after it, but never after the window's close:
// the window is gone.
TEST_F(BatchWalkTest, AWindowIsReloadedAfterItsWalkHoweverItEndsButItsClose)
{
    struct Case {
        const char *name;
        std::function<void(WalkWindow &)> walk;
        bool reloadFails;
        bool reloaded;
        QString thrown; // what reaches the handler
    };
    const Case cases[] = {
        {"after the last row", [](WalkWindow &) {}, false, true, QString()},
        {"after a refusal", [](WalkWindow &) { throw DatabaseError(QStringLiteral("DITOLAK"), QStringLiteral("P0001")); },
         false, true, QStringLiteral("DITOLAK")},
        {"after a refusal, the reload failing too",
         [](WalkWindow &) { throw DatabaseError(QStringLiteral("DITOLAK"), QStringLiteral("P0001")); }, true, true,
         QStringLiteral("DITOLAK")},
        {"after a close", [](WalkWindow &w) {
             const QPointer<QWidget> window = w.window;
             duringWalk([window] { window->close(); });
         }, false, false, QStringLiteral("Jendela Daftar Uji ditutup: 1 disimpan, berhenti di baris 2.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WalkWindow w(3);
        bool reloaded = false;
        QString thrown;
        try {
            walkThenReload(
                [&] {
                    walkRows(
                        *w.grid, w.walk(nullptr),
                        [&](int row) {
                            if (row == 1)
                                c.walk(w);
                        },
                        progress);
                },
                [&] {
                    reloaded = true;
                    if (c.reloadFails)
                        throw DatabaseError(QStringLiteral("RELOAD GAGAL"));
                });
        } catch (const WindowClosed &e) {
            thrown = e.message();
        } catch (const DatabaseError &e) {
            thrown = e.message();
        }
        EXPECT_EQ(reloaded, c.reloaded);
        EXPECT_EQ(thrown, c.thrown);
    }
}

// The lines of a file walked for a window end at the window's close: no line's call after it
// is sent, `showing` is not called again, and the walk throws WindowClosed saying how many
// lines were kept and from which line (counted from 1) none was.
TEST_F(BatchWalkCalls, AWalkOfLinesEndsAtItsWindowsClose)
{
    constexpr int lines = 1000;
    WalkWindow w(1);
    const QPointer<QWidget> window = w.window;
    LineCall call;
    call.sql = QStringLiteral("select bw_work(:id)");
    call.params = [](int line) -> std::optional<StatementParams> {
        return StatementParams{{QStringLiteral("id"), QStringLiteral("l%1").arg(line)}};
    };
    int answered = 0;
    call.answered = [&answered](int, const QString &) { ++answered; };
    bool shownAfterClose = false;
    call.showing = [&](int) { shownAfterClose = shownAfterClose || !window || !window->isVisible(); };
    call.window = w.grid;
    duringWalk([&] { window->close(); });
    QString told;
    try {
        walkLines(lines, call, progress);
        ADD_FAILURE() << "the walk returned to a window that is closed";
    } catch (const WindowClosed &e) {
        told = e.message();
    }
    const int kept = int(written().size());
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, lines);
    EXPECT_EQ(answered, kept);
    EXPECT_FALSE(shownAfterClose);
    EXPECT_EQ(told, QStringLiteral("Jendela Daftar Uji ditutup: %1 disimpan, berhenti di baris %2.").arg(kept).arg(kept + 1));
    EXPECT_EQ(progress.events.last(), "finish");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
}

} // namespace
