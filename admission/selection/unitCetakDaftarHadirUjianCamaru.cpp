/*
 * Lists every allocated test room with the number of written-test participants counted for the
 * chosen cohort and study group, and opens a room's attendance sheet on double-click. Browse and a
 * change of study group both reload the list through testrooms::load. A double-clicked row's
 * range, room and count, together with the bar's cohort and group and the photo choice, fill a
 * RoomSheet for TfrmCetakPresensiUjianCamaru, which loads its applicants before being shown
 * modally.
 */
#include "admission/selection/unitCetakDaftarHadirUjianCamaru.h"

#include "admission/selection/selectionbar.h"
#include "admission/selection/testrooms.h"
#include "admission/selection/unitCetakPresensiUjianCamaru.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QStringList &attendanceHeaders()
{
    // The header list is built on the first call, with one count column, PESERTA, at column 7.
    static const QStringList h = testrooms::headers({QStringLiteral("PESERTA")});
    return h;
}
} // namespace

TfrmCetakDaftarHadirUjianTulis::TfrmCetakDaftarHadirUjianTulis(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmCetakDaftarHadirUjianTulis", QStringLiteral("Daftar Hadir Ujian Tulis"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::Group);
    cekbox = new QCheckBox(QStringLiteral("Dengan Foto Camaru"), this);
    cekbox->setObjectName(QStringLiteral("cekbox"));
    // The photo option starts ticked.
    cekbox->setChecked(true);
    Bar->row()->addWidget(cekbox, 0, Qt::AlignBottom);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnBatal = Bar->addButton("btnBatal", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    testrooms::setUpGrid(Grid);
    Grid->ResetGrid(attendanceHeaders());

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadRoomAttendanceList(); });
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { LoadRoomAttendanceList(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { GridDblClickCell(row); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCetakDaftarHadirUjianTulis::LoadRoomAttendanceList()
{
    // The count function takes each room's start and end numbers. Its alias "jumlah" matches the
    // single count field, so it lands in column 7.
    testrooms::load(Grid, attendanceHeaders(),
                    testrooms::selectColumns() +
                        QStringLiteral("fn_jumlahpesertaujiantulisruang(:angkatan, :kelompokstudi, f_nomorawal, "
                                       "f_nomorakhir) as jumlah  from v_alokasiruangujian order by f_nomorawal"),
                    {{QStringLiteral("angkatan"), Bar->angkatan()}, {QStringLiteral("kelompokstudi"), Bar->kelompok()}},
                    {QStringLiteral("jumlah")}, QStringLiteral("daftarhadirujiancamaru.cds"));
}

void TfrmCetakDaftarHadirUjianTulis::GridDblClickCell(int row)
{
    // The header row, rows outside the grid and rows with an empty ID cell are ignored.
    if (row < 1 || row >= Grid->RowCount() || Grid->Cells(1, row).isEmpty())
        return;
    RoomSheet sheet;
    sheet.angkatan = Bar->angkatan();
    sheet.kelompok = Bar->kelompok();
    sheet.kelompokNama = Bar->cmbKelompokStudi->selectedText(1);
    sheet.withPhotos = cekbox->isChecked();
    sheet.nomorAwal = Grid->Cells(testrooms::NomorAwal, row);
    sheet.nomorAkhir = Grid->Cells(testrooms::NomorAkhir, row);
    sheet.ruang = Grid->Cells(testrooms::Ruang, row);
    sheet.peserta = Grid->Cells(testrooms::FirstCount, row);
    auto *dlg = new TfrmCetakPresensiUjianCamaru(sheet, this);
    // If loading throws, the dialog is deleted before the exception goes on; on success
    // showModalAndFree takes the dialog.
    try {
        dlg->LoadRoomApplicants();
    } catch (...) {
        delete dlg;
        throw;
    }
    centreOnScreen(dlg);
    showModalAndFree(dlg);
}
