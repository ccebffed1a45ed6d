#include "grades/gridexport.h"

#include "database/dialogs.h"
#include "database/errors.h"
#include "platform/stringgrid.h"

#include <QDir>
#include <QFileInfo>

bool saveGridAsWorkbook(const TStringGrid &grid, const QString &proposedName, const QString &filter)
{
    QString path = dialogs().saveFile(QString(), QDir(QDir::homePath()).filePath(proposedName), filter);
    if (path.trimmed().isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xls");
    (void)grid;
    throw TarveloError(QStringLiteral("Ekspor XLS belum tersedia"));
}
