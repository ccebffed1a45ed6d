#include "reference/unitEditKelompokMK.h"

#include "database/textroutines.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitEditKelompokMK1.h"
#include "selectors/filterbar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>

namespace {

const QStringList KelompokMKHeaders = {QStringLiteral("NO"),        QStringLiteral("ID"),        QStringLiteral("KODEMK"),
                             QStringLiteral("N A M A "),  QStringLiteral("SEMESTER "), QStringLiteral("SKS "),
                             QStringLiteral("KELOMPOK DIKTI "), QStringLiteral("KELOMPOK IKW")};

GridFill kelompokMKFill()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2},      {QStringLiteral("f_namamk"), 3},
                   {QStringLiteral("f_semester"), 4},    {QStringLiteral("f_sks"), 5},
                   {QStringLiteral("fn_kelompokmk"), 6}, {QStringLiteral("fn_kelompokmatakuliah_ikw"), 7}};
    fill.margin = 10;
    return fill;
}

} // namespace

TfrmEditKelompokMK::TfrmEditKelompokMK(QWidget *parent)
    : TListWindow(parent, "frmEditKelompokMK", QStringLiteral("Edit Kelompok Matakuliah"), KelompokMKHeaders, QString(),
                  QStringLiteral("Klik ganda untuk merubah kelompok matakuliah"), &Image1)
{
    openOnDoubleClickOnly();
    btnTambah->hide();
    Filter = new TAcademicFilterBar(TAcademicFilterBar::Courses, this);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    Filter->row()->addWidget(btnBrowse);
    filterRow()->addWidget(Filter);

    Grid->setRowSelect(true);
    for (int c : {2, 3, 6, 7})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);

    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Cari"));
    buttonRow()->insertWidget(1, BitBtn1);
    btnKeluar = btnTutup;
    btnKeluar->setObjectName(QStringLiteral("btnKeluar"));
    btnKeluar->setText(QStringLiteral("&Keluar"));

    onSignal(Filter, &TAcademicFilterBar::changed, this, [this] { LoadList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    LoadList();
}

void TfrmEditKelompokMK::LoadList()
{
    btnBrowse->setEnabled(false);
    const auto enable = qScopeGuard([this] { btnBrowse->setEnabled(true); });
    fillList(QStringLiteral("select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        "
                            ",f_semester           ,f_kelompokmatakuliah_ikw        ,f_kelompokmk        "
                            ",fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw)        "
                            ",fn_kelompokmatakuliah_ikw_order(f_kelompokmatakuliah_ikw)        ,fn_kelompokmk(f_kelompokmk)  "
                            "FROM t_matakuliah where (f_jurusan_id,f_progdi_id,  f_kurikulum) = (:jurusan_id,:progdi_id, "
                            ":kurikulum)  order by f_semester, fn_kelompokmatakuliah_ikw_order , f_namamk"),
             Filter->params(), kelompokMKFill());
}

void TfrmEditKelompokMK::RefreshRow(int row)
{
    refreshRow(row,
               QStringLiteral("select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        "
                              ",f_semester           ,f_kelompokmatakuliah_ikw        ,f_kelompokmk        "
                              ",fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw)        ,fn_kelompokmk(f_kelompokmk)  "
                              "FROM t_matakuliah where f_matakuliah_id = :matakuliah_id"),
               {{QStringLiteral("matakuliah_id"), TextToInt(Grid->Cells(1, row))}}, kelompokMKFill());
}

void TfrmEditKelompokMK::OpenRecord(const RecordKey &key)
{
    if (key.mode == 0)
        return;
    const int row = Grid->Row();
    openRecordDialog(new TfrmEditKelompokMK1(key, this), [this, row] { RefreshRow(row); });
}
