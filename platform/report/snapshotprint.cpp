/*
 * Runs the shared print sequence for a window, in a fixed order. An optional save of DM->ZRs
 * writes the snapshot, then the file names are recorded, each dataset is loaded from its snapshot,
 * the template is loaded, variables and globals are reset and filled, the hook runs, the report is
 * prepared and sent to the chosen output. Any TarveloError ends the sequence in an error box and a
 * false result. ExportReportToExcel builds an Export job that writes an .xls file under PathData,
 * then reports the path and opens the file through a replaceable opener. SafeFileStem turns any
 * text into a plain file name.
 */
#include "platform/report/snapshotprint.h"

#include "platform/report/frpreview.h"
#include "platform/report/reporterror.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/waitcursor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QFileInfo>

namespace {

void requireFolder(const QString &folder)
{
    // An empty folder value counts as missing.
    if (folder.isEmpty() || !QDir(folder).exists())
        throw ReportError(QStringLiteral("Folder tidak ditemukan: %1").arg(folder));
}

} // namespace

bool SnapshotPrint(TfrReport &report, const SnapshotPrintJob &job)
{
    try {
        // The snapshot is saved before the datasets are loaded, so they read the fresh file.
        if (job.saveFromZRs) {
            requireFolder(PathCds);
            DM->ZRs->SaveToFile(PathCds + job.cdsFile);
        }
        ReportFile = job.reportFile;
        CdsFile = job.cdsFile;

        // Datasets from a previous job are dropped before this job's datasets are set.
        report.clearDatasets();
        for (const SnapshotDataset &d : job.datasets) {
            requireFolder(PathCds);
            // A dataset without its own snapshot name uses the job's cdsFile.
            const QString path = PathCds + (d.cdsFile.isEmpty() ? job.cdsFile : d.cdsFile);
            if (!QFileInfo::exists(path))
                throw ReportError(QStringLiteral("File data tidak ditemukan: %1").arg(path));
            d.dataset->LoadFromFile(path);
            d.dataset->setActive(true);
            d.dataset->First();
            report.setDataset(d.name, d.dataset);
        }

        const QString folder = job.folder.isEmpty() ? PathFastReport : job.folder;
        requireFolder(folder);
        report.LoadFromFile(folder + job.reportFile);
        // Both maps are cleared first, so values from an earlier print do not carry over.
        report.Variables.clear();
        report.Globals.clear();
        for (const auto &[name, value] : job.variables)
            report.Variables[name] = value;
        for (const auto &[name, value] : job.globals)
            report.Globals[name] = value;
        // The hook sees the loaded template and its variables, and runs before the report is
        // prepared.
        if (job.beforePrepare)
            job.beforePrepare(report);
        report.PrepareReport();

        switch (job.output) {
        case SnapshotPrintJob::Output::Preview:  // a window of its own unless a preview is set
        case SnapshotPrintJob::Output::Embedded:
            report.ShowPreparedReport(job.parent);
            break;
        case SnapshotPrintJob::Output::PrintDialog:
            report.PrintPreparedReport(1, true, job.parent);
            break;
        case SnapshotPrintJob::Output::Direct:
            // Only Direct uses job.copies; the print dialog path always passes 1.
            report.PrintPreparedReport(job.copies, false, job.parent);
            break;
        case SnapshotPrintJob::Output::Export:
            report.exportTo(job.exportFormat, job.exportPath);
            break;
        case SnapshotPrintJob::Output::None:
            break;
        }
        return true;
    } catch (const TarveloError &e) {
        dialogs().errorBox(e.message());
        return false;
    }
}

namespace {
// Function-local static, empty until setWorkbookOpener assigns to it.
WorkbookOpener &workbookOpener()
{
    static WorkbookOpener opener;
    return opener;
}
} // namespace

QString SafeFileStem(const QString &stem)
{
    QString out = stem;
    // Characters below 0x20 and path or wildcard characters become "_"; for example, "a/b:c"
    // becomes "a_b_c".
    for (QChar &c : out)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    // A name made only of dots, such as "..", becomes underscores ("__"). An empty name stays
    // empty.
    if (!out.isEmpty() && out.count(u'.') == out.size())
        out.fill(u'_');
    return out;
}

void setWorkbookOpener(WorkbookOpener opener)
{
    workbookOpener() = std::move(opener);
}

bool ExportReportToExcel(TfrReport &report, Dataset &cdsClient, const QString &stem,
                         const QString &cdsFile, const QString &reportFile,
                         const QList<std::pair<QString, QString>> &variables, bool openAfter)
{
    SnapshotPrintJob job;
    job.reportFile = reportFile;
    job.cdsFile = cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = variables;
    job.output = SnapshotPrintJob::Output::Export;
    job.exportFormat = report::ExportFormat::Xls;
    job.exportPath = PathData + SafeFileStem(stem) + QStringLiteral(".xls");
    {
        WaitCursor wait;
        // The PathData check sits inside the lambda so that a failure shows the same error box and
        // returns false. The enclosing block ends the WaitCursor before the message and the opener
        // run.
        const bool ok = [&] {
            try {
                requireFolder(PathData);
            } catch (const TarveloError &e) {
                dialogs().errorBox(e.message());
                return false;
            }
            return SnapshotPrint(report, job);
        }();
        if (!ok)
            return false;
    }
    ShowMsgWithPath(QStringLiteral("Data Telah Disimpan Dalam File "), job.exportPath, 1);
    if (openAfter) {
        // With no opener set, the desktop's handler opens the file.
        if (workbookOpener())
            workbookOpener()(job.exportPath);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(job.exportPath));
    }
    return true;
}
