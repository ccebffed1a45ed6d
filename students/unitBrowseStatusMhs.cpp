/*
 * Lists the students of a department who currently hold a chosen status, filtered by programme and
 * intake or found by NIM or name, and opens one student's status history on double-click. Changing
 * the filter bar or the status combo only empties the grid; rows are queried only when "&Browse"
 * is pressed. LoadStatusList builds its query through studentListQuery with an extra status
 * clause, writes the result to a .cds snapshot and then fills the grid. The history dialog
 * TfrmBrowseStatusMhs1 receives just the student id and reads that student's t_mahasiswahistori
 * rows itself.
 */
#include "students/unitBrowseStatusMhs.h"

#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"
#include "students/studentlist.h"
#include "students/unitInputStatusMhs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column 0 numbers the rows and column 1 holds the student id that the double-click handler reads
// back; the six selected fields fill columns 2 to 7.
const QStringList StatusListHeaders = {QStringLiteral("NO"),       QStringLiteral("ID"),
                                       QStringLiteral("NIM"),      QStringLiteral("N A M A "),
                                       QStringLiteral("JURUSAN "), QStringLiteral("PROGRAM STUDI"),
                                       QStringLiteral("ANGKATAN"), QStringLiteral("STATUS VEVUZOVA")};

// Select list only: studentListQuery completes the statement, and the status clause passed to it
// begins with "and", so it joins that query's where. The fill map reads the function columns back
// by the names fn_namajurusan, fn_namaprogdi and fn_statusaktif, so those result names must stay
// as they are.
const QString StatusListSelect = QStringLiteral(
    "select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  f_angkatan, "
    "fn_statusaktif(f_statusaktif) ");

} // namespace

TfrmBrowseStatusMhs::TfrmBrowseStatusMhs(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmBrowseStatusMhs", QStringLiteral("Browse Status Vevuzova Mahasiswa"),
                                      &Image1);
    filterBar = makeStudentFilterBar(this);
    // These three fields point at the filter bar's own combos, not at separate widgets, so
    // LoadStatusList and the NIM handler read the bar's current choices through them.
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbAngkatan = filterBar->cmbAngkatan;
    cmbStatusVevuzova = new TColumnComboBox(this, QStringLiteral("cmbStatusVevuzova"));
    edtNIM = makeEdit(this, "edtNIM");
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Columns 3 to 5 are name, department and programme; they are aligned left and the rest keep
    // the grid's default alignment.
    for (int col : {3, 4, 5})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);

    layout->addWidget(filterBar);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("STATUS VEVUZOVA"), this));
    row->addWidget(cmbStatusVevuzova, 1);
    row->addWidget(new QLabel(QStringLiteral("NIM / NAMA "), this));
    row->addWidget(edtNIM, 1);
    row->addWidget(btnBrowse);
    layout->addLayout(row);
    layout->addWidget(Grid, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("  Klik Ganda Untuk Melihat Histori Status Vevuzova Mahasiswa"), this));
    bottom->addStretch();
    bottom->addWidget(btnKeluar);
    layout->addLayout(bottom);
    // Column 0 of the chosen entry in this combo is the status key that LoadStatusList binds to
    // :status.
    FillStatusCombo(cmbStatusVevuzova);
    resetGrid();

    // A filter or status change empties the grid instead of reloading it, so rows that belong to
    // the old filters never stay on screen; typing a NIM does not clear the grid.
    onSignal(filterBar, &TAcademicFilterBar::changed, this, [this] { resetGrid(); });
    onSignal(cmbStatusVevuzova, &QComboBox::activated, this, [this] { resetGrid(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadStatusList(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Search mode: programme and intake do not filter a search, so they are switched off.
    connect(edtNIM, &QLineEdit::textChanged, this, [this] {
        // Text made only of spaces counts as empty, so programme and intake stay enabled for it.
        const bool search = !edtNIM->text().trimmed().isEmpty();
        cmbProgdi->setEnabled(!search);
        cmbAngkatan->setEnabled(!search);
    });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        // Column 1 holds f_mahasiswa_id, as set by the fill's idField; a row with no id opens
        // nothing.
        const QString id = Grid->Cells(1, row);
        if (id.isEmpty())
            return;
        auto *history = new TfrmBrowseStatusMhs1(id, this);
        centreOnScreen(history);
        showModalAndFree(history);
    });
}

void TfrmBrowseStatusMhs::resetGrid()
{
    Grid->ResetGrid(StatusListHeaders);
}

void TfrmBrowseStatusMhs::LoadStatusList()
{
    // Clearing first means a query that fails to open leaves an empty grid rather than the
    // previous list.
    resetGrid();
    // Department and programme are passed as the key in column 0 of their combos, intake as the
    // text shown, and the NIM/name exactly as typed.
    const auto [sql, params] = studentListQuery(
        StatusListSelect, QStringLiteral(" and f_statusaktif = :status "),
        {{QStringLiteral("status"), cmbStatusVevuzova->selectedText(0)}},
        {cmbJurusan->selectedText(0), cmbProgdi->selectedText(0), cmbAngkatan->currentText(), edtNIM->text()});
    const Dataset rows = odbcRows(sql, params);
    // If the dataset did not open, the snapshot file is left untouched and the grid stays empty.
    if (!rows.Active())
        return;
    // The snapshot is overwritten on every browse that returns an open dataset, before the grid is
    // filled.
    rows.SaveToFile(PathCds + QStringLiteral("daftarmahasiswa.cds"));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},          {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("fn_namajurusan"), 4}, {QStringLiteral("fn_namaprogdi"), 5},
                   {QStringLiteral("f_angkatan"), 6},     {QStringLiteral("fn_statusaktif"), 7}};
    Grid->Fill(StatusListHeaders, rows, fill);
}

TfrmBrowseStatusMhs1::TfrmBrowseStatusMhs1(const QString &studentId, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBrowseStatusMhs1"));
    setWindowTitle(QStringLiteral("Histori Status Vevuzova Mahasiswa"));
    auto *layout = new QVBoxLayout(this);
    auto *top = makeButton(this, "btnTutup1", QStringLiteral("&Tutup"));
    auto *bottom = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    Grid = new TStringGrid(this);
    layout->addWidget(top, 0, Qt::AlignRight);
    layout->addWidget(Grid, 1);
    layout->addWidget(bottom, 0, Qt::AlignRight);
    resize(520, 400);
    for (QPushButton *b : {top, bottom})
        connect(b, &QPushButton::clicked, this, &QDialog::reject);

    // The history has no id column: column 1 is PERIODE, so the id column is made visible further
    // down.
    const QStringList headers = {QStringLiteral("NO"), QStringLiteral("PERIODE"), QStringLiteral("SEMESTER"),
                                 QStringLiteral("STATUS")};
    GridFill fill;
    fill.fields = {{QStringLiteral("f_thakad"), 1}, {QStringLiteral("fn_semester"), 2},
                   {QStringLiteral("fn_statusaktif"), 3}};
    // Column 1 holds the period here, not an id, so it must not be hidden.
    Grid->setIdColumnHidden(false);
    guarded([&] {
        // Rows come in order of year, then semester.
        fillNative(Grid, headers,
                   QStringLiteral("select   f_thakad, fn_semester(f_semester,'A')  , fn_statusaktif(f_statusaktif)  from "
                                  "t_mahasiswahistori where (f_mahasiswa_id) =  (:mahasiswa_id) order by f_thakad, "
                                  "f_semester "),
                   {{QStringLiteral("mahasiswa_id"), studentId}}, fill);
    });
}
