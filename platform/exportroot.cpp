/*
 * Finds the folder an export is proposed in by reading one setting from the program folder's ini
 * file. Only when that file lacks the key does it read the defaults file built into the program's
 * resources, which are registered the first time they are needed. The value found is then cleaned,
 * with relative values joined to the program's folder.
 */
#include "platform/exportroot.h"

#include "platform/inifile.h"
#include "platform/sysinfo.h"

#include <QDir>

static void loadPlatformResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)loaded;
}

QString ExportRoot()
{
    const QString section = QStringLiteral("export"), key = QStringLiteral("ExportRoot");
    const QString folder = ProgramFolder();
    QString value;
    const IniFile settings(folder + QStringLiteral("library/setting.ini"));
    // A key present with an empty value still wins over the defaults and gives the home folder.
    if (settings.ValueExists(section, key)) {
        value = settings.ReadString(section, key, QString());
    } else {
        loadPlatformResources();
        value = IniFile(QStringLiteral(":/tarvelo/defaults.ini")).ReadString(section, key, QString());
    }
    if (value.isEmpty())
        return QDir::homePath();
    return QDir::cleanPath(QDir::isRelativePath(value) ? folder + value : value);
}

QString ExportRootFile(const QString &fileName)
{
    return QDir(ExportRoot()).filePath(fileName);
}
