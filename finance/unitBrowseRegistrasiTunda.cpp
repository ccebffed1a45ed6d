#include "finance/unitBrowseRegistrasiTunda.h"

#include "finance/periodheader.h"
#include "platform/handlers.h"

#include <QPushButton>

TfrmBrowseRegistrasiTunda::TfrmBrowseRegistrasiTunda(QWidget *parent)
    : TStatusList(parent, "frmBrowseRegistrasiTunda", QStringLiteral("Browse  Mahasiswa Belum Registrasi"), 0,
                  QStringLiteral("BrowseRegistrasitunda.cds"))
{
    onSignal(btnProses, &QPushButton::clicked, this,
             [this] { PrintList(QStringLiteral("rptRegistrasiMhsAktif_E.frf"), {}); });
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { btnBrowseClick(); });
    header->fill();
    guarded([this] { btnBrowseClick(); });
}

QString TfrmBrowseRegistrasiTunda::listSql()
{
    return QStringLiteral(
        "select f_mahasiswa_id, f_nim, f_nama, fn_namaprogdi(f_progdi_id), f_angkatan, "
        "fn_statuscicilanmhs(f_mahasiswa_id,:thakad, cint2(:semester) ), fn_statusaktifmhs(f_mahasiswa_id,:thakad, "
        "cint2(:semester)), fn_tagihanmhs(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) ,  "
        "fn_pembayaranmhs(f_mahasiswa_id, 0, :thakad, cint2(:semester), cint2(1)),   "
        "fn_statusreduksimhs(f_mahasiswa_id,  :thakad, cint2(:semester))   from t_mahasiswa where "
        "fn_statusaktifmhs(f_mahasiswa_id, :thakad, cint2(:semester))  = 'BELUM REGISTRASI'  and f_jurusan_id = "
        ":jurusan_id  and f_statusaktif not in ('D','K','L','N')  and fn_tagihanmhs(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1)) > 0  order by f_angkatan desc,f_progdi_id,  f_nim ");
}

QStringList TfrmBrowseRegistrasiTunda::paramNames() const
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("jurusan_id")};
}
