#pragma once
// A run of calls of one statement, one call per row or line (a stored function called for
// each applicant of a list, say), sent over the native connection ahead of their answers
// (libpq's pipeline mode), so a call does not wait for the round trip of the one before.
// It keeps what one statement per call (nativeValue per row) does:
//  - the calls run in the order sent, each as a whole: a call the server refuses leaves
//    the calls before it written and its own work undone;
//  - no call runs after a refused one: the run stops there and throws the refusal
//    (DatabaseError) from the send or finish that learns of it; refusedCall() names it;
//  - every call's answer, the first column of its first row as the server sends it (empty
//    without a row), reaches `answered` in the order of the calls, once the call's work
//    stays (see done());
//  - each transaction of the run bounds its waits for held rows as every statement does
//    (lockWaitBound in database/datamodule.h).
// Outside a transaction the calls go in transactions of a few dozen, each call under a
// savepoint: a refusal rolls back to the refused call's savepoint and commits the calls
// before it. Inside an open NativeTransaction the calls join it and a refusal leaves that
// transaction failed, as a refused statement does.
//
// A fault that is no call's refusal stops the run the same way, with refusedCall() -1:
// the session ended (an administrator's terminate, a server restart, a lost network) or
// the server refused a commit. The calls of the transaction it hit are then not written,
// and none after them runs: done() tells how many calls, counted from the first, stay.
//
// While calls are out the connection is in pipeline mode and takes no other statement:
// `answered` sends none, and a caller that lets other work run meanwhile (pending events)
// calls finish() first, which leaves the connection as after nativeValue (open, no
// transaction of the run's own); a send after it starts again.
//
// A line-by-line loop that reads each line's text answer uses it as:
//     NativeCallRun run(QStringLiteral("select fn_import(:data)"),
//                       [&](int call, const QString &answer) { note(lines[call], answer); });
//     for (const QString &line : lines)
//         run.send({{QStringLiteral("data"), line}});
//     run.finish();

#include "database/errors.h"
#include "database/statements.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class NativeCallRun {
public:
    // call: 0-based, in the order of send.
    using Answered = std::function<void(int call, const QString &answer)>;

    explicit NativeCallRun(const QString &sql, Answered answered = {});
    // A run left without finish (its caller stopped on an error of its own) waits for the
    // calls it sent and keeps them, as calls made one by one stay made.
    ~NativeCallRun();
    NativeCallRun(const NativeCallRun &) = delete;
    NativeCallRun &operator=(const NativeCallRun &) = delete;

    // Sends one call with the values of the statement's ":name" parameters.
    void send(const StatementParams &params);
    // Waits for every answer and commits; throws the refusal of a call.
    void finish();
    // True while calls are out (sent and not yet finished).
    bool running() const { return active_; }

    int sent() const { return sent_; }
    // The refused call, -1 while none was (and after a fault that is no call's refusal).
    int refusedCall() const { return refused_; }
    // The calls whose work stays, counted from the first: outside a transaction those whose
    // transaction committed, inside one those that ran (they stand or fall with it). No call
    // after them stays.
    int done() const { return done_; }

private:
    // A Commit's call is the number of calls it keeps when it commits.
    enum class Kind { Step, Call, Commit, Sync };
    struct Expect {
        Kind kind;
        int call;
    };
    void start();
    void queue(const QByteArray &sql, Kind kind, int call, const std::vector<const char *> &values = {});
    void closeGroup();
    struct pg_result *nextResult();
    void takeArrived();
    void readGroup();
    bool takeStatement();
    void deliver();
    void recover();
    void end();
    [[noreturn]] void lost(const QString &message);

    QString sql_;
    QByteArray text_;
    QStringList names_;
    struct pg_conn *pg_ = nullptr;
    Answered answered_;
    std::deque<Expect> expected_;
    std::deque<std::pair<int, QString>> answers_;
    bool ownTransaction_ = false;
    bool transactionOpen_ = false;
    bool groupCommits_ = false; // the group being sent holds a commit
    bool active_ = false;
    int sent_ = 0;
    int inGroup_ = 0;
    int groupsOut_ = 0;
    int refused_ = -1;
    int done_ = 0;
    std::unique_ptr<DatabaseError> refusal_;
};
