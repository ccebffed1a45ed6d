/*
 * Two windows run the evaluation after re-registration. A load fetches the applicants accepted
 * through one admission programme into one study programme, saves them to the acceptance snapshot
 * and colours each row by its evaluation status. A two-pass process writes to the database: the
 * first pass sets re-registration state 2 on every row with status "T", and after a reload the
 * second pass sends every remaining row to a database evaluation function. The reserve-list window
 * loads only rows with a class, orders them by original class first, and adds per-class counts and
 * an Excel export. afterEvaluation is the hook for keeping those counts current.
 */
#include "admission/selection/unitProsesPenerimaanCamaruGugur.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/reregistration.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Grid column that holds the evaluation status. The colouring and both passes of btnSimpanClick
// read this column, so it must match the column where showReregistrationRows puts the status.
constexpr int EvaluationStatusCol = 6;

// Any other status, including an empty one, gives a default-constructed QColor. That colour is
// invalid, and the caller leaves such a row uncoloured.
QColor evaluationStatusColour(const QString &status)
{
    if (status == QLatin1String("Y"))
        return QColor(0, 255, 0);
    if (status == QLatin1String("T"))
        return Qt::red;
    if (status == QLatin1String("GUGUR"))
        return Qt::gray;
    if (status == QLatin1String("TIDAK DITERIMA"))
        return QColor(0, 128, 128);
    return {};
}

} // namespace

// The plain evaluation window is the reserveList == false case.
TfrmProsesPenerimaanMhsGugur::TfrmProsesPenerimaanMhsGugur(QWidget *parent) : TfrmProsesPenerimaanMhsGugur(parent, false)
{
}

