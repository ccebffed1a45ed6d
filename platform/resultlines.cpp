/*
 * Reads a bank result file as a line file after two refusals made on the raw bytes. UTF-16 content
 * is refused first, then any NUL byte, and only then are the lines split and checked against
 * maxWidth.
 */
#include "platform/resultlines.h"

#include "platform/linefile.h"

#include <QFile>

ResultLines ResultLines::fromBytes(const QByteArray &bytes, const QString &file, qsizetype maxWidth)
{
    LineFile::refuseUtf16(bytes, file);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        throw LineFileError(file, 0, 0,
                            QStringLiteral("File ini bukan file teks (memuat byte NUL pada byte ke-%1); tidak ada yang "
                                           "dibaca.")
                                .arg(nul + 1));
    LineFile read = LineFile::fromBytes(bytes, file, maxWidth);
    return {file, std::move(read.lines)};
}

ResultLines ResultLines::read(const QString &path, qsizetype maxWidth)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LineFileError(path, 0, 0, LineFile::openRefusal(path));
    return fromBytes(LineFile::readCapped(f, path), path, maxWidth);
}
