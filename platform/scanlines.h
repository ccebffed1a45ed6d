#pragma once
// The files the optical mark reader writes: one scanned sheet per line. They are read as
// line files (platform/linefile.h): CR LF, LF or a lone CR, a line break at the very end
// closes the last line, a blank line at the end is a last line of length 0, the line end
// is never part of the line. A line is handed on whole, blanks and all.

#include <QString>
#include <QStringList>

struct ScanLines {
    QString file;
    QStringList lines;

    // Throws LineFileError when the file cannot be read, is past the caps of line files or
    // holds a NUL (naming its line); the file is left as it is.
    static ScanLines read(const QString &path);

    int count() const { return int(lines.size()); }
    // The last line read; an empty file gives an empty line.
    QString last() const { return lines.isEmpty() ? QString() : lines.last(); }
};

// True when a file of that name exists (a folder is no scanner file).
bool scanFileExists(const QString &path);

// Why a scanned line cannot be handed on, naming it (number, 1-based): it holds a NUL,
// which would cut it where it is sent, or, when length is given, it is not blank and
// shorter than the length its layout needs (the scanner writes every box of a sheet, so a
// shorter line was cut and would be scored as blanks), or it is longer than that length
// (sheets joined without a line break the reader knows, or no sheet at all: the layout
// reads the first sheet and drops the rest). Empty when the line may go.
QString scanLineFault(const QString &line, int number, int length = 0);
