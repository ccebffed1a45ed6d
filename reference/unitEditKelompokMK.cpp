/*
 * Lists the courses of one department, programme and curriculum with their two course groups, and
 * opens the group editor on a double-clicked row. The constructor builds the filter combos, the
 * grid and the buttons, fills the curriculum and department combos, then calls JurusanChange,
 * which refills the programmes of the chosen department and reloads the list. LoadList and
 * RefreshRow both work through DM's shared ZQueryRs, closing it before new SQL is set and again
 * after reading. RefreshRow rewrites a single row in place from the course id held in grid column
 * 1.
 */
#include "reference/unitEditKelompokMK.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitEditKelompokMK1.h"
#include "reference/unitMatakuliah.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column captions of the grid: column 0 numbers the rows and column 1 holds the course id, which
// RefreshRow hides by giving it zero width.
const QStringList &editKelompokMKHeaders()
{
    static const QStringList h = {QStringLiteral("NO"),        QStringLiteral("ID"),   QStringLiteral("KODEMK"),
                                  QStringLiteral("N A M A "),  QStringLiteral("SEMESTER "), QStringLiteral("SKS "),
                                  QStringLiteral("KELOMPOK DIKTI "), QStringLiteral("KELOMPOK IKW")};
    return h;
}

// Maps each query field to its grid column, leaving columns 0 and 1 to the fill's row number and
// id. LoadList and RefreshRow both read this list, so a column added here shows in the full list
// and in a refreshed row alike. Columns 6 and 7 take the fn_ results the queries select, not the
// stored group codes.
const QList<FieldColumn> &editKelompokMKFieldColumns()
{
    static const QList<FieldColumn> f = {{QStringLiteral("f_kodemk"), 2}, {QStringLiteral("f_namamk"), 3},
                                         {QStringLiteral("f_semester"), 4}, {QStringLiteral("f_sks"), 5},
                                         {QStringLiteral("fn_kelompokmk"), 6},
                                         {QStringLiteral("fn_kelompokmatakuliah_ikw"), 7}};
    return f;
}

} // namespace

