/*
 * Binds ":name" values to one of the data module's queries, runs it, takes out the rows or the
 * count, and closes what it used, both on success and before rethrowing a failure. nativeRows,
 * readNativeRow, execNative and HeldMainQuery run on the main query ZQueryRs. nativeRowsInRun and
 * nativeValue run on ZQueryRe, and NativeRowsAhead runs on a query of its own. The ODBC calls
 * fetch through DM->dtsRs into DM->Rs and execute through DM->ExecRs, closing the ADO connection
 * right after each one.
 */
#include "database/statements.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"

namespace {

void bind(TZQuery *q, const QString &sql, const StatementParams &params)
{
    q->Close();
    q->setSQL(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(name).setValue(value);
}

// Opens a bound select. A refusal leaves the query closed; on the main query, whose
// opening asks for the wait cursor and whose refusal skips the call that ends it, it also
// gives the default cursor back.
void openBound(TZQuery *q, const QString &sql, const StatementParams &params)
{
    bind(q, sql, params);
    try {
        q->Open();
    } catch (...) {
        q->Close();
        if (q == DM->ZQueryRs)
            DM->ui().setCursor(DataModuleUi::Cursor::Default);
        throw;
    }
}

// Runs the select on the main query and takes its rows; closing the main query afterwards
// is what releases the connection, closing another leaves it open.
Dataset openMain(const QString &sql, const StatementParams &params, TZQuery *q = DM->ZQueryRs)
{
    openBound(q, sql, params);
    // The rows are moved out while the query is still open, and then the query is closed. The
    // taken dataset is marked active and put on its first row for the caller.
    Dataset rows = std::move(q->rows());
    q->Close();
    rows.setActive(true);
    rows.First();
    return rows;
}

Dataset firstRowOnly(Dataset rows)
{
    if (rows.RecordCount() <= 1)
        return rows;
    // With more rows, a fresh dataset with the same fields gets a single row holding row 0's raw
    // values, so 3 rows give one row with the first row's values.
    Dataset one(rows.fields());
    one.appendRow();
    for (int c = 0; c < rows.fieldCount(); ++c)
        one.setRaw(0, c, rows.raw(0, c));
    one.setActive(true);
    return one;
}

} // namespace

QVariant sqlDate(const QDate &date)
{
    // An invalid date becomes an empty QVariant, which wireText sends as NULL.
    return date.isValid() ? QVariant(date) : QVariant();
}

Dataset nativeRows(const QString &sql, const StatementParams &params)
{
    return openMain(sql, params);
}

Dataset nativeRowsInRun(const QString &sql, const StatementParams &params)
{
    return openMain(sql, params, DM->ZQueryRe);
}

NativeRowsAhead::NativeRowsAhead(const QString &sql, const StatementParams &params)
    // A query of its own, without the main query's hooks, as the run's query ZQueryRe: no
    // statement on ZQueryRe drops these rows.
    : query_(std::make_unique<TZQuery>(DM->ZDBConn, QStringLiteral("ZQueryRe")))
{
    bind(query_.get(), sql, params);
    // SendOpen here and Open in rows() split sending the select from collecting its result.
    query_->SendOpen();
}

NativeRowsAhead::~NativeRowsAhead()
{
    query_->Close();
}

Dataset NativeRowsAhead::rows()
{
    TZQuery *q = query_.get();
    try {
        q->Open();
    } catch (...) {
        // There is no cursor to restore here, because this query is never the main one.
        q->Close();
        throw;
    }
    Dataset rows = std::move(q->rows());
    q->Close();
    rows.setActive(true);
    rows.First();
    return rows;
}

Dataset readNativeRow(const QString &sql, const StatementParams &params)
{
    return firstRowOnly(openMain(sql, params));
}

QString nativeValue(const QString &sql, const StatementParams &params)
{
    // This runs on ZQueryRe, so the connection stays open afterwards. Text is read only when there
    // is a row with at least one column; otherwise the result is empty text.
    TZQuery *q = DM->ZQueryRe;
    bind(q, sql, params);
    QString result;
    try {
        q->Open();
        if (!q->Eof() && q->rows().fieldCount() > 0)
            result = q->Fields(0).asString();
    } catch (...) {
        q->Close();
        throw;
    }
    q->Close();
    return result;
}

int execNative(const QString &sql, const StatementParams &params)
{
    TZQuery *q = DM->ZQueryRs;
    bind(q, sql, params);
    try {
        q->ExecSQL();
    } catch (...) {
        q->Close();
        throw;
    }
    const int affected = q->RowsAffected();
    q->Close();
    return affected;
}

HeldMainQuery::HeldMainQuery(const QString &sql, const StatementParams &params)
{
    openBound(DM->ZQueryRs, sql, params);
    // open_ is set only after the select succeeded; a refusal throws out of the constructor with
    // nothing held.
    open_ = true;
    DM->ZQueryRs->First();
}

HeldMainQuery::~HeldMainQuery()
{
    close();
}

const Dataset &HeldMainQuery::rows() const
{
    return DM->ZQueryRs->rows();
}

void HeldMainQuery::close()
{
    if (!open_)
        return;
    // open_ is cleared before Close, so a second close(), or the destructor after close(), does
    // nothing even if Close threw.
    open_ = false;
    DM->ZQueryRs->Close();
}

void disconnectNative()
{
    DM->ZDBConn->Disconnect();
}

Dataset odbcRows(const QString &sql, const StatementParams &params)
{
    DM->dtsRs->setCommandText(sql);
    for (const auto &[name, value] : params)
        DM->dtsRs->ParamByName(name, value);
    OpenClientData(*DM->Rs);
    // The fetched rows already sit in DM->Rs, so the connection is closed before they are moved
    // out.
    CloseAdoConnection();
    Dataset rows = std::move(static_cast<Dataset &>(*DM->Rs));
    DM->Rs->Close();
    rows.First();
    return rows;
}

Dataset readOdbcRow(const QString &sql, const StatementParams &params)
{
    return firstRowOnly(odbcRows(sql, params));
}

int execOdbc(const QString &sql, const StatementParams &params)
{
    DM->ExecRs->setSQL(sql);
    for (const auto &[name, value] : params)
        DM->ExecRs->ParamByName(name, value);
    try {
        DM->ExecRs->ExecSQL();
    } catch (...) {
        CloseAdoConnection();
        throw;
    }
    CloseAdoConnection();
    return DM->ExecRs->RowsAffected();
}

QString staffName(const QString &staffId)
{
    // The id is bound as text, and cint converts it on the server.
    return nativeValue(QStringLiteral("select fn_namapegawai(cint(:id))"), {{QStringLiteral("id"), staffId}});
}

void guarded(const std::function<void()> &fn)
{
    // runGuarded takes a callable with a result, so fn is wrapped to return true.
    runGuarded([&] {
        fn();
        return true;
    });
}
