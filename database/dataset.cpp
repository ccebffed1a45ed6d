/*
 * Holds a query's rows as one row-major table of cells, each an offset and a length, over a single
 * byte arena that stores every value as the server's text. Both the cells and the arena sit in
 * shared blocks that are copied only when a shared block is about to be written, so a copied
 * dataset costs nothing until one side changes. Field reads one cell of a fixed row or of the
 * dataset's current row, and turns it into display text ("dd/MM/yyyy" dates, trimmed decimals) or
 * a typed value. writeSnapshot streams the rows to a checksummed little-endian file, dropping
 * bytes that overwritten cells left behind. readSnapshot checks the whole file before it replaces
 * anything, and leaves the cells pointing into the file's own bytes.
 */
#include "database/dataset.h"

#include "database/errors.h"
#include "database/wholefile.h"

#include <QDataStream>
#include <QFile>
#include <QLocale>
#include <QTimeZone>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

// "2025-08-17 10:05:00.123456+07" and its shorter forms, as PostgreSQL writes them with
// DateStyle ISO. A zone offset converts the value to local time.
QDateTime parseTimestamp(QByteArrayView text)
{
    const QString s = QString::fromLatin1(text);
    if (s.size() < 10)
        return {};
    const QDate date = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return {};
    // A bare date is midnight, local time.
    if (s.size() == 10)
        return QDateTime(date, QTime(0, 0));
    // The search for a zone sign starts after the date and its separator, so the date's own dashes
    // are never taken for a zone.
    int pos = 11;
    int zoneAt = -1;
    for (int i = pos; i < s.size(); ++i) {
        if (s[i] == u'+' || s[i] == u'-') {
            zoneAt = i;
            break;
        }
    }
    const QString timePart = s.mid(pos, zoneAt < 0 ? -1 : zoneAt - pos);
    QTime time = QTime::fromString(timePart.left(8), QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        return {};
    // Anything longer than "HH:mm:ss." is a fraction: ".123456" reads as 0.123456 and is rounded
    // to 123 ms.
    if (timePart.size() > 9) // fraction of a second
        time = time.addMSecs(int(std::lround(timePart.mid(8).toDouble() * 1000.0)));
    if (zoneAt < 0)
        return QDateTime(date, time);
    // The server writes the offset as hh, hh:mm or hh:mm:ss; anything else (a run of
    // digits that would overflow, minutes past 59) is no timestamp.
    const QStringList hms = s.mid(zoneAt + 1).split(u':');
    if (hms.size() > 3)
        return {};
    // Offsets are summed from their parts: "+07" gives 7*3600 = 25200 s, and "-05:30" gives 19800
    // s, negated below.
    int offset = 0;
    for (int k = 0; k < hms.size(); ++k) {
        const QString &part = hms[k];
        bool ok = part.size() == 2;
        const int n = ok ? part.toInt(&ok) : 0;
        if (!ok || n < 0 || n > (k == 0 ? 15 : 59))
            return {};
        offset += n * (k == 0 ? 3600 : k == 1 ? 60 : 1);
    }
    if (s[zoneAt] == u'-')
        offset = -offset;
    // An offset that QTimeZone will not accept gives no timestamp, rather than a wrong one.
    const QTimeZone zone(offset);
    if (!zone.isValid())
        return {};
    return QDateTime(date, time, zone).toLocalTime();
}

// Reads "HH:mm:ss" and adds a fraction only when a '.' follows the seconds; any zone suffix is
// read past and not applied.
QTime parseTime(QByteArrayView text)
{
    const QString s = QString::fromLatin1(text);
    QTime t = QTime::fromString(s.left(8), QStringLiteral("HH:mm:ss"));
    if (t.isValid() && s.size() > 9 && s[8] == u'.')
        t = t.addMSecs(int(std::lround(s.mid(8).toDouble() * 1000.0)));
    return t;
}

// Plain decimal text without trailing zeros: "1500000.00" -> "1500000", "2.50" -> "2.5".
QString trimDecimal(QByteArrayView text)
{
    QString s = QString::fromLatin1(text);
    // Exponent text is rewritten with 15 significant digits instead of being trimmed; text that
    // does not parse is returned unchanged.
    if (s.contains(u'e') || s.contains(u'E')) {
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? QString::number(d, 'g', 15) : s;
    }
    // Zeros are stripped only after a decimal point, so "1500" stays "1500"; "-0.00" ends as "-0"
    // and becomes "0" below.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Only these spellings count as true; "f", an empty value and any other text are false.
bool isTrue(QByteArrayView v)
{
    return v == "t" || v == "true" || v == "1" || v == "T" || v == "True" || v == "TRUE"
        || v == "y" || v == "Y";
}

// "yyyy-MM-dd" as "dd/MM/yyyy" without the date parser, which costs more than the rest
// of a grid fill together. False for anything else (an impossible date among them).
bool isoDateText(const char *p, int len, QString &out)
{
    // Only the first ten characters are read; a length under ten, or a missing dash, leaves the
    // slower parser to try.
    if (len < 10 || p[4] != '-' || p[7] != '-')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (p[i] < '0' || p[i] > '9')
            return false;
    const int y = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
    const int m = (p[5] - '0') * 10 + (p[6] - '0');
    const int d = (p[8] - '0') * 10 + (p[9] - '0');
    // The digits may still name no real day ("2025-02-30"); QDate::isValid rejects it, and false
    // is returned.
    if (!QDate::isValid(y, m, d))
        return false;
    // The characters are reordered, not parsed: "2025-08-17" becomes "17/08/2025".
    const char16_t text[10] = {char16_t(p[8]), char16_t(p[9]), u'/', char16_t(p[5]), char16_t(p[6]), u'/',
                               char16_t(p[0]), char16_t(p[1]), char16_t(p[2]), char16_t(p[3])};
    out = QString(reinterpret_cast<const QChar *>(text), 10);
    return true;
}

} // namespace

// A negative length is a NULL cell and yields a null QString; text that does not parse as its type
// is shown as it came, decoded as UTF-8.
QString displayText(FieldType type, const char *data, int length)
{
    if (length < 0)
        return QString();
    const QByteArrayView v(data, length);
    switch (type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QString::fromLatin1(v);
    case FieldType::Float:
    case FieldType::Numeric:
        return trimDecimal(v);
    case FieldType::Boolean:
        return isTrue(v) ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date: {
        QString fast;
        // The fast path is used only for a value of exactly ten characters; a longer one is parsed
        // from its first ten, and its raw text is shown if even that fails.
        if (length == 10 && isoDateText(data, length, fast))
            return fast;
        const QDate d = QDate::fromString(QString::fromLatin1(v.first(qMin<qsizetype>(10, v.size()))), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString::fromUtf8(v);
    }
    case FieldType::Time: {
        const QTime t = parseTime(v);
        return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString::fromUtf8(v);
    }
    case FieldType::DateTime: {
        // Without a zone or a fraction the text needs no conversion.
        QString day;
        // Exactly "yyyy-MM-dd HH:mm:ss" is copied without conversion, and midnight shows as the
        // date alone; the time part is not checked here.
        if (length == 19 && data[10] == ' ' && isoDateText(data, 10, day)) {
            if (QByteArrayView(data + 11, 8) == "00:00:00")
                return day;
            return day + u' ' + QString::fromLatin1(data + 11, 8);
        }
        // Any other form (a zone, a fraction) goes through parseTimestamp, so an offset is shown
        // converted to local time.
        const QDateTime dt = parseTimestamp(v);
        if (!dt.isValid())
            return QString::fromUtf8(v);
        const QString date = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (dt.time() == QTime(0, 0))
            return date;
        return date + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        break;
    }
    return QString::fromUtf8(v);
}

// Field ----------------------------------------------------------------------------------

int Field::row() const
{
    // A Field bound to no row follows the dataset's cursor. The cursor may stand one past the last
    // row (see setRecNo), and reading there throws.
    const int r = row_ >= 0 ? row_ : ds_->RecNo();
    if (r < 0 || r >= ds_->RecordCount())
        throw DatasetError(QStringLiteral("%1: no current record").arg(name()));
    return r;
}

QString Field::name() const { return ds_->fields().at(col_).name; }
FieldType Field::type() const { return ds_->fields().at(col_).type; }
bool Field::isNull() const { return ds_->isNull(row(), col_); }

QString Field::asString() const
{
    int len = 0;
    const char *p = ds_->rawData(row(), col_, &len);
    return displayText(type(), p, len);
}

// NULL reads as 0, and a boolean as 1 or 0. Decimal text is rounded half away from zero, so "12.5"
// gives 13 and "-2.5" gives -3. Text that reads as neither an integer nor a number throws
// ConversionError.
qint64 Field::asInteger() const
{
    int len = 0;
    const char *p = ds_->rawData(row(), col_, &len);
    if (len < 0)
        return 0;
    const QByteArrayView v(p, len);
    if (type() == FieldType::Boolean)
        return isTrue(v) ? 1 : 0;
    bool ok = false;
    qint64 n = v.trimmed().toLongLong(&ok);
    if (!ok) {
        const double d = v.trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            n = qint64(std::llround(d));
    }
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(v)));
    return n;
}

// NULL reads as 0.0; surrounding blanks are ignored, and any other text that is not a number
// throws.
double Field::asFloat() const
{
    int len = 0;
    const char *p = ds_->rawData(row(), col_, &len);
    if (len < 0)
        return 0.0;
    bool ok = false;
    const double d = QByteArrayView(p, len).trimmed().toDouble(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value")
                                  .arg(QString::fromUtf8(p, len)));
    return d;
}

// NULL and any text isTrue does not accept read as false, without an exception.
bool Field::asBoolean() const
{
    int len = 0;
    const char *p = ds_->rawData(row(), col_, &len);
    return len >= 0 && isTrue(QByteArrayView(p, len));
}

// NULL gives an invalid QDateTime without throwing. A Time column is pinned to the date
// 1899-12-30; other columns take ISO text (a date alone is midnight), then "dd/MM/yyyy" text.
QDateTime Field::asDateTime() const
{
    int len = 0;
    const char *p = ds_->rawData(row(), col_, &len);
    if (len < 0)
        return {};
    const QByteArrayView v(p, len);
    QDateTime dt;
    if (type() == FieldType::Time) {
        const QTime t = parseTime(v);
        dt = t.isValid() ? QDateTime(QDate(1899, 12, 30), t) : QDateTime();
    } else {
        dt = parseTimestamp(v);
        if (!dt.isValid()) {
            // Text columns holding "dd/MM/yyyy", as dates travel between client and server.
            const QDate d = QDate::fromString(QString::fromUtf8(v).trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
    }
    if (!dt.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(QString::fromUtf8(v)));
    return dt;
}

// Checked for NULL first, so a NULL date is an invalid QDate rather than a ConversionError.
QDate Field::asDate() const
{
    return isNull() ? QDate() : asDateTime().date();
}

QByteArray Field::asBytes() const
{
    return ds_->raw(row(), col_);
}

// NULL gives an invalid QVariant. Numeric stays text so its exact decimal digits are kept, and
// Time yields a QTime rather than a QDateTime.
QVariant Field::value() const
{
    if (isNull())
        return {};
    switch (type()) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        return asInteger();
    case FieldType::Float:
        return asFloat();
    case FieldType::Numeric:
        return asString(); // exact decimal text
    case FieldType::Boolean:
        return asBoolean();
    case FieldType::Date:
        return asDate();
    case FieldType::Time:
        return asDateTime().time();
    case FieldType::DateTime:
        return asDateTime();
    case FieldType::Blob:
        return asBytes();
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return asString();
}

// Dataset::Cells -------------------------------------------------------------------------

void Dataset::Cells::detach()
{
    // A dataset with no cells yet gets an empty block of its own.
    if (!b_) {
        b_ = std::make_shared<Block>();
        return;
    }
    // As the sole owner it writes in place; a block shared with a copied dataset is copied first,
    // so the other dataset keeps its rows unchanged.
    if (b_.use_count() == 1)
        return;
    auto copy = std::make_shared<Block>();
    if (b_->n) {
        copy->mem.reserve(b_->n * sizeof(Cell), 0);
        std::memcpy(copy->mem.data(), b_->mem.data(), b_->n * sizeof(Cell));
    }
    copy->n = b_->n;
    b_ = std::move(copy);
}

void Dataset::Cells::reserve(size_t n)
{
    detach();
    // Guards the byte count against overflow before it is multiplied.
    if (n > std::numeric_limits<size_t>::max() / sizeof(Cell))
        throw std::bad_alloc();
    b_->mem.reserve(n * sizeof(Cell), b_->n * sizeof(Cell));
}

// Returns the n new cells at the end, uninitialised; callers fill every one of them.
Dataset::Cell *Dataset::Cells::grow(size_t n)
{
    const size_t at = size();
    reserve(at + n);
    b_->n = at + n;
    return cells() + at;
}

void Dataset::Cells::resize(size_t n)
{
    const size_t at = size();
    // Shrinking only lowers the count, while growing fills the new cells as NULL, so a row added
    // by appendRow() reads as all NULL.
    if (n <= at) {
        detach();
        b_->n = n;
        return;
    }
    Cell *c = grow(n - at);
    for (size_t i = 0; i < n - at; ++i)
        c[i] = Cell{0, kNull};
}

void Dataset::Arena::detach(size_t more)
{
    // Grows in place only when this dataset alone owns bytes it allocated itself; an adopted
    // QByteArray is never written, so its bytes are copied into a new block first.
    if (b_ && b_.use_count() == 1 && b_->adopted.isNull()) {
        b_->mem.reserve(b_->n + more, b_->n);
        // Growth may move the memory, so base is reset, and any pointer taken from data() before a
        // grow is stale.
        b_->base = b_->mem.data();
        return;
    }
    auto own = std::make_shared<Block>();
    const size_t n = size();
    // The new block always has at least one byte.
    own->mem.reserve(std::max<size_t>(n + more, 1), 0);
    if (n)
        std::memcpy(own->mem.data(), data(), n);
    own->base = own->mem.data();
    own->n = n;
    b_ = std::move(own);
}

char *Dataset::Arena::grow(size_t bytes)
{
    detach(bytes);
    char *at = b_->mem.data() + b_->n;
    b_->n += bytes;
    return at;
}

void Dataset::Arena::reserve(size_t bytes)
{
    // The argument is a total: the arena only ever grows, to hold that many bytes.
    if (bytes > size())
        detach(bytes - size());
}

void Dataset::Arena::adopt(ByteBlock &&bytes, size_t size)
{
    // Takes the block's storage; its first size bytes are the content.
    auto b = std::make_shared<Block>();
    b->mem = std::move(bytes);
    b->base = b->mem.data();
    b->n = size;
    b_ = std::move(b);
}

void Dataset::Arena::adopt(QByteArray bytes)
{
    // The array's bytes are used where they lie; the first write copies them out (see detach).
    auto b = std::make_shared<Block>();
    b->adopted = std::move(bytes);
    b->base = b->adopted.constData();
    b->n = size_t(b->adopted.size());
    b_ = std::move(b);
}

// Dataset --------------------------------------------------------------------------------

void Dataset::setFields(QList<FieldDef> fields)
{
    // The cells are laid out by field count, so new fields drop every row.
    fields_ = std::move(fields);
    clear();
}

// Names match case-insensitively and the first match wins; -1 when there is none.
int Dataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Dataset::setActive(bool on)
{
    active_ = on;
    cur_ = 0;
}

void Dataset::setRecNo(int row)
{
    // rows_ itself is allowed, as the end position; reading a Field there throws.
    if (row < 0 || row > rows_)
        throw DatasetError(QStringLiteral("record %1 out of range").arg(row));
    cur_ = row;
}

// Compares each row's display text, so a date is sought as "17/08/2025". The first exact match
// becomes current; when none matches the cursor stays put. A missing field throws.
bool Dataset::Locate(const QString &field, const QString &text)
{
    const int col = FieldByName(field).index();
    for (int r = 0; r < rows_; ++r) {
        int len = 0;
        const char *p = rawData(r, col, &len);
        if (displayText(fields_[col].type, p, len) == text) {
            cur_ = r;
            return true;
        }
    }
    return false;
}

Field Dataset::FieldByName(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, i);
}

Field Dataset::Fields(int column) const
{
    if (column < 0 || column >= fields_.size())
        throw DatasetError(QStringLiteral("Field index %1 out of range").arg(column));
    return Field(this, column);
}

bool Dataset::isNull(int row, int column) const
{
    // No range check here; Field::isNull passes a row that Field::row has already checked.
    return cells_[size_t(row) * size_t(fields_.size()) + size_t(column)].length == kNull;
}

const char *Dataset::rawData(int row, int column, int *length) const
{
    if (row < 0 || row >= rows_ || column < 0 || column >= fields_.size())
        throw DatasetError(QStringLiteral("cell %1,%2 out of range").arg(row).arg(column));
    // Cell (row, column) lies at row*fieldCount + column: with 3 fields, row 2 column 1 is cell 7.
    const Cell &c = cells_[size_t(row) * size_t(fields_.size()) + size_t(column)];
    if (c.length == kNull) {
        *length = -1;
        return nullptr;
    }
    *length = int(c.length);
    // The pointer is good only until the arena next grows.
    return arena_.data() + c.offset;
}

QByteArray Dataset::raw(int row, int column) const
{
    int len = 0;
    const char *p = rawData(row, column, &len);
    return len < 0 ? QByteArray() : QByteArray(p, len);
}

int Dataset::appendRow()
{
    cells_.resize(cells_.size() + size_t(fields_.size()));
    return rows_++;
}

// A negative length marks a NULL cell. The row's bytes go back to back at the arena's end: with
// lengths {3, -1} and an arena of 100 bytes, cell 0 is {100, 3} and cell 1 is NULL.
int Dataset::appendRow(const char *const *data, const int *lengths)
{
    const int n = fieldCount();
    quint64 bytes = 0;
    for (int c = 0; c < n; ++c)
        if (lengths[c] > 0)
            bytes += quint64(lengths[c]);
    // Offsets and lengths are 32-bit, and kNull is the length that marks NULL, so the arena must
    // stay below it.
    if (quint64(arena_.size()) + bytes >= kNull)
        throw DatasetError(QStringLiteral("dataset larger than 4 GB"));
    std::uint32_t offset = std::uint32_t(arena_.size());
    char *out = arena_.grow(size_t(bytes));
    Cell *cell = cells_.grow(size_t(n));
    for (int c = 0; c < n; ++c) {
        const int len = lengths[c];
        if (len < 0) {
            cell[c] = Cell{0, kNull};
            continue;
        }
        cell[c] = Cell{offset, std::uint32_t(len)};
        if (len > 0)
            std::memcpy(out, data[c], size_t(len));
        out += len;
        offset += std::uint32_t(len);
    }
    return rows_++;
}

// New bytes are always appended; the old ones stay as unused bytes that writeSnapshot drops.
void Dataset::setRaw(int row, int column, const char *data, int length)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= fields_.size())
        throw DatasetError(QStringLiteral("cell %1,%2 out of range").arg(row).arg(column));
    Cell &c = cells_[size_t(row) * size_t(fields_.size()) + size_t(column)];
    if (length < 0) {
        c = Cell{0, kNull};
        return;
    }
    if (quint64(arena_.size()) + quint64(length) >= kNull)
        throw DatasetError(QStringLiteral("dataset larger than 4 GB"));
    // The bytes may be this dataset's own, which growing the arena can move.
    const char *base = arena_.data();
    const bool own = data && base && data >= base && data < base + arena_.size();
    const size_t from = own ? size_t(data - base) : 0;
    const auto offset = std::uint32_t(arena_.size());
    char *out = arena_.grow(size_t(length));
    // The source is looked up again after the arena has grown, in case it was this arena's own
    // bytes.
    if (own)
        data = arena_.data() + from;
    if (length > 0)
        std::memcpy(out, data, size_t(length));
    c.offset = offset;
    c.length = std::uint32_t(length);
}

