#pragma once
// The print pattern of the screens, once: snapshot of the report query in cds/, the
// window's datasets loaded from it, the template from report/fastreport/, the variables,
// then preview, print dialog, direct print, embedded preview, PDF or an export.
//
//   SnapshotPrintJob job;
//   job.reportFile = "rptDaftarOtoritas.frf";
//   job.cdsFile = "daftarotoritas.cds";
//   job.datasets = {{"cdsClient", &cdsClient}};
//   job.variables = {{"grup", QuotedStr(group.toUpper())}};
//   SnapshotPrint(frReport1, job);
//
// Any fault (missing folder, template or snapshot, a template error, no printer) ends the
// print with the default error box; SnapshotPrint then answers false.

#include "platform/report/frreport.h"

#include <QList>
#include <QString>
#include <functional>

class Dataset;
class TfrPreview;

// Every member has its initialiser, so a braced list may name only the first ones.
struct SnapshotDataset {
    QString name{};        // the name the template's bands use, such as "cdsClient"
    Dataset *dataset = nullptr;
    QString cdsFile{};     // empty: the job's cdsFile
};

struct SnapshotPrintJob {
    enum class Output { Preview, PrintDialog, Direct, Embedded, Export, None };

    QString reportFile;                 // template name, under PathFastReport (or folder)
    QString folder;                     // empty: PathFastReport; PathRepMand for the test card
    QString cdsFile;                    // snapshot name, under PathCds
    bool saveFromZRs = false;           // save DM->ZRs as the snapshot first
    QList<SnapshotDataset> datasets;    // loaded from their snapshots, in this order
    QList<std::pair<QString, QString>> variables; // report-language values (QuotedStr)
    QList<std::pair<QString, QString>> globals;   // plain texts (receipts)
    std::function<void(TfrReport &)> beforePrepare; // rich memos and the like

    Output output = Output::Preview;
    QWidget *parent = nullptr;          // owner of a preview window or print dialog
    int copies = 1;                     // Direct
    report::ExportFormat exportFormat = report::ExportFormat::Pdf;
    QString exportPath;                 // Export
};

bool SnapshotPrint(TfrReport &report, const SnapshotPrintJob &job);

// The Excel export of the admission-selection windows: loads `cdsFile` into `cdsClient`,
// prepares `reportFile` with the variables, writes PathData + stem + ".xls" (a real
// Excel 97 workbook), shows "Data Telah Disimpan Dalam File " + that path, and opens the
// workbook through the workbook opener when `openAfter` is set. False after an error box.
// The stem comes from selection texts of the database, so it is made a plain file name
// first (SafeFileStem): the workbook never lands outside PathData.
bool ExportReportToExcel(TfrReport &report, Dataset &cdsClient, const QString &stem,
                         const QString &cdsFile, const QString &reportFile,
                         const QList<std::pair<QString, QString>> &variables, bool openAfter = false);

// A file name from any text: "/", "\", the characters Windows and Linux file names cannot
// hold (: * ? " < > |) and control characters become "_"; a name of dots alone becomes
// underscores too.
QString SafeFileStem(const QString &stem);

// How a written workbook is opened; the default hands it to the desktop's handler. Tests
// replace it so that nothing is launched; an empty opener restores the default.
using WorkbookOpener = std::function<void(const QString &path)>;
void setWorkbookOpener(WorkbookOpener opener);
