#pragma once
// The report component the screens hold (frReport1): the engine plus preview and printing.
//
//   frReport1.LoadFromFile(PathFastReport + ReportFile);
//   frReport1.setDataset("cdsClient", &cdsClient);
//   frReport1.Variables["grup"] = QuotedStr(name.toUpper());
//   frReport1.ShowReport();              // prepare and preview
//   frReport1.PrintPreparedReport(1, false); // direct print, no dialog

#include "platform/report/frpreview.h"
#include "platform/report/report.h"

#include <QPointer>

class QWidget;

class TfrReport : public report::Report {
public:
    // Shows the prepared pages in the embedded preview when one is set, else in a new
    // preview window (not modal, freed on close). Returns the preview showing them.
    TfrPreview *ShowPreparedReport(QWidget *parent = nullptr);
    TfrPreview *ShowReport(QWidget *parent = nullptr);

    // Prints the prepared pages: to the print folder when one is set (no dialog, unless it
    // is to show there too), else through the print dialog or straight to the default
    // printer. The dialog runs as every modal window does (runModal, platform/mdi.h).
    // False when the dialog was cancelled. Throws PrintError when the workstation has no
    // printer or the printer refuses the job.
    bool PrintPreparedReport(int copies = 1, bool showDialog = true, QWidget *parent = nullptr);

    // The preview inside a working window (frPreview1); nullptr for a window of its own.
    void setPreview(TfrPreview *preview) { preview_ = preview; }
    TfrPreview *preview() const { return preview_; }

    // Every print job goes to a PDF file in this folder ("print-<n>.pdf", n the first
    // number after the last job's that no file of the folder has) instead of a printer:
    // for tests, and for workstations that print through files.
    static void setPrintToFolder(const QString &folder);
    static QString printToFolder();
    static int printJobCount(); // jobs written to the folder since it was set

    // While set, the workstation has no printer, whatever the machine has installed and
    // whatever folder is set: every print refuses as it does where none is installed. The
    // tests of that path set it (tests/support/printfolder.h).
    static void setNoPrinter(bool none);

    // While set, a print that asks for the print dialog shows it even when the jobs go to
    // the print folder; accepted, the job goes to the folder's next file, cancelled it
    // prints nothing. The tests of a window's print dialog set it
    // (tests/support/printfolder.h).
    static void setPrintDialogWithFolder(bool shown);

private:
    QPointer<TfrPreview> preview_;
};
