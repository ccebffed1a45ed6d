#pragma once
// A saved workbook read back by an independent reader (xlrd): one line per row, cells
// joined by "|", numbers as n:<value>. Named apart from the program's readWorkbook: an
// inline function of the same name and parameters is one symbol with it, and the linker
// would take the program's wherever the workbook reader is linked in.
#include "tests/support/pdftext.h"

#include <QString>

inline QString readBookText(const QString &path)
{
    return runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READBOOK), path});
}
