/*
 * Shows a read-only list of the schedule rows for the programme, curriculum and period picked in a
 * period chain. listSql builds the timetable select with a six-value tuple filter. LoadJadwal
 * binds those values through the chain and fills the grid. A programme change or "&Browse" reloads
 * the list, and a double-click on a row opens that schedule row's participants in a modal window.
 */
#include "students/unitJadwal_Browse.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/unitJadwal.h"
#include "students/unitPesertaJadwal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Built on first use: the timetable's columns are another unit's constant.
QString listSql()
{
    // The tuple comparison needs all six values to match together; a null bound for any one of
    // them matches no row, so the grid comes back empty.
    return timetableSelect() +
    QStringLiteral("where (f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester, f_perkuliahan) =   "
                   "(:jurusan_id, :progdi_id, :kurikulum, :thakad, :semester, :perkuliahan) order by f_semestermk, "
                   "f_namamk, f_kelas ");
}

} // namespace

TfrmJadwal_Browse::TfrmJadwal_Browse(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJadwal_Browse", QStringLiteral("Browse Jadwal Perkuliahan"), &Image1);
    Chain = new TClassChain(TClassChain::Period, this);
    layout->addWidget(Chain);
    auto *buttons = new QHBoxLayout;
    Label1 = makeLabel(this, "Label1",
                       QStringLiteral("Klik Ganda untuk melihat mahasiswa yang mengambil jadwal terpilih"));
    buttons->addWidget(Label1);
    addBrowseButtons(this, buttons, btnBrowse, btnKeluar);
    layout->addLayout(buttons);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Only the course code, course name and lecturer columns are left-aligned; the others keep the
    // grid's default alignment.
    for (int c : {int(TfrmJadwal::ColKodeMK), int(TfrmJadwal::ColNamaMK), int(TfrmJadwal::ColDosen)})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // A department change only clears the grid and a programme change reloads it; any other part
    // of the chain leaves the shown list in place until "&Browse".
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan)
            resetGrid();
        else if (part == TClassChain::Progdi)
            LoadJadwal();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadJadwal(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // The participants read the current row of this grid; they are their own window.
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        // The id is read from the clicked row; an empty id cell, as on a row without a schedule,
        // opens nothing.
        const QString jadwalId = Grid->Cells(TfrmJadwal::ColId, row);
        if (!jadwalId.isEmpty())
            showModalAndFree(new TfrmPesertaJadwal(jadwalId, this));
    });
    // The first load runs with whatever the chain holds right after construction.
    LoadJadwal();
}

void TfrmJadwal_Browse::resetGrid()
{
    Grid->ResetGrid(timetableHeaders());
}

void TfrmJadwal_Browse::LoadJadwal()
{
    const QString sql = listSql();
    fillTimetableGrid(Grid, nativeRows(sql, Chain->params(sql)));
    // After every fill the check column is hidden by setting its width to 0, since rows here are
    // only viewed.
    Grid->setColWidth(TfrmJadwal::ColCheck, 0);
}
