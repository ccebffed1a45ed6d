/*
 * Builds, for one year, the highest and lowest test score per admission programme of groups 'A',
 * 'B' and 'C', and shows it in the window's own preview. "&Preview" first runs
 * PrepareScoreSummary, which saves the query's rows to a file under PathCds. It then runs
 * ShowScoreSummary, which prints the report from the file of that same name. Calling
 * ShowScoreSummary alone shows the last file saved. The two subclasses differ only in instance
 * name and the first year of the year combo.
 */
#include "admission/selection/unitScoreNilaiCamaru.h"

#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Used both for saving in PrepareScoreSummary and for the job in ShowScoreSummary; the two must
// name the same file.
const QString ScoreCds = QStringLiteral("scorenilaicamaru.cds");
} // namespace

TScoreSummaryWindow::TScoreSummaryWindow(QWidget *parent, const char *instance, int firstYear) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, QStringLiteral("Score Nilai Camaru Berdasarkan Pengumuman"));
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(new QLabel(QStringLiteral("Angkatan"), this));
    cmbAngkatan = new QComboBox(this);
    cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    row->addWidget(cmbAngkatan);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Preview"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    row->addWidget(btnBrowse);
    row->addWidget(btnBatal);
    row->addWidget(new QLabel(QStringLiteral("* data termasuk camaru yang tidak daftar ulang "), this));
    row->addStretch();
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);
    // frReport1 is given frPreview1 as its preview; the Embedded output of ShowScoreSummary is
    // shown there.
    frReport1.setPreview(frPreview1);

    FillYearComboFrom(cmbAngkatan, firstYear);

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TScoreSummaryWindow::PrepareScoreSummary()
{
    // The wait cursor lasts until the file has been written.
    WaitCursor wait;
    StatementParams params;
    // Each of the seven placeholders has its own name, angkatan1 to angkatan7, and all are bound
    // to the same year text. For 2010 every one receives "2010", and the first is also returned as
    // column tahun.
    for (int i = 1; i <= 7; ++i)
        params.append({QStringLiteral("angkatan%1").arg(i), cmbAngkatan->currentText()});
    nativeRows(
        QStringLiteral(
            " select :angkatan1 as tahun, f_namaprogdi,  f_kelompokstudi, f_kodepmb,  "
            "fn_scorenilaicamarutertinggi(:angkatan2, f_kelompokstudi, f_kodepmb, 'A') as utama_max,  "
            "fn_scorenilaicamaruterendah(:angkatan3, f_kelompokstudi, f_kodepmb, 'A') as utama_min,   "
            "fn_scorenilaicamarutertinggi(:angkatan4, f_kelompokstudi, f_kodepmb, 'B') as cadangan_max,  "
            "fn_scorenilaicamaruterendah(:angkatan5, f_kelompokstudi, f_kodepmb, 'B') as cadangan_min,  "
            "fn_scorenilaicamarutertinggi(:angkatan6, f_kelompokstudi, f_kodepmb, 'C') as daftarulang_max,  "
            "fn_scorenilaicamaruterendah(:angkatan7, f_kelompokstudi, f_kodepmb, 'C') as daftarulang_min  from "
            "t_progdipmb order by f_jurusan_id, f_kodepmb "),
        params)
        .SaveToFile(PathCds + ScoreCds);
}

bool TScoreSummaryWindow::ShowScoreSummary()
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptScoreCamaru.frf");
    job.cdsFile = ScoreCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The chosen year reaches the report as variable thakad; the return value is SnapshotPrint's
    // own.
    job.variables = {{QStringLiteral("thakad"), cmbAngkatan->currentText()}};
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

bool TScoreSummaryWindow::btnBrowseClick()
{
    PrepareScoreSummary();
    return ShowScoreSummary();
}

// The year list starts at 2005; that of TfrmDaftarSMUJSP starts at 2007.
TfrmScoreNilaiCamaru::TfrmScoreNilaiCamaru(QWidget *parent)
    : TScoreSummaryWindow(parent, "frmScoreNilaiCamaru", 2005)
{
}

TfrmDaftarSMUJSP::TfrmDaftarSMUJSP(QWidget *parent) : TScoreSummaryWindow(parent, "frmDaftarSMUJSP", 2007) {}
