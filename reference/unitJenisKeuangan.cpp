#include "reference/unitJenisKeuangan.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitJenisKeuangan1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &headers()
{
    static const QStringList h = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("JENIS KEUANGAN"),
                                  QStringLiteral("KETERANGAN"), QStringLiteral("NOMOR REKENING"),
                                  QStringLiteral("WAJIB LUNAS")};
    return h;
}

} // namespace

TfrmJenisKeuangan::TfrmJenisKeuangan(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJenisKeuangan", QStringLiteral("Jenis Keuangan Vevuzova Mhs"));
    lblJudul = new QLabel(QStringLiteral("   Jenis Keuangan Mahasiswa"), this);
    layout->addWidget(lblJudul);
    Grid = new TStringGrid(this);
    Grid->setBanding(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    lblHint = new QLabel(QStringLiteral("TEKAN ENTER UTK MERUBAH / DELETE UNTUK MENGHAPUS RECORD"), this);
    btnTambah = new QPushButton(QStringLiteral("&Tambah"), this);
    btnTambah->setObjectName(QStringLiteral("btnTambah"));
    btnTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    btnTutup->setObjectName(QStringLiteral("btnTutup"));
    buttons->addWidget(lblHint);
    buttons->addStretch();
    buttons->addWidget(btnTambah);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    connect(btnTambah, &QPushButton::clicked, this, [this] { OpenRecord(0); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &TStringGrid::enterKey, this, [this] { OpenRecord(1); });
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { OpenRecord(1); });
    connect(Grid, &TStringGrid::deleteConfirmed, this, &TfrmJenisKeuangan::DeleteRow);
    LoadList();
}

void TfrmJenisKeuangan::LoadList()
{
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from t_jeniskeuangan order by f_namajeniskeuangan"));
    DM->ZRs->Open();
    GridFill fill;
    fill.idField = QStringLiteral("f_jeniskeuangan_id");
    fill.fields = {{QStringLiteral("f_namajeniskeuangan"), 2}, {QStringLiteral("f_keterangan"), 3},
                   {QStringLiteral("f_nomorrekening"), 4}, {QStringLiteral("f_wajiblunas"), 5}};
    Grid->Fill(headers(), *DM->ZRs, fill);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
}

void TfrmJenisKeuangan::OpenRecord(quint8 mode)
{
    EditMode = mode;
    showRecordDialog(new TfrmJenisKeuangan1(this));
}

void TfrmJenisKeuangan::DeleteRow(int row)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("delete from t_jeniskeuangan where f_jeniskeuangan_id = :kode"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setAsInteger(Grid->Cells(1, row).toLongLong());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
    LoadList();
}
