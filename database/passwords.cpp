/*
 * Hashes UTF-8 text with MD5 into lower-case hex, upper-cased for the stored password form.
 */
#include "database/passwords.h"

#include <QCryptographicHash>

QString DatabaseMd5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString StoredPasswordForm(const QString &text)
{
    return DatabaseMd5(text).toUpper();
}
