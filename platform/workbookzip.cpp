#include "platform/workbookzip.h"

#include "platform/workbookcells.h"

#include <QSet>

#include <cstring>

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

// The archive's directory as its end record gives it, looked over before libzip reads it:
// libzip holds every entry, with its extra fields, as it opens the archive, so a directory
// larger than a workbook's is refused before. And office software reads an archive by its
// directory as a whole, where libzip reads the first of two entries of one name, and the
// data of an entry from its local header, whatever name that gives: an archive holding a
// name twice, or a local header naming another part than the directory, shows one thing
// there and another here, and is refused.
void lookOverDirectory(const QString &path, const QByteArray &bytes)
{
    const char *b = bytes.constData();
    const qint64 size = bytes.size();
    // The end record: the last one (22 bytes and its comment) that ends within the file.
    qint64 end = -1;
    for (qint64 at = size - 22; at >= 0 && at >= size - 22 - 65535; --at)
        if (b[at] == 'P' && b[at + 1] == 'K' && b[at + 2] == 5 && b[at + 3] == 6 &&
            at + 22 + zip16(b + at + 20) <= size) {
            end = at;
            break;
        }
    if (end < 0)
        refuseArchive(path, QStringLiteral("akhir direktori arsip tidak ditemukan"));
    quint64 entries = zip16(b + end + 10), directorySize = zip32(b + end + 12), directoryAt = zip32(b + end + 16);
    qint64 directoryEnd = end;
    // An archive of the 64-bit form says where its own end record lies.
    if (end >= 20 && std::memcmp(b + end - 20, "PK\x06\x07", 4) == 0) {
        const quint64 at64 = zip64(b + end - 20 + 8);
        if (at64 > quint64(end - 20) || end - 20 - qint64(at64) < 56 || std::memcmp(b + at64, "PK\x06\x06", 4) != 0)
            refuseArchive(path, QStringLiteral("akhir direktori arsip 64-bit tidak sah"));
        entries = zip64(b + at64 + 32);
        directorySize = zip64(b + at64 + 40);
        directoryAt = zip64(b + at64 + 48);
        directoryEnd = qint64(at64);
    }
    if (entries > quint64(kMaxArchiveEntries) || directorySize > quint64(kMaxDirectoryBytes))
        refuse(path, QStringLiteral("direktori arsip xlsx mencatat %1 bagian dalam %2 byte, lebih dari %3 bagian atau "
                                    "%4 KB yang diperlukan workbook mana pun")
                         .arg(entries)
                         .arg(directorySize)
                         .arg(kMaxArchiveEntries)
                         .arg(kMaxDirectoryBytes / 1024));
    if (directoryAt > quint64(directoryEnd) || directorySize > quint64(directoryEnd) - directoryAt)
        refuseArchive(path, QStringLiteral("direktori arsip di luar file"));
    QSet<QByteArray> names;
    qint64 at = qint64(directoryAt);
    const qint64 last = qint64(directoryAt + directorySize);
    for (quint64 i = 0; i < entries; ++i) {
        if (at + 46 > last || std::memcmp(b + at, "PK\x01\x02", 4) != 0)
            refuseArchive(path, QStringLiteral("direktori arsip terpotong"));
        const int nameSize = zip16(b + at + 28), extraSize = zip16(b + at + 30), commentSize = zip16(b + at + 32);
        const qint64 next = at + 46 + nameSize + extraSize + commentSize;
        if (next > last)
            refuseArchive(path, QStringLiteral("direktori arsip terpotong"));
        const QByteArray name(b + at + 46, nameSize);
        const QString shown = QString::fromUtf8(name.left(100));
        if (names.contains(name))
            refuseArchive(path, QStringLiteral("bagian %1 tercatat lebih dari sekali di direktori arsip").arg(shown));
        names.insert(name);
        // Where the entry's local header lies: in its 64-bit extra field when the 32 bits say so.
        quint64 local = zip32(b + at + 42);
        if (local == 0xFFFFFFFFu) {
            int skip = (zip32(b + at + 24) == 0xFFFFFFFFu ? 8 : 0) + (zip32(b + at + 20) == 0xFFFFFFFFu ? 8 : 0);
            for (qint64 e = at + 46 + nameSize; e + 4 <= at + 46 + nameSize + extraSize;) {
                const int id = zip16(b + e), length = zip16(b + e + 2);
                if (id == 0x0001 && skip + 8 <= length && e + 4 + length <= at + 46 + nameSize + extraSize)
                    local = zip64(b + e + 4 + skip);
                e += 4 + length;
            }
        }
        if (size < 30 || local > quint64(size - 30) || std::memcmp(b + local, "PK\x03\x04", 4) != 0 ||
            qint64(local) + 30 + zip16(b + local + 26) > size)
            refuseArchive(path, QStringLiteral("kepala lokal bagian %1 tidak ditemukan").arg(shown));
        if (QByteArrayView(b + local + 30, zip16(b + local + 26)) != QByteArrayView(name))
            refuseArchive(path, QStringLiteral("kepala lokal bagian %1 menamai bagian lain (%2)")
                                    .arg(shown, QString::fromUtf8(
                                                    QByteArray(b + local + 30, zip16(b + local + 26)).left(100))));
        at = next;
    }
}

} // namespace

XlsxArchive::XlsxArchive(const QString &path, const QByteArray &bytes) : path_(path), budget_(path)
{
    lookOverDirectory(path, bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (source)
        zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (source && !zip_)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!zip_)
        refuse(path, QStringLiteral("arsip xlsx rusak"));
}

XlsxArchive::~XlsxArchive()
{
    zip_discard(zip_);
}

bool XlsxArchive::has(const QString &name) const
{
    return zip_name_locate(zip_, name.toUtf8().constData(), 0) >= 0;
}

} // namespace workbook
