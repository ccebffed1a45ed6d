/*
 * Reads and writes line files, text files holding one record per line, either fixed-width or split
 * by a separator. On reading, read and readCapped limit the size, fromBytes refuses UTF-16, splits
 * on CR, LF or CR LF, decodes each line and limits the line count and width, and LineLayout::parse
 * cuts a line into a LineRecord of named fields and checks them. Each refusal is a LineFileError
 * that carries the file, line and column. On writing, LineFileWriter encodes records into body_,
 * through encodeLine or the byte-copying addPlainRecord, after an optional header, and bytes() and
 * save join and write the whole file.
 */
#include "platform/linefile.h"

#include "database/wholefile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// 0x80..0x9F of Windows-1252; the five bytes the code page leaves undefined keep their
// own value (U+0081 and so on), so that reading and writing them loses nothing.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// An empty array counts as ASCII. decodeLine relies on this test because pure ASCII bytes mean the
// same thing in Latin-1, UTF-8 and Windows-1252.
bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// Only ASCII 0-9 pass, and an empty view passes. parse never reaches this with an empty value,
// because empty fields are handled before the kind checks.
bool isDigits(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

namespace {

// "file, baris 3, kolom 7: reason", leaving out the parts that are not known ("Baris 3, ..."
// when the file has no name).
QString placedMessage(const QString &file, int line, int column, const QString &reason)
{
    QStringList place;
    if (!file.isEmpty())
        place.append(file);
    // The capital form is used when the line number opens the message, which happens only when
    // there is no file name.
    if (line > 0)
        place.append((file.isEmpty() ? QStringLiteral("Baris %1") : QStringLiteral("baris %1")).arg(line));
    if (line > 0 && column > 0)
        place.append(QStringLiteral("kolom %1").arg(column));
    return place.isEmpty() ? reason : place.join(QStringLiteral(", ")) + QStringLiteral(": ") + reason;
}

} // namespace

// The file, line, column and reason are kept apart as well as composed, so a caller can read the
// place without parsing the message.
LineFileError::LineFileError(const QString &file, int line, int column, const QString &reason)
    : TarveloError(placedMessage(file, line, column, reason)), file_(file), line_(line), column_(column), reason_(reason)
{
}

// Each byte becomes exactly one UTF-16 unit, so the string is sized to the byte count and filled
// in place. Only 0x80..0x9F go through the table, and every other byte keeps its value. Every byte
// value decodes, so this never fails.
QString fromWindows1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (char c : bytes) {
        const uchar b = uchar(c);
        *d++ = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

// This is the inverse of fromWindows1252. For example, U+00E9 becomes the single byte 0xE9. A
// character with no byte either becomes replacement or, when replacement is 0, empties the result
// and sets badColumn to its 1-based position, counted in UTF-16 units.
QByteArray toWindows1252(const QString &text, int *badColumn, char replacement)
{
    *badColumn = 0;
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        // The search runs over all 32 entries. Because undefined positions hold their own code
        // point, U+0081 maps back to byte 0x81.
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == u)
                found = k;
        if (found < 0 && replacement) {
            out.append(replacement);
            // A surrogate pair is one character, so it gets a single replacement byte rather than
            // two.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            continue;
        }
        if (found < 0) {
            *badColumn = int(i) + 1;
            return QByteArray();
        }
        out.append(char(0x80 + found));
    }
    return out;
}

