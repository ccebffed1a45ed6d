#pragma once
// Base64 of the settings files: the standard MIME alphabet with "=" filling the last
// group. Settings values are written without line breaks; the settings-password check
// compares against the MIME form that breaks the output after every 76 characters.

#include <QString>

// Encodes the UTF-8 bytes of the text.
QString EncodeBase64(const QString &plain, bool lineBreaks = false);
// Decodes leniently: characters outside the alphabet are skipped, as the old decoder
// did, so a damaged value yields whatever bytes remain rather than an error.
QString DecodeBase64(const QString &encoded);