// Values are stored as text in the form the server sends, so Field reads them back the same way:
// ISO dates, "t"/"f", and 17 significant digits, enough for a double to read back exactly.
void Dataset::setValue(int row, int column, const QVariant &value)
{
    if (value.isNull() || !value.isValid()) {
        setNull(row, column);
        return;
    }
    QByteArray b;
    switch (value.typeId()) {
    case QMetaType::QDate:
        b = value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        break;
    case QMetaType::QDateTime:
        b = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QTime:
        b = value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::Bool:
        b = value.toBool() ? "t" : "f";
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        b = QByteArray::number(value.toDouble(), 'g', 17);
        break;
    case QMetaType::QByteArray:
        b = value.toByteArray();
        break;
    default:
        b = value.toString().toUtf8();
        break;
    }
    setRaw(row, column, b);
}

void Dataset::reserve(int rows, qsizetype bytes)
{
    // Room for rows times fields cells; a negative byte count counts as zero.
    cells_.reserve(size_t(rows) * size_t(fields_.size()));
    arena_.reserve(size_t(std::max<qsizetype>(bytes, 0)));
}

// The fields stay; only the rows and the cursor are reset.
void Dataset::clear()
{
    arena_.release();
    cells_.release();
    rows_ = 0;
    cur_ = 0;
}

