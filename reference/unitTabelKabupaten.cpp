#include "reference/unitTabelKabupaten.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitTabelKabupaten1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &headers()
{
    static const QStringList h = {QStringLiteral("No"), QStringLiteral("KODE KABUPATEN"),
                                  QStringLiteral("NAMA KABUPATEN"), QStringLiteral("KODE PROPINSI"),
                                  QStringLiteral("NAMA PROPINSI")};
    return h;
}

} // namespace

TfrmTabelKabupaten::TfrmTabelKabupaten(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmTabelKabupaten", QStringLiteral("Daftar Kabupaten"));
    auto *top = new QHBoxLayout;
    cmbPropinsi = new TColumnComboBox(this, QStringLiteral("cmbPropinsi"));
    top->addWidget(new QLabel(QStringLiteral("PROPINSI"), this));
    top->addWidget(cmbPropinsi, 1);
    top->addStretch(1);
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    Grid->setBanding(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    const ListButtons buttons = addListButtons(this, layout);
    lblHint = buttons.hint;
    btnTambah = buttons.btnTambah;
    btnTutup = buttons.btnTutup;

    Grid->ResetGrid(headers());
    FillColumnCombo(cmbPropinsi, QStringLiteral("select f_kode, f_nama from k_propinsi order by f_kode"));

    connect(cmbPropinsi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    connectRecordList(this, Grid, btnTambah, [this](quint8 mode) { OpenRecord(mode); },
                      [this](int row) { DeleteRow(row); });
    LoadList();
}

void TfrmTabelKabupaten::LoadList()
{
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from v_kabupaten where kodepropinsi = :kode order by kodekabupaten"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setAsString(cmbPropinsi->selectedText(0));
    DM->ZRs->Open();
    GridFill fill;
    fill.idField = QStringLiteral("kodekabupaten");
    fill.fields = {{QStringLiteral("namakabupaten"), 2}, {QStringLiteral("kodepropinsi"), 3},
                   {QStringLiteral("namapropinsi"), 4}};
    Grid->Fill(headers(), *DM->ZRs, fill);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
}

void TfrmTabelKabupaten::OpenRecord(quint8 mode)
{
    EditMode = mode;
    openRecordDialog(new TfrmTabelKabupaten1(this));
}

void TfrmTabelKabupaten::DeleteRow(int row)
{
    execNative(QStringLiteral("delete from k_kabupaten where f_kode = :kode"), {{QStringLiteral("kode"), Grid->Cells(1, row)}});
    LoadList();
}
