#include "database/callrun.h"

#include "database/datamodule.h"
#include "database/sqlparams.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <poll.h>

namespace {

// Calls per group: one Sync each, and, outside a transaction, one transaction each. Two
// groups are out at most, so the server works on one while the client sends the next,
// and the answers of both fit the socket's buffers; but a group that commits is answered
// before anything goes out after it (see closeGroup), so the run's own transactions go
// one group at a time, a round trip for every 50 calls. Fewer than the 64 subtransactions
// a backend keeps in its cache, so the savepoints cost the other sessions nothing.
constexpr int kGroup = 50;

const QByteArray kBegin = QByteArrayLiteral("begin");
const QByteArray kCommit = QByteArrayLiteral("commit");
const QByteArray kSavepoint = QByteArrayLiteral("savepoint tarvelo_call");
const QByteArray kRelease = QByteArrayLiteral("release savepoint tarvelo_call");
const QByteArray kRollbackToSavepoint = QByteArrayLiteral("rollback to savepoint tarvelo_call");
const QByteArray kRollback = QByteArrayLiteral("rollback");
// Comes before each commit of the run: fails in a transaction that a refused call left
// failed, and outside any transaction (a savepoint needs one), which is where a commit the
// server refused leaves the session. So neither that commit (which would end the failed
// transaction as a rollback) nor the calls sent after it run on their own.
const QByteArray kGuard = QByteArrayLiteral("savepoint tarvelo_guard");

using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;

} // namespace

NativeCallRun::NativeCallRun(const QString &sql, Answered answered) : sql_(sql), answered_(std::move(answered))
{
    const ParsedSql parsed = parseNamedParams(sql, QStringLiteral("$"));
    text_ = parsed.text.toUtf8();
    names_ = parsed.occurrences;
}

NativeCallRun::~NativeCallRun()
{
    try {
        finish();
    } catch (const TarveloError &) {
        // The caller is leaving on an error of its own; the refusal adds nothing to it.
    }
}

void NativeCallRun::start()
{
    TZConnection *conn = DM->ZDBConn;
    conn->Connect();
    pg_ = conn->handle();
    const PGTransactionStatusType status = PQtransactionStatus(pg_);
    if (status == PQTRANS_ACTIVE || status == PQTRANS_UNKNOWN)
        throw DatabaseError(QStringLiteral("The connection is busy with another statement"), QStringLiteral("55000"),
                            sql_, QStringLiteral("NativeCallRun"));
    ownTransaction_ = status == PQTRANS_IDLE;
    if (PQenterPipelineMode(pg_) != 1)
        lost(QString());
    active_ = true;
    inGroup_ = 0;
    groupsOut_ = 0;
    groupCommits_ = false;
}

void NativeCallRun::send(const StatementParams &params)
{
    if (refusal_) {
        // Taken with what arrived during an earlier send, the calls still out not yet read.
        if (active_) {
            if (inGroup_ > 0)
                closeGroup();
            recover();
        }
        throw *refusal_;
    }
    if (!active_)
        start();
    if (inGroup_ == 0 && ownTransaction_) {
        // The group after another commits the transaction of the one before, unless a call
        // of it was refused.
        if (transactionOpen_) {
            queue(kGuard, Kind::Step, sent_);
            queue(kCommit, Kind::Commit, sent_);
        }
        queue(kBegin, Kind::Step, sent_);
        queue(lockWaitBound(), Kind::Step, sent_);
        transactionOpen_ = true;
    }

    std::vector<QByteArray> storage;
    std::vector<const char *> values;
    storage.reserve(size_t(names_.size()));
    for (const QString &name : names_) {
        auto it = std::find_if(params.begin(), params.end(), [&](const auto &p) { return p.first == name; });
        // An empty text is '' and only a value never given (or NULL) is NULL.
        const bool null = it == params.end() || isSqlNull(it->second);
        storage.push_back(null ? QByteArray() : wireText(it->second));
        values.push_back(null ? nullptr : storage.back().constData());
    }
    if (ownTransaction_)
        queue(kSavepoint, Kind::Step, sent_);
    queue(text_, Kind::Call, sent_, values);
    if (ownTransaction_)
        queue(kRelease, Kind::Step, sent_);
    ++sent_;
    if (++inGroup_ == kGroup) {
        closeGroup();
        while (groupsOut_ > 1 && !refusal_)
            readGroup();
        if (refusal_) {
            recover();
            throw *refusal_;
        }
        deliver();
    }
}

