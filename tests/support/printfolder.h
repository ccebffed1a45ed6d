#pragma once
// Printing in tests reaches no printer. Every test process prints to a folder of its own
// from its start (tests/support/main.cpp), whatever printers the machine has; a case that
// reads its pages holds a PrintFolder, a case of the path without a printer holds a
// NoPrinter, and a case that answers a window's print dialog holds a PrintDialogShown.

#include "platform/report/frreport.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Print jobs go to PDF files in a folder of the case's own while the object lives
// (TfrReport::setPrintToFolder), numbered from 1; afterwards to the folder before it.
class PrintFolder {
public:
    PrintFolder() : before_(TfrReport::printToFolder()) { TfrReport::setPrintToFolder(dir.path()); }
    ~PrintFolder() { TfrReport::setPrintToFolder(before_); }
    PrintFolder(const PrintFolder &) = delete;
    PrintFolder &operator=(const PrintFolder &) = delete;
    // The PDF of the n-th job (1 the first).
    QString job(int n) const { return QDir(dir.path()).filePath(QStringLiteral("print-%1.pdf").arg(n)); }
    QTemporaryDir dir;

private:
    QString before_;
};

// The program sees no printer while the object lives, whatever the machine has and
// whatever print folder is set, until the operator plugs one in (the jobs then go to
// the print folder).
class NoPrinter {
public:
    NoPrinter() { TfrReport::setNoPrinter(true); }
    ~NoPrinter() { TfrReport::setNoPrinter(false); }
    NoPrinter(const NoPrinter &) = delete;
    NoPrinter &operator=(const NoPrinter &) = delete;
    void plugIn() { TfrReport::setNoPrinter(false); }
    void unplug() { TfrReport::setNoPrinter(true); }
};

// The print dialog shows while the object lives, though the jobs go to the print folder:
// the case answers it as it answers any modal window (ModalScripts, class "QPrintDialog"),
// and an accepted dialog prints to the folder.
class PrintDialogShown {
public:
    PrintDialogShown() { TfrReport::setPrintDialogWithFolder(true); }
    ~PrintDialogShown() { TfrReport::setPrintDialogWithFolder(false); }
    PrintDialogShown(const PrintDialogShown &) = delete;
    PrintDialogShown &operator=(const PrintDialogShown &) = delete;
};
