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
        run(QStringLiteral("begin"));
    } catch (...) {
        release();
        throw;
    }
    connection_ = DM->ZDBConn->connectCount();
    open_ = true;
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
        throw DatabaseError(QStringLiteral("The connection to the database was lost during the transaction"),
                            QStringLiteral("08006"), QString(), QStringLiteral("ZDBConn"));
    }
    run(QStringLiteral("commit"));
    open_ = false;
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
    DM->ZQueryRs->AfterClose = afterClose_;
    if (closedMeanwhile_ && afterClose_)
        afterClose_();
}
