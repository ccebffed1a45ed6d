#include "reference/unitMatakuliahCetak.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString MatakuliahCdsName = QStringLiteral("daftarcetakmatakuliah.cds");
const QString MatakuliahReportName = QStringLiteral("rptDaftarMatakuliah.frf");
} // namespace

TfrmMatakuliahCetak::TfrmMatakuliahCetak(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmMatakuliahCetak", QStringLiteral("Cetak Master Matakuliah"));
    Filter = new TAcademicFilterBar(TAcademicFilterBar::Courses, this);
    Filter->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Preview"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    Filter->row()->addWidget(btnBrowse);
    Filter->row()->addWidget(btnKeluar);
    layout->addWidget(Filter);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);
    frReport1.setPreview(frPreview1);

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] {
        SaveCourseListCds();
        PrintCourseList();
    });
    onSignal(btnKeluar, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmMatakuliahCetak::SaveCourseListCds()
{
    nativeRows(QStringLiteral("select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        "
                              ",f_semester           ,f_kurikulum  FROM t_matakuliah    where (f_jurusan_id, f_progdi_id, "
                              "f_kurikulum) = (:jurusan_id, :progdi_id, :kurikulum) order by f_semester, f_namamk "),
               Filter->params())
        .SaveToFile(PathCds + MatakuliahCdsName);
}

bool TfrmMatakuliahCetak::PrintCourseList()
{
    ReportFile = MatakuliahReportName;
    CdsFile = MatakuliahCdsName;
    auto codeAndName = [](const TColumnComboBox *c) {
        return QuotedStr(c->selectedText(1).toUpper() + QLatin1Char('-') + c->selectedText(2).toUpper());
    };
    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    job.variables = {{QStringLiteral("jurusan"), codeAndName(Filter->cmbJurusan)},
                     {QStringLiteral("progdi"), codeAndName(Filter->cmbProgdi)},
                     {QStringLiteral("kurikulum"), QuotedStr(Filter->kurikulum().toUpper())},
                     {QStringLiteral("cetak"), QuotedStr(FormatDateTime(QStringLiteral("dd/mm/yyyy"), GetServerTime()))}};
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
