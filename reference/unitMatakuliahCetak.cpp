/*
 * Prints the course list of one department, programme and curriculum. The operator picks the three
 * in combos, and choosing a department refills the programme combo. Preview first writes the
 * matching courses to a dataset file. It then runs the report against that file, passing the
 * chosen names and the server date as variables, and shows it in the preview inside the window.
 * The file is the hand-off between the two steps, so the save has to come first.
 */
#include "reference/unitMatakuliahCetak.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/widgets.h"
#include "reference/unitMatakuliah.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// File name of the snapshot, written under PathCds and read back by the print job.
const QString CdsName = QStringLiteral("daftarcetakmatakuliah.cds");
const QString ReportName = QStringLiteral("rptDaftarMatakuliah.frf");
} // namespace

TfrmMatakuliahCetak::TfrmMatakuliahCetak(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmMatakuliahCetak", QStringLiteral("Cetak Master Matakuliah"));
    auto *top = new QHBoxLayout;
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbKurikulum = new QComboBox(this);
    cmbKurikulum->setObjectName(QStringLiteral("cmbKurikulum"));
    btnBrowse = new QPushButton(QStringLiteral("&Preview"), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnKeluar = new QPushButton(QStringLiteral("&Keluar"), this);
    btnKeluar->setObjectName(QStringLiteral("btnKeluar"));
    top->addWidget(new QLabel(QStringLiteral("JURUSAN"), this));
    top->addWidget(cmbJurusan, 2);
    top->addWidget(new QLabel(QStringLiteral("PROGRAM STUDI / KONSENTRASI"), this));
    top->addWidget(cmbProgdi, 2);
    top->addWidget(new QLabel(QStringLiteral("KURIKULUM"), this));
    top->addWidget(cmbKurikulum);
    top->addWidget(btnBrowse);
    top->addWidget(btnKeluar);
    layout->addLayout(top);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);
    frReport1.setPreview(frPreview1);

    FillKurikulumCombo(cmbKurikulum);
    FillJurusanCombo(cmbJurusan);
    // Runs once after both combos are filled, so that the programme combo matches the first
    // department shown.
    JurusanChange();

    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { JurusanChange(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] {
        // The snapshot is written before printing because the report reads that file. If writing
        // throws, PrintCourseList does not run.
        SaveCourseListCds();
        PrintCourseList();
    });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmMatakuliahCetak::JurusanChange() { FillProgdiOfJurusan(cmbProgdi, cmbJurusan->selectedText(0)); }

void TfrmMatakuliahCetak::SaveCourseListCds()
{
    DM->ui().setCursor(DataModuleUi::Cursor::SqlWait);
    // Both datasets are closed first so that the new SQL and parameters take effect on a fresh
    // open.
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral(
        "select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semester    "
        "       ,f_kurikulum  FROM t_matakuliah    where (f_jurusan_id, f_progdi_id, f_kurikulum) = (:jurusan_id, "
        ":progdi_id, :kurikulum) order by f_semester, f_namamk "));
    // Department and programme are bound as integers taken from column 0 of the chosen item, and
    // the curriculum is bound as its text.
    DM->ZQueryRs->ParamByName(QStringLiteral("progdi_id")).setAsInteger(cmbProgdi->selectedText(0).toInt());
    DM->ZQueryRs->ParamByName(QStringLiteral("kurikulum")).setAsString(cmbKurikulum->currentText());
    DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setAsInteger(cmbJurusan->selectedText(0).toInt());
    // On any failure the datasets are closed and the cursor is restored before the exception is
    // passed on; the normal path does the same cleanup afterwards.
    try {
        DM->ZRs->Open();
        DM->ZRs->SaveToFile(PathCds + CdsName);
    } catch (...) {
        DM->ZRs->Close();
        DM->ZQueryRs->Close();
        DM->ui().setCursor(DataModuleUi::Cursor::Default);
        throw;
    }
    DM->ZRs->Close();
    DM->ZQueryRs->Close();
    DM->ui().setCursor(DataModuleUi::Cursor::Default);
}

bool TfrmMatakuliahCetak::PrintCourseList()
{
    ReportFile = ReportName;
    CdsFile = CdsName;
    // Builds a quoted, upper-case "code-name" label from columns 1 and 2 of the chosen item; for
    // example, code ab and name Teknik give AB-TEKNIK.
    auto codeAndName = [](const TColumnComboBox *c) {
        return QuotedStr(c->selectedText(1).toUpper() + QLatin1Char('-') + c->selectedText(2).toUpper());
    };
    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    job.variables = {{QStringLiteral("jurusan"), codeAndName(cmbJurusan)},
                     {QStringLiteral("progdi"), codeAndName(cmbProgdi)},
                     {QStringLiteral("kurikulum"), QuotedStr(cmbKurikulum->currentText().toUpper())},
                     {QStringLiteral("cetak"), QuotedStr(FormatDateTime(QStringLiteral("dd/mm/yyyy"), GetServerTime()))}};
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    // The report is rendered into frPreview1 instead of a separate window.
    return SnapshotPrint(frReport1, job);
}
