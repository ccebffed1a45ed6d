#include "database/transaction.h"

#include "database/datamodule.h"
#include "database/errors.h"

NativeTransaction::NativeTransaction()
    : query_(std::make_unique<TZQuery>(DM->ZDBConn, QStringLiteral("NativeTransaction")))
{
    // An open ZQueryRs is closed now, while closing it may still end the connection.
    DM->ZQueryRs->Close();
    DM->ZQueryRe->Close();
    afterClose_ = DM->ZQueryRs->AfterClose;
    DM->ZQueryRs->AfterClose = [this] { closedMeanwhile_ = true; };
    try {
        // Sent outside a transaction, the begin carries the data module's bound on waits for
        // held rows (lockWaitBound) into the whole transaction.
        run(QStringLiteral("begin"));
    } catch (...) {
        release();
        throw;
    }
    connection_ = DM->ZDBConn->connectCount();
    open_ = true;
    DM->ZDBConn->setInTransaction(true);
}

NativeTransaction::~NativeTransaction()
{
    if (open_ && sameConnection()) {
        try {
            run(QStringLiteral("rollback"));
        } catch (const TarveloError &) {
            // A dropped connection has rolled back by itself.
        }
    }
    release();
}

void NativeTransaction::commit()
{
    if (!sameConnection()) {
        open_ = false;
        DM->ZDBConn->setInTransaction(false);
        throw TZConnection::lostDuringTransaction();
    }
    run(QStringLiteral("commit"));
    open_ = false;
    DM->ZDBConn->setInTransaction(false);
}

void NativeTransaction::run(const QString &sql)
{
    query_->setSQL(sql);
    query_->ExecSQL();
}

bool NativeTransaction::sameConnection() const
{
    return DM->ZDBConn->Connected() && DM->ZDBConn->connectCount() == connection_;
}

void NativeTransaction::release()
{
    DM->ZDBConn->setInTransaction(false);
    DM->ZQueryRs->AfterClose = afterClose_;
    if (closedMeanwhile_ && afterClose_)
        afterClose_();
}
