#include "database/statements.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"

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

bool readOdbcRow(const QString &sql, const StatementParams &params)
{
    DM->dtsRs->setCommandText(sql);
    for (const auto &[name, value] : params)
        DM->dtsRs->ParamByName(name, value);
    OpenClientData(*DM->Rs);
    CloseAdoConnection();
    if (!DM->Rs->Active() || DM->Rs->IsEmpty())
        return false;
    DM->Rs->First();
    return true;
}

QString nativeValue(const QString &sql, const StatementParams &params)
{
    TZQuery *q = DM->ZQueryRe;
    q->Close();
    q->setSQL(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(name).setValue(value);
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
    q->Close();
    q->setSQL(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(name).setValue(value);
    q->ExecSQL();
    const int affected = q->RowsAffected();
    q->Close();
    return affected;
}

QString staffName(const QString &staffId)
{
    return nativeValue(QStringLiteral("select fn_namapegawai(cint(:id))"), {{QStringLiteral("id"), staffId}});
}

void guarded(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const TarveloError &e) {
        dialogs().errorBox(e.message());
    }
}
