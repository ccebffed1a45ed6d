#include "platform/resultlines.h"

#include "platform/linefile.h"

#include <QFile>
#include <QRegularExpression>

ResultLines ResultLines::fromBytes(const QByteArray &bytes, const QString &file)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        throw LineFileError(file, 0, 0,
                            QStringLiteral("The file is not a text file (it holds a NUL byte at byte %1); nothing "
                                           "was imported.")
                                .arg(nul + 1));
    if (bytes.size() > kLineFileMaxBytes)
        throw LineFileError(file, 0, 0,
                            QStringLiteral("The file is larger than %1 MB, more than any bank result file holds; "
                                           "nothing was imported.")
                                .arg(kLineFileMaxBytes / (1024 * 1024)));
    // The lines are counted before the text is split, so that a file of line breaks alone
    // costs nothing.
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++breaks;
    if (breaks > kLineFileMaxLines)
        throw LineFileError(file, 0, 0,
                            QStringLiteral("The file holds more than %1 lines, more than any bank result file "
                                           "holds; nothing was imported.")
                                .arg(kLineFileMaxLines));
    QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    // decodeLine decodes the whole text at once: UTF-8 when all of it is, else Windows-1252.
    QString text = decodeLine(body);
    if (text.endsWith(u"\r\n"))
        text.chop(2);
    else if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    ResultLines out{file, {}};
    if (!body.isEmpty())
        out.lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    return out;
}

ResultLines ResultLines::read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LineFileError(path, 0, 0, QStringLiteral("Cannot open file. %1").arg(f.errorString()));
    return fromBytes(LineFile::readCapped(f, path), path);
}
