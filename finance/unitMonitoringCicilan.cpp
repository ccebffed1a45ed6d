/*
 * Shows the instalment agreements of the header's department, programme and period in a grid, and
 * prints them. Browsing queries v_cicilanmahasiswa, saves the rows to monitoringcicilan.cds under
 * PathCds, fills the grid and computes the remaining-amount column itself. Printing reads that
 * same file, so the print shows the last browse, not what the header shows now. Changing the
 * department clears the grid; changing the programme browses again.
 */
#include "finance/unitMonitoringCicilan.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/money.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fourteen columns: column 1 holds the student id and is kept at width 0, column 10 is computed
// after the fill, and the others come from the dataset.
const QStringList MonitoringHeaders = {
    QStringLiteral("NO"),        QStringLiteral("ID"),         QStringLiteral("NIM"),
    QStringLiteral("NAMA"),      QStringLiteral("ANGKATAN"),   QStringLiteral("TAGIHAN "),
    QStringLiteral("PERJANJIAN KE-1"), QStringLiteral("KE-2"), QStringLiteral("KE-3"),
    QStringLiteral("PEMBAYARAN"), QStringLiteral("SISA"),      QStringLiteral("BATAS BAYAR KE-1"),
    QStringLiteral("KE-2"),      QStringLiteral("KE-3")};

// An amount with its cents cut off (not rounded): the difference counts whole rupiah.
Money wholeRupiah(const Field &f)
{
    // Cuts at the first dot, e.g. "1500000.75" gives 1500000 and "-12.50" gives -12; text without
    // a dot is parsed whole.
    const QString text = f.asString().trimmed();
    const qsizetype dot = text.indexOf(u'.');
    return Money::fromNumeric(dot < 0 ? QStringView(text) : QStringView(text).left(dot));
}

} // namespace

TfrmMonitoringCicilan::TfrmMonitoringCicilan(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmMonitoringCicilan", QStringLiteral("Monitoring Cicilan Mahasiswa"),
                                      &Image1);
    header = new TPeriodHeader(this, TPeriodHeader::Progdi | TPeriodHeader::Perkuliahan,
                               TPeriodHeader::Semesters::ByProgramme);
    layout->addWidget(header);
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Cetak"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    buttons->addWidget(btnBrowse);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);

    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    Grid->setRowSelect(true);
    Grid->setBanding(true);
    // Every column is centred first, then the name column goes left and the amount columns 5 to 10
    // go right.
    for (int c = 0; c < MonitoringHeaders.size(); ++c)
        Grid->setColAlignment(c, Qt::AlignCenter);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 5; c <= 10; ++c)
        Grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    Grid->setDefaultRowHeight(25);
    layout->addWidget(Grid, 1);

    // The header is filled before its signals are connected, so changes it makes while filling
    // neither clear the grid nor start a query.
    header->fill();
    ResetGrid();

    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { ResetGrid(); });
    onSignal(header, &TPeriodHeader::programmeChanged, this, [this] { btnBrowseClick(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

// Sets the header row to height 30 and the id column to width 0 after every reset.
void TfrmMonitoringCicilan::ResetGrid()
{
    Grid->ResetGrid(MonitoringHeaders);
    Grid->setRowHeight(0, 30);
    Grid->setColWidth(1, 0);
}

void TfrmMonitoringCicilan::btnBrowseClick()
{
    ResetGrid();
    const Dataset rows = nativeRows(
        QStringLiteral("select * from v_cicilanmahasiswa  where (f_jurusan_id, f_progdi_id,  f_thakad, f_semester, "
                       "f_perkuliahan) =   (:jurusan_id, :progdi_id,  :thakad, :semester, :perkuliahan) order by "
                       "f_angkatan, f_nama "),
        header->params({QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"), QStringLiteral("thakad"),
                        QStringLiteral("semester"), QStringLiteral("perkuliahan")}));
    // Printing reads this file, not the grid.
    rows.SaveToFile(PathCds + QStringLiteral("monitoringcicilan.cds"));
    showPending();

    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    // Column 10 has no field; it is filled after Grid->Fill below.
    fill.fields = {{QStringLiteral("f_nim"), 2},         {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_angkatan"), 4},    {QStringLiteral("f_tagihan"), 5},
                   {QStringLiteral("f_bayar_1"), 6},     {QStringLiteral("f_bayar_2"), 7},
                   {QStringLiteral("f_bayar_3"), 8},     {QStringLiteral("fn_pembayaranmhs"), 9},
                   {QStringLiteral("f_batasbayar_1"), 11}, {QStringLiteral("f_batasbayar_2"), 12},
                   {QStringLiteral("f_batasbayar_3"), 13}};
    fill.margin = 30;
    // A deadline without a date stays blank.
    fill.format = [](int column, const Field &f) {
        // Columns 5 to 9 are amounts and columns 11 to 13 are deadlines.
        if (column >= 5 && column <= 9)
            return FormatAmount(f.asString());
        if (column >= 11)
            return f.isNull() ? QStringLiteral("") : DateToTextOrBlank(f.asDate());
        return QString();
    };
    Grid->Fill(MonitoringHeaders, rows, fill);
    // Sisa is payments minus bill in whole rupiah, e.g. 1500000.90 paid against a bill of 2000000
    // shows -500000. Grid row r+1 is dataset row r because row 0 holds the headers.
    const int paid = rows.fieldIndex(QStringLiteral("fn_pembayaranmhs"));
    const int bill = rows.fieldIndex(QStringLiteral("f_tagihan"));
    for (int r = 0; r < rows.RecordCount(); ++r)
        Grid->setCell(10, r + 1, (wholeRupiah(rows.cell(r, paid)) - wholeRupiah(rows.cell(r, bill))).format());
    Grid->AutoSizeColumns(30);
    Grid->AutoSizeRows(10);
    Grid->Renumber();
    // The id column is set back to width 0 after autosizing.
    Grid->setColWidth(1, 0);
}

// The jurusan variable joins department combo columns 1 and 2 with a dash and adds the programme's
// column 2 after a slash; periode is the academic year followed by the semester combo's text.
bool TfrmMonitoringCicilan::BitBtn1Click()
{
    const QString jurusan = header->cmbJurusan->selectedText(1) + QStringLiteral("-") +
                            header->cmbJurusan->selectedText(2) + QStringLiteral(" / ") +
                            header->cmbProgdi->selectedText(2);
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptMonitoringCicilan.frf");
    job.cdsFile = QStringLiteral("monitoringcicilan.cds");
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    job.variables = {{QStringLiteral("jurusan"), QuotedStr(jurusan)},
                     {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD/MM/YYYY"), Now()))},
                     {QStringLiteral("periode"),
                      QuotedStr(header->thakad() + QStringLiteral(" ") + header->cmbSemester->currentText())}};
    job.parent = this;
    // SnapshotPrint's result is returned as is.
    return SnapshotPrint(frReport1, job);
}
