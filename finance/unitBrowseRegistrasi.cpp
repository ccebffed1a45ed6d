#include "finance/unitBrowseRegistrasi.h"

#include "finance/periodheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

TfrmBrowseRegistrasi::TfrmBrowseRegistrasi(QWidget *parent)
    : TStatusList(parent, "frmBrowseRegistrasi", QStringLiteral("Browse Registrasi Mahasiswa Aktif"),
                  TPeriodHeader::Progdi | TPeriodHeader::Angkatan, QStringLiteral("BrowseRegistrasi.cds"))
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    LaporanUntukJurusan1 = PopupMenu1->addAction(QStringLiteral("Laporan Untuk Jurusan"));
    LaporanUntukJurusan1->setObjectName(QStringLiteral("LaporanUntukJurusan1"));
    LaporanStatusKeuangan1 = PopupMenu1->addAction(QStringLiteral("Laporan Status Keuangan"));
    LaporanStatusKeuangan1->setObjectName(QStringLiteral("LaporanStatusKeuangan1"));
    onSignal(LaporanUntukJurusan1, &QAction::triggered, this, [this] { LaporanUntukJurusan1Click(); });
    onSignal(LaporanStatusKeuangan1, &QAction::triggered, this, [this] { LaporanStatusKeuangan1Click(); });
    connect(btnProses, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    header->fill();
    // Choosing a department only refills its lists; choosing a programme loads.
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { resetList(); });
    onSignal(header, &TPeriodHeader::programmeChanged, this, [this] { btnBrowseClick(); });
}

QString TfrmBrowseRegistrasi::listSql()
{
    return QStringLiteral(
        "select f_mahasiswa_id, f_nim, f_jeniskelamin, f_nama, f_angkatan, fn_statuscicilanmhs(f_mahasiswa_id,:thakad, "
        "cint2(:semester) ), fn_statusaktifmhs(f_mahasiswa_id,:thakad, cint2(:semester)), fn_tagihanmhs(f_mahasiswa_id, "
        ":thakad, cint2(:semester), cint2(1)) ,  fn_pembayaranmhs(f_mahasiswa_id, 0, :thakad, cint2(:semester), "
        "cint2(1)),   fn_statusreduksimhs(f_mahasiswa_id,  :thakad, cint2(:semester))   from t_mahasiswa where "
        "fn_statusaktifmhs(f_mahasiswa_id, :thakad, cint2(:semester))  = 'AKTIF'  and f_jurusan_id = :jurusan_id and "
        "f_progdi_id = :progdi_id  and f_angkatan = :angkatan  order by f_angkatan desc,f_progdi_id,  f_nim ");
}

QStringList TfrmBrowseRegistrasi::paramNames() const
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("jurusan_id"),
            QStringLiteral("progdi_id"), QStringLiteral("angkatan")};
}

void TfrmBrowseRegistrasi::loadStarted()
{
    laki = 0;
    wanita = 0;
}

void TfrmBrowseRegistrasi::counted(const Dataset &row)
{
    if (row.FieldByName(QStringLiteral("f_jeniskelamin")).asString() == u"L")
        ++laki;
    else
        ++wanita;
}

QList<std::pair<QString, QString>> TfrmBrowseRegistrasi::cohortVariables() const
{
    return {{QStringLiteral("angkatan"), QuotedStr(header->angkatan())},
            {QStringLiteral("progdi"),
             QuotedStr(header->cmbProgdi->selectedText(1) + u'-' + header->cmbProgdi->selectedText(2))}};
}

void TfrmBrowseRegistrasi::LaporanUntukJurusan1Click()
{
    auto vars = cohortVariables();
    vars << std::pair{QStringLiteral("laki"), QString::number(laki)}
         << std::pair{QStringLiteral("wanita"), QString::number(wanita)};
    PrintList(QStringLiteral("rptRegistrasiMhsAktif_B.frf"), vars);
}

void TfrmBrowseRegistrasi::LaporanStatusKeuangan1Click()
{
    PrintList(QStringLiteral("rptRegistrasiMhsAktif_A.frf"), cohortVariables());
}
