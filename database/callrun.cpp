#include "database/callrun.h"

#include "database/datamodule.h"
#include "database/sqlparams.h"

#include <libpq-fe.h>

#include <algorithm>

namespace {

// Calls per group: one Sync each, and, outside a transaction, one transaction each. Two
// groups are out at most, so the server works on one while the client sends the next,
// and the answers of both fit the socket's buffers. Fewer than the 64 subtransactions a
// backend keeps in its cache, so the savepoints cost the other sessions nothing.
constexpr int kGroup = 50;

const QByteArray kBegin = QByteArrayLiteral("begin");
const QByteArray kCommit = QByteArrayLiteral("commit");
const QByteArray kSavepoint = QByteArrayLiteral("savepoint tarvelo_call");
const QByteArray kRelease = QByteArrayLiteral("release savepoint tarvelo_call");
const QByteArray kRollbackToSavepoint = QByteArrayLiteral("rollback to savepoint tarvelo_call");
// Opens each later group: fails in a transaction that a refused call left failed, and so
// keeps the group's commit (which would end the failed transaction as a rollback) and its
// calls from running.
const QByteArray kGuard = QByteArrayLiteral("select");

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
}

void NativeCallRun::send(const StatementParams &params)
{
    if (refusal_)
        throw *refusal_;
    if (!active_)
        start();
    if (inGroup_ == 0 && ownTransaction_) {
        // The group after another commits the transaction of the one before, unless a call
        // of it was refused.
        if (transactionOpen_) {
            queue(kGuard, Kind::Step, sent_ - 1);
            queue(kCommit, Kind::Step, sent_ - 1);
        }
        queue(kBegin, Kind::Step, sent_);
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
        queue(kGuard, Kind::Step, sent_ - 1);
        queue(kCommit, Kind::Step, sent_ - 1);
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
    if (!PQsendQueryParams(pg_, sql.constData(), int(values.size()), nullptr, values.empty() ? nullptr : values.data(),
                           nullptr, nullptr, 0))
        lost(QString());
    expected_.push_back({kind, call});
}

void NativeCallRun::closeGroup()
{
    if (PQpipelineSync(pg_) != 1)
        lost(QString());
    expected_.push_back({Kind::Sync, -1});
    ++groupsOut_;
    inGroup_ = 0;
}

// Takes the results up to the next Sync: the answers of the calls, and the first error as
// the refusal (every statement after it in its transaction fails or is skipped).
void NativeCallRun::readGroup()
{
    while (!expected_.empty()) {
        const Expect e = expected_.front();
        expected_.pop_front();
        Result first(PQgetResult(pg_), PQclear);
        if (!first)
            lost(QString());
        if (e.kind == Kind::Sync) {
            if (PQresultStatus(first.get()) != PGRES_PIPELINE_SYNC)
                lost(QString());
            --groupsOut_;
            return;
        }
        while (PGresult *more = PQgetResult(pg_))
            PQclear(more);
        const ExecStatusType status = PQresultStatus(first.get());
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY) {
            if (e.kind == Kind::Call && !refusal_) {
                const bool any = PQntuples(first.get()) > 0 && PQnfields(first.get()) > 0;
                answers_.emplace_back(e.call, any ? QString::fromUtf8(PQgetvalue(first.get(), 0, 0)) : QString());
            }
        } else if (status != PGRES_PIPELINE_ABORTED && !refusal_) {
            if (PQstatus(pg_) != CONNECTION_OK) {
                QString state;
                lost(resultError(first.get(), pg_, &state));
            }
            QString state;
            const QString message = resultError(first.get(), pg_, &state);
            refusal_ = std::make_unique<DatabaseError>(message, state, sql_, QStringLiteral("NativeCallRun"));
            refused_ = e.call;
        }
    }
    lost(QString());
}

void NativeCallRun::deliver()
{
    while (!answers_.empty()) {
        const auto [call, answer] = answers_.front();
        answers_.pop_front();
        if (answered_)
            answered_(call, answer);
    }
}

// After a refusal: the rest of what was sent is taken (none of it ran), the transaction of
// the run's own goes back to the refused call's savepoint and keeps the calls before it.
void NativeCallRun::recover()
{
    while (groupsOut_ > 0)
        readGroup();
    if (ownTransaction_ && PQtransactionStatus(pg_) == PQTRANS_INERROR) {
        // Two groups: a rollback to a savepoint the refused statement never made fails,
        // and the commit then ends the failed transaction as a rollback.
        queue(kRollbackToSavepoint, Kind::Step, refused_);
        closeGroup();
        queue(kCommit, Kind::Step, refused_);
        closeGroup();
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
    answers_.clear();
    // A connection in an unknown state is given up; the next statement connects anew (or,
    // inside a NativeTransaction, refuses, as after any loss).
    DM->ZDBConn->Disconnect();
    pg_ = nullptr;
    refusal_ = std::make_unique<DatabaseError>(text, QStringLiteral("08006"), sql_, QStringLiteral("NativeCallRun"));
    throw *refusal_;
}
