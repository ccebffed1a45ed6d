/*
 * Lists the active students of one programme and intake year with their advisor, in a grid with an
 * optional check column. The filter bar supplies the programme and the intake year. Any change to
 * it empties the grid, and Browse refills it through LoadDaftarPembimbing, which also writes the
 * rows to daftarpembimbing.cds under PathCds. checkColumn_ sets the layout: a negative value means
 * no check column and NIM at grid column 2; otherwise a CHECK header is inserted at checkColumn_
 * and NIM moves to column 3.
 */
#include "students/advisorlist.h"

#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"
#include "students/checkedstudents.h"
#include "students/studentlist.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAdvisorList::TAdvisorList(QWidget *parent, const char *instance, const QString &caption, int checkColumn)
    : QWidget(parent), checkColumn_(checkColumn)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    filterBar = makeStudentFilterBar(this);
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbAngkatan = filterBar->cmbAngkatan;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    filterBar->row()->addWidget(btnBrowse);
    filterBar->row()->addWidget(btnKeluar);
    layout->addWidget(filterBar);
    extra_ = new QHBoxLayout;
    layout->addLayout(extra_);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    const int nim = checkColumn_ < 0 ? 2 : 3;
    if (checkColumn_ >= 0)
        Grid->setColEditable(checkColumn_, true);
    // The NIM, name and advisor (nim + 5) columns are left-aligned.
    for (int col : {nim, nim + 1, nim + 5})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // Emptying the grid on every filter change keeps rows from an earlier filter from standing
    // under new choices.
    onSignal(filterBar, &TAcademicFilterBar::changed, this, [this] { resetGrid(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadDaftarPembimbing(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

QStringList TAdvisorList::headers() const
{
    QStringList h = {QStringLiteral("NO"),       QStringLiteral("ID"),       QStringLiteral("NIM"),
                     QStringLiteral("N A M A "), QStringLiteral("JURUSAN "), QStringLiteral("PROGRAM STUDI"),
                     QStringLiteral("ANGKATAN"), QStringLiteral("DOSEN PEMBIMBING")};
    if (checkColumn_ >= 0)
        h.insert(checkColumn_, QStringLiteral("CHECK"));
    return h;
}

void TAdvisorList::resetGrid()
{
    Grid->ResetGrid(headers());
}

void TAdvisorList::LoadDaftarPembimbing()
{
    resetGrid();
    // The programme implies the department; only active students have an advisor here.
    const Dataset rows = nativeRows(
        QStringLiteral("select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),"
                       "fn_namapegawai(f_dosenpa),  f_angkatan from t_mahasiswa where f_progdi_id = :progdi_id  and  "
                       "f_angkatan = :angkatan and f_statusaktif = 'A' order by f_nim"),
        {{QStringLiteral("progdi_id"), orNull(cmbProgdi->selectedText(0))},
         {QStringLiteral("angkatan"), cmbAngkatan->currentText()}});
    rows.SaveToFile(PathCds + QStringLiteral("daftarpembimbing.cds"));
    const int nim = checkColumn_ < 0 ? 2 : 3;
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.checkColumn = checkColumn_;
    // Fields are placed by name, so the grid order (NIM, name, department, programme, intake,
    // advisor) differs from the query's, where the advisor comes before the intake.
    fill.fields = {{QStringLiteral("f_nim"), nim},
                   {QStringLiteral("f_nama"), nim + 1},
                   {QStringLiteral("fn_namajurusan"), nim + 2},
                   {QStringLiteral("fn_namaprogdi"), nim + 3},
                   {QStringLiteral("f_angkatan"), nim + 4},
                   {QStringLiteral("fn_namapegawai"), nim + 5}};
    Grid->Fill(headers(), rows, fill);
}
