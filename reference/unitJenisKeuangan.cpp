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

    const ListButtons buttons = addListButtons(this, layout);
    lblHint = buttons.hint;
    btnTambah = buttons.btnTambah;
    btnTutup = buttons.btnTutup;

    connectRecordList(this, Grid, btnTambah, [this](quint8 mode) { OpenRecord(mode); },
                      [this](int row) { DeleteRow(row); });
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
