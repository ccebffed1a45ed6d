#include "platform/workbookzip.h"

#include "platform/workbookcells.h"

#include <QList>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace workbook {

namespace {

quint16 zip16(const char *p)
{
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}
quint32 zip32(const char *p)
{
    return quint32(zip16(p)) | (quint32(zip16(p + 2)) << 16);
}
quint64 zip64(const char *p)
{
    return quint64(zip32(p)) | (quint64(zip32(p + 4)) << 32);
}

[[noreturn]] void refuseArchive(const QString &path, const QString &why)
{
    refuse(path, QStringLiteral("arsip xlsx rusak: %1").arg(why));
}

// Whether the end record at `at` is one libzip would read: its comment within the file and,
// unless a 64-bit locator precedes it, its directory on one disk and before it. libzip reads
// every such record in the file's last 64 KB and keeps the one it judges best.
bool endRecordAt(const char *b, qint64 size, qint64 at)
{
    if (at < 0 || at + 22 > size || std::memcmp(b + at, "PK\x05\x06", 4) != 0 || at + 22 + zip16(b + at + 20) > size)
        return false;
    if (at >= 20 && std::memcmp(b + at - 20, "PK\x06\x07", 4) == 0)
        return true;
    return zip32(b + at + 4) == 0 && zip16(b + at + 8) == zip16(b + at + 10) &&
           quint64(zip32(b + at + 16)) + zip32(b + at + 12) <= quint64(at);
}

// Whether a name is read alike by libzip and office software: plain ASCII, or UTF-8 flagged
// as such. libzip reads any other name as CP437 (or as UTF-8 when it is valid UTF-8), so two
// entries office software holds apart may be one entry there, or a part another. Such a name
// is judged when the reader looks a part up by it (XlsxArchive::has()): an archive re-zipped
// with a non-ASCII name of an image it never reads is read. A name holding a control
// character, or flagged UTF-8 and not that, is made: it is refused whether used or not.
enum class NameKind { Plain, Unflagged, Made };

NameKind nameKind(QByteArrayView name, bool flaggedUtf8)
{
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return NameKind::Plain;
    if (std::any_of(name.begin(), name.end(), [](char c) { return quint8(c) < 0x20 || c == 0x7F; }))
        return NameKind::Made;
    if (!flaggedUtf8)
        return NameKind::Unflagged;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(name);
    return utf8.hasError() ? NameKind::Made : NameKind::Plain;
}

QString notPlain(const QString &shown)
{
    return QStringLiteral("nama bagian %1 bukan ASCII dan tidak ditandai UTF-8").arg(shown);
}

// Where one of the end records' signatures (the end record, the 64-bit end record and its
// locator) lies in `b` from `from` to `to`; -1 where none.
qint64 nextSignature(const char *b, qint64 from, qint64 to)
{
    for (qint64 at = from; at + 4 <= to; ++at) {
        const void *p = std::memchr(b + at, 'P', size_t(to - 3 - at));
        if (!p)
            return -1;
        at = static_cast<const char *>(p) - b;
        if (b[at + 1] == 'K' &&
            ((b[at + 2] == 5 && b[at + 3] == 6) || (b[at + 2] == 6 && (b[at + 3] == 6 || b[at + 3] == 7))))
            return at;
    }
    return -1;
}

// Where an entry's stored bytes lie, as the directory records them: from its local header
// to the end of its data.
struct Extent {
    qint64 from, to;
};

// An entry as the directory judged records it: its name, where its stored bytes start (past
// its local header), their length, its length inflated, its method and checksum.
struct JudgedEntry {
    QByteArray name;
    quint64 dataAt = 0;
    quint64 stored = 0, size = 0;
    quint16 method = 0;
    quint32 crc = 0;
};

// Each extra field among the `length` bytes of extra fields at `extra`, handed to `field` as
// its id, its data, the length it states and whether that lies within them. Each field
// walked is a step of the budget.
template <typename Field>
void eachExtraField(const char *extra, qint64 length, Budget &budget, Field field)
{
    for (qint64 e = 0; e + 4 <= length; e += 4 + zip16(extra + e + 2)) {
        budget.paid();
        const int size = zip16(extra + e + 2);
        field(zip16(extra + e), extra + e + 4, size, e + 4 + size <= length);
    }
}

// The 64-bit values of a zip64 extra field (id 1) of `size` bytes at `data`: each of `values`
// (in the field's order: the inflated size, the stored size, the local header's offset)
// whose 32 bits say 0xFFFFFFFF is taken from it, as far as it goes. A directory record's
// field holds only those; a local header's both sizes, whatever their 32 bits say.
void zip64Values(const char *data, int size, bool local, std::initializer_list<quint64 *> values)
{
    int field = 0;
    for (quint64 *value : values) {
        if (*value != 0xFFFFFFFFu) {
            field += local ? 8 : 0;
            continue;
        }
        if (field + 8 > size)
            break;
        *value = zip64(data + field);
        field += 8;
    }
}

// The archive's directory as its end record gives it, looked over before libzip reads it:
// libzip holds every entry, with its extra fields, as it opens the archive, so a directory
// larger than a workbook's is refused before. And office software reads an archive by its
// directory as a whole, where libzip reads the first of two entries of one name, and the
// data of an entry from its local header, whatever name that gives: an archive holding a
// name twice, or a local header naming another part than the directory, shows one thing
// there and another here, and is refused. So is an archive with a second end record, or
// of an end record naming a directory other than the one just before it: the programs
// that read archives each look for the end record their own way (LibreOffice the last
// signature in the file's last 534 bytes, whatever its fields, libzip every one it can read
// in the last 64 KB, keeping the one it judges best, Gnumeric another), so any signature of
// an end record in the file's last 64 KB but the one read is one some program may read in
// its place. Except where it is data: inside an entry's stored bytes, as the directory
// records them (a picture, a part stored as it is), which every program reads as the entry's;
// and an end record's signature inside the comment of the end record read, where LibreOffice
// does not look for one and libzip cannot read one. The end record read is the last one
// libzip can read. Each entry's local header agrees with its directory record as libzip
// judges them when it weighs one end record against another (the same method, time and
// "version needed" or less, and the same checksum and sizes, or zero for those an entry
// with a data descriptor gives after its data): an archive whose header disagrees is one
// libzip may read by another end record, and is refused. Returns the entries whose names are
// judged only when used (their places in the directory and their names), and every entry as
// the directory records it, in its order.
QList<std::pair<int, QByteArray>> lookOverDirectory(const QByteArray &bytes, Budget &budget, QList<JudgedEntry> *judged)
{
    const QString &path = budget.path();
    const char *b = bytes.constData();
    const qint64 size = bytes.size();
    // The end record: 22 bytes and its comment within the file's last 64 KB (and the 20
    // bytes of a 64-bit locator before them).
    const qint64 from = std::max<qint64>(0, size - 22 - 65535 - 20);
    QList<qint64> signatures;
    qint64 end = -1;
    int endSignatures = 0;
    for (qint64 at = nextSignature(b, from, size); at >= 0; at = nextSignature(b, at + 1, size)) {
        budget.paid();
        signatures.append(at);
        if (b[at + 2] == 5) {
            ++endSignatures;
            if (endRecordAt(b, size, at))
                end = at;
        }
    }
    const QString twice = QStringLiteral("akhir direktori arsip tercatat lebih dari sekali");
    if (end < 0)
        refuseArchive(path, endSignatures > 1 ? twice : QStringLiteral("akhir direktori arsip tidak ditemukan"));
    // The signatures that are no data of the comment: each must be the 64-bit end record or
    // its locator of the one read, or lie in an entry's stored bytes.
    const qint64 commentFrom = end + 22, commentTo = commentFrom + zip16(b + end + 20);
    constexpr qint64 kLibreOfficeLooks = 22 + 512; // the bytes LibreOffice looks for it in
    QList<qint64> placed;
    for (const qint64 at : budget.paidEach(signatures)) {
        if (at == end)
            continue;
        const bool looked = at >= size - kLibreOfficeLooks && at <= size - 22;
        const bool comment = at >= commentFrom && at + 4 <= commentTo && b[at + 2] == 5 && !looked &&
                             !endRecordAt(b, size, at);
        if (!comment)
            placed.append(at);
    }
    // What the end record read says is refused as itself only when every other signature is
    // data: else it may be no end record at all, and one of the others the one to read.
    const auto refuseRecord = [&](const QString &why) {
        refuseArchive(path, placed.isEmpty() ? why : twice);
    };
    quint64 entries = zip16(b + end + 10), directorySize = zip32(b + end + 12), directoryAt = zip32(b + end + 16);
    qint64 directoryEnd = end;
    // An archive of the 64-bit form says where its own end record lies, just before the
    // locator.
    if (end >= 20 && std::memcmp(b + end - 20, "PK\x06\x07", 4) == 0) {
        const quint64 at64 = zip64(b + end - 20 + 8);
        if (at64 > quint64(end - 20) || end - 20 - qint64(at64) < 56 || std::memcmp(b + at64, "PK\x06\x06", 4) != 0 ||
            zip64(b + at64 + 4) != quint64(end - 20) - at64 - 12)
            refuseRecord(QStringLiteral("akhir direktori arsip 64-bit tidak sah"));
        entries = zip64(b + at64 + 32);
        directorySize = zip64(b + at64 + 40);
        directoryAt = zip64(b + at64 + 48);
        directoryEnd = qint64(at64);
        placed.removeAll(end - 20);
        placed.removeAll(qint64(at64));
    }
    if (entries > quint64(kMaxArchiveEntries) || directorySize > quint64(kMaxDirectoryBytes)) {
        if (!placed.isEmpty())
            refuseArchive(path, twice);
        refuse(path, QStringLiteral("direktori arsip xlsx mencatat %1 bagian dalam %2 byte, lebih dari %3 bagian atau "
                                    "%4 KB yang diperlukan workbook mana pun")
                         .arg(entries)
                         .arg(directorySize)
                         .arg(kMaxArchiveEntries)
                         .arg(kMaxDirectoryBytes / 1024));
    }
    if (directoryAt > quint64(directoryEnd) || directorySize > quint64(directoryEnd) - directoryAt)
        refuseRecord(QStringLiteral("direktori arsip di luar file"));
    // What lies between a directory and the end record is another directory's, or none's.
    if (directoryAt + directorySize != quint64(directoryEnd))
        refuseRecord(QStringLiteral("direktori arsip tidak bersambung dengan akhir direktorinya"));
    const qint64 last = qint64(directoryAt + directorySize);
    const auto where = [&] { return QStringLiteral("direktori arsip"); };
    // Each entry's stored bytes, as far as the directory can be walked; a signature in none
    // of them is another end record's.
    if (!placed.isEmpty()) {
        QList<Extent> extents;
        qint64 at = qint64(directoryAt);
        for ([[maybe_unused]] qint64 i : budget.steps(qint64(entries), Budget::Work, 1, where)) {
            if (at + 46 > last || std::memcmp(b + at, "PK\x01\x02", 4) != 0)
                break;
            const int nameSize = zip16(b + at + 28), extraSize = zip16(b + at + 30);
            quint64 stored = zip32(b + at + 20), local = zip32(b + at + 42);
            const qint64 extra = at + 46 + nameSize;
            if (extra + extraSize > last)
                break;
            // The 64-bit sizes and offset, in that order, each there when its 32 bits say so.
            for (qint64 e = extra; e + 4 <= extra + extraSize; e += 4 + zip16(b + e + 2)) {
                budget.paid();
                const int id = zip16(b + e), length = zip16(b + e + 2);
                if (id != 0x0001 || e + 4 + length > extra + extraSize)
                    continue;
                int field = zip32(b + at + 24) == 0xFFFFFFFFu ? 8 : 0;
                if (stored == 0xFFFFFFFFu && field + 8 <= length) {
                    stored = zip64(b + e + 4 + field);
                    field += 8;
                }
                if (local == 0xFFFFFFFFu && field + 8 <= length)
                    local = zip64(b + e + 4 + field);
            }
            if (size >= 30 && local <= quint64(size - 30) && stored <= quint64(size))
                extents.append({qint64(local),
                                qint64(local) + 30 + zip16(b + local + 26) + zip16(b + local + 28) + qint64(stored)});
            at += 46 + nameSize + extraSize + zip16(b + at + 32);
        }
        for (const qint64 signature : budget.paidEach(placed))
            if (std::none_of(extents.cbegin(), extents.cend(),
                             [&](const Extent &e) { return signature >= e.from && signature + 4 <= e.to; }))
                refuseArchive(path, twice);
    }
    QSet<QByteArray> seen;
    QList<std::pair<int, QByteArray>> judgedWhenUsed;
    qint64 at = qint64(directoryAt);
    for (const qint64 i : budget.steps(qint64(entries), Budget::Work, 1, where)) {
        if (at + 46 > last || std::memcmp(b + at, "PK\x01\x02", 4) != 0)
            refuseArchive(path, QStringLiteral("direktori arsip terpotong"));
        const int nameSize = zip16(b + at + 28), extraSize = zip16(b + at + 30), commentSize = zip16(b + at + 32);
        const qint64 next = at + 46 + nameSize + extraSize + commentSize;
        if (next > last)
            refuseArchive(path, QStringLiteral("direktori arsip terpotong"));
        const QByteArray name(b + at + 46, nameSize);
        const QString shown = QString::fromUtf8(name.left(100));
        switch (nameKind(name, zip16(b + at + 8) & 0x0800)) {
        case NameKind::Plain: break;
        case NameKind::Unflagged: judgedWhenUsed.append({int(i), name}); break;
        case NameKind::Made: refuseArchive(path, notPlain(shown));
        }
        // Two names are one when their bytes are, however each is read.
        if (seen.contains(name))
            refuseArchive(path, QStringLiteral("bagian %1 tercatat lebih dari sekali di direktori arsip").arg(shown));
        seen.insert(name);
        // Its sizes and where its local header lies (in its 64-bit extra field when the 32
        // bits say so), and a Unicode name, which libzip reads in place of the entry's own.
        JudgedEntry entry{name, 0, zip32(b + at + 20), zip32(b + at + 24), zip16(b + at + 10), zip32(b + at + 16)};
        quint64 local = zip32(b + at + 42);
        eachExtraField(b + at + 46 + nameSize, extraSize, budget,
                       [&](int id, const char *data, int length, bool within) {
                           if (id == 0x0001 && within)
                               zip64Values(data, length, false, {&entry.size, &entry.stored, &local});
                           if (id == 0x7075 &&
                               (!within || length < 5 || QByteArrayView(data + 5, length - 5) != QByteArrayView(name)))
                               refuseArchive(path, QStringLiteral("bagian %1 membawa nama Unicode lain").arg(shown));
                       });
        if (size < 30 || local > quint64(size - 30) || std::memcmp(b + local, "PK\x03\x04", 4) != 0 ||
            qint64(local) + 30 + zip16(b + local + 26) > size)
            refuseArchive(path, QStringLiteral("kepala lokal bagian %1 tidak ditemukan").arg(shown));
        const char *l = b + local;
        if (QByteArrayView(l + 30, zip16(l + 26)) != QByteArrayView(name))
            refuseArchive(path, QStringLiteral("kepala lokal bagian %1 menamai bagian lain (%2)")
                                    .arg(shown, QString::fromUtf8(QByteArray(l + 30, zip16(l + 26)).left(100))));
        const qint64 localExtra = qint64(local) + 30 + zip16(l + 26);
        entry.dataAt = quint64(localExtra) + zip16(l + 28);
        if (entry.dataAt > quint64(size) || entry.stored > quint64(size) - entry.dataAt)
            refuseArchive(path, QStringLiteral("isi bagian %1 melewati akhir file").arg(shown));
        // The local header against the directory record, as libzip weighs them.
        quint64 localStored = zip32(l + 18), localSize = zip32(l + 22);
        eachExtraField(b + localExtra, zip16(l + 28), budget, [&](int id, const char *data, int length, bool within) {
            if (id == 0x0001 && within)
                zip64Values(data, length, true, {&localSize, &localStored});
        });
        const bool descriptor = zip16(l + 6) & 0x0008;
        const auto agrees = [&](quint64 given, quint64 recorded) {
            return given == recorded || (descriptor && given == 0);
        };
        if (zip16(l + 4) > zip16(b + at + 6) || zip16(l + 8) != entry.method || zip16(l + 10) != zip16(b + at + 12) ||
            zip16(l + 12) != zip16(b + at + 14) || !agrees(zip32(l + 14), entry.crc) ||
            !agrees(localStored, entry.stored) || !agrees(localSize, entry.size))
            refuseArchive(path,
                          QStringLiteral("kepala lokal bagian %1 tidak cocok dengan catatannya di direktori arsip")
                              .arg(shown));
        judged->append(entry);
        at = next;
    }
    return judgedWhenUsed;
}

} // namespace