// Decoding is decided per line: ASCII first, then strict UTF-8, and on any invalid sequence the
// whole line is read as Windows-1252. For example, bytes C3 A9 decode as one UTF-8 character,
// while a lone E9 fails UTF-8 and becomes U+00E9. Stateless keeps each line's verdict independent
// of the line before.
QString decodeLine(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

// ---- reading ------------------------------------------------------------------------

namespace {

// The refusals of every reader of line files, in one wording.
[[noreturn]] void refuseSize(const QString &file)
{
    // The limit is shown in whole megabytes by integer division.
    throw LineFileError(file, 0, 0,
                        QStringLiteral("File lebih besar dari %1 MB, lebih besar dari file pemindai atau file bank "
                                       "mana pun; tidak ada yang dibaca.")
                            .arg(kLineFileMaxBytes / (1024 * 1024)));
}

[[noreturn]] void refuseLineCount(const QString &file)
{
    throw LineFileError(file, 0, 0,
                        QStringLiteral("File memuat lebih dari %1 baris, lebih banyak dari file pemindai atau file "
                                       "bank mana pun; tidak ada yang dibaca.")
                            .arg(kLineFileMaxLines));
}

[[noreturn]] void refuseWidth(const QString &file, int line, qsizetype width, qsizetype maxWidth)
{
    // The column points at the first character past the allowed width.
    throw LineFileError(file, line, int(maxWidth) + 1,
                        QStringLiteral("Baris ini memuat %1 karakter, lebih dari %2 karakter yang dapat dimuat satu "
                                       "baris file ini; tidak ada yang dibaca.")
                            .arg(width)
                            .arg(maxWidth));
}

} // namespace

QString LineFile::openRefusal(const QString &path, bool write)
{
    const QString why = whyNotOpened(path, write);
    // whyNotOpened supplies the cause, and an empty cause gives the message without parentheses.
    return why.isEmpty() ? QStringLiteral("File tidak dapat dibuka.") : QStringLiteral("File tidak dapat dibuka (%1).").arg(why);
}

// The data is refused when either two-byte mark opens it. Otherwise the first 4096 bytes are
// judged as pairs. For example, 100 pairs with 80 whose second byte alone is NUL give 80*4=320 ≥
// 300, so the data is refused. A pair of two NULs counts for neither side.
void LineFile::refuseUtf16(const QByteArray &bytes, const QString &file)
{
    bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // Without a byte-order mark: the text these files hold is mostly ASCII, so in UTF-16 one
    // byte of nearly every pair is a NUL, always the same one. A stray NUL is not that.
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 4096) / 2;
    // With fewer than two pairs there is too little to judge, so files of 0 to 3 bytes pass.
    if (!wide && pairs >= 2) {
        qsizetype low = 0, high = 0; // pairs whose second, or first, byte alone is NUL
        for (qsizetype i = 0; i < pairs; ++i) {
            const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
            low += second && !first;
            high += first && !second;
        }
        wide = std::max(low, high) * 4 >= pairs * 3;
    }
    if (wide)
        throw LineFileError(file, 0, 0,
                            QStringLiteral("File ini bukan file teks: disimpan sebagai UTF-16 (Unicode). Simpan "
                                           "sebagai teks (ANSI atau UTF-8) lalu baca lagi; tidak ada yang dibaca."));
}

QByteArray LineFile::readCapped(QFile &file, const QString &path)
{
    // Checking size() first refuses an oversized file without reading it.
    if (file.size() > kLineFileMaxBytes)
        refuseSize(path);
    // A byte past the cap tells a file that grew meanwhile.
    const QByteArray bytes = file.read(kLineFileMaxBytes + 1);
    // A read error means a partial read, and a partial file is refused whole rather than parsed in
    // part.
    if (file.error() != QFileDevice::NoError)
        throw LineFileError(path, 0, 0, QStringLiteral("File tidak dapat dibaca sampai habis; tidak ada yang dibaca."));
    if (bytes.size() > kLineFileMaxBytes)
        refuseSize(path);
    return bytes;
}

// A maxWidth of 0 or less sets no width limit. The size is checked again because the bytes need
// not come from readCapped.
LineFile LineFile::fromBytes(const QByteArray &bytes, const QString &file, qsizetype maxWidth)
{
    if (bytes.size() > kLineFileMaxBytes)
        refuseSize(file);
    refuseUtf16(bytes, file);
    LineFile out;
    out.file = file;
    const qsizetype size = bytes.size();
    // The three-byte mark is skipped so it does not become part of the first line.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The next CR and LF at or after start (size when there is none), each sought again
    // only once passed, so the file is scanned once whichever break it uses.
    auto next = [&](char c) {
        const qsizetype at = bytes.indexOf(c, start);
        return at < 0 ? size : at;
    };
    // Both positions start below start, so the first pass looks up each one.
    qsizetype cr = -1;
    qsizetype lf = -1;
    while (start < size) {
        // The count is checked before a line is added, so exactly kLineFileMaxLines lines are
        // accepted, and refusal comes only when one more would begin.
        if (out.lines.size() == kLineFileMaxLines)
            refuseLineCount(file);
        if (cr < start)
            cr = next('\r');
        if (lf < start)
            lf = next('\n');
        // For example, "a\r\nb" gives cr=1, lf=2 and line "a", and the LF is then skipped. The
        // next pass finds neither break, so stop=size and the line is "b". A trailing break adds
        // no empty line, because the loop ends at start==size. "a\n\n" does give "a" and "".
        const qsizetype stop = std::min(cr, lf);
        // fromRawData avoids copying the slice, and decodeLine makes its own QString from it.
        QString line = decodeLine(QByteArray::fromRawData(bytes.constData() + start, stop - start));
        if (maxWidth > 0 && line.size() > maxWidth)
            refuseWidth(file, int(out.lines.size()) + 1, line.size(), maxWidth);
        out.lines.append(std::move(line));
        start = stop + 1;
        if (stop == cr && start < size && bytes[start] == '\n') // CR LF is one break
            ++start;
    }
    return out;
}

