/*
 * Checks the connection manager's settings password against a stored PBKDF2-SHA256 digest, and
 * builds that stored form. The digest text comes from the defaults file beside the program when
 * that file holds one; otherwise it comes from an ini file inside the login's Qt resources. The
 * check splits the text into its four $-separated fields. It then derives a key of the expected
 * length from the typed text and compares the two without stopping at the first difference.
 */
#include "app/login/settingspassword.h"

#include "app/startup.h"
#include "platform/inifile.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

static void initLoginResources()
{
    Q_INIT_RESOURCE(login);
}

namespace {

QString storedHash()
{
    const QString section = QStringLiteral("settings"), key = QStringLiteral("passwordhash");
    const QString beside = StartupDefault(section, key);
    if (!beside.isEmpty())
        return beside;
    // This initialiser runs only once, on the first call that finds nothing beside the program, so
    // the resource is registered before the built-in file is opened.
    static bool init = (initLoginResources(), true);
    (void)init;
    static const IniFile builtIn(QStringLiteral(":/tarvelo-login/login.ini"));
    return builtIn.ReadString(section, key, QString());
}

// Compares without an early exit, so the time taken tells nothing about the digest.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString SettingsPasswordHash(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              salt, iterations, 32);
    // Example: with 20000 iterations the result reads "pbkdf2-sha256$20000$<salt Base64>$<64 hex
    // digits>", because the 32-byte key is written as hex.
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toHex()));
}

bool CheckSettingsPassword(const QString &typed)
{
    if (typed.isEmpty())
        return false;
    const QStringList parts = storedHash().split(QLatin1Char('$'));
    // Any other shape is refused; a missing or empty stored text splits into a single part and
    // ends here.
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, typed.toUtf8(), salt,
                                                              iterations, expected.size());
    // An empty expected key is refused outright, because sameBytes finds two empty arrays equal.
    return !expected.isEmpty() && sameBytes(key, expected);
}
