#pragma once
// The reader of Excel workbooks (bank statements and the like): BIFF8 ".xls" through
// libfreexl and ".xlsx" through libzip and Qt's XML reader, told apart by their content,
// not by the file name. It reads the used range of the sheet that was active when the
// workbook was saved, whole, however many rows it has.
//
// Cell texts: a text cell as it stands, with every line break inside it held as CR LF;
// a date cell "dd/MM/yyyy" (a time of day other than midnight follows as " HH:mm:ss");
// a number as plain digits, with "." only before a fraction and never an exponent.

#include <QList>
#include <QString>
#include <QStringList>

struct WorkbookRange {
    QString sheet;
    // The used range's first row and column in the sheet (0-based).
    int firstRow = 0;
    int firstCol = 0;
    // Every row of the range, each with as many cells as the range has columns.
    QList<QStringList> rows;
    int columnCount() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
};

// Throws TarveloError naming the file for a file that is missing, is no workbook (text or
// HTML saved under an Excel name, say) or is damaged.
WorkbookRange readWorkbook(const QString &path);

// A number cell's text by the rule above (exposed for its test).
QString workbookNumberText(double value);
