/*
 * Answers questions about the host and the running program from Qt's application object, with a
 * process-wide folder override that setProgramFolder sets and ProgramFolder reads.
 */
#include "platform/sysinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostInfo>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString HostName()
{
    return QHostInfo::localHostName();
}

std::array<quint16, 4> GetExeVersion()
{
    std::array<quint16, 4> v{0, 0, 0, 0};
    // "1.2" gives {1, 2, 0, 0}: missing parts stay 0, and so does a part that is not a number.
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        v[size_t(i)] = quint16(parts[i].toUInt());
    return v;
}

QString ExeVersionText(int parts)
{
    const auto v = GetExeVersion();
    QStringList out;
    for (int i = 0; i < parts && i < 4; ++i)
        out << QString::number(v[size_t(i)]);
    return out.join(QLatin1Char('.'));
}

QDateTime ExeTimeStamp()
{
    return QFileInfo(ProgramFile()).lastModified();
}

QString ProgramFile()
{
    return QCoreApplication::applicationFilePath();
}

QString ProgramFolder()
{
    QString f = folderOverride();
    if (f.isEmpty())
        f = QCoreApplication::applicationDirPath();
    // Callers append file names directly, so the folder always ends in '/'.
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}
