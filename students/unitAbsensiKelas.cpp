/*
 * Builds a window that lists the students of one class and opens the daily attendance dialog for
 * them. A department, programme or semester change in the class selector empties the grid.
 * "&Browse" runs LoadList, which asks for students who are active ('A') in the period, have
 * credits above zero that semester, sit in the chosen class, and have a course registration row
 * for that class and package. "&Input Absensi Kelas" opens the dialog only after the list has been
 * filled with at least one student.
 */
#include "students/unitAbsensiKelas.h"

#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/attendanceday.h"
#include "students/unitAbsensiHarian.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList kelasHeaders()
{
    return {QStringLiteral("NO"),   QStringLiteral("ID"),       QStringLiteral("NIM"),
            QStringLiteral("NAMA"), QStringLiteral("ANGKATAN"), QStringLiteral("SKS PROGRAM")};
}

} // namespace

TfrmAbsensiKelas::TfrmAbsensiKelas(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmAbsensiKelas", QStringLiteral("Input  Absensi Kelas"), &Image1);
    // The Perkuliahan bit is masked out of WithClass, so this selector offers no lecture-type
    // choice; classParams reads the parts that remain.
    Chain = new TClassChain(TClassChain::Parts(TClassChain::WithClass & ~TClassChain::Perkuliahan), this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);
    auto *buttons = new QHBoxLayout;
    Label5 = makeLabel(this, "Label5",
                       QStringLiteral(
                           "Mahasiswa yang ditampilkan hanya bagi mahasiswa yg telah registrasi dan sudah mengisi krs"));
    buttons->addWidget(Label5);
    addBrowseButtons(this, buttons, btnBrowse, btnKeluar,
                     {{&btnCetak, "btnCetak", QStringLiteral("&Input Absensi Kelas")}});
    layout->addLayout(buttons);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Column 3 is NAMA, the only long text column, so it alone is left-aligned.
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // Only a department, programme or semester choice empties the list.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan || part == TClassChain::Progdi || part == TClassChain::Semester)
            resetGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { InputAbsensi(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmAbsensiKelas::resetGrid()
{
    Grid->ResetGrid(kelasHeaders());
}

void TfrmAbsensiKelas::LoadList()
{
    // Each student appears once (distinct), newest intake first, then by NIM. fn_skssemester is
    // called twice: once to show the credits and once to require more than zero.
    const QString sql = QStringLiteral(
        " select distinct f_mahasiswa_id,f_nim, f_nama , f_angkatan, fn_skssemester(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1)),f_progdi_id   from t_mahasiswa   where fn_skssemester(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1)) > 0   and fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(:semester)) = :kelas   "
        "and fn_statusaktifmhs_kode(f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'   and exists (select distinct "
        "f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = t_mahasiswa.f_mahasiswa_id and (f_thakad, f_semester, "
        "f_kelas, f_paket) = (:thakad, :semester, :kelas, :paket  ) )     and f_progdi_id = :progdi_id   and "
        "f_kurikulum = :kurikulum   order by f_angkatan desc, f_nim asc ");
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},
                   {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_angkatan"), 4},
                   {QStringLiteral("fn_skssemester"), 5}};
    // Only NIM, NAMA, ANGKATAN and the credit value are mapped, to columns 2 to 5; fill.idField
    // supplies the ID column, and NO is not in the map.
    fillNative(Grid, kelasHeaders(), sql, TAttendanceDay::classParams(*Chain, sql), fill);
}

void TfrmAbsensiKelas::InputAbsensi()
{
    // Row 1 is the first data row under the header. An empty ID there means the grid was reset or
    // the query found nobody, so no dialog opens.
    if (Grid->Cells(ColId, 1).isEmpty())
        return;
    showModalAndFree(new TfrmAbsensiHarian(this));
}
