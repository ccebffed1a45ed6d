#pragma once
// Walks the rows of a list for a batch action: one callback per checked row, with the
// hourglass cursor, the progress sink advanced per row and pending events processed
// between rows. The grid is disabled meanwhile, so the operator cannot sort or tick it
// under the walk, and so are the window's controls that would start a walk again
// (BatchWalk::busy); the window's stop (WalkStop) ends it between rows.
//
// An exception from the callback (a DatabaseError, say) stops the walk: the rows before
// it stay written, cursor, grid and progress are restored, and the exception is rethrown
// for the default error box. The progress is stepped as each row is done, and the walk's
// account (WalkAccount) says what the rows did, however the walk ends.
//
// The window closed while the walk processes events (its MDI frame, or its own window, shown
// at the walk's start and hidden by the close; or the grid destroyed with it) ends the walk
// there, and the walk throws WindowClosed (database/errors.h) telling its account: nothing
// of the window, which goes, runs after its walk, and the handler that started it returns at
// once, the program's policy (runGuarded) telling the operator. A walk never ends otherwise
// with its window closed: the close in the pending events after its last row, or under a row
// whose work then failed (the failure's words told first), is thrown as WindowClosed too;
// a close clicked while the row's work waited (for a row held at another desk) is taken
// before the failure is told, so it is never lost behind the failure's box.
// What a window does after its walk however it ends (its list read again, its buttons given
// back) goes through walkThenReload or BatchWalk::busy, never a catch (...) of its own, which
// would run for a window that is gone.

#include "database/errors.h"
#include "database/statements.h"
#include "platform/progress.h"
#include "platform/waitcursor.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAbstractButton;
class QWidget;
class TStringGrid;

// The hourglass and the progress sink started for `max` steps, for the length of a walk or
// a run; both are given back however it ends.
class WalkProgress {
public:
    WalkProgress(ProgressSink &progress, int max) : progress_(progress) { progress_.start(max); }
    ~WalkProgress() { progress_.finish(); }
    WalkProgress(const WalkProgress &) = delete;
    WalkProgress &operator=(const WalkProgress &) = delete;

private:
    WaitCursor wait_;
    ProgressSink &progress_;
};

// What a walk did, told in the same words however it ends (after its last row, at the
// operator's stop, at a refusal, at its window's close): the rows whose work it stored now
// ("<n> disimpan"), the rows it answered without storing, each kind counted under its own
// words ("<k> sudah ditagih", "<k> bukan transaksi"), the rows refused ("<r> ditolak"), and
// each refused row the walk's work named on a line of its own ("B.03 CAKRA : <reason>").
// The walk's work tells a row's outcome while it runs (from its callback, or from a call's
// answer or refusal); a row it told nothing of counts under the account's done words:
// "disimpan", or for a walk that stores nothing (a recap that reads each row) its own
// ("dibaca"), and such a walk never speaks of storing.
class WalkAccount {
public:
    explicit WalkAccount(const QString &doneWords = QStringLiteral("disimpan"));

    // A row answered without storing, counted under `words`.
    void answered(const QString &words);
    // A row refused; `named` ("<the row as the window names it> : <reason>") is listed in
    // row order after the counts, an empty one is counted only.
    void refused(int row, const QString &named = QString());
    // A row the work told nothing of: counted under the done words.
    void done();

    // The rows counted under the done words: those stored now, in a walk that stores.
    int stored() const;
    int refusedCount() const { return int(refused_.size()); }
    // The named refused rows, in row order.
    QStringList refusedRows() const;
    // How many rows were told so far, by the work or as done.
    int told() const { return told_; }
    // "<n> disimpan, <k> <words>, <r> ditolak" then ", berhenti di baris <m>" (at > 0) and a
    // full stop, each named refused row on a line of its own after it. The done words come
    // first even at 0; the other kinds only when they counted a row.
    QString words(int at = 0) const;

private:
    QList<std::pair<QString, int>> counts_; // the done words first
    QList<std::pair<int, QString>> refused_;
    int told_ = 0;
};

// The operator's stop of a walk, the window's code holding it for the walk's length: its
// button, shown and enabled while the walk runs and hidden after, ends the walk at its next
// look at the screen (walkRows after every row, a walk of calls about every 100 ms). The
// rows before keep their work, no row after is sent, and the walk returns as after its last
// row; the stop then tells how far it came.
class WalkStop {
public:
    explicit WalkStop(QAbstractButton *button = nullptr);
    ~WalkStop();
    WalkStop(const WalkStop &) = delete;
    WalkStop &operator=(const WalkStop &) = delete;

