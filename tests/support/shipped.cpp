/*
 * Finds shipped files in the source tree and copies them into a program folder, making the library
 * folder when missing and replacing an existing copy.
 */
#include "tests/support/shipped.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString shippedFile(const QString &relative)
{
    // Shipped files live in the folder of the target that ships them.
    return QStringLiteral(TARVELO_SOURCE_DIR "/app/") + relative;
}

void layOutShippedFiles(const QString &programFolder)
{
    for (const QString &relative : {QStringLiteral("library/defaults.ini")}) {
        const QString target = QDir(programFolder).filePath(relative);
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(target);
        QFile::copy(shippedFile(relative), target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
