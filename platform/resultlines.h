#pragma once
// The result files the banks send back: text, one result per line, every line handed on
// whole (the header line and empty lines too), since only the database knows a bank's
// line layout. They are read as line files (platform/linefile.h): a line ends at CR LF,
// LF or a lone CR, a break at the very end opens no extra line, a line that is valid
// UTF-8 is read as UTF-8 (a byte-order mark at the file's start dropped), any other as
// Windows-1252, and a file larger than such files are is refused (16 MB, 500,000 lines).
// A file holding a NUL byte is no text file and is refused before anything is read from
// it, and so is a file with a line wider than the bank's layout can be: such a line is no
// result of that bank, and answering it would cost the server out of all proportion.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// The widest line of a ";"-separated layout whose fields are at most these widths: every
// field between quotes (the database drops them), and the separators.
constexpr qsizetype resultLineWidth(std::initializer_list<int> fieldWidths)
{
    qsizetype width = qsizetype(fieldWidths.size()) - 1;
    for (int field : fieldWidths)
        width += field + 2;
    return width;
}

// BNI's result line, 31 fields: the bill file's 23 fields as wide as the bill's columns
// (billing number 20, payee 20, name 100, address 200, five references of 100, eleven
// amounts of 15 digits, auto-debit account 30, register number 30, due date
// "DD/MM/YYYY"), then status 20, remark 200, paid date "DD/MM/YYYY HH:MI:SS", journal
// number 40, channel, branch, method and debit account 40 each.
constexpr qsizetype kBniResultLineWidth =
    resultLineWidth({20,  20, 100, 200, 100, 100, 100, 100, 100, 15, 15, 15, 15, 15, 15, 15,
                     15,  15, 15,  15,  30,  30,  10,  20,  200, 19, 40, 40, 40, 40, 40});
// Bank Mandiri's result line, 5 fields: date "DD/MM/YYYY", the bank's transaction number
// 100, billing number 20, amount of 15 digits, and a remark as wide as BNI's (200).
constexpr qsizetype kMandiriResultLineWidth = resultLineWidth({10, 100, 20, 15, 200});

struct ResultLines {
    QString file;
    QStringList lines;
    // Throw LineFileError naming the file (and the line, for one wider than maxWidth)
    // when it cannot be read, is no text file or is no result file of that width.
    static ResultLines read(const QString &path, qsizetype maxWidth);
    static ResultLines fromBytes(const QByteArray &bytes, const QString &file, qsizetype maxWidth);
};