// Compares the fields, the row count and each cell's bytes, not the arena layout; NULL (-1)
// differs from an empty value (0).
bool Dataset::sameContent(const Dataset &o) const
{
    if (fields_ != o.fields_ || rows_ != o.rows_)
        return false;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < fieldCount(); ++c) {
            int la = 0, lb = 0;
            const char *a = rawData(r, c, &la);
            const char *b = o.rawData(r, c, &lb);
            if (la != lb || (la > 0 && std::memcmp(a, b, size_t(la)) != 0))
                return false;
        }
    return true;
}

// Snapshot format, little-endian:
//   magic "TVCDS\r\n\x1a" (8 bytes), u32 version, u32 field count,
//   per field: u8 type, u32 name length, name (UTF-8),
//   u32 row count, u64 arena size, per cell: u32 length (0xFFFFFFFF for NULL),
//   the cell bytes back to back, and a trailing u32 CRC-32 of everything before it.
namespace {
constexpr char kMagic[8] = {'T', 'V', 'C', 'D', 'S', '\r', '\n', '\x1a'};
constexpr std::uint32_t kVersion = 1;

// zlib's CRC-32, begun from 0.
std::uint32_t checksum(const char *data, qsizetype n)
{
    return std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef *>(data), size_t(n)));
}

