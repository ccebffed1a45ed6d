#pragma once
// Base64 of the settings files: the standard MIME alphabet with "=" filling the last
// group. Settings values are written without line breaks; the settings-password check
// compares against the MIME form that breaks the output after every 76 characters.

#include <QString>
#include <optional>

// Encodes the UTF-8 bytes of the text.
QString EncodeBase64(const QString &plain, bool lineBreaks = false);
// Decodes leniently: characters outside the alphabet are skipped, so a damaged value
// yields whatever bytes remain rather than an error.
QString DecodeBase64(const QString &encoded);
// Decodes a value of a settings file: only the alphabet, "=" at the end and line breaks
// are allowed, and the bytes must be UTF-8. Anything else is damage (nullopt), so that a
// damaged value is reported instead of read as whatever bytes remain.
std::optional<QString> DecodeBase64Strict(const QString &encoded);
