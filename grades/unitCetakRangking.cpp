/*
 * Ranks one intake of a programme by IPS in a chosen year and semester. The class chain and the
 * cohort combo make up the choice, and any change to either calls resetGrid, which empties the
 * list and disables "&Cetak". "&Browse" runs the ranking query, writes the rows to the
 * rangking_ips.cds snapshot under PathCds, fills the grid and only then enables "&Cetak". Cetak
 * hands the same snapshot name and the choice's captions to SnapshotPrint. It refuses while
 * "&Cetak" is disabled, so a print always follows a "&Browse" with no change since.
 */
#include "grades/unitCetakRangking.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bare snapshot name: LoadRangking saves it under PathCds, and Cetak passes it unprefixed as the
// job's cdsFile.
const QString RangkingSnapshot = QStringLiteral("rangking_ips.cds");

// Built once on first use; the Col enum indexes it, from ColId = 1 to ColIp = 5, with column 0
// left for NO.
const QStringList &rangkingHeaders()
{
    static const QStringList h{QStringLiteral("NO"),   QStringLiteral("ID"),       QStringLiteral("NIM"),
                               QStringLiteral("NAMA"), QStringLiteral("ANGKATAN"), QStringLiteral("IP")};
    return h;
}

} // namespace

TfrmCetakRangking::TfrmCetakRangking(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmCetakRangking", QStringLiteral("Cetak Rangking Mahasiswa"), &Image1);
    // Only these four parts are shown; their values bind the query's :progdi_id, :thakad and
    // :semester through Chain->params.
    Chain = new TClassChain(TClassChain::Parts(TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Thakad |
                                               TClassChain::Semester),
                            this);
    Chain->setCaption(TClassChain::Progdi, QStringLiteral("PROGRAM STUDI"));
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("ANGKATAN"), this));
    cmbAngkatan = new QComboBox(this);
    cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    // FillCohortYearCombo fills the combo, and its current text is bound as :angkatan.
    FillCohortYearCombo(cmbAngkatan);
    row->addWidget(cmbAngkatan);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    for (QPushButton *b : {btnBrowse, btnCetak, btnKeluar})
        row->addWidget(b);
    row->addStretch();
    layout->addLayout(row);

    Grid = new TStringGrid(this);
    Grid->setColAlignment(ColNama, Qt::AlignLeft | Qt::AlignVCenter);
    // Column 0 is the rank: sorting the list on screen would renumber it.
    Grid->setSortOnClick(false);
    layout->addWidget(Grid, 1);
    // The window opens with an empty list and "&Cetak" disabled.
    resetGrid();

    // Any change of the choice (the semester too: the print names it) empties the list and
    // holds back "&Cetak" until the next "&Browse".
    onSignal(Chain, &TClassChain::changed, this, [this] { resetGrid(); });
    onSignal(cmbAngkatan, &QComboBox::activated, this, [this] { resetGrid(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadRangking(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Cetak(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCetakRangking::resetGrid()
{
    Grid->ResetGrid(rangkingHeaders());
    btnCetak->setEnabled(false);
}

// Resetting first keeps "&Cetak" disabled while the query runs and if it stops part way. A student
// is listed only with credit units above 0 in the period and an active status code 'A' for that
// period. Example: students with IPS 3.50, 3.50 and 3.20 are listed as 3.50 (name A), 3.50 (name
// B), 3.20.
void TfrmCetakRangking::LoadRangking()
{
    CdsFile = RangkingSnapshot;
    resetGrid();
    const QString sql = QStringLiteral(
        " select distinct f_mahasiswa_id,f_nim, f_nama , f_angkatan, f_progdi_id  , fn_ips(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1))   from t_mahasiswa   where fn_skssemester(f_mahasiswa_id, :thakad, "
        "cint2(:semester), cint2(1)) > 0   and fn_statusaktifmhs_kode(f_mahasiswa_id,:thakad, cint2(:semester)) = "
        "'A'   and f_progdi_id = :progdi_id   and f_angkatan = :angkatan   order by 6 desc , f_nama ");
    // A distinct select orders by its own columns: the IPS is the sixth.
    StatementParams params = Chain->params(sql);
    // The cohort is bound as the combo's text, as shown.
    params.append({QStringLiteral("angkatan"), cmbAngkatan->currentText()});
    const Dataset rs = nativeRows(sql, params);
    // The snapshot is written before the grid is filled, so the print reads exactly these rows.
    rs.SaveToFile(PathCds + RangkingSnapshot);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), ColNim},
                   {QStringLiteral("f_nama"), ColNama},
                   {QStringLiteral("f_angkatan"), ColAngkatan},
                   {QStringLiteral("fn_ips"), ColIp}};
    // Only a non-null IPS gets a formatted text, with two decimals; for example 3.456 is shown as
    // 3.46. Every other column gets an empty string from this hook.
    fill.format = [](int column, const Field &f) {
        return column == ColIp && !f.isNull() ? FormatFloat(QStringLiteral("0.00"), f.asFloat()) : QString();
    };
    Grid->Fill(rangkingHeaders(), rs, fill);
    // This is the only place that enables "&Cetak".
    btnCetak->setEnabled(true);
}

// Returns false without printing while no "&Browse" has followed the last change. The header texts
// are quoted for the report: the department name from combo column 2 is prefixed with "JURUSAN "
// and upper-cased, and the programme text comes from the department combo's column 3.
bool TfrmCetakRangking::Cetak(SnapshotPrintJob::Output output, const QString &exportPath)
{
    if (!btnCetak->isEnabled())
        return false;
    SnapshotPrintJob job;
    job.reportFile = ReportFile = QStringLiteral("rptRangkingIPS.frf");
    job.cdsFile = CdsFile = RangkingSnapshot;
    job.datasets = {{QStringLiteral("cdsParent"), &cdsParent, QString()}};
    job.variables = {
        {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), Now()))},
        {QStringLiteral("jurusan"),
         QuotedStr(QStringLiteral("JURUSAN ") + Chain->cmbJurusan->selectedText(2).toUpper())},
        {QStringLiteral("progdi"), QuotedStr(Chain->cmbProgdi->selectedText(2))},
        {QStringLiteral("program"),
         QuotedStr(QStringLiteral("PROGRAM ") + Chain->cmbJurusan->selectedText(3).toUpper())},
        {QStringLiteral("thakad"), QuotedStr(Chain->thakad())},
        {QStringLiteral("semester"), QuotedStr(Chain->cmbSemester->currentText())},
        {QStringLiteral("angkatan"), QuotedStr(cmbAngkatan->currentText())}};
    job.parent = this;
    // A Preview request is passed on as None, so SnapshotPrint only prepares the report. The
    // preview is then opened below with its own settings. Other outputs are passed through
    // unchanged.
    job.output = output == SnapshotPrintJob::Output::Preview ? SnapshotPrintJob::Output::None : output;
    job.exportPath = exportPath;
    // When preparing or printing fails, no preview opens and false is returned.
    if (!SnapshotPrint(frReport1, job))
        return false;
    // The ranking's preview prints on the default printer at once, on the paper its page
    // setup chose.
    if (output == SnapshotPrintJob::Output::Preview) {
        // Opens the report already prepared from the snapshot, with printing set to skip the
        // dialog and page setup left available.
        TfrPreview *preview = frReport1.ShowPreparedReport(this);
        preview->setPrintWithoutDialog(true);
        preview->setPageSetupEnabled(true);
    }
    return true;
}