void NativeCallRun::finish()
{
    if (!active_) {
        if (refusal_)
            throw *refusal_;
        return;
    }
    if (inGroup_ > 0)
        closeGroup();
    if (transactionOpen_) {
        queue(kGuard, Kind::Step, sent_);
        queue(kCommit, Kind::Commit, sent_);
        transactionOpen_ = false;
        closeGroup();
    }
    while (groupsOut_ > 0 && !refusal_)
        readGroup();
    if (refusal_) {
        recover();
        throw *refusal_;
    }
    end();
    deliver();
}

void NativeCallRun::queue(const QByteArray &sql, Kind kind, int call, const std::vector<const char *> &values)
{
    takeArrived();
    if (!PQsendQueryParams(pg_, sql.constData(), int(values.size()), nullptr, values.empty() ? nullptr : values.data(),
                           nullptr, nullptr, 0))
        lost(QString());
    expected_.push_back({kind, call});
    if (kind == Kind::Commit)
        groupCommits_ = true;
}

void NativeCallRun::closeGroup()
{
    takeArrived();
    if (PQpipelineSync(pg_) != 1)
        lost(QString());
    expected_.push_back({Kind::Sync, -1});
    ++groupsOut_;
    inGroup_ = 0;
    // A group that commits may end with no transaction open: the last of a run does, and
    // so does one whose commit the server refused (nothing after the commit runs). A pooler
    // in transaction mode gives the server session back to its pool at the end of such a
    // group, so what the run had already sent after it could go partly to that session,
    // which then waits for the rest and never takes the pooler's reset (lost to the pool),
    // and partly to another, where calls after the refused commit would run. Nothing goes
    // out after it until it is answered.
    if (std::exchange(groupCommits_, false))
        while (groupsOut_ > 0)
            readGroup();
}

// The next result of the statement being read, or the null that ends its results. The
// wait for the server is the run's own: every read is followed by taking what it brought
// before another read is made. libpq forgets the statements still out once it reads the
// end of the session, and its own wait, after a send that failed, gives up as soon as a
// read leaves a result unfinished; so what the server answered before it ended the
// session (the commit of an earlier group among it) is taken before libpq learns of the
// end, on whichever read that comes.
PGresult *NativeCallRun::nextResult()
{
    while (PQisBusy(pg_)) {
        pollfd ready{PQsocket(pg_), POLLIN, 0};
        if (ready.fd < 0)
            break;
        if (poll(&ready, 1, -1) < 0 && errno != EINTR)
            break;
        if (!PQconsumeInput(pg_))
            break;
    }
    return PQgetResult(pg_);
}

// Takes what has already arrived, without waiting; called before each send, which may
// read from the server when it finds the session gone (see nextResult).
void NativeCallRun::takeArrived()
{
    while (!expected_.empty() && !PQisBusy(pg_))
        takeStatement();
}

// Takes the results up to the next Sync: the answers of the calls, the commits that keep
// them, and the first error as the refusal (every statement after it in its transaction
// fails or is skipped).
void NativeCallRun::readGroup()
{
    while (!expected_.empty())
        if (takeStatement())
            return;
    lost(QString());
}

