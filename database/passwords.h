#pragma once
// Operators' passwords travel to the server only as digests: a typed password never
// reaches a statement, where a log of statements would keep it in clear.

#include <QString>

// The MD5 of the text's UTF-8 bytes as the database's md5 function gives it (32
// lower-case hex digits).
QString DatabaseMd5(const QString &text);
// The form t_password.f_password stores and other workstations compare: upper(md5(text)).
QString StoredPasswordForm(const QString &text);
