#include "platform/scanlines.h"

#include "platform/linefile.h"

#include <QFileInfo>

ScanLines ScanLines::read(const QString &path)
{
    LineFile f = LineFile::read(path);
    return {path, std::move(f.lines)};
}

bool scanFileExists(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}
