/*
 * Encodes text as Base64 of its UTF-8 bytes, optionally in CRLF-separated lines of 76 characters.
 * Decoding is either lenient or strict, and the strict path rejects any damage instead of
 * guessing.
 */
#include "platform/base64.h"

#include <QByteArray>
#include <QStringDecoder>

QString EncodeBase64(const QString &plain, bool lineBreaks)
{
    const QByteArray encoded = plain.toUtf8().toBase64();
    if (!lineBreaks || encoded.size() <= 76)
        return QString::fromLatin1(encoded);
    QByteArray broken;
    // For 100 encoded characters the result is 76, then \r\n, then the last 24; no break follows
    // the last line.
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

std::optional<QString> DecodeBase64Strict(const QString &encoded)
{
    QString compact = encoded;
    compact.remove(u'\r').remove(u'\n');
    // Checked before toLatin1, which would turn such characters into other bytes.
    for (QChar c : compact)
        if (c.unicode() > 0x7f)
            return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(compact.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // ConvertInitialBom keeps a leading byte order mark in the text instead of dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