// reserveList chooses the object name and title here. Later it also chooses the where clause and
// the ordering in LoadReregistrationEvaluation.
TfrmProsesPenerimaanMhsGugur::TfrmProsesPenerimaanMhsGugur(QWidget *parent, bool reserveList)
    : QWidget(parent), reserveList_(reserveList)
{
    auto *layout = beginWorkingWindow(this, reserveList ? "frmProsesPenerimaanMhsGugur1" : "frmProsesPenerimaanMhsGugur",
                                      reserveList ? QStringLiteral("Proses Evaluasi Daftar Ulang Cadangan Sore")
                                                  : QStringLiteral("Proses Evaluasi Daftar Ulang Camaru Sore"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    // Column 3 of cmbDiterima is the admission programme code. It is bound as "pilihan" and also
    // drives fillReregistrationProgrammes.
    cmbDiterima = addProgrammeSelector(Bar);
    cmbDiterima->setObjectName(QStringLiteral("cmbDiterima"));
    Bar->wrap();
    cmbProgdi = new TColumnComboBox(Bar, QStringLiteral("cmbProgdi"));
    Bar->addLabelled(QStringLiteral("PROGRAM STUDI"), cmbProgdi);
    cmbFilter = addReregistrationFilter(Bar);
    Bar->row()->addStretch();
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Proses Evaluasi"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCari, btnSimpan, btnTutup})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    for (int col : {4, 7, 10})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    // BatchWalk disables these widgets while each pass runs. The reserve-list window appends
    // btnExport to this list.
    controls_ = {Bar, btnBrowse, btnCari, btnSimpan, btnTutup};
    fillProgrammes();
    resetGrid();

    // The study-programme list depends on both the group and the admission programme, so either
    // change refills it. The grid is also cleared so that no rows of the old choice stay visible.
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] {
        fillProgrammes();
        resetGrid();
    });
    onSignal(cmbDiterima, &TColumnComboBox::chosen, this, [this] {
        fillProgrammes();
        resetGrid();
    });
    // The grid is cleared, and afterEvaluation runs so the reserve-list counts follow the newly
    // chosen programme's code.
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] {
        resetGrid();
        afterEvaluation();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadReregistrationEvaluation(); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmProsesPenerimaanMhsGugur::fillProgrammes()
{
    // The offered study programmes come from the group and the admission programme code in column
    // 3.
    fillReregistrationProgrammes(cmbProgdi, Bar->kelompok(), cmbDiterima->selectedText(3));
}

void TfrmProsesPenerimaanMhsGugur::resetGrid()
{
    Grid->ResetGrid(reregistrationHeaders(false));
}

void TfrmProsesPenerimaanMhsGugur::LoadReregistrationEvaluation()
{
    resetGrid();
    // Both where clauses bind the same four placeholders. The reserve-list clause also requires
    // f_kelas to be set.
    const QString head =
        reregistrationColumns(false) +
        (reserveList_ ? QStringLiteral(" where  f_angkatan = :angkatan and f_kelompokstudi = :kelompok and "
                                       "f_lokasipendaftaran = :lokasipendaftaran   and       f_progditerima = :pilihan "
                                       "and f_kelas is not null ")
                      : QStringLiteral(" where  f_lokasipendaftaran = :lokasipendaftaran and  f_angkatan = :angkatan "
                                       "and f_kelompokstudi = :kelompok  and       f_progditerima = :pilihan "));
    // The status clause built from cmbFilter sits between the where clause and the route
    // condition. Only route 'A' is listed. An applicant matches when the stored f_progdi_id, or
    // the id the function derives for the campus, equals the chosen study programme. f_camaru_id
    // comes last in the ordering so that ties in rank and name still come out in a fixed order.
    const QString sql = head + reregistrationStatusClause(cmbFilter, false) +
                        QStringLiteral("  and f_jalurmasuk = 'A' and (f_progdi_id = :progdi_id1 OR  "
                                       "fn_idprogdi_camaru(f_camaru_id, :lokasikampus) = :progdi_id2) ") +
                        (reserveList_ ? QStringLiteral("  order by f_kelas_original, rangking asc, f_nama asc, f_camaru_id")
                                      : QStringLiteral("  order by rangking asc, f_nama asc, f_camaru_id"));
    StatementParams params = Bar->params();
    // These four bind pilihan, both programme-id placeholders (with the same value from column 0)
    // and lokasikampus from column 4. The remaining placeholders come from the bar.
    params.append({QStringLiteral("pilihan"), cmbDiterima->selectedText(3)});
    params.append({QStringLiteral("progdi_id1"), cmbProgdi->selectedText(0)});
    params.append({QStringLiteral("progdi_id2"), cmbProgdi->selectedText(0)});
    params.append({QStringLiteral("lokasikampus"), cmbProgdi->selectedText(4)});
    const Dataset rows = odbcRows(sql, params);
    // The rows are saved before they are shown. The export reads this file, so it prints what the
    // last load fetched.
    rows.SaveToFile(PathCds + acceptanceSnapshot());
    showReregistrationRows(Grid, rows, false, true);
    // Row 0 is the header. For each data row with a known status, every column from 1 onwards is
    // coloured, and column 0 keeps its own look.
    for (int r = 1; r < Grid->RowCount(); ++r) {
        const QColor c = evaluationStatusColour(Grid->Cells(EvaluationStatusCol, r));
        if (c.isValid())
            for (int col = 1; col < Grid->ColCount(); ++col)
                Grid->setCellColor(col, r, c);
    }
}

// Trace for three rows with statuses "T", "GUGUR" and "Y". Pass one sets state 2 for the "T" row
// only. The list is then reloaded. Pass two calls the evaluation function only for rows whose
// reloaded status is neither "GUGUR" nor "T". A final reload shows the outcome, and
// afterEvaluation then refreshes the counts.
void TfrmProsesPenerimaanMhsGugur::btnSimpanClick()
{
    // The window's selectors and buttons are off while each pass runs.
    BatchWalk walk;
    // The same walk settings serve both passes.
    walk.followRow = true;
    walk.busy = controls_;
    walkRows(*Grid, walk, [this](int row) {
        // Column 1 holds the applicant id that the update and the evaluation call both use.
        if (Grid->Cells(EvaluationStatusCol, row) != QLatin1String("T"))
            return;
        execOdbc(QStringLiteral("update t_camaru set f_statusdaftarulang = 2 where f_camaru_id = :id "),
                 {{QStringLiteral("id"), Grid->Cells(1, row)}});
    });
    showPending();
    // The second pass reads the states as the database now holds them.
    LoadReregistrationEvaluation();
    showPending();
    // The campus location is read once, before the walk starts. The lambda captures it by
    // reference, which is valid because walkRows returns before this function ends.
    const QString lokasikampus = cmbProgdi->selectedText(4);
    walkRows(*Grid, walk, [this, &lokasikampus](int row) {
        const QString status = Grid->Cells(EvaluationStatusCol, row);
        // Rows with any other status, an empty one included, are sent to the function.
        if (status == QLatin1String("GUGUR") || status == QLatin1String("T"))
            return;
        // A refusal has been shown by the fetch; the walk goes on.
        readOdbcRow(QStringLiteral("select fn_evaluasidaftarulangcamaru_cadangan(:id, :lokasikampus) as evaluasi"),
                    {{QStringLiteral("id"), Grid->Cells(1, row)}, {QStringLiteral("lokasikampus"), lokasikampus}});
    });
    // This reload shows the grid after both passes.
    LoadReregistrationEvaluation();
    showPending();
    afterEvaluation();
}

// This adds the per-class count boxes and the export controls to the window the base constructor
// has already built.
TfrmProsesPenerimaanMhsGugur1::TfrmProsesPenerimaanMhsGugur1(QWidget *parent) : TfrmProsesPenerimaanMhsGugur(parent, true)
{
    auto *counts = new QHBoxLayout;
    auto *rekap = new QGroupBox(QStringLiteral("REKAPITULASI SEMENTARA"), this);
    rekap->setLayout(new QHBoxLayout);
    txtKapasitasPagi = addCountBox(this, rekap, "txtKapasitasPagi", QStringLiteral("PAGI"));
    txtKapasitasSore = addCountBox(this, rekap, "txtKapasitasSore", QStringLiteral("SORE"));
    txtKapasitasCadangan = addCountBox(this, rekap, "txtKapasitasCadangan", QStringLiteral("CADANGAN"));
    txtNR = addCountBox(this, rekap, "txtNR", QStringLiteral("NR"));
    txtNRCad = addCountBox(this, rekap, "txtNRCad", QStringLiteral("Cadangan NR"));
    counts->addWidget(rekap);
    btnExport = makeButton(this, "btnExport", QStringLiteral("&Export"));
    cekOpen = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cekOpen->setObjectName(QStringLiteral("cekOpen"));
    counts->addWidget(btnExport);
    counts->addWidget(cekOpen);
    counts->addStretch();
    // The row is inserted at position 2 of the window's layout, which the cast takes to be a
    // QVBoxLayout.
    qobject_cast<QVBoxLayout *>(layout())->insertLayout(2, counts);
    // This keeps Export disabled during the evaluation passes as well.
    controls_ << btnExport;
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    ShowReregisteredCounts();
}

// The five boxes match, in order, the class letters A to E, and each box runs its own query. For
// example, txtNR shows the total for class "D". The programme code comes from column 3 of
// cmbProgdi.
void TfrmProsesPenerimaanMhsGugur1::ShowReregisteredCounts()
{
    QLineEdit *const boxes[] = {txtKapasitasPagi, txtKapasitasSore, txtKapasitasCadangan, txtNR, txtNRCad};
    const char *const letters[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setText(nativeValue(QStringLiteral("select  fn_totaldaftarulangcamaru(:angkatan, :kelompok, :kodepmb ,:kelas)"),
                                      {{QStringLiteral("angkatan"), Bar->angkatan()},
                                       {QStringLiteral("kelompok"), Bar->kelompok()},
                                       {QStringLiteral("kodepmb"), cmbProgdi->selectedText(3)},
                                       {QStringLiteral("kelas"), QLatin1String(letters[i])}}));
}

// The file stem takes the form HASILDAFTARULANG_<admission name>_<study programme
// name>_<intake>_<filter>. The report's "progdi" variable uses the same parts, but with the
// admission name in upper case and a hyphen after it. The data comes from the acceptance snapshot,
// as last saved by any window that writes it.
bool TfrmProsesPenerimaanMhsGugur1::btnExportClick()
{
    const QString filter = cmbFilter->selectedText(0);
    const QString stem = QStringLiteral("HASILDAFTARULANG_") + cmbDiterima->selectedText(2) + QStringLiteral("_") +
                         cmbProgdi->selectedText(2) + QStringLiteral("_") + Bar->angkatan() + QStringLiteral("_") + filter;
    return ExportReportToExcel(frReport1, cdsClient, stem, acceptanceSnapshot(),
                               QStringLiteral("rptRangkingCamaruDaftarUlang.frf"),
                               {{QStringLiteral("progdi"),
                                 QuotedStr(cmbDiterima->selectedText(2).toUpper() + QStringLiteral("-") +
                                           cmbProgdi->selectedText(2) + QStringLiteral("_") + Bar->angkatan() +
                                           QStringLiteral("_") + filter)}},
                               cekOpen->isChecked());
}
