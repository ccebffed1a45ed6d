#pragma once
// A written .xls read back by a reader none of us wrote (python3-xlrd): the first sheet's
// cells, one list per row of the sheet's used range, texts as they stand in the file
// (line breaks included), a whole number without its ".0".
#include "tests/support/pdftext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QStringList>

inline QList<QStringList> xlrdCells(const QString &path)
{
    static const char *script = "import sys, json, xlrd\n"
                                "sh = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                "def text(v):\n"
                                "    return str(int(v)) if isinstance(v, float) and v.is_integer() else str(v)\n"
                                "print(json.dumps([[text(sh.cell_value(r, c)) for c in range(sh.ncols)]\n"
                                "                  for r in range(sh.nrows)]))\n";
    const QString out = runProgram(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"), QLatin1String(script), path});
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(out.toUtf8()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}
