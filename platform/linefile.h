#pragma once
// Line files: the text files exchanged with the banks and written by the answer-sheet
// scanner. One reader, one writer, and the field tables a window fills in to read or
// write one kind of file.
//
// Reading: every line of the file in order, empty lines kept. A line ends at CR LF, LF or
// a lone CR (scanners and banks write all three), and the break is never part of the
// line. A line break at the very end closes the last line (it opens no extra empty line);
// a last line without a line break is read as well. A line that is valid UTF-8 is read as
// UTF-8 (a byte-order mark at the start of the file is dropped); any other line is read
// as Windows-1252, the code page the banks and the scanner write. A file saved as UTF-16
// is refused as no text file. Line, scanner and result files share this reader and its
// refusals.
//
// Writing: the whole file is built first and written to a temporary name beside the
// target, which is renamed only when every byte is on disk, so a refusal or a failed
// write leaves no half file (and no file at all when there was none).
//
// Every refusal is a LineFileError naming file, line and column (1-based).

#include "database/errors.h"
#include "database/money.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class LineFileError : public TarveloError {
public:
    LineFileError(const QString &file, int line, int column, const QString &reason);
    const QString &file() const { return file_; }
    int line() const { return line_; }     // 0 when the fault is the file itself
    int column() const { return column_; } // 0 when the fault is the whole line
    const QString &reason() const { return reason_; }

private:
    QString file_;
    int line_;
    int column_;
    QString reason_;
};

// Text codecs of the line files.
QString decodeLine(const QByteArray &bytes); // UTF-8, or Windows-1252 when not UTF-8
QString fromWindows1252(const QByteArray &bytes);
// The Windows-1252 bytes of a text; the column (1-based) of the first character the
// code page lacks goes to *badColumn (0 when every character fits). With a replacement,
// each such character (a pair of surrogates being one) is written as that byte instead.
QByteArray toWindows1252(const QString &text, int *badColumn, char replacement = 0);

// ---- reading ------------------------------------------------------------------------

// Scanner and bank files run from kilobytes to a few megabytes. A larger file, or one of
// more lines, is refused before it is read whole (a file of empty lines would otherwise
// cost far more memory than its size).
constexpr qint64 kLineFileMaxBytes = 16 * 1024 * 1024;
constexpr qsizetype kLineFileMaxLines = 500000;

struct LineFile {
    QString file;      // the name refusals carry
    QStringList lines; // line n is lines[n - 1]

    // Throws LineFileError (line 0) when the file cannot be read or is past the caps above.
    // With emptyAfterRead the file is left empty once its lines are read (scanner files
    // read once and for all); a refused file is left as it is.
    static LineFile read(const QString &path, bool emptyAfterRead = false);
    // With maxWidth, a line of more characters than a line of the file's layout can hold
    // refuses the whole file (LineFileError naming the line, column maxWidth + 1).
    static LineFile fromBytes(const QByteArray &bytes, const QString &file, qsizetype maxWidth = 0);
    // The file's bytes, refused (LineFileError, line 0) when larger than the cap; shared by
    // the readers of line and result files.
    static QByteArray readCapped(QFile &file, const QString &path);
    // Refuses (LineFileError, line 0) a file saved as UTF-16, by its byte-order mark or, without
    // one, by the NUL beside nearly every character: it is no text file of ours, and says how
    // to make it one. Shared by the readers of line and result files.
    static void refuseUtf16(const QByteArray &bytes, const QString &file);
    // "File tidak dapat dibuka (<why>)." for a file that would not open (to be read, and with
    // `write` emptied too); shared by the readers of line and result files.
    static QString openRefusal(const QString &path, bool write = false);
};

// One field of a line layout. Fixed-width layouts give its columns (1-based, inclusive);
// delimited layouts take the fields in order.
struct LineField {
    enum Kind { Text, Digits, Amount };
    QString name;
    int first = 0;
    int last = 0;
    Kind kind = Text;    // Digits: 0-9 only; Amount: numeric text, read as Money
    bool required = false; // an empty value is refused
};

