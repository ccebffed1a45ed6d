#include "grades/gridexport.h"

#include "database/dialogs.h"
#include "platform/exportroot.h"
#include "platform/stringgrid.h"

#include <QFileInfo>

bool saveGridAsWorkbook(const TStringGrid &grid, const QString &proposedName, const QString &filter)
{
    QString path = dialogs().saveFile(QString(), ExportRootFile(proposedName), filter);
    if (path.trimmed().isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xls");
    grid.SaveToXLS(path);
    return true;
}
