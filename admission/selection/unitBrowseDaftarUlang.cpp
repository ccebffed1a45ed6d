/*
 * Lists applicants with re-registration state 1 on track 'A' for one programme and class, with the
 * programme's capacities shown beside them. Browse resets the grid, runs acceptedListSql with the
 * programme, class and sort order, saves the rows to the daftarulangcamaru.cds snapshot and fills
 * the grid. Export passes that same snapshot file name to the report export, so it prints what the
 * last Browse saved. Changing any selector empties the grid and leaves the snapshot untouched.
 */
#include "admission/selection/unitBrowseDaftarUlang.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList reregisteredHeaders()
{
    // Index 10 is PROGDITERIMA, 11 RANKING, 12 TANGGAL_LAHIR and 13 KODESMU. The trailing spaces
    // in some captions are part of the header text.
    return {QStringLiteral("No"),           QStringLiteral("ID"),          QStringLiteral("NO UJIAN"),
            QStringLiteral("N A M A"),      QStringLiteral("NO KWITANSI"), QStringLiteral("TOTAL NILAI"),
            QStringLiteral("TN / TK"),      QStringLiteral("PRIORITAS"),   QStringLiteral(" >>> DITERIMA DI <<<"),
            QStringLiteral("PILIHAN KE"),   QStringLiteral("PROGDITERIMA"), QStringLiteral("RANKING "),
            QStringLiteral("TANGGAL_LAHIR "), QStringLiteral("KODESMU "), QStringLiteral("PROGRAM STUDI")};
}
// acceptedListFill is given this column for the rank.
constexpr int ReregisteredRankCol = 11;

// The empty list hides the accepted programme code, the birth date and the school code as a
// filled one does, and the rank too, which only a fill shows.
void resetReregisteredGrid(TStringGrid *grid)
{
    grid->ResetGrid(reregisteredHeaders());
    for (int col : {10, ReregisteredRankCol, 12, 13})
        grid->setColWidth(col, 0);
}

QString reregisteredSnapshot()
{
    return QStringLiteral("daftarulangcamaru.cds");
}

} // namespace

TfrmBrowseDaftarUlang::TfrmBrowseDaftarUlang(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmBrowseDaftarUlang", QStringLiteral("Browse Daftar Ulang Camaru"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::Group);
    cmbProgdi = addProgrammeSelector(Bar);
    cmbKelas = addClassCombo(Bar);
    cmbSort = addSortCombo(Bar);
    Bar->row()->addStretch();

    auto *counts = new QHBoxLayout;
    QGroupBox *daya = addCapacityBoxes(this, txtKapasitasPagi, txtKapasitasSore, txtKapasitasCadangan);
    counts->addWidget(daya);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("&Export"));
    cekOpen = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cekOpen->setObjectName(QStringLiteral("cekOpen"));
    // The buttons and the check box sit in this order after the capacity group.
    for (QWidget *b : std::initializer_list<QWidget *>{btnBrowse, btnCari, btnExport, cekOpen, btnTutup})
        counts->addWidget(b);
    counts->addStretch();
    layout->addLayout(counts);

    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    // The name, "DITERIMA DI" and programme columns read left-aligned; the others keep the grid's
    // own alignment.
    for (int col : {3, 8, 14})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    const auto resetGrid = [this] { resetReregisteredGrid(Grid); };
    resetGrid();

    // A change of study group clears the list first, then refreshes the capacities.
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this, resetGrid] {
        resetGrid();
        cmbProgdiClick();
    });
    // A change of programme or class refreshes the capacities, then clears the list.
    for (TColumnComboBox *cmb : {cmbProgdi, cmbKelas})
        onSignal(cmb, &TColumnComboBox::chosen, this, [this, resetGrid] {
            cmbProgdiClick();
            resetGrid();
        });
    onSignal(cmbSort, &TColumnComboBox::chosen, this, resetGrid);
    onSignal(btnBrowse, &QPushButton::clicked, this,
             [this] { browseWith(btnBrowse, [this] { LoadReregisteredList(); }); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    // Capacities are shown at opening for the programme the combo starts on.
    cmbProgdiClick();
    // The window is deleted when closed, together with its snapshot dataset and report members.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmBrowseDaftarUlang::cmbProgdiClick()
{
    showCapacities(cmbProgdi, Bar, txtKapasitasPagi, txtKapasitasSore, txtKapasitasCadangan);
}

void TfrmBrowseDaftarUlang::LoadReregisteredList()
{
    resetReregisteredGrid(Grid);
    StatementParams params = programmeParams(Bar, cmbProgdi);
    params.append({QStringLiteral("kelas"), cmbKelas->selectedText(0)});
    const Dataset rows =
        nativeRows(acceptedListSql(QStringLiteral("f_statusdaftarulang = 1 and f_jalurmasuk = 'A'"), cmbSort), params);
    rows.SaveToFile(PathCds + reregisteredSnapshot());
    GridFill fill = acceptedListFill(ReregisteredRankCol);
    Grid->Fill(reregisteredHeaders(), rows, fill);
    // After a fill the ID column is also hidden, while the rank column 11 becomes visible.
    for (int col : {1, 10, 12, 13})
        Grid->setColWidth(col, 0);
}

bool TfrmBrowseDaftarUlang::btnExportClick()
{
    // The file name joins columns 1 and 2 of the programme, the cohort and column 1 of the class.
    // For example, "A", "B", cohort "X" and class "P" give "DAFTAR_ULANG_A_B_X_P".
    const QString stem = QStringLiteral("DAFTAR_ULANG_") + cmbProgdi->selectedText(1) + QStringLiteral("_") +
                         cmbProgdi->selectedText(2) + QStringLiteral("_") + Bar->angkatan() + QStringLiteral("_") +
                         cmbKelas->selectedText(1);
    // The report gets the programme's column-2 text in upper case and quoted.
    return ExportReportToExcel(frReport1, cdsClient, stem, reregisteredSnapshot(),
                               QStringLiteral("rptRangkingCamaruProgdiKoran.frf"),
                               {{QStringLiteral("progdi"), QuotedStr(cmbProgdi->selectedText(2).toUpper())}},
                               cekOpen->isChecked());
}
