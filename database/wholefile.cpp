#include "database/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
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
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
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

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes now; the errno of a failed close (a delayed write error) or 0.
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

} // namespace

QString writeWholeFile(const QString &path, const QByteArray &bytes, FileAccess access)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray stem = QFile::encodeName(info.fileName()).left(200);

    // The permissions an earlier file of that name has (not a link's, nor its target's).
    struct stat earlier {};
    const bool hadFile = ::lstat(target.constData(), &earlier) == 0 && S_ISREG(earlier.st_mode);
    const mode_t created = access == FileAccess::OwnerOnly ? 0600 : 0666;

    QByteArray beside;
    int fd = -1, error = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        beside = QFile::encodeName(folder) + "/." + stem + '.' +
                 QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFull, 36);
        fd = ::open(beside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, created);
        error = fd < 0 ? errno : 0;
        if (fd < 0 && error != EEXIST)
            return besideRefusal(folder, error);
    }
    if (fd < 0)
        return besideRefusal(folder, error);
    Descriptor file(fd);

    const auto fail = [&](int err) {
        ::unlink(beside.constData());
        return fileErrorText(err);
    };
    if (access == FileAccess::OwnerOnly) {
        if (::fchmod(file.get(), 0600) != 0)
            return fail(errno);
    } else if (hadFile && ::fchmod(file.get(), earlier.st_mode & 07777) != 0) {
        return fail(errno);
    }
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(file.get(), at, size_t(std::min<qsizetype>(left, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        at += n;
        left -= n;
    }
    // On disk before it takes the name: a crash then leaves the old file or the new one.
    if (::fdatasync(file.get()) != 0)
        return fail(errno);
    if (const int err = file.close())
        return fail(err);
    if (::rename(beside.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(beside.constData());
        if (err == EACCES || err == EPERM)
            return QStringLiteral("file yang ada tidak dapat diganti (%1)").arg(fileErrorText(err));
        return fileErrorText(err);
    }
    // The new name on disk too; a folder that cannot be synced has the name all the same.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return QString();
}
