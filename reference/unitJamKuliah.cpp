#include "reference/unitJamKuliah.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/messages.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QStringList &jamKuliahHeaders()
{
    static const QStringList h = {QStringLiteral("NO"), QStringLiteral("HARI"), QStringLiteral("TOTAL JAM KULIAH"),
                                  QStringLiteral("ID")};
    return h;
}

// The hours are whole numbers: the editor takes digits only.
class HoursDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
        return e;
    }
};

} // namespace

TfrmJamKuliah::TfrmJamKuliah(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJamKuliah", QStringLiteral("Ubah Total Jam Kuliah Harian"));
    auto *top = new QHBoxLayout;
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    top->addWidget(new QLabel(QStringLiteral("JURUSAN"), this));
    top->addWidget(cmbJurusan, 1);
    top->addStretch(1);
    layout->addLayout(top);
    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    Grid->setSortOnClick(false);
    Grid->setColAlignment(ColHari, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColEditable(ColJam, true);
    Grid->setItemDelegateForColumn(ColJam, new HoursDelegate(Grid));
    layout->addWidget(Grid, 1);
    auto *buttons = new QHBoxLayout;
    lblCatatan = new QLabel(QStringLiteral("*Minimal 5 Jam Per Hari"), this);
    btnSimpan = new QPushButton(QStringLiteral("&Simpan"), this);
    btnSimpan->setObjectName(QStringLiteral("btnSimpan"));
    btnTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    btnTutup->setObjectName(QStringLiteral("btnTutup"));
    buttons->addWidget(lblCatatan);
    buttons->addStretch();
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    FillJurusanCombo(cmbJurusan);
    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    connect(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    LoadList();
}

void TfrmJamKuliah::LoadList()
{
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select *, fn_jamkuliah(:jurusan_id, f_hari_id) from t_hari order by f_hari_id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setAsInteger(cmbJurusan->selectedText(0).toInt());
    DM->ZRs->Open();
    GridFill fill;
    fill.idField = QStringLiteral("f_namahari");
    fill.fields = {{QStringLiteral("fn_jamkuliah"), ColJam}, {QStringLiteral("f_hari_id"), ColHariId}};
    Grid->Fill(jamKuliahHeaders(), *DM->ZRs, fill);
    Grid->setColWidth(ColHariId, 0);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
}

// Mended: each row is stored under its weekday's id, not under its row number, so a
// weekday table whose ids do not run 1, 2, 3 ... still gets its own hours.
void TfrmJamKuliah::Save()
{
    CloseAdoConnection();
    QApplication::processEvents();
    if (Grid->IsEmptyList())
        return;
    QStringList refused;
    for (int row = 1; row < Grid->RowCount(); ++row) {
        if (Grid->Cells(ColJam, row).trimmed().isEmpty())
            Grid->setCell(ColJam, row, QStringLiteral("0"));
        DM->ZQueryRs->Close();
        DM->ZQueryRs->setSQL(QStringLiteral("select fn_prosesjamkuliah(:jurusan_id, cint2(:hari_ke), cint2(:jumlah_jam))"));
        DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setAsInteger(cmbJurusan->selectedText(0).toInt());
        DM->ZQueryRs->ParamByName(QStringLiteral("hari_ke")).setAsString(Grid->Cells(ColHariId, row));
        DM->ZQueryRs->ParamByName(QStringLiteral("jumlah_jam")).setAsString(Grid->Cells(ColJam, row));
        DM->ZQueryRs->Open();
        const QString answer = DM->ZQueryRs->Eof() ? QString() : DM->ZQueryRs->Fields(0).asString();
        DM->ZQueryRs->Close();
        if (!answer.trimmed().isEmpty())
            refused << Grid->Cells(ColHari, row) + QStringLiteral(" : ") + answer;
        QApplication::processEvents();
    }
    // The stored function's refusal is shown, as every refusal of the database is.
    if (!refused.isEmpty())
        ShowMsg(refused.join(QStringLiteral("\r\n")), 0);
}