LineFile LineFile::read(const QString &path, bool emptyAfterRead)
{
    QFile f(path);
    if (!f.open(emptyAfterRead ? QIODevice::ReadWrite : QIODevice::ReadOnly))
        throw LineFileError(path, 0, 0, openRefusal(path, emptyAfterRead));
    LineFile out = fromBytes(readCapped(f, path), path);
    // The file is emptied only after every line has parsed, so a refused file keeps its contents.
    // When emptying fails, the exception replaces the result and the caller gets no lines.
    if (emptyAfterRead && !f.resize(0))
        throw LineFileError(path, 0, 0, QStringLiteral("File tidak dapat dikosongkan (%1); isinya sudah dibaca.")
                                            .arg(fileErrorText(f.error() == QFileDevice::PermissionsError ? EACCES : EIO)));
    return out;
}

QString LineRecord::value(const QString &name) const
{
    // The first case-insensitive match wins. values.value(i) yields an empty string when fewer
    // values than names were stored.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return values.value(i);
    throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
}

Money LineRecord::amount(const QString &name) const
{
    // Whatever Money::fromNumeric throws on bad text passes straight to the caller.
    return Money::fromNumeric(value(name));
}

LineRecord LineLayout::parse(const QString &text, int line, const QString &file) const
{
    // values and columns stay parallel to fields, and columns holds the 1-based start of each
    // value, used to place later refusals.
    LineRecord rec;
    rec.line = line;
    for (const LineField &f : fields)
        rec.names.append(f.name);
    auto refuse = [&](int column, const QString &reason) -> LineFileError {
        return LineFileError(file, line, column, reason);
    };

    if (kind == FixedWidth) {
        for (const LineField &f : fields) {
            // A field is refused only when it starts past the end. For example, with a
            // 10-character line, field 8-12 yields the 3 characters left rather than a refusal.
            if (f.first > text.size())
                throw refuse(int(text.size()) + 1, QStringLiteral("Baris berakhir sebelum field %1 (kolom %2-%3).")
                                                      .arg(f.name).arg(f.first).arg(f.last));
            const QString raw = text.mid(f.first - 1, f.last - f.first + 1);
            rec.values.append(trim ? raw.trimmed() : raw);
            rec.columns.append(f.first);
        }
    } else {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (true) {
            const int column = int(i) + 1;
            QString value;
            // Only a quote at the very start of a field opens quoting, so leading spaces make the
            // field plain. A doubled quote inside stands for one, so "a""b" gives a"b. Quoted
            // values are not trimmed.
            if (!quote.isNull() && i < n && text[i] == quote) {
                qsizetype j = i + 1;
                bool closed = false;
                while (j < n) {
                    if (text[j] == quote) {
                        if (j + 1 < n && text[j + 1] == quote) {
                            value += quote;
                            j += 2;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    value += text[j++];
                }
                if (!closed)
                    throw refuse(column, QStringLiteral("Tanda kutip yang dibuka di sini tidak ditutup."));
                i = j + 1;
                if (i < n && text[i] != separator)
                    throw refuse(int(i) + 1,
                                 QStringLiteral("Sesudah tanda kutip penutup harus ada pemisah \"%1\".").arg(separator));
            } else {
                // An unquoted field runs to the next separator or to the end of the line.
                qsizetype j = text.indexOf(separator, i);
                if (j < 0)
                    j = n;
                value = text.mid(i, j - i);
                if (trim)
                    value = value.trimmed();
                i = j;
            }
            // When extra fields are allowed, they are still scanned and their quotes checked, but
            // their values are dropped.
            if (rec.values.size() == fields.size() && !extraFieldsAllowed)
                throw refuse(column, QStringLiteral("Baris memuat lebih dari %1 field.").arg(fields.size()));
            if (rec.values.size() < fields.size()) {
                rec.values.append(value);
                rec.columns.append(column);
            }
            // A trailing separator yields one more, empty field. For example, "a," with ',' gives
            // "a" and "".
            if (i >= n)
                break;
            ++i; // past the separator
        }
        if (rec.values.size() < fields.size())
            throw refuse(int(n) + 1, QStringLiteral("Baris hanya memuat %1 field, padahal diperlukan %2 (field %3 "
                                                    "tidak ada).")
                                         .arg(rec.values.size()).arg(fields.size()).arg(fields[rec.values.size()].name));
    }

    // The checks run in field order, so the leftmost faulty field is the one reported. An empty
    // optional field skips its kind check.
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const LineField &f = fields[k];
        const QString &v = rec.values[k];
        if (v.isEmpty()) {
            if (f.required)
                throw refuse(rec.columns[k], QStringLiteral("Field %1 kosong.").arg(f.name));
            continue;
        }
        if (f.kind == LineField::Digits && !isDigits(v))
            throw refuse(rec.columns[k],
                         QStringLiteral("Field %1 berisi \"%2\", bukan angka 0-9 saja.").arg(f.name, v));
        if (f.kind == LineField::Amount) {
            try {
                // The amount is only checked here; the record keeps the text as written.
                Money::fromNumeric(v);
            } catch (const ConversionError &) {
                throw refuse(rec.columns[k],
                             QStringLiteral("Field %1 berisi \"%2\", bukan nominal uang.").arg(f.name, v));
            }
        }
    }
    return rec;
}

// ---- writing ------------------------------------------------------------------------

LineFileFormat LineFileFormat::bankFile(QChar separator)
{
    // This is a separated bank format in Windows-1252 with CR LF, and every other setting keeps
    // LineFileFormat's defaults.
    LineFileFormat f;
    f.separator = separator;
    f.encoding = Windows1252;
    f.lineEnd = "\r\n";
    return f;
}

LineFileWriter::LineFileWriter(LineFileFormat format, QString file)
    : format_(std::move(format)), file_(std::move(file))
{
}

namespace {
QList<QStringView> viewsOf(const QStringList &fields)
{
    // The views point into the list's strings, so they are used at once while the list lives.
    QList<QStringView> views;
    views.reserve(fields.size());
    for (const QString &v : fields)
        views.append(v);
    return views;
}
} // namespace

void LineFileWriter::setHeader(const QStringList &fields)
{
    QByteArray header;
    encodeLine(viewsOf(fields), 1, header);
    header_ = header;
}

void LineFileWriter::addRecord(const QStringList &fields) { addRecordViews(viewsOf(fields)); }

void LineFileWriter::addRecordViews(const QList<QStringView> &fields)
{
    const int line = lines_ + 1 + (header_.isNull() ? 0 : 1);
    const qsizetype before = body_.size();
    try {
        encodeLine(fields, line, body_);
    } catch (...) {
        // encodeLine may already have appended earlier fields of the record before refusing one.
        body_.truncate(before); // a refused record leaves nothing behind
        throw;
    }
    ++lines_;
}

namespace {
// These overloads let isPlainField take both QStringView and QByteArrayView. A char goes through
// unsigned char so that bytes from 0x80 up are not negative.
char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(char c) { return static_cast<unsigned char>(c); }

// Whether a field goes into a line of the format as it is: plain ASCII without the
// separator or a line break, not beginning with the quote, in a format whose separator is
// ASCII and that quotes no field whole. Its bytes are then the same in either encoding.
template <class View>
bool isPlainField(const LineFileFormat &f, View field)
{
    const char16_t sep = f.separator.unicode();
    if (sep >= 0x80 || f.quoteAll)
        return false;
    if (!field.isEmpty() && !f.quote.isNull() && unitOf(field[0]) == f.quote.unicode())
        return false;
    for (const auto c : field)
        if (const char16_t u = unitOf(c); u >= 0x80 || u == sep || u == u'\r' || u == u'\n')
            return false;
    return true;
}
} // namespace

// When any field is not plain, this returns false before writing anything, so the caller can use
// addRecord instead. For example, fields "AB" and "C" with ',' and CR LF give length 4 and write
// "AB,C\r\n". An empty list writes only the line end.
bool LineFileWriter::addPlainRecord(const QList<QByteArrayView> &fields)
{
    const LineFileFormat &f = format_;
    const char16_t sep = f.separator.unicode();
    qsizetype length = fields.isEmpty() ? 0 : fields.size() - 1;
    for (const QByteArrayView field : fields) {
        if (!isPlainField(f, field))
            return false;
        length += field.size();
    }
    const qsizetype at = body_.size();
    body_.resize(at + length + f.lineEnd.size());
    char *d = body_.data() + at;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0)
            *d++ = char(sep);
        // An empty view's data() may be null, so memcpy is skipped for it.
        if (!fields[k].isEmpty())
            std::memcpy(d, fields[k].data(), size_t(fields[k].size()));
        d += fields[k].size();
    }
    std::memcpy(d, f.lineEnd.constData(), size_t(f.lineEnd.size()));
    ++lines_;
    return true;
}

