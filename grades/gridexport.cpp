/*
 * Asks for a path under the export root, proposing the given name, and on confirmation writes the
 * grid there as an xls workbook.
 */
#include "grades/gridexport.h"

#include "database/dialogs.h"
#include "platform/exportroot.h"
#include "platform/stringgrid.h"


bool saveGridAsWorkbook(const TStringGrid &grid, const QString &proposedName, const QString &filter)
{
    const QString path = saveFileWithExtension(QString(), ExportRootFile(proposedName), filter, QStringLiteral("xls"));
    if (path.isEmpty())
        return false;
    grid.SaveToXLS(path);
    return true;
}