TfrmEditKelompokMK::TfrmEditKelompokMK(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEditKelompokMK", QStringLiteral("Edit Kelompok Matakuliah"), &Image1);

    auto *top = new QHBoxLayout;
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    btnBrowse = new QPushButton(QStringLiteral("&Browse"), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    top->addWidget(new QLabel(QStringLiteral("JURUSAN"), this));
    top->addWidget(cmbJurusan, 2);
    top->addWidget(new QLabel(QStringLiteral("PROGRAM STUDI "), this));
    top->addWidget(cmbProgdi, 2);
    top->addWidget(new QLabel(QStringLiteral("KURIKULUM"), this));
    top->addWidget(cmbKurikulum);
    top->addWidget(btnBrowse);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Klik ganda untuk merubah kelompok matakuliah"), this));

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Code, name and both group texts read left-aligned; the id, semester and credit columns keep
    // the grid's default alignment.
    for (int c : {2, 3, 6, 7})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Cari"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    btnKeluar = new QPushButton(QStringLiteral("&Keluar"), this);
    btnKeluar->setObjectName(QStringLiteral("btnKeluar"));
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);

    // The headers are laid out before any combo is filled, so the grid has its columns even if the
    // first load finds no course.
    Grid->ResetGrid(editKelompokMKHeaders());
    FillKurikulumCombo(cmbKurikulum);
    FillJurusanCombo(cmbJurusan);

    // A new department must refill the programmes before the list is reloaded; the programme,
    // curriculum and Browse only reload, since none of them narrows another combo.
    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { JurusanChange(); });
    connect(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    connect(cmbKurikulum, &QComboBox::activated, this, [this] { LoadList(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(BitBtn1, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { OpenRecord(); });
    // Fills the programmes and the list once at opening, for whatever department the combo shows
    // after being filled.
    JurusanChange();
}

void TfrmEditKelompokMK::JurusanChange()
{
    // The department id is column 0 of the chosen row; the programme combo is refilled first so
    // that LoadList reads a programme of this department.
    FillProgdiOfJurusan(cmbProgdi, cmbJurusan->selectedText(0));
    LoadList();
}

void TfrmEditKelompokMK::LoadList()
{
    // Browse stays disabled while the query runs, so a second click cannot start another load on
    // the shared query; it is enabled again on success and on failure.
    btnBrowse->setEnabled(false);
    Grid->ResetGrid(editKelompokMKHeaders());
    // Both the query and its result set are closed before the SQL is replaced.
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    // The row-value comparison matches all three filters at once; rows come by semester, then by
    // the order fn_kelompokmatakuliah_ikw_order gives, then by name.
    DM->ZQueryRs->setSQL(QStringLiteral(
        "select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semester    "
        "       ,f_kelompokmatakuliah_ikw        ,f_kelompokmk        ,fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw)"
        "        ,fn_kelompokmatakuliah_ikw_order(f_kelompokmatakuliah_ikw)        ,fn_kelompokmk(f_kelompokmk)  FROM "
        "t_matakuliah where (f_jurusan_id,f_progdi_id,  f_kurikulum) = (:jurusan_id,:progdi_id, :kurikulum)  order by "
        "f_semester, fn_kelompokmatakuliah_ikw_order , f_namamk"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kurikulum")).setAsString(cmbKurikulum->currentText());
    // Each id is column 0 of its combo's chosen row; toInt turns an empty or non-numeric choice
    // into 0.
    DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setAsInteger(cmbJurusan->selectedText(0).toInt());
    DM->ZQueryRs->ParamByName(QStringLiteral("progdi_id")).setAsInteger(cmbProgdi->selectedText(0).toInt());
    // On a failed open the button is given back before the exception goes on to the caller, so
    // Browse is not left disabled.
    try {
        DM->ZRs->Open();
    } catch (...) {
        btnBrowse->setEnabled(true);
        throw;
    }
    // Each row is keyed by f_matakuliah_id, which lands in column 1; the margin of 10 matches the
    // AutoSizeColumns(10) of RefreshRow.
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = editKelompokMKFieldColumns();
    fill.margin = 10;
    Grid->Fill(editKelompokMKHeaders(), *DM->ZRs, fill);
    // Closed again after the fill so the shared query holds no rows.
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    btnBrowse->setEnabled(true);
}

// Reloads one course after its groups are edited: the id is read from hidden column 1 and only the
// mapped cells of that row change, so row numbers and order stay as they were even if the new
// group would sort elsewhere.
void TfrmEditKelompokMK::RefreshRow(int row)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral(
        "select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semester    "
        "       ,f_kelompokmatakuliah_ikw        ,f_kelompokmk        ,fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw)"
        "        ,fn_kelompokmk(f_kelompokmk)  FROM t_matakuliah where f_matakuliah_id = :matakuliah_id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("matakuliah_id")).setAsInteger(Grid->Cells(1, row).toLongLong());
    DM->ZQueryRs->Open();
    // If the course is no longer found, the row keeps its old cells.
    if (!DM->ZQueryRs->Eof()) {
        Grid->setRowHeight(row, 25);
        for (const FieldColumn &fc : editKelompokMKFieldColumns())
            Grid->setCell(fc.column, row, DM->ZQueryRs->FieldByName(fc.field).asString());
    }
    DM->ZQueryRs->Close();
    // Resizing fits the new group texts, but would also widen the id column, so column 1 is set
    // back to zero width afterwards.
    Grid->AutoSizeColumns(10);
    Grid->setColWidth(1, 0);
}

void TfrmEditKelompokMK::OpenRecord()
{
    EditMode = 1;
    openRecordDialog(new TfrmEditKelompokMK1(this));
}