    QAbstractButton *button() const;
    // What the button does; the walk ends at its next look.
    void request() { requested_ = true; }
    bool requested() const { return requested_; }
    // After the walk: whether the stop ended it before its last row, how many rows' work
    // stays, and the first row (as numbered) not done.
    bool stopped() const { return at_ > 0; }
    int kept() const { return kept_; }
    int at() const { return at_; }
    // The walk's account up to the stop: "<n> disimpan, berhenti di baris <m>." (WalkAccount).
    QString words() const { return words_; }
    // The walk's record of where the stop ended it.
    void ended(const WalkAccount &account, int at);

private:
    struct Button;
    std::unique_ptr<Button> button_;
    bool requested_ = false;
    int kept_ = 0;
    int at_ = 0;
    QString words_;
};

struct BatchWalk {
    int checkColumn = -1;       // rows whose box here is checked; -1: every data row
    QString waitText{};         // shown per row in the progress sink
    bool requireId = true;      // skip rows whose column 1 is empty
    bool followRow = false;     // make each walked row current and scroll to it
    // Walk the rows in the order of their ids (column 1, a number), whatever order a sort
    // gave the grid: a walk of calls that each lock one person, several of them in one
    // transaction, then takes them in the order every other run of several takes them
    // (the banks' runs, the applicants' postings), so two such runs never hold a person
    // the other waits for while each waits for one the other holds. `answered` and
    // `refused` still name each row.
    bool idOrder = false;
    // The window's controls that would start this walk again, or another on the same rows
    // (its buttons, the edits a walk reads): disabled for the walk's length and given back
    // as they were.
    QList<QWidget *> busy{};
    // The operator's stop; without one the walk runs to its end.
    WalkStop *stop = nullptr;
    // What the walk did, told by its work (a row answered without storing, a row refused)
    // and by the walk; without one the walk keeps its own, every row done being stored.
    WalkAccount *account = nullptr;
};

// Whether a walk runs anywhere in the program now.
bool anyWalkRunning();

// Whether a walk runs on the grid now.
bool walking(const TStringGrid &grid);

// Returns the number of rows handed to the callback. A walk started while another runs
// on the same grid does nothing and returns 0. Throws WindowClosed when the window is
// closed under the walk (above).
int walkRows(TStringGrid &grid, const BatchWalk &walk, const std::function<void(int row)> &perRow);
int walkRows(TStringGrid &grid, const BatchWalk &walk, const std::function<void(int row)> &perRow,
             ProgressSink &progress);

// The words a run stopped early uses for what it kept, stated once for every run of calls
// and every import's report: "<n> disimpan" and "berhenti di baris <m>", m counted from 1
// (a file's line, a list's row as numbered) and the first whose work did not stay.
// (WalkAccount::words says them for a walk.)
QString keptWords(int kept);
QString stoppedWords(int at);
// "Baris <m> dan sesudahnya tidak disimpan.": where nothing after the stop ran either.
QString nothingFromWords(int at);
// The caption of the window a widget is in: the nearest of it and its parents that has one
// (a working window inside its MDI frame has its own).
QString windowCaption(const QWidget &widget);
// What a walk whose window closed under it says (WindowClosed): "Jendela <caption> ditutup: "
// and its account ("<n> disimpan, berhenti di baris <m>."), without the stop when every row
// was done (at 0). With a count alone, every row counted was stored.
QString closedWords(const QString &caption, const WalkAccount &account, int at);
QString closedWords(const QString &caption, int kept, int at);
// The stop's error, its own words first (a refusal stays a refusal), with the walk's account
// after it: "<n> disimpan, berhenti di baris <m>."
DatabaseError keptAndStopped(const DatabaseError &stop, const WalkAccount &account, int at);
DatabaseError keptAndStopped(const DatabaseError &stop, int kept, int at);

