/*
 * Reads a scanner file as a line file and refuses any line holding a NUL. The other two functions
 * test whether a path names an existing non-folder file, and describe what is wrong with one line
 * against a layout length.
 */
#include "platform/scanlines.h"

#include "platform/linefile.h"

#include <QFileInfo>

ScanLines ScanLines::read(const QString &path)
{
    LineFile f = LineFile::read(path);
    // A NUL would cut its line where the line is sent: the file is no scanner's.
    for (qsizetype i = 0; i < f.lines.size(); ++i) {
        const qsizetype nul = f.lines[i].indexOf(QChar(0));
        if (nul >= 0)
            throw LineFileError(path, int(i) + 1, int(nul) + 1,
                                QStringLiteral("Baris ini memuat karakter NUL, yang tidak ditulis pemindai mana pun; "
                                               "tidak ada yang dibaca."));
    }
    return {path, std::move(f.lines)};
}

bool scanFileExists(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

// An empty result means the line is fine. The checks run in order: NUL, then too long, then too
// short. A length of 0 or less turns off the length checks. A short line that is blank or only
// whitespace is no fault: with length 10, "abc" is reported as cut off, while "   " passes.
QString scanLineFault(const QString &line, int number, int length)
{
    const qsizetype nul = line.indexOf(QChar(0));
    if (nul >= 0)
        return QStringLiteral("Baris %1 memuat karakter NUL pada kolom %2").arg(number).arg(nul + 1);
    if (length > 0 && line.size() > length)
        return QStringLiteral("Baris %1 terlalu panjang: %2 karakter, layout memerlukan %3 karakter")
            .arg(number)
            .arg(line.size())
            .arg(length);
    if (line.size() < length && !line.trimmed().isEmpty())
        return QStringLiteral("Baris %1 terpotong: %2 karakter, layout memerlukan %3 karakter")
            .arg(number)
            .arg(line.size())
            .arg(length);
    return QString();
}