template <typename T>
void put(QByteArray &out, T v)
{
    char b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        b[i] = char((quint64(v) >> (8 * i)) & 0xFF);
    out.append(b, sizeof(T));
}

// Reads the snapshot in order; every read checks the bytes that are left, so a short file throws a
// SnapshotError naming its origin.
class Reader {
public:
    Reader(const char *b, qsizetype size, QString origin) : b_(b), size_(size), origin_(std::move(origin)) {}
    template <typename T>
    T get()
    {
        need(sizeof(T));
        quint64 v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v |= quint64(std::uint8_t(b_[pos_ + qsizetype(i)])) << (8 * i);
        pos_ += sizeof(T);
        return T(v);
    }
    const char *take(quint64 n)
    {
        need(n);
        const char *p = b_ + pos_;
        pos_ += qsizetype(n);
        return p;
    }
    void need(quint64 n) const
    {
        if (quint64(size_ - pos_) < n)
            fail(QStringLiteral("the file is truncated"));
    }
    [[noreturn]] void fail(const QString &why) const
    {
        throw SnapshotError(QStringLiteral("Snapshot %1 cannot be read: %2").arg(origin_, why));
    }
    qsizetype pos() const { return pos_; }

private:
    const char *b_;
    qsizetype size_;
    QString origin_;
    qsizetype pos_ = 0;
};
} // namespace