// Takes the results of the statement expected next; true when it was a Sync.
bool NativeCallRun::takeStatement()
{
    const Expect e = expected_.front();
    expected_.pop_front();
    Result first(nextResult(), PQclear);
    if (!first)
        lost(QString());
    if (e.kind == Kind::Sync) {
        if (PQresultStatus(first.get()) != PGRES_PIPELINE_SYNC)
            lost(QString());
        --groupsOut_;
        return true;
    }
    while (PGresult *more = nextResult())
        PQclear(more);
    const ExecStatusType status = PQresultStatus(first.get());
    // libpq keeps the single-row mode of the statement before for the first of a
    // pipeline: its first row may come alone, and is all an answer needs.
    if (status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE || status == PGRES_COMMAND_OK
        || status == PGRES_EMPTY_QUERY) {
        if (e.kind == Kind::Call && !refusal_) {
            const bool any = PQntuples(first.get()) > 0 && PQnfields(first.get()) > 0;
            answers_.emplace_back(e.call, any ? QString::fromUtf8(PQgetvalue(first.get(), 0, 0)) : QString());
            // Inside a transaction of the caller's, a call that ran is as done as it gets.
            if (!ownTransaction_)
                done_ = e.call + 1;
        }
        // A commit of a failed transaction answers "ROLLBACK" and keeps nothing.
        if (e.kind == Kind::Commit && qstrcmp(PQcmdStatus(first.get()), "COMMIT") == 0)
            done_ = std::max(done_, e.call);
    } else if (status != PGRES_PIPELINE_ABORTED && (!refusal_ || e.kind == Kind::Commit)) {
        // A commit refused after a call's refusal (the one that keeps the calls before
        // it) takes that refusal's place: the calls before it did not stay either.
        QString state;
        const QString message = resultError(first.get(), pg_, &state);
        if (sessionEnded(first.get(), pg_))
            lost(message);
        refusal_ = std::make_unique<DatabaseError>(message, state, sql_, QStringLiteral("NativeCallRun"));
        // Only a call's own refusal names it; a refused commit is a fault of the run.
        refused_ = e.kind == Kind::Call ? e.call : -1;
    }
    return false;
}

// Hands on the answers of the calls that are done; the others wait for their commit.
void NativeCallRun::deliver()
{
    while (!answers_.empty() && answers_.front().first < done_) {
        const auto [call, answer] = answers_.front();
        answers_.pop_front();
        if (answered_)
            answered_(call, answer);
    }
}

// After a refusal: the rest of what was sent is taken (none of it ran). The transaction of
// the run's own goes back to the refused call's savepoint and keeps the calls before it;
// after any other refusal the session is left with no transaction open.
void NativeCallRun::recover()
{
    while (groupsOut_ > 0)
        readGroup();
    if (ownTransaction_) {
        const PGTransactionStatusType status = PQtransactionStatus(pg_);
        if (status == PQTRANS_INERROR && refused_ >= 0) {
            // Two groups: should the rollback to the savepoint fail, the commit ends the
            // failed transaction as a rollback and keeps nothing.
            queue(kRollbackToSavepoint, Kind::Step, refused_);
            closeGroup();
            queue(kCommit, Kind::Commit, refused_);
            closeGroup();
        } else if (status != PQTRANS_IDLE) {
            queue(kRollback, Kind::Step, refused_);
            closeGroup();
        }
        while (groupsOut_ > 0)
            readGroup();
    }
    end();
    deliver();
}

void NativeCallRun::end()
{
    active_ = false;
    transactionOpen_ = false;
    if (PQexitPipelineMode(pg_) != 1)
        lost(QString());
}

void NativeCallRun::lost(const QString &message)
{
    const QString text = message.isEmpty() ? QString::fromUtf8(PQerrorMessage(pg_)).trimmed() : message;
    active_ = false;
    transactionOpen_ = false;
    expected_.clear();
    refused_ = -1;
    // A connection in an unknown state is given up; the next statement connects anew (or,
    // inside a NativeTransaction, refuses, as after any loss).
    DM->ZDBConn->Disconnect();
    pg_ = nullptr;
    refusal_ = std::make_unique<DatabaseError>(sessionLostWords(text), QStringLiteral("08006"), sql_,
                                               QStringLiteral("NativeCallRun"));
    // What committed before the loss stays and is answered; the rest went with the session.
    deliver();
    answers_.clear();
    throw *refusal_;
}
