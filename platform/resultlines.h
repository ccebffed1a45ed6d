#pragma once
// The result files the banks send back: text, one result per line, every line handed on
// whole (the header line and empty lines too), since only the database knows a bank's
// line layout. A line ends at CR LF, LF or a lone CR; a break at the very end opens no
// extra line. A file that is valid UTF-8 is read as UTF-8 (a byte-order mark at its start
// dropped), any other as Windows-1252. A file holding a NUL byte is no text file and is
// refused before anything is read from it, and so is a file larger than such files are
// (the caps of platform/linefile.h: 16 MB, 500,000 lines).

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ResultLines {
    QString file;
    QStringList lines;
    // Throw LineFileError naming the file when it cannot be read or is no text file.
    static ResultLines read(const QString &path);
    static ResultLines fromBytes(const QByteArray &bytes, const QString &file);
};
