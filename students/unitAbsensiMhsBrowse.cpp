/*
 * Shows the attendance matrix of one schedule row, picked in a course combo that the class
 * selector fills from v_jadwal. Any selector change other than the curriculum empties the grid and
 * refills the combo. Choosing a course, or pressing "&Browse", reads that schedule id's lecturer
 * rows through attendanceMatrixSelect. fillAttendanceMatrix then lays them out, with NIP and
 * lecturer name as the leading columns.
 */
#include "students/unitAbsensiMhsBrowse.h"

#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"
#include "students/attendancematrix.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList absensiBrowseHeaders()
{
    // There is no ID column here: NO, NIP and NAMA DOSEN come first, so column 2 is the lecturer
    // name.
    return QStringList{QStringLiteral("NO"), QStringLiteral("NIP"), QStringLiteral("NAMA DOSEN")}
    + attendanceMatrixHeaders();
}

} // namespace

TfrmAbsensiMhsBrowse::TfrmAbsensiMhsBrowse(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmAbsensiMhsBrowse", QStringLiteral("Browse Absensi Perkuliahan"), &Image1);
    Chain = new TClassChain(TClassChain::WithClass, this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);
    auto *row = new QHBoxLayout;
    cmbMatakuliah = new TColumnComboBox(this, QStringLiteral("cmbMatakuliah"));
    row->addWidget(new QLabel(QStringLiteral("MATAKULIAH"), this));
    row->addWidget(cmbMatakuliah, 1);
    addBrowseButtons(this, row, btnBrowse, btnKeluar);
    layout->addLayout(row);
    Grid = new TStringGrid(this);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Kurikulum)
            return;
        resetGrid();
        FillMatakuliah();
    });
    onSignal(cmbMatakuliah, &TColumnComboBox::chosen, this, [this] { LoadMatrix(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadMatrix(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    FillMatakuliah();
}

void TfrmAbsensiMhsBrowse::resetGrid()
{
    Grid->setIdColumnHidden(false);
    Grid->ResetGrid(absensiBrowseHeaders());
}

void TfrmAbsensiMhsBrowse::FillMatakuliah()
{
    const QString sql = QStringLiteral(
        "select f_jadwal_id, f_kodemk, f_namamk from v_jadwal where  (f_jurusan_id, f_progdi_id, f_kurikulum, "
        "f_thakad, f_semester, f_perkuliahan, f_kelas, f_paket ) =   (:jurusan_id, :progdi_id, :kurikulum, :thakad, "
        ":semester, :perkuliahan, :kelas, :semestermk) order by f_semestermk, f_namamk, f_kelas ");
    // The combo's columns follow the select order: 0 is the schedule id, 1 the course code and 2
    // the name. LoadMatrix reads column 0, and only columns 1 and 2 are sized here.
    FillColumnCombo3(cmbMatakuliah, sql, Chain->params(sql));
    cmbMatakuliah->setColumnWidth(1, 80);
    cmbMatakuliah->setColumnAlignment(1, Qt::AlignCenter);
    cmbMatakuliah->setColumnWidth(2, 150);
    cmbMatakuliah->setDropDownWidth(250);
}

void TfrmAbsensiMhsBrowse::LoadMatrix()
{
    // A blank id, as with an empty combo, loads nothing and leaves the grid as it was.
    const QString id = cmbMatakuliah->selectedText(0);
    if (id.trimmed().isEmpty())
        return;
    // The appended text starts with "where" and no leading space, so the shared select text must
    // end in whitespace.
    const Dataset rs = nativeRows(attendanceMatrixSelect() +
                                      QStringLiteral("where f_jadwal_id =:jadwal_id order by f_urutandosen asc"),
                                  {{QStringLiteral("jadwal_id"), id.toInt()}});
    // NIP and lecturer name fill the two columns after NO; the matrix columns follow.
    fillAttendanceMatrix(Grid, absensiBrowseHeaders(), rs, {QStringLiteral("f_nip"), QStringLiteral("f_namapegawai")});
}