void Dataset::writeSnapshot(const std::function<void(const char *, qsizetype)> &write) const
{
    std::uint32_t crc = 0;
    // Every piece passes through the running CRC, so the trailer covers everything written before
    // it; empty pieces are skipped.
    auto piece = [&](const char *data, qsizetype n) {
        if (n <= 0)
            return;
        crc = std::uint32_t(crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(n)));
        write(data, n);
    };
    QByteArray head;
    head.append(kMagic, sizeof kMagic);
    put<std::uint32_t>(head, kVersion);
    put<std::uint32_t>(head, std::uint32_t(fields_.size()));
    for (const FieldDef &f : fields_) {
        const QByteArray name = f.name.toUtf8();
        put<std::uint8_t>(head, std::uint8_t(f.type));
        put<std::uint32_t>(head, std::uint32_t(name.size()));
        head.append(name);
    }
    put<std::uint32_t>(head, std::uint32_t(rows_));
    // Cells are written in row order, so the arena is compacted on the way out
    // (cells overwritten by setRaw leave garbage behind in memory).
    quint64 total = 0;
    // total counts only the bytes of non-NULL cells, which is what the reader expects after the
    // lengths.
    for (const Cell &c : cells_)
        if (c.length != kNull)
            total += c.length;
    put<quint64>(head, total);
    piece(head.constData(), head.size());

    // In pieces, so a large dataset is never held a second time to be written.
    char lengths[4096];
    qsizetype used = 0;
    // The lengths are sent 1024 at a time from a fixed buffer.
    for (const Cell &c : cells_) {
        qToLittleEndian<std::uint32_t>(c.length, lengths + used);
        used += 4;
        if (used == qsizetype(sizeof lengths)) {
            piece(lengths, used);
            used = 0;
        }
    }
    piece(lengths, used);
    // Cells that lie back to back in the arena (as a fetch stores them) go out in one piece.
    const char *arena = arena_.data();
    quint64 runStart = 0, runEnd = 0;
    for (const Cell &c : cells_) {
        if (c.length == kNull || c.length == 0)
            continue;
        // Cells whose bytes are adjacent go as one piece; a gap left by setRaw, or a run of 16
        // MiB, starts a new one. Offsets 0 (3 bytes), 3 (2) and 10 (4) give the pieces [0,5) and
        // [10,14).
        if (c.offset != runEnd || runEnd - runStart >= (quint64(1) << 24)) {
            piece(arena + runStart, qsizetype(runEnd - runStart));
            runStart = c.offset;
        }
        runEnd = quint64(c.offset) + c.length;
    }
    piece(arena + runStart, qsizetype(runEnd - runStart));
    char tail[4];
    qToLittleEndian<std::uint32_t>(crc, tail);
    // The CRC itself is not part of the checksum, so it is written directly rather than through
    // piece.
    write(tail, 4);
}

