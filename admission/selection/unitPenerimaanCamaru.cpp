/*
 * Works on the accepted applicants of a programme for the bar's group, location and cohort.
 * Choosing a group, programme or class clears the grid, shows the programme's capacities and
 * recounts the accepted per session. Browse queries the list, saves it as a snapshot file and
 * fills the grid. The Proses button opens a menu: cancelling clears the acceptance of ticked rows,
 * and re-sorting runs a database function. Both then reload the list. Export is given the
 * snapshot's name.
 */
#include "admission/selection/unitPenerimaanCamaru.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QStringList regularHeaders()
{
    // Seventeen headers, with column 0 the row number. RegRank (11) is RANKING and RegBatal (15)
    // is BATAL.
    return {QStringLiteral("No"),           QStringLiteral("ID"),          QStringLiteral("NO UJIAN"),
            QStringLiteral("N A M A"),      QStringLiteral("NO KWITANSI"), QStringLiteral("TOTAL NILAI"),
            QStringLiteral("TN / TK"),      QStringLiteral("PRIORITAS"),   QStringLiteral(" >>> DITERIMA DI <<<"),
            QStringLiteral("PILIHAN KE"),   QStringLiteral("PROGDITERIMA"), QStringLiteral("RANKING "),
            QStringLiteral("TANGGAL_LAHIR "), QStringLiteral("KODESMU "), QStringLiteral("PROGRAM STUDI"),
            QStringLiteral("BATAL"),        QStringLiteral("UMUR")};
}
// The BATAL column carries the tick that picks rows for cancelling.
enum RegularCol { RegBatal = 15, RegRank = 11 };
} // namespace

TfrmPenerimaanMhs::TfrmPenerimaanMhs(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPenerimaanMhs", QStringLiteral("Proses Penerimaan Mahasiswa"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    cmbProgdi = addProgrammeSelector(Bar);
    cmbKelas = addClassCombo(Bar);
    cmbSort = addSortCombo(Bar);
    Bar->row()->addStretch();

    auto *counts = new QHBoxLayout;
    QGroupBox *daya = addCapacityBoxes(this, txtKapasitasPagi, txtKapasitasSore, txtKapasitasCadangan);
    auto *rekap = new QGroupBox(QStringLiteral("REKAPITULASI SEMENTARA"), this);
    rekap->setLayout(new QHBoxLayout);
    txtRekapPagi = addCountBox(this, rekap, "txtRekapPagi", QStringLiteral("PAGI"));
    txtRekapSore = addCountBox(this, rekap, "txtRekapSore", QStringLiteral("SORE"));
    txtRekapCadangan = addCountBox(this, rekap, "txtRekapCadangan", QStringLiteral("CADANGAN"));
    counts->addWidget(daya);
    counts->addWidget(rekap);
    auto *buttons = new QVBoxLayout;
    auto *line1 = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("&Export"));
    btnBatalkan = makeButton(this, "btnBatalkan", QStringLiteral("&Proses"));
    for (QPushButton *b : {btnBrowse, btnCari, btnExport, btnBatalkan, btnTutup})
        line1->addWidget(b);
    cekOpen = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cekOpen->setObjectName(QStringLiteral("cekOpen"));
    buttons->addLayout(line1);
    buttons->addWidget(cekOpen);
    counts->addLayout(buttons);
    counts->addStretch();
    layout->addLayout(counts);
    layout->addWidget(new QLabel(QStringLiteral(" KLIK GANDA UNTUK MELIHAT DETAIL PILIHAN CAMARU"), this));

    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    // NAMA, DITERIMA DI, PROGRAM STUDI and UMUR are left aligned.
    for (int col : {3, 8, 14, 16})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(regularHeaders());
    Grid->setColWidth(RegRank, 0);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *batal = PopupMenu1->addAction(QStringLiteral("Pembatalan Penerimaan"));
    batal->setObjectName(QStringLiteral("BatalkanDiTerima1"));
    QAction *sortUlang = PopupMenu1->addAction(QStringLiteral("Sorting Ulang"));
    sortUlang->setObjectName(QStringLiteral("SortingUlang1"));

    // Every reset hides the ranking column again.
    const auto resetGrid = [this] {
        Grid->ResetGrid(regularHeaders());
        Grid->setColWidth(RegRank, 0);
    };
    // A group change resets first and then recounts; a programme or class change recounts first.
    // Each leaves an empty grid and fresh counts.
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this, resetGrid] {
        resetGrid();
        cmbProgdiClick();
    });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this, resetGrid] {
        cmbProgdiClick();
        resetGrid();
    });
    onSignal(cmbKelas, &TColumnComboBox::chosen, this, [this, resetGrid] {
        cmbProgdiClick();
        resetGrid();
    });
    // A sort choice only empties the grid; the new order applies at the next Browse.
    onSignal(cmbSort, &TColumnComboBox::chosen, this, resetGrid);
    onSignal(btnBrowse, &QPushButton::clicked, this,
             [this] { browseWith(btnBrowse, [this] { LoadAcceptedList(); }); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    // Proses runs nothing itself; it pops the menu up at the mouse position.
    connect(btnBatalkan, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    onSignal(batal, &QAction::triggered, this, [this] { BatalkanDiTerima1Click(); });
    onSignal(sortUlang, &QAction::triggered, this, [this] { SortingUlang1Click(); });
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int, int row) {
        // Columns 12 and 13, which LoadAcceptedList hides, are handed to the applicant window.
        openApplicantInfoOfRow(this, Grid, row, Bar, 0, {12, 13, -1});
    });
    // Shows capacities and counts for the programme selected at start.
    cmbProgdiClick();
}