// The file's bytes as libzip reads them, each read's place kept: where it reads an entry's
// stored bytes from is where its directory says they lie.
struct XlsxArchive::Source {
    QByteArray bytes;
    zip_uint64_t at = 0;
    zip_uint64_t readFrom = 0; // where the last read started
    zip_error_t error;

    explicit Source(const QByteArray &b) : bytes(b) { zip_error_init(&error); }
    ~Source() { zip_error_fini(&error); }

    static zip_int64_t command(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        Source &s = *static_cast<Source *>(state);
        const auto size = zip_uint64_t(s.bytes.size());
        switch (command) {
        case ZIP_SOURCE_OPEN: s.at = 0; return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = s.at < size ? std::min(length, size - s.at) : 0;
            if (n > 0)
                std::memcpy(data, s.bytes.constData() + s.at, size_t(n));
            s.readFrom = s.at;
            s.at += n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            if (length < sizeof(zip_stat_t)) {
                zip_error_set(&s.error, ZIP_ER_INVAL, 0);
                return -1;
            }
            zip_stat_t *st = static_cast<zip_stat_t *>(data);
            zip_stat_init(st);
            st->size = size;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&s.error, data, length);
        case ZIP_SOURCE_FREE: return 0; // the archive holds it
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t to = zip_source_seek_compute_offset(s.at, size, data, length, &s.error);
            if (to < 0)
                return -1;
            s.at = zip_uint64_t(to);
            return 0;
        }
        case ZIP_SOURCE_TELL: return zip_int64_t(s.at);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_SUPPORTS, -1);
        default: zip_error_set(&s.error, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }
};