// A walk whose work per row is one call of a statement (a stored function for the row's
// id, say), with what the walk above shows and keeps. The calls go out through a
// NativeCallRun (database/callrun.h), ahead of their answers; the screen (progress,
// pending events) is looked at about every 100 ms, as often as the eye follows, and each
// time the run first waits for the calls it sent, so whatever runs meanwhile finds the
// connection as after a statement. A refused call stops the walk: the calls before it stay
// written, none after it runs, and its DatabaseError is rethrown; with `refused` set, the
// refused row is handed there instead and the walk goes on with the next row. A fault that
// is no row's refusal (the session ended, a commit refused) always stops the walk and is
// rethrown. `answered` gets each row's answer (the first column of the call's first row),
// in row order, once the call's work stays; it sends no statement of its own. A stop's
// error says, after its own words, the walk's account and the row (as numbered) where the
// walk stopped (keptAndStopped). The operator's stop (BatchWalk::stop) and the window's
// close are looked at before every call, and after a refused row handed on (its wait may
// have been long): the calls sent before keep their work, none after is sent.
// In the account (BatchWalk::account), `answered` may count its row under other words than
// "disimpan" (a student billed before: "sudah ditagih"), and `refused` may name its row;
// a refused row it does not name is counted only. The progress counts the rows done: a row is
// stepped once its work stays or it is refused, not when its call is sent.
struct RowCall {
    QString sql;                                              // ":name" parameters
    std::function<StatementParams(int row)> params;
    std::function<void(int row, const QString &answer)> answered;
    std::function<void(int row, const DatabaseError &refusal)> refused;
};
int walkCalls(TStringGrid &grid, const BatchWalk &walk, const RowCall &call);
int walkCalls(TStringGrid &grid, const BatchWalk &walk, const RowCall &call, ProgressSink &progress);

// The lines of a file walked the same way, one call per line (line numbers 0-based here):
// the hourglass and the progress sink (stepped once per line) for the walk's length, and
// `showing` the line last sent each time the screen is looked at. `params` gives a line's
// parameters, or nothing for a line not to send (one its caller refused itself). A line
// whose call the database refuses goes to `refused`, and the walk goes on with the next;
// without `refused` the refusal stops the walk. A stop is not thrown but returned, with
// what stays: the lines stored are those before `stoppedAt` that were neither refused nor
// passed over, each of them `answered`; from `stoppedAt` on nothing is stored.
struct LineCall {
    QString sql;                                              // ":name" parameters
    std::function<std::optional<StatementParams>(int line)> params;
    std::function<void(int line, const QString &answer)> answered;
    std::function<void(int line, const DatabaseError &refusal)> refused;
    std::function<void(int line)> showing;
    QString waitText;      // shown per line in the progress sink
    int progressMax = -1;  // the progress maximum; -1: the number of lines
    // The window the walk runs in (any widget of it): closed under the walk, it ends it at
    // its next look at the screen, and the walk throws WindowClosed, lines counted from 1.
    QWidget *window = nullptr;
    // What the walk did, told by its work as it goes (a line answered without storing, a
    // line refused named "Baris <n> : <why>"), so that a close names what its end would;
    // without one the walk keeps its own, every line answered counted as stored and every
    // line refused counted only.
    WalkAccount *account = nullptr;
};
struct LineWalk {
    int stored = 0;                    // lines whose call's work stays (answered)
    WalkAccount account;               // what the walk did (lines refused counted, not named)
    int stoppedAt = -1;                // the first line not stored after a stop; -1: none
    std::optional<DatabaseError> stop; // what stopped the walk
    // The stop told with what was kept and from which line (1-based) nothing was stored.
    DatabaseError stopError() const;
};
LineWalk walkLines(int lines, const LineCall &call);
LineWalk walkLines(int lines, const LineCall &call, ProgressSink &progress);

// Runs a window's walk (one of the walks above, or several, with what goes with them), then
// `reload`, which shows the window as the database now holds it (its list read again, its
// ticks cleared): after the walk's return, and after its error, which is rethrown then, so
// the rows written before the error show; an error of the reload gives way to the walk's.
// Never after the window's close under the walk (WindowClosed): the window is gone.
void walkThenReload(const std::function<void()> &walk, const std::function<void()> &reload);

// Deletes the checked rows one by one: a row the database refuses (still in use, say)
// stays and the walk goes on. Returns, per refused row, its description and the
// database's message ("<describe> : <message>"), or the message alone where it names the
// row by that description already.
QStringList deleteCheckedRows(TStringGrid &grid, int checkColumn, const std::function<void(int row)> &deleteRow,
                              const std::function<QString(int row)> &describe);

// The delete of a list's checked rows as the working windows do it: the question (its
// lines joined by CR LF) and, once confirmed, deleteCheckedRows; the list is reloaded
// however the walk ends (walkThenReload), so it never shows a row that is gone, and the
// refused rows are shown under
// "<what> BERIKUT TIDAK DAPAT DIHAPUS :". False when the operator does not confirm; a list
// without a question (empty) deletes at once.
struct CheckedDelete {
    QStringList question;
    QString what; // "MAHASISWA", "JADWAL"
    std::function<void(int row)> deleteRow;
    std::function<QString(int row)> describe;
    std::function<void()> reload;
};
bool deleteCheckedAndReload(TStringGrid &grid, int checkColumn, const CheckedDelete &del);
