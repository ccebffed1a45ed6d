#include "platform/base64.h"

#include <QByteArray>

QString EncodeBase64(const QString &plain, bool lineBreaks)
{
    const QByteArray encoded = plain.toUtf8().toBase64();
    if (!lineBreaks || encoded.size() <= 76)
        return QString::fromLatin1(encoded);
    QByteArray broken;
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        if (i > 0)
            broken += "\r\n";
        broken += encoded.mid(i, 76);
    }
    return QString::fromLatin1(broken);
}

QString DecodeBase64(const QString &encoded)
{
    // fromBase64 without AbortOnBase64DecodingErrors ignores foreign characters,
    // line breaks included.
    return QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
}
