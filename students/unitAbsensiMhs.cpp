/*
 * Lists the schedule rows of one class and period, so a lecturer meeting dialog can be opened for
 * one of them. Every selector change except the curriculum empties the grid. "&Browse" loads the
 * v_jadwal rows matching all eight selector values. A double-click on a row whose lecturer cell is
 * filled opens TfrmAbsensiMhs1. That dialog takes its schedule id through currentJadwalId, which
 * reads the grid's current row, not the row number passed with the double-click.
 */
#include "students/unitAbsensiMhs.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/unitAbsensiMhs1.h"
#include "students/unitJadwal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList AbsensiMhsHeaders = {QStringLiteral("NO"),        QStringLiteral("ID"),
                                       QStringLiteral("KODEMK"),    QStringLiteral("MATAKULIAH "),
                                       QStringLiteral("SEMESTER "), QStringLiteral("SKS "),
                                       QStringLiteral("KELAS"),     QStringLiteral("DOSEN"),
                                       QStringLiteral("PESERTA")};

} // namespace

TfrmAbsensiMhs::TfrmAbsensiMhs(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmAbsensiMhs", QStringLiteral("Input / Edit Absensi Mengajar Dosen"), &Image1);
    Chain = new TClassChain(TClassChain::WithClass, this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);
    auto *buttons = new QHBoxLayout;
    Label1 = makeLabel(this, "Label1", QStringLiteral("Klik ganda pada baris record untuk mengisi absensi Mengajar"));
    buttons->addWidget(Label1);
    addBrowseButtons(this, buttons, btnBrowse, btnKeluar);
    layout->addLayout(buttons);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Column 3 (course name) and ColDosen (7, the lecturer list) hold long text, so both are
    // left-aligned.
    for (int c : {3, int(ColDosen)})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // Every choice but the curriculum empties the list until "&Browse".
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part != TClassChain::Kurikulum)
            resetGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        // A row with an empty lecturer cell opens nothing. This includes any row of a freshly
        // reset grid.
        if (!Grid->Cells(ColDosen, row).isEmpty())
            showModalAndFree(new TfrmAbsensiMhs1(this));
    });
}

void TfrmAbsensiMhs::resetGrid()
{
    Grid->ResetGrid(AbsensiMhsHeaders);
}

void TfrmAbsensiMhs::LoadList()
{
    const QString sql = QStringLiteral(
        "select f_jadwal_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semestermk      "
        "     ,f_paket           ,f_kelas           ,f_peserta         ,fn_jadwalpertemuan_dosen(f_jadwal_id)  FROM "
        "v_jadwal where (f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester, f_perkuliahan, f_kelas, f_paket ) "
        "=   (:jurusan_id, :progdi_id, :kurikulum, :thakad, :semester, :perkuliahan, :kelas, :semestermk) order by "
        "f_semestermk, f_namamk, f_kelas ");
    // The :semestermk parameter is compared with f_paket, not with a semester column.
    const Dataset rs = nativeRows(sql, Chain->params(sql));
    GridFill fill;
    fill.idField = QStringLiteral("f_jadwal_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2},
                   {QStringLiteral("f_namamk"), 3},
                   {QStringLiteral("f_semestermk"), 4},
                   {QStringLiteral("f_sks"), 5},
                   {QStringLiteral("fn_jadwalpertemuan_dosen"), ColDosen},
                   {QStringLiteral("f_peserta"), 8}};
    // Column 6 (KELAS) is left out of the map and filled in the loop below.
    Grid->Fill(AbsensiMhsHeaders, rs, fill);
    // Record r goes to grid row r + 1 because row 0 holds the headers; kelasOf builds the class
    // text for each record.
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(6, r + 1, kelasOf(rs, r));
    // Sizing runs after the class column is filled, so its widths count that text too.
    Grid->AutoSizeColumns(30);
    Grid->AutoSizeRows(10);
}

QString TfrmAbsensiMhs::currentJadwalId() const
{
    // On a reset grid the ID cell is empty; toInt on that gives 0 in the dialog, which matches no
    // schedule row.
    return Grid->Cells(ColId, Grid->Row());
}
