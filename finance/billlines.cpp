#include "finance/billlines.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"

namespace billline {

int markPaid(const QString &id, int cicilanke, const QString &keterangan, const Payment &payment)
{
    return execNative(
        QStringLiteral("update t_keuangan set   f_tanggal=to_date(:tanggal ,'DD/MM/YYYY'),  f_cicilanke =:cicilanke,"
                       "        f_keterangan=:keterangan,  f_userupdate=:username,  f_komputer=:komputer,  "
                       "f_statuskirim = 0,  f_tanggalupdate = now(),   f_statuslunas = 1,   f_lokasibayar = "
                       ":lokasibayar,   f_nomorbukti = :nomorbukti  where f_keuangan_id = :id"),
        {{QStringLiteral("tanggal"), FormatDateTime(QStringLiteral("DD/MM/YYYY"), payment.date)},
         {QStringLiteral("cicilanke"), cicilanke},
         {QStringLiteral("keterangan"), keterangan},
         {QStringLiteral("username"), LoginUserName.str()},
         {QStringLiteral("komputer"), LoginComputer.str()},
         {QStringLiteral("lokasibayar"), payment.lokasibayar},
         {QStringLiteral("nomorbukti"), payment.nomorbukti},
         {QStringLiteral("id"), id}});
}

int markUnpaid(const QString &id, int cicilanke, const QString &keterangan, int statuskirim)
{
    return execNative(
        QStringLiteral("update t_keuangan set   f_tanggal = null,  f_cicilanke =:cicilanke,        "
                       "f_keterangan=:keterangan,  f_userupdate=:username,  f_komputer=:komputer,  f_statuskirim = "
                       ":statuskirim,  f_tanggalupdate = now(),   f_statuslunas = 0,   f_lokasibayar = 9,   "
                       "f_nomorbukti = null  where f_keuangan_id = :id"),
        {{QStringLiteral("cicilanke"), cicilanke},
         {QStringLiteral("keterangan"), keterangan},
         {QStringLiteral("username"), LoginUserName.str()},
         {QStringLiteral("komputer"), LoginComputer.str()},
         {QStringLiteral("statuskirim"), statuskirim},
         {QStringLiteral("id"), id}});
}

int remove(const QString &id)
{
    return execNative(QStringLiteral("delete from t_keuangan where f_keuangan_id = :id"), {{QStringLiteral("id"), id}});
}

} // namespace billline