QByteArray Dataset::toSnapshot() const
{
    QByteArray out;
    // Sized for the arena, four bytes per cell and the header, so appending rarely reallocates.
    out.reserve(qsizetype(arena_.size() + cells_.size() * 4 + 256));
    writeSnapshot([&out](const char *data, qsizetype n) { out.append(data, n); });
    return out;
}

void Dataset::fromSnapshot(const QByteArray &bytes, const QString &origin)
{
    // The loaded cells point into the array's own bytes, with no copy.
    Arena file;
    file.adopt(bytes);
    readSnapshot(std::move(file), origin);
}

void Dataset::readSnapshot(Arena &&file, const QString &origin)
{
    const char *bytes = file.data();
    const auto size = qsizetype(file.size());
    Reader r(bytes, size, origin);
    if (size < qsizetype(sizeof kMagic) || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        r.fail(QStringLiteral("it is not a dataset snapshot"));
    // A file needs at least the version and the trailing CRC after the magic.
    if (size < qsizetype(sizeof kMagic) + 8)
        r.fail(QStringLiteral("the file is truncated"));
    r.take(sizeof kMagic);
    const auto version = r.get<std::uint32_t>();
    if (version != kVersion)
        r.fail(QStringLiteral("unknown format version %1").arg(version));
    // The last four bytes are the CRC over everything before them; it is checked before any count
    // in the file is trusted.
    const qsizetype body = size - 4;
    if (body < r.pos())
        r.fail(QStringLiteral("the file is truncated"));
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= std::uint32_t(std::uint8_t(bytes[body + i])) << (8 * i);
    if (checksum(bytes, body) != stored)
        r.fail(QStringLiteral("the file is damaged or truncated"));

    // Parsed into a separate dataset, so a failure at any step leaves this one as it was.
    Dataset loaded;
    try {
        const auto nfields = r.get<std::uint32_t>();
        // Each field takes at least five bytes of the file.
        if (nfields > 100000 || quint64(nfields) * 5 > quint64(body - r.pos()))
            r.fail(QStringLiteral("implausible field count"));
        QList<FieldDef> fields;
        for (std::uint32_t i = 0; i < nfields; ++i) {
            const auto type = r.get<std::uint8_t>();
            // The type must lie within the FieldType range from String to Blob.
            if (type < std::uint8_t(FieldType::String) || type > std::uint8_t(FieldType::Blob))
                r.fail(QStringLiteral("unknown field type %1").arg(type));
            const auto len = r.get<std::uint32_t>();
            const char *p = r.take(len);
            fields.append({QString::fromUtf8(p, len), FieldType(type)});
        }
        const auto nrows = r.get<std::uint32_t>();
        const auto total = r.get<quint64>();
        // The declared sizes must be what the rest of the file holds, checked before
        // anything is allocated for them: every cell takes four bytes for its length.
        const quint64 rest = quint64(body - r.pos());
        const quint64 ncells = quint64(nrows) * nfields;
        if (nfields == 0 && nrows > 0)
            r.fail(QStringLiteral("it declares rows without fields"));
        // The rest of the body must be exactly four bytes per cell plus total. With 2 fields and 3
        // rows, that is 6 cells, so 24 bytes of lengths and total = rest - 24. rows_ is an int, so
        // nrows may not exceed its range.
        if (nrows > quint64(std::numeric_limits<int>::max()) || ncells > rest / 4 || total != rest - ncells * 4
            || total >= kNull)
            r.fail(QStringLiteral("the declared sizes do not match the file"));

        loaded.setFields(std::move(fields));
        loaded.cells_.resize(ncells);
        const char *lengths = r.take(ncells * 4);
        const qsizetype dataStart = r.pos();
        // Offsets are taken from the start of the file, so the data's end must still fit a 32-bit
        // offset.
        if (quint64(dataStart) + total >= kNull)
            r.fail(QStringLiteral("implausible size"));
        // The cells keep pointing into the file's own bytes: no copy of the data.
        quint64 offset = quint64(dataStart);
        // Each cell's offset follows the one before it, in cell order, the same order the writer
        // used; an overlong length is stopped as soon as it passes total.
        for (quint64 i = 0; i < ncells; ++i) {
            const auto len = qFromLittleEndian<std::uint32_t>(lengths + 4 * i);
            Cell &c = loaded.cells_[i];
            c.length = len;
            if (len != kNull) {
                c.offset = std::uint32_t(offset);
                offset += len;
                if (offset - quint64(dataStart) > total)
                    r.fail(QStringLiteral("cell sizes do not add up"));
            }
        }
        if (offset - quint64(dataStart) != total)
            r.fail(QStringLiteral("cell sizes do not add up"));
        r.take(total);
        // The arena is the whole file, header included; the cells address bytes past the header.
        loaded.arena_ = std::move(file);
        loaded.rows_ = int(nrows);
        if (r.pos() != body)
            r.fail(QStringLiteral("unexpected trailing data"));
    } catch (const std::bad_alloc &) {
        r.fail(QStringLiteral("there is not enough memory to load it"));
    }

    // Only now, with everything read and checked, replace this dataset.
    fields_ = std::move(loaded.fields_);
    arena_ = std::move(loaded.arena_);
    cells_ = std::move(loaded.cells_);
    rows_ = loaded.rows_;
    cur_ = 0;
    active_ = true;
}

void Dataset::SaveToFile(const QString &path) const
{
    // Written whole (WholeFileWriter), so a reader finds either the old snapshot or the new
    // one whole; owner-only, as the settings files.
    WholeFileWriter f(path, FileAccess::OwnerOnly);
    writeSnapshot([&](const char *data, qsizetype n) { f.write(data, n); });
    // commit returns the reason the file was not written, empty on success.
    const QString refused = f.commit();
    if (!refused.isEmpty())
        throw SnapshotError(fileNotWrittenText(path, refused));
}

void Dataset::LoadFromFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SnapshotError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()));
    // Cells address the file's bytes with 32-bit offsets: a larger file cannot be one.
    if (f.size() >= qint64(kNull))
        throw SnapshotError(QStringLiteral("Snapshot %1 cannot be read: the file is larger than a snapshot can be").arg(path));
    // Read into the storage the cells then keep pointing into.
    ByteBlock bytes;
    const auto size = size_t(f.size());
    try {
        bytes.reserve(size, 0);
    } catch (const std::bad_alloc &) {
        throw SnapshotError(QStringLiteral("Snapshot %1 cannot be read: there is not enough memory to load it").arg(path));
    }
    // A short read throws; the block is read whole and then adopted, with no second copy.
    if (f.read(bytes.data(), qint64(size)) != qint64(size))
        throw SnapshotError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, f.errorString()));
    Arena file;
    file.adopt(std::move(bytes), size);
    readSnapshot(std::move(file), path);
}