// One line split into its fields.
struct LineRecord {
    int line = 0;
    QStringList names;  // the layout's field names, in order
    QStringList values;
    QList<int> columns; // where each value starts in the line

    // By field name; throws DatasetError for a name the layout lacks.
    QString value(const QString &name) const;
    Money amount(const QString &name) const;
};

struct LineLayout {
    enum Kind { Delimited, FixedWidth };
    Kind kind = Delimited;
    QList<LineField> fields;
    // Delimited: the separator and the quote that may enclose a field (QChar() for none);
    // inside quotes a doubled quote is one quote. A line with more or fewer fields than
    // the table is refused unless extraFieldsAllowed (then the rest is ignored).
    QChar separator = u';';
    QChar quote = u'"';
    bool extraFieldsAllowed = false;
    // Values are trimmed of blanks (padding of fixed-width fields); quoted text is kept.
    bool trim = true;

    // Splits one line; throws LineFileError naming file, line and column.
    LineRecord parse(const QString &text, int line, const QString &file) const;
};

// ---- writing ------------------------------------------------------------------------

struct LineFileFormat {
    // What to do with a field that holds a character that would split its record.
    enum Unsafe {
        Refuse,  // the write is refused, naming the line and the field
        Replace, // each such character becomes `replacement`
        Quote,   // the field is written between quotes; inside, CR LF becomes LF
    };
    enum Encoding { Utf8, Windows1252 };

    QChar separator = u';';
    QChar quote = u'"';
    bool quoteAll = false;      // every field between quotes
    bool doubleQuotes = true;   // a quote inside a quoted field is written twice
    Unsafe onSeparator = Quote; // a field holding the separator
    Unsafe onLineBreak = Refuse; // a field holding CR or LF
    QChar replacement = u' ';
    Encoding encoding = Utf8;
    // A character Windows-1252 lacks refuses the record, or, when set, is written as
    // this character (a bank reads such a file in its own code page only).
    char unmappable = 0;
    QByteArray lineEnd = "\n";
    bool lineEndAfterLast = true;

    // Outbound bank files: Windows-1252, CR LF, the given separator, nothing quoted
    // unless it holds the separator.
    static LineFileFormat bankFile(QChar separator);
};

class LineFileWriter {
public:
    explicit LineFileWriter(LineFileFormat format, QString file = QString());

    void setHeader(const QStringList &fields);
    // Checks the record now; throws LineFileError (line = the record's line in the file,
    // column = the 1-based field) when a field is refused, or holds a character that a
    // Windows-1252 file cannot carry (never written as another character).
    void addRecord(const QStringList &fields);
    // The same from views, for writers that read their fields without copying them.
    void addRecordViews(const QList<QStringView> &fields);
    // The same from the bytes of fields that are plain ASCII text needing no quotes (no
    // byte past 0x7F, no separator or line break, none starting with the quote), which go
    // into the line as they are in either encoding; returns false and adds nothing when a
    // field is not such text, for the caller to add the record as text.
    bool addPlainRecord(const QList<QByteArrayView> &fields);
    int lineCount() const { return lines_; }

    QByteArray bytes() const;
    // Writes the whole file, owner-only (writeWholeFile); throws TarveloError naming the file
    // and the cause when it cannot be written (an earlier file stays, nothing is left beside).
    void save(const QString &path) const;

private:
    // Appends the encoded line to out; throws before the end of a refused line, and the
    // caller drops what was appended.
    void encodeLine(const QList<QStringView> &fields, int line, QByteArray &out) const;

    LineFileFormat format_;
    QString file_;
    QByteArray header_;
    QByteArray body_;
    int lines_ = 0;
};

// A file-name part built from database values: "/" and "\" become "_", so a value like
// "2024/2025" stays one name instead of a folder.
QString fileNamePart(const QString &value);
