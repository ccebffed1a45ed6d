/*
 * Maps a person's identifier to a JPEG path under PathFoto and reads or writes that file. It also
 * loads and replaces a photo in the database over a connection of its own. StudentPhoto::open
 * looks up the row: by f_nim for students, otherwise by a numeric f_camaru_id. It keeps the row's
 * id and photo bytes for store(), which writes a new large object keyed by that id and does
 * nothing when no row was found. close() clears this state and disconnects; it runs before every
 * open and on destruction.
 */
#include "database/photos.h"

#include "database/datamodule.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/wholefile.h"

#include <QFile>
#include <QFileInfo>

QString photoFilePath(const QString &nim)
{
    // Empty, "." or ".." names and any name holding a slash or backslash give an empty path, so
    // the result is always one file name directly inside PathFoto.
    if (nim.isEmpty() || nim == u"." || nim == u".." || nim.contains(u'/') || nim.contains(u'\\'))
        return QString();
    return PathFoto + nim + QStringLiteral(".jpg");
}

void writePhotoFile(const QString &nim, const QByteArray &bytes)
{
    const QString path = photoFilePath(nim);
    // A refused name writes nothing and raises nothing.
    if (!path.isEmpty())
        writePhotoFileAt(path, bytes);
}

void writePhotoFileAt(const QString &path, const QByteArray &bytes)
{
    // Written beside and renamed in: a failed write leaves the earlier photo whole, and a
    // link planted at the photo's name is replaced, never followed. The folder is never
    // created. A picture of a person is owner-only, as settings and snapshots.
    const QString refused = writeWholeFile(path, bytes, FileAccess::OwnerOnly);
    // writeWholeFile returns empty text on success and the reason otherwise; the error names the
    // absolute path.
    if (!refused.isEmpty())
        throw TarveloError(fileNotWrittenText(QFileInfo(path).absoluteFilePath(), refused));
}

PhotoFileState readPhotoFile(const QString &nim, QByteArray *bytes)
{
    const QString path = photoFilePath(nim);
    QFile f(path);
    // A refused name and a file that cannot be opened both count as Missing. *bytes is set only
    // when a non-empty picture was read.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return PhotoFileState::Missing;
    const QByteArray content = f.readAll();
    if (content.isEmpty())
        return PhotoFileState::Empty;
    if (bytes)
        *bytes = content;
    return PhotoFileState::Picture;
}

StudentPhoto::StudentPhoto(PhotoOwner owner)
    : owner_(owner), conn_(std::make_unique<TZConnection>())
{
    query_ = std::make_unique<TZQuery>(conn_.get(), QStringLiteral("ZQuery"));
}

StudentPhoto::~StudentPhoto()
{
    close();
}

bool StudentPhoto::open(const QString &nim)
{
    close();
    conn_->HostName = DbHost;
    // A port that is not a positive number falls back to 5432.
    conn_->Port = DbPort.str().toInt() > 0 ? DbPort.str().toInt() : 5432;
    conn_->Database = DbName;
    conn_->User = DbUser;
    conn_->Password = DbPassword;
    const bool student = owner_ == PhotoOwner::Student;
    if (student) {
        query_->setSQL(QStringLiteral(" select f_foto, f_nim, f_mahasiswa_id  from t_mahasiswa  where f_nim = :nim "));
        query_->ParamByName(QStringLiteral("nim")).setAsString(nim);
    } else {
        bool whole = false;
        const qint64 id = nim.toLongLong(&whole);
        // Text that is not a whole number returns false before any query runs, leaving the object
        // closed.
        if (!whole)
            return false;
        query_->setSQL(QStringLiteral(" select f_foto, f_camaru_id  from t_camaru  where f_camaru_id = :id "));
        query_->ParamByName(QStringLiteral("id")).setAsInteger(id);
    }
    query_->Open();
    found_ = !query_->Eof();
    if (found_) {
        // The key is kept as text and turned back into an integer in store().
        id_ = query_->FieldByName(student ? QStringLiteral("f_mahasiswa_id") : QStringLiteral("f_camaru_id")).asString();
        bytes_ = query_->FieldByName(QStringLiteral("f_foto")).asBytes();
    }
    return found_;
}

void StudentPhoto::store(const QByteArray &bytes)
{
    if (!found_)
        return;
    TZQuery post(conn_.get(), QStringLiteral("ZQuery"));
    // lo_from_bytea with 0 lets the server choose a new large object's OID, and that OID is
    // written to f_foto.
    post.setSQL(owner_ == PhotoOwner::Student
                    ? QStringLiteral("update t_mahasiswa set f_foto = lo_from_bytea(0, :foto) where f_mahasiswa_id = :id")
                    : QStringLiteral("update t_camaru set f_foto = lo_from_bytea(0, :foto) where f_camaru_id = :id"));
    post.ParamByName(QStringLiteral("foto")).setAsBlob(bytes);
    post.ParamByName(QStringLiteral("id")).setAsInteger(id_.toLongLong());
    post.ExecSQL();
    // The cached bytes follow what was written, so they match the row without reopening.
    bytes_ = bytes;
}

void StudentPhoto::close()
{
    query_->Close();
    conn_->Disconnect();
    found_ = false;
    id_.clear();
    bytes_.clear();
}