XlsxArchive::XlsxArchive(const QByteArray &bytes, Budget &budget)
    : path_(budget.path()), budget_(budget), source_(std::make_unique<Source>(bytes))
{
    QList<JudgedEntry> entries;
    const QList<std::pair<int, QByteArray>> judgedWhenUsed = lookOverDirectory(bytes, budget_, &entries);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_function_create(&Source::command, source_.get(), &error);
    if (source)
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (source && !zip_)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!zip_)
        refuse(path_, QStringLiteral("arsip xlsx rusak"));
    // libzip reads the directory judged above, and no other it may have found in the data of
    // an entry: the same entries, named alike, one by one, each of the sizes, method and
    // checksum judged, its stored bytes read from where the directory judged places them.
    const QString twice = QStringLiteral("akhir direktori arsip tercatat lebih dari sekali");
    if (zip_get_num_entries(zip(), 0) != zip_int64_t(entries.size()))
        refuseArchive(path_, twice);
    zip_uint64_t index = 0;
    for (const JudgedEntry &entry : budget_.paidEach(entries)) {
        const char *read = zip_get_name(zip(), index, ZIP_FL_ENC_RAW);
        if (!read || QByteArrayView(read) != QByteArrayView(entry.name))
            refuseArchive(path_, twice);
        zip_stat_t stat;
        zip_stat_init(&stat);
        constexpr zip_uint64_t kStated = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
        if (zip_stat_index(zip(), index, 0, &stat) != 0 || (stat.valid & kStated) != kStated ||
            stat.size != entry.size || stat.comp_size != entry.stored || stat.crc != entry.crc ||
            stat.comp_method != entry.method)
            refuseArchive(path_, twice);
        // Its first stored byte, as it is stored (encrypted or not): read from where the
        // directory judged says.
        if (entry.stored > 0) {
            zip_file_t *file = zip_fopen_index(zip(), index, ZIP_FL_COMPRESSED | ZIP_FL_ENCRYPTED);
            char first;
            source_->readFrom = zip_uint64_t(-1);
            const zip_int64_t n = file ? zip_fread(file, &first, 1) : -1;
            if (file)
                zip_fclose(file);
            if (n != 1 || source_->readFrom != entry.dataAt)
                refuseArchive(path_, twice);
        }
        ++index;
    }
    // Each such name as libzip finds it when a part is looked up.
    for (const auto &[at, name] : budget_.paidEach(judgedWhenUsed))
        if (const char *read = zip_get_name(zip(), zip_uint64_t(at), 0))
            notPlain_.insert(QByteArray(read), QString::fromUtf8(name.left(100)));
}

XlsxArchive::~XlsxArchive() = default;

void XlsxArchive::judgeName(const QString &name) const
{
    const auto it = notPlain_.constFind(name.toUtf8());
    if (it != notPlain_.cend())
        refuseArchive(path_, notPlain(*it));
}

bool XlsxArchive::has(const QString &name) const
{
    judgeName(name);
    return zip_name_locate(zip(), name.toUtf8().constData(), 0) >= 0;
}

} // namespace workbook