// Output is appended to out, and a refusal can come after earlier fields were appended. A plain
// field is copied unit by unit as bytes. Any other field goes through separator and line-break
// handling, quote doubling and encoding, with the separator prepended first so it is encoded with
// its field.
void LineFileWriter::encodeLine(const QList<QStringView> &fields, int line, QByteArray &out) const
{
    const LineFileFormat &f = format_;
    // Most fields are plain: they go into the line as they are.
    const char16_t sep = f.separator.unicode();
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QStringView field = fields[k];
        if (isPlainField(f, field)) {
            const QChar *p = field.data();
            const qsizetype n = field.size();
            const qsizetype at = out.size();
            out.resize(at + n + (k > 0 ? 1 : 0));
            char *d = out.data() + at;
            if (k > 0)
                *d++ = char(sep);
            for (qsizetype i = 0; i < n; ++i)
                d[i] = char(p[i].unicode());
            continue;
        }
        QString v = field.toString();
        const int column = int(k) + 1;
        auto refuse = [&](const QString &what) {
            return LineFileError(file_, line, column, QStringLiteral("Field ke-%1 berisi %2.").arg(column).arg(what));
        };
        // A field that begins with the quote would read back as a quoted one, without it.
        bool quoted = f.quoteAll || (!f.quote.isNull() && v.startsWith(f.quote));
        // On Replace the separator becomes replacement. Any other policy besides Refuse quotes the
        // field instead.
        if (v.contains(f.separator)) {
            if (f.onSeparator == LineFileFormat::Refuse)
                throw refuse(QStringLiteral("pemisah \"%1\", yang akan memecah barisnya").arg(f.separator));
            if (f.onSeparator == LineFileFormat::Replace)
                v.replace(f.separator, f.replacement);
            else
                quoted = true;
        }
        if (v.contains(u'\r') || v.contains(u'\n')) {
            if (f.onLineBreak == LineFileFormat::Refuse)
                throw refuse(QStringLiteral("pindah baris, yang akan memecah barisnya"));
            if (f.onLineBreak == LineFileFormat::Replace) {
                // CR LF is replaced first, so the pair becomes one replacement and not two. When
                // quoting, the pair collapses to LF.
                v.replace(QStringLiteral("\r\n"), QString(f.replacement));
                v.replace(u'\r', f.replacement);
                v.replace(u'\n', f.replacement);
            } else {
                v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                quoted = true;
            }
        }
        if (quoted) {
            // Without doubleQuotes, a quote inside stays single.
            if (f.doubleQuotes)
                v.replace(f.quote, QString(2, f.quote));
            v = f.quote + v + f.quote;
        }
        if (k > 0)
            v.prepend(f.separator);
        if (f.encoding == LineFileFormat::Utf8) {
            out += v.toUtf8();
            continue;
        }
        int bad = 0;
        // bad indexes v, which may by then start with the separator and a quote. v[bad-1] is still
        // the character itself, but the reported column is the field's number.
        const QByteArray bytes = toWindows1252(v, &bad, f.unmappable);
        if (bad > 0)
            throw refuse(QStringLiteral("karakter \"%1\", yang tidak dapat ditulis dalam file ini (Windows-1252)")
                             .arg(v[bad - 1]));
        out += bytes;
    }
    out += f.lineEnd;
}

QByteArray LineFileWriter::bytes() const
{
    // The header comes first, then the records. When lineEndAfterLast is false, only the final
    // line end is removed, and an empty writer gives empty bytes.
    QByteArray out = header_.isNull() ? QByteArray() : header_;
    out += body_;
    if (!format_.lineEndAfterLast && out.endsWith(format_.lineEnd))
        out.chop(format_.lineEnd.size());
    return out;
}

void LineFileWriter::save(const QString &path) const
{
    // Owner-only, as settings and snapshots: line files carry bills and payments.
    const QString refused = writeWholeFile(path, bytes(), FileAccess::OwnerOnly);
    // writeWholeFile returns an empty string on success and otherwise the reason.
    if (!refused.isEmpty())
        throw TarveloError(fileNotWrittenText(path, refused));
}

QString fileNamePart(const QString &value)
{
    // Both kinds of slash become '_', so the value cannot add a folder level to a path. All other
    // characters are kept.
    QString out = value;
    out.replace(u'/', u'_');
    out.replace(u'\\', u'_');
    return out;
}
