#pragma once
// The settings password that guards the connection manager. The program holds only a
// salted PBKDF2 digest of it, read from the settings ("settings"/"passwordhash" of
// library/defaults.ini beside the program, else the login's built-in settings).

#include <QString>

// True only when the text, exactly as typed (blanks count), is the settings password.
bool CheckSettingsPassword(const QString &typed);

// The stored form of a password: "pbkdf2-sha256$<iterations>$<salt Base64>$<key hex>".
QString SettingsPasswordHash(const QString &password, const QByteArray &salt, int iterations = 20000);