void TfrmPenerimaanMhs::cmbProgdiClick()
{
    showCapacities(cmbProgdi, Bar, txtKapasitasPagi, txtKapasitasSore, txtKapasitasCadangan);
    ShowAcceptedRecap();
}

void TfrmPenerimaanMhs::ShowAcceptedRecap()
{
    // Column 3 of the programme combo is the kodepmb value, which the sort function also receives.
    const QString kodepmb = cmbProgdi->selectedText(3);
    QLineEdit *const boxes[] = {txtRekapPagi, txtRekapSore, txtRekapCadangan};
    const char *const letters[] = {"A", "B", "C"};
    // Box i takes letter i: PAGI counts 'A', SORE counts 'B' and CADANGAN counts 'C'.
    for (int i = 0; i < 3; ++i)
        boxes[i]->setText(acceptedCount(Bar->angkatan(), Bar->kelompok(), kodepmb, QLatin1String(letters[i])));
}

void TfrmPenerimaanMhs::LoadAcceptedList()
{
    Grid->ResetGrid(regularHeaders());
    StatementParams params = programmeParams(Bar, cmbProgdi);
    params.append({QStringLiteral("kelas"), cmbKelas->selectedText(0)});
    // Only applicants of the bar's location with re-registration status 0 or 1 and entry path 'A'
    // are listed, in the order cmbSort picks.
    const Dataset rows = nativeRows(
        acceptedListSql(QStringLiteral("f_lokasipendaftaran = :lokasipendaftaran and f_statusdaftarulang in (0,1) "
                                       "and f_jalurmasuk = 'A'"),
                        cmbSort),
        params);
    // Saved before the fill. Export uses this file, so it prints the last browsed list even after
    // the combos change.
    rows.SaveToFile(PathCds + acceptanceSnapshot());
    GridFill fill = acceptedListFill(RegRank);
    // The birth date fills column 16, the one headed UMUR.
    fill.fields.append({QStringLiteral("f_tgllahir"), 16});
    fill.checkColumn = RegBatal;
    Grid->Fill(regularHeaders(), rows, fill);
    // Hides PROGDITERIMA, TANGGAL_LAHIR and KODESMU.
    for (int col : {10, 12, 13})
        Grid->setColWidth(col, 0);
}

QString TfrmPenerimaanMhs::exportStem() const
{
    // Joins programme columns 1 and 2, the cohort and class column 1 with underscores, in that
    // order.
    return cmbProgdi->selectedText(1) + QStringLiteral("_") + cmbProgdi->selectedText(2) + QStringLiteral("_")
        + Bar->angkatan() + QStringLiteral("_") + cmbKelas->selectedText(1);
}

bool TfrmPenerimaanMhs::btnExportClick()
{
    // The programme parameter is sent upper-cased and quoted. The export's result is returned.
    return ExportReportToExcel(frReport1, cdsClient, exportStem(), acceptanceSnapshot(),
                               QStringLiteral("rptRangkingCamaruProgdiKoran.frf"),
                               {{QStringLiteral("progdi"), QuotedStr(cmbProgdi->selectedText(2).toUpper())}},
                               cekOpen->isChecked());
}

void TfrmPenerimaanMhs::BatalkanDiTerima1Click()
{
    // Only rows ticked in BATAL are walked.
    BatchWalk walk;
    walk.checkColumn = RegBatal;
    walkRows(*Grid, walk, [this](int row) {
        // Clears the accepted programme, class and programme id and resets re-registration to 0
        // for the applicant id in column 1.
        execNative(QStringLiteral("update t_camaru set f_progditerima = null , f_kelas = null, f_progdi_id = null, "
                                  "f_statusdaftarulang = 0  where f_camaru_id = :id"),
                   {{QStringLiteral("id"), Grid->Cells(1, row).toInt()}});
    });
    showPending();
    // The list and the counts are reloaded so the cancelled applicants leave both.
    LoadAcceptedList();
    ShowAcceptedRecap();
}

void TfrmPenerimaanMhs::SortingUlang1Click()
{
    {
        // The block ends the wait cursor before showPending and the reload.
        WaitCursor wait;
        // The function's result is not used; the reload shows its effect.
        nativeValue(QStringLiteral("select fn_prosespenerimaancamaru_progdi_sort(:angkatan, :kelompok, :kodepmb, "
                                   ":lokasipendaftaran) as sorting"),
                    {{QStringLiteral("angkatan"), Bar->angkatan()},
                     {QStringLiteral("kelompok"), Bar->kelompok()},
                     {QStringLiteral("kodepmb"), cmbProgdi->selectedText(3)},
                     {QStringLiteral("lokasipendaftaran"), Bar->lokasi()}});
    }
    showPending();
    LoadAcceptedList();
}
