/*
 * Builds the daily recap of sold forms for one study group and entry track, shown in the window's
 * own preview. Preview runs a native query over t_penjualanformulir with the filter's parameters
 * and the header's year, and saves the rows to PathCds plus the recap file name. It then passes a
 * SnapshotPrint job that names that file, cdsClient and the selected template. The header year is
 * set once at construction. The Preview button and the filter's browse signal both lead to
 * Preview.
 */
#include "admission/registration/unitCetakRekapitulasiPenjualan.h"

#include "admission/registration/formsalefilter.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString RecapCds = QStringLiteral("rekapitulasipenjualanformulir.cds");
} // namespace

TfrmCetakRekapitulasiPenjualan::TfrmCetakRekapitulasiPenjualan(QWidget *parent) : QWidget(parent)
{
    auto *layout =
        beginWorkingWindow(this, "frmCetakRekapitulasiPenjualan", QStringLiteral("Rekapitulasi Penjualan Formulir"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    Filter = new TFormSaleFilter(this, TFormSaleFilter::GroupAndTrack);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Preview"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    Filter->row()->addWidget(btnBrowse, 0, Qt::AlignBottom);
    Filter->row()->addWidget(btnBatal, 0, Qt::AlignBottom);
    Filter->row()->addStretch();
    layout->addWidget(Filter);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);
    frReport1.setPreview(frPreview1);

    // The year must be set before any preview, because Preview binds
    // Filter->params(Header->year()) into the query.
    Header->setYear(AdmissionYear());

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Preview(); });
    onSignal(Filter, &TFormSaleFilter::browse, this, [this] { Preview(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

QString TfrmCetakRekapitulasiPenjualan::recapTemplate(const QString &track)
{
    // Only the exact track code "A" selects rptRekapPenjualanFormulir.frf. Any other code,
    // including an empty one when nothing is selected, selects the JSP layout.
    return track == u"A" ? QStringLiteral("rptRekapPenjualanFormulir.frf")
                         : QStringLiteral("rptRekapPenjualanFormulirJSP.frf");
}

bool TfrmCetakRekapitulasiPenjualan::Preview()
{
    WaitCursor wait;
    // distinct collapses the many sales rows of one date into a single line. This works because
    // the three fn_jumlahpilihancamaru counts depend only on the date and on columns the where
    // clause fixes to single values.
    nativeRows(
        QStringLiteral(
            "select distinct to_char(a.f_tgldaftar,'DD/MM/YYYY')  as tanggal , a.f_tgldaftar , "
            "fn_jumlahpilihancamaru(f_angkatan, f_kelompokstudi, '1', to_char(a.f_tgldaftar,'DD/MM/YYYY'), f_jalurmasuk ) "
            "as pilihan_satu, fn_jumlahpilihancamaru(f_angkatan, f_kelompokstudi, '2',to_char(a.f_tgldaftar,'DD/MM/YYYY'), "
            "f_jalurmasuk ) as pilihan_dua, fn_jumlahpilihancamaru(f_angkatan, f_kelompokstudi, "
            "'3',to_char(a.f_tgldaftar,'DD/MM/YYYY'), f_jalurmasuk ) as pilihan_tiga from t_penjualanformulir a  where "
            "f_jalurmasuk = :jalurmasuk and f_angkatan = :angkatan and f_kelompokstudi = :kelompok order by a.f_tgldaftar "
            "asc"),
        Filter->params(Header->year()))
        .SaveToFile(PathCds + RecapCds);

    // The rows are saved before the job is built, because the job reaches them only through
    // cdsFile.
    SnapshotPrintJob job;
    job.reportFile = recapTemplate(Filter->cmbJalurMasuk->selectedText(0));
    job.cdsFile = RecapCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = {{QStringLiteral("bidangstudi"), Filter->bidangStudi()},
                     {QStringLiteral("jalur"), Filter->jalur()},
                     {QStringLiteral("thakad"), Header->year()}};
    // Embedded output renders into frPreview1, which the constructor attached to frReport1.
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
