/*
 * Lists the admission year's sold forms for the chosen study group, track, location and filter,
 * and prints that list as a report. Each load also counts the forms per number of choices read
 * from the receipt number, and the print passes those counts on as report variables. Cetak is
 * enabled only by Browse or by the filter's browse; choosing a filter reloads the grid but
 * disables Cetak until the next browse. The printed data comes from the FormSaleCds snapshot,
 * while the counts come from the last load.
 */
#include "admission/registration/unitBrowseCamaruRead.h"

#include "admission/registration/formsalefilter.h"
#include "admission/registration/formsalelist.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/admissionheader.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEditPenjualanFormulirBrowse::TfrmEditPenjualanFormulirBrowse(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEditPenjualanFormulirBrowse", QStringLiteral("Browse Penjualan Formulir"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    Filter = new TFormSaleFilter(this, TFormSaleFilter::WithLocation);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    // Stays off until the first browse, so no print can run on an empty count.
    btnCetak->setEnabled(false);
    Button2 = makeButton(this, "Button2", QStringLiteral("Cari No Kwitansi"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCetak, Button2, btnBatal})
        Filter->row()->addWidget(b, 0, Qt::AlignBottom);
    Filter->row()->addStretch();
    layout->addWidget(Filter);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColAlignment(ColNomor, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(FormSaleHeaders);
    layout->addWidget(Grid, 1);

    Header->setYear(AdmissionYear());

    auto browse = [this] {
        LoadFormSales();
        btnCetak->setEnabled(true);
    };
    onSignal(btnBrowse, &QPushButton::clicked, this, browse);
    onSignal(Filter, &TFormSaleFilter::browse, this, browse);
    onSignal(Filter, &TFormSaleFilter::filterChosen, this, [this] {
        btnCetak->setEnabled(false);
        LoadFormSales();
    });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    connect(Button2, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditPenjualanFormulirBrowse::LoadFormSales()
{
    // Cleared on every load, so count() and the print describe only the last list.
    std::fill(std::begin(counts_), std::end(counts_), 0);
    // pilihan is the receipt's first character. The order uses characters 2 to 6 of the receipt
    // (substring from 2 for 5), then the sale date, then the full number.
    const Dataset rows = loadFormSales(
        Grid, FormSaleHeaders,
        QStringLiteral("select *,substr(f_nomorkwitansi,1,1) as pilihan from t_penjualanformulir where f_angkatan = "
                       ":angkatan and f_jalurmasuk = :jalurmasuk and  f_kelompokstudi = :kelompok and ") +
            Filter->condition(QStringLiteral("order by substring(f_nomorkwitansi,2,5) , f_tgldaftar,f_nomorkwitansi asc")),
        Filter->params(Header->year()), formSaleFill(ColId, ColNomor));
    const int nomor = rows.fieldIndex(QStringLiteral("f_nomorkwitansi"));
    // A choice count of 0 leaves the form uncounted; a count of 2, for example, raises counts_[1].
    for (int r = 0; r < rows.RecordCount(); ++r)
        if (const int k = FormChoiceCount(rows.cell(r, nomor).asString()))
            ++counts_[k - 1];
}

// Prints or exports the last load: the report reads its data from the FormSaleCds file and its
// figures from counts_.
void TfrmEditPenjualanFormulirBrowse::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptPenjualanFormulir.frf");
    job.cdsFile = FormSaleCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The study field, track, year and criteria come from the filter and header as they stand at
    // print time. The three counts are passed quoted under the variable names 1, 2 and 3.
    job.variables = {{QStringLiteral("bidangstudi"), Filter->bidangStudi()},
                     {QStringLiteral("jalur"), Filter->jalur()},
                     {QStringLiteral("thakad"), Header->year()},
                     {QStringLiteral("1"), QuotedStr(QString::number(counts_[0]))},
                     {QStringLiteral("2"), QuotedStr(QString::number(counts_[1]))},
                     {QStringLiteral("3"), QuotedStr(QString::number(counts_[2]))},
                     {QStringLiteral("kriteria"), Filter->kriteria()}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    SnapshotPrint(frReport1, job);
}
