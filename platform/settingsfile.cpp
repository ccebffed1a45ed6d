#include "platform/settingsfile.h"

#include "database/dialogs.h"
#include "database/wholefile.h"
#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

bool SaveSettingsFile(const IniFile &ini, const QString &path)
{
    // Create a missing file owner-only before anything is written into it, so the
    // password is never readable by others, not even for a moment.
    const bool created = !QFileInfo::exists(path);
    if (created) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    QString error;
    if (!ini.UpdateFile(path, &error)) {
        if (created)
            QFile::remove(path);
        dialogs().errorBox(fileNotWrittenText(path, error));
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
