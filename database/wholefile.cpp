/*
 * Writes a file whole or not at all. WholeFileWriter creates a new hidden file with a random name
 * in the target's folder and gathers pieces into a buffer of up to 1 MiB before each write.
 * commit() then syncs the data, closes the file, renames it over the target and syncs the folder.
 * A failed step goes through fail(), which closes and unlinks the file beside the target and keeps
 * the first cause in refused_; later writes are then dropped and commit() returns that cause.
 * writeWholeFile runs one writer for a single buffer, and the free functions turn errno values
 * into the operator's words.
 */
#include "database/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString fileErrorText(int error)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("disk penuh");
    case EDQUOT: return QStringLiteral("jatah disk pengguna ini habis");
    case EFBIG: return QStringLiteral("file melebihi ukuran terbesar yang diizinkan");
    case EACCES:
    case EPERM: return QStringLiteral("tidak ada izin");
    case EROFS: return QStringLiteral("disk hanya dapat dibaca");
    case ENOENT: return QStringLiteral("folder tidak ada");
    case ENOTDIR: return QStringLiteral("jalurnya melewati sesuatu yang bukan folder");
    case EISDIR: return QStringLiteral("nama itu dipakai sebuah folder");
    case ENAMETOOLONG: return QStringLiteral("nama file terlalu panjang");
    case EIO: return QStringLiteral("disk gagal ditulis");
    // Codes without a wording of their own fall through to the system's strerror text, decoded
    // from the local 8-bit encoding.
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString whyNotOpened(const QString &path, bool write)
{
    // The file is really opened and closed again, so the answer is what an open would meet now,
    // not a guess from permission bits.
    const int fd = ::open(QFile::encodeName(path).constData(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    // Here ENOENT means the file itself is missing, so it gets its own wording instead of
    // fileErrorText's "folder tidak ada".
    if (fd < 0)
        return errno == ENOENT ? QStringLiteral("file tidak ada") : fileErrorText(errno);
    struct stat st {};
    // A folder opens read-only without error, so fstat is what tells it apart; it is then reported
    // in EISDIR's words.
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    return folder ? fileErrorText(EISDIR) : QString();
}

namespace {

// Why the file beside the target could not be made. The operator asked to save over a
// file, maybe one he may write: what stops it is the folder, so the folder is named.
QString besideRefusal(const QString &folder, int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("folder %1 tidak mengizinkan file baru dibuat, sedangkan penyimpanan membuat file baru "
                              "di folder itu agar file tersimpan utuh; simpan di folder lain")
            .arg(folder);
    case EROFS:
        return QStringLiteral("folder %1 ada di disk yang hanya dapat dibaca; simpan di folder lain").arg(folder);
    case ENOENT: return QStringLiteral("folder %1 tidak ada").arg(folder);
    default: return fileErrorText(error);
    }
}

// 1 << 20 is 1,048,576 bytes; smaller pieces are gathered up to this size, and a piece this large
// or larger skips the buffer.
constexpr qsizetype kPiece = 1 << 20; // pieces gathered before a write

} // namespace

QString fileNotWrittenText(const QString &path, const QString &why)
{
    return QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, why);
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

WholeFileWriter::WholeFileWriter(const QString &path, FileAccess access)
{
    const QFileInfo info(path);
    folder_ = info.absolutePath();
    target_ = QFile::encodeName(info.absoluteFilePath());
    // The stem is cut to 200 bytes, so "." + stem + "." + at most 8 base-36 characters (a 40-bit
    // random value) stays within a 255-byte file name.
    const QByteArray stem = QFile::encodeName(info.fileName()).left(200);

    // The permissions an earlier file of that name has (not a link's, nor its target's).
    struct stat earlier {};
    // lstat does not follow a link, so only a regular file at the name passes its permissions on;
    // a link or folder counts as no earlier file.
    const bool hadFile = ::lstat(target_.constData(), &earlier) == 0 && S_ISREG(earlier.st_mode);
    const mode_t created = access == FileAccess::OwnerOnly ? 0600 : 0666;

    int error = 0;
    // Up to 100 random names are tried. Only EEXIST (the name is taken) draws again; any other
    // error stops at once and is reported as the folder's refusal.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        beside_ = QFile::encodeName(folder_) + "/." + stem + '.' +
                  QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFull, 36);
        // O_CREAT|O_EXCL fails with EEXIST rather than opening whatever already has that name,
        // link or file.
        fd_ = ::open(beside_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, created);
        error = fd_ < 0 ? errno : 0;
        if (fd_ < 0 && error != EEXIST)
            break;
    }
    // With no file, refused_ holds the cause, so write() does nothing and commit() returns that
    // cause.
    if (fd_ < 0) {
        beside_.clear();
        refused_ = besideRefusal(folder_, error);
        return;
    }
    // The create mode passes through the umask, so fchmod sets the final bits: 0600 for OwnerOnly,
    // or the earlier file's bits (07777 includes setuid, setgid and sticky) for Kept.
    if (access == FileAccess::OwnerOnly) {
        if (::fchmod(fd_, 0600) != 0)
            fail(fileErrorText(errno));
    } else if (hadFile && ::fchmod(fd_, earlier.st_mode & 07777) != 0) {
        fail(fileErrorText(errno));
    }
}

