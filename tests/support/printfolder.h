#pragma once
// Printing in tests reaches no printer. Every test process prints to a folder of its own
// from its start (tests/support/main.cpp), whatever printers the machine has; a case that
// reads its pages holds a PrintFolder, and a case of the path without a printer holds a
// NoPrinter.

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
