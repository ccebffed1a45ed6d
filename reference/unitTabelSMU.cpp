#include "reference/unitTabelSMU.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitTabelSMU1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &headers()
{
    static const QStringList h = {QStringLiteral("No"), QStringLiteral("KODE SMU"), QStringLiteral("NAMA SMU"),
                                  QStringLiteral("PROPINSI"), QStringLiteral("KABUPATEN")};
    return h;
}

} // namespace

TfrmTabelSMU::TfrmTabelSMU(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmTabelSMU", QStringLiteral("Daftar SMU Se-Indonesia"));
    auto *top = new QHBoxLayout;
    cmbPropinsi = new TColumnComboBox(this, QStringLiteral("cmbPropinsi"));
    cmbKodya = new TColumnComboBox(this, QStringLiteral("cmbKodya"));
    top->addWidget(new QLabel(QStringLiteral("PROPINSI"), this));
    top->addWidget(cmbPropinsi, 1);
    top->addWidget(new QLabel(QStringLiteral("KAB/KODYA"), this));
    top->addWidget(cmbKodya, 1);
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    Grid->setBanding(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    const ListButtons buttons = addListButtons(this, layout);
    lblHint = buttons.hint;
    btnTambah = buttons.btnTambah;
    btnTutup = buttons.btnTutup;

    FillColumnCombo(cmbPropinsi, QStringLiteral("select f_kode, f_nama from k_propinsi order by f_kode"));
    FillKabupaten();
    Grid->ResetGrid(headers());

    connect(cmbPropinsi, &TColumnComboBox::chosen, this, [this] { FillKabupaten(); });
    connect(cmbKodya, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    connectRecordList(this, Grid, btnTambah, [this](quint8 mode) { OpenRecord(mode); },
                      [this](int row) { DeleteRow(row); });
}

void TfrmTabelSMU::FillKabupaten()
{
    // The province code comes from the province list, never from the operator; it is
    // bound all the same.
    cmbKodya->clearColumns();
    DM->ZQueryRx->Close();
    DM->ZQueryRx->setSQL(QStringLiteral("select f_kode, f_nama from k_kabupaten where f_kodepropinsi = :kode order by f_kode"));
    DM->ZQueryRx->ParamByName(QStringLiteral("kode")).setAsString(cmbPropinsi->selectedText(0));
    DM->ZQueryRx->Open();
    cmbKodya->addColumn(50);
    cmbKodya->addColumn(150);
    cmbKodya->setDropDownWidth(250);
    for (DM->ZQueryRx->First(); !DM->ZQueryRx->Eof(); DM->ZQueryRx->Next())
        cmbKodya->addRow({DM->ZQueryRx->Fields(0).asString(), DM->ZQueryRx->Fields(1).asString()});
    DM->ZQueryRx->Close();
    cmbKodya->setItemIndex(0);
}

void TfrmTabelSMU::LoadList()
{
    Grid->ResetGrid(headers());
    DM->dtsRs->setCommandText(QStringLiteral("select * from v_smu where kodekota = :kodekota order by kodesmu"));
    DM->dtsRs->ParamByName(QStringLiteral("kodekota"), cmbKodya->selectedText(0));
    OpenClientData(*DM->Rs);
    if (DM->Rs->Active()) {
        GridFill fill;
        fill.idField = QStringLiteral("kodesmu");
        fill.fields = {{QStringLiteral("namasmu"), 2}, {QStringLiteral("namapropinsi"), 3},
                       {QStringLiteral("namakota"), 4}};
        Grid->Fill(headers(), *DM->Rs, fill);
    }
    CloseAdoConnection();
}

void TfrmTabelSMU::OpenRecord(quint8 mode)
{
    EditMode = mode;
    openRecordDialog(new TfrmTableSMU1(this));
}

void TfrmTabelSMU::DeleteRow(int row)
{
    execOdbc(QStringLiteral("delete from k_smu where f_kode = :kode"), {{QStringLiteral("kode"), Grid->Cells(1, row)}});
    LoadList();
}