WholeFileWriter::~WholeFileWriter()
{
    // An uncommitted writer with an open file discards it. After a commit or a failure fd_ is -1,
    // so nothing happens.
    if (refused_.isEmpty() && fd_ >= 0)
        fail(QString());
}

void WholeFileWriter::fail(const QString &why)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!beside_.isEmpty())
        ::unlink(beside_.constData());
    beside_.clear();
    buffer_.clear();
    // Only the first cause is kept, so the empty reason passed by the destructor does not hide an
    // earlier failure.
    if (refused_.isEmpty())
        refused_ = why;
}

void WholeFileWriter::flush()
{
    const char *at = buffer_.constData();
    qsizetype left = buffer_.size();
    while (fd_ >= 0 && left > 0) {
        // At most 1 GiB goes to each write call. A short write advances and loops, EINTR retries
        // the same call, and a zero return is treated as EIO.
        const ssize_t n = ::write(fd_, at, size_t(std::min<qsizetype>(left, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(fileErrorText(n < 0 ? errno : EIO));
            return;
        }
        at += n;
        left -= n;
    }
    buffer_.clear();
}

void WholeFileWriter::write(const char *data, qsizetype size)
{
    if (fd_ < 0 || size <= 0)
        return;
    // Pending bytes go out first so the order holds. For example, 900 KiB buffered plus a 200 KiB
    // piece flushes the 900 KiB, then buffers the 200 KiB.
    if (buffer_.size() + size > kPiece)
        flush();
    if (size >= kPiece) { // a large piece goes as it is, without a copy
        // fromRawData wraps the caller's memory, and flush() clears buffer_ before write()
        // returns, so buffer_ does not keep pointing into that memory.
        buffer_ = QByteArray::fromRawData(data, size);
        flush();
        return;
    }
    buffer_.append(data, size);
}

QString WholeFileWriter::commit()
{
    if (fd_ >= 0)
        flush();
    // This is checked again after the flush, because the flush itself may have failed and closed
    // the file.
    if (fd_ < 0)
        return refused_;
    // On disk before it takes the name: a crash then leaves the old file or the new one.
    if (::fdatasync(fd_) != 0) {
        fail(fileErrorText(errno));
        return refused_;
    }
    const int fd = fd_;
    // fd_ is reset before close(), so a failing close is not closed a second time by fail(), which
    // still unlinks the file beside.
    fd_ = -1;
    if (::close(fd) != 0) { // a delayed write error
        fail(fileErrorText(errno));
        return refused_;
    }
    // rename replaces whatever has the name, a link included, in one step: readers see the old
    // file or the new one.
    if (::rename(beside_.constData(), target_.constData()) != 0) {
        const int err = errno;
        fail(err == EACCES || err == EPERM
                 ? QStringLiteral("file yang ada tidak dapat diganti (%1)").arg(fileErrorText(err))
                 : fileErrorText(err));
        return refused_;
    }
    // The file beside now is the target, so a later fail() or the destructor must not unlink it.
    beside_.clear();
    // The new name on disk too; a folder that cannot be synced has the name all the same.
    const int dir = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // fd_ is -1 from here on, so another commit() returns this text.
    refused_ = QStringLiteral("file sudah ditulis"); // a second commit writes nothing
    return QString();
}

QString writeWholeFile(const QString &path, const QByteArray &bytes, FileAccess access)
{
    WholeFileWriter file(path, access);
    // The whole buffer is one piece; from 1 MiB up it is written straight from `bytes`, without a
    // copy.
    file.write(bytes);
    return file.commit();
}
