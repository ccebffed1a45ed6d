#include "finance/unitBrowseRegistrasiCuti.h"

#include "finance/periodheader.h"
#include "platform/handlers.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>

TfrmBrowseRegistrasiCuti::TfrmBrowseRegistrasiCuti(QWidget *parent)
    : TStatusList(parent, "frmBrowseRegistrasiCuti", QStringLiteral("Browse Registrasi Mahasiswa Cuti"), 0,
                  QStringLiteral("BrowseRegistrasicuti.cds"))
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    LaporanUntukJurusan1 = PopupMenu1->addAction(QStringLiteral("Laporan Untuk Jurusan"));
    LaporanUntukJurusan1->setObjectName(QStringLiteral("LaporanUntukJurusan1"));
    LaporanStatusKeuangan1 = PopupMenu1->addAction(QStringLiteral("Laporan Status Keuangan"));
    LaporanStatusKeuangan1->setObjectName(QStringLiteral("LaporanStatusKeuangan1"));
    onSignal(LaporanUntukJurusan1, &QAction::triggered, this,
             [this] { PrintList(QStringLiteral("rptRegistrasiMhsAktif_C.frf"), {}); });
    onSignal(LaporanStatusKeuangan1, &QAction::triggered, this,
             [this] { PrintList(QStringLiteral("rptRegistrasiMhsAktif_D.frf"), {}); });
    connect(btnProses, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { btnBrowseClick(); });
    header->fill();
    guarded([this] { btnBrowseClick(); });
}

QString TfrmBrowseRegistrasiCuti::listSql()
{
    return QStringLiteral(
        "select f_mahasiswa_id, f_nim, f_nama, fn_namaprogdi(f_progdi_id), f_angkatan, "
        "fn_statuscicilanmhs(f_mahasiswa_id,:thakad, cint2(:semester) ), fn_statusaktifmhs(f_mahasiswa_id,:thakad, "
        "cint2(:semester)), fn_tagihanmhs(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) ,  "
        "fn_pembayaranmhs(f_mahasiswa_id, 0, :thakad, cint2(:semester), cint2(1)),   "
        "fn_statusreduksimhs(f_mahasiswa_id,  :thakad, cint2(:semester))   from t_mahasiswa where "
        "fn_statusaktifmhs(f_mahasiswa_id, :thakad, cint2(:semester))  = 'CUTI'  and f_jurusan_id = :jurusan_id   "
        "order by f_angkatan desc,f_progdi_id,  f_nim ");
}

QStringList TfrmBrowseRegistrasiCuti::paramNames() const
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("jurusan_id")};
}
