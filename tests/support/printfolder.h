#pragma once
// Print jobs go to PDF files in a folder of the test's own while the object lives
// (TfrReport::setPrintToFolder), so printing needs no printer and the pages can be read.

#include "platform/report/frreport.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class PrintFolder {
public:
    PrintFolder() { TfrReport::setPrintToFolder(dir.path()); }
    ~PrintFolder() { TfrReport::setPrintToFolder(QString()); }
    PrintFolder(const PrintFolder &) = delete;
    PrintFolder &operator=(const PrintFolder &) = delete;
    // The PDF of the n-th job (1 the first).
    QString job(int n) const { return QDir(dir.path()).filePath(QStringLiteral("print-%1.pdf").arg(n)); }
    QTemporaryDir dir;
};
