#pragma once
// A saved workbook read back by an independent reader (xlrd): one line per row, cells
// joined by "|", numbers as n:<value>.
#include "tests/support/pdftext.h"

#include <QString>

inline QString readWorkbook(const QString &path)
{
    return runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READBOOK), path});
}
