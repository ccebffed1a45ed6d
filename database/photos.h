#pragma once
// Student photos: the large object t_mahasiswa.f_foto holds a photo's JPEG bytes, and the
// lists keep a copy of each listed student's photo in PathFoto + NIM + ".jpg" holding
// exactly those bytes, an empty (0-byte) file for a student without one.
//
// A NIM is stored text: one holding "/" or "\", or equal to "." or "..", names no file,
// so a stored NIM never reaches a path outside the photo folder.

#include <QByteArray>
#include <QString>
#include <memory>

class TZConnection;
class TZQuery;

// The photo file of a NIM; empty text when the NIM can name no file.
QString photoFilePath(const QString &nim);

// Writes the photo file with exactly these bytes (none: an empty file), whole or not at
// all (writeWholeFile): a failed write leaves the earlier photo as it was, and a link at
// the photo's name is replaced, never followed. A NIM that can name no file is skipped. The folder is never created: a missing folder, or a file that
// cannot be written, throws TarveloError naming the file.
void writePhotoFile(const QString &nim, const QByteArray &bytes);
// The same for a photo file of another folder (an applicant's): owner-only, the folder
// never created.
void writePhotoFileAt(const QString &path, const QByteArray &bytes);

// What the photo file of a NIM says about the picture to show.
enum class PhotoFileState {
    Missing, // no file (or a NIM that names none): nothing is known
    Empty,   // a 0-byte file: the student has no photo
    Picture, // the file's bytes are the photo
};
PhotoFileState readPhotoFile(const QString &nim, QByteArray *bytes);

// The photo of one student on a native connection of its own, set from the connection
// profile (DbHost, DbPort, DbName, DbUser, DbPassword), apart from the data module's
// connection: a photo stored here is committed at once, whatever the caller's dialog
// does afterwards.
// Whose photo: a student's (t_mahasiswa, opened by NIM) or an applicant's (t_camaru,
// opened by applicant id).
enum class PhotoOwner { Student, Applicant };

class StudentPhoto {
public:
    explicit StudentPhoto(PhotoOwner owner = PhotoOwner::Student);
    ~StudentPhoto();

    // Reads the photo of the student with this NIM; false when no student has it.
    // Database errors throw DatabaseError.
    bool open(const QString &nim);
    bool found() const { return found_; }
    const QString &studentId() const { return id_; }
    const QByteArray &bytes() const { return bytes_; } // empty when none

    // Stores the bytes as the student's photo in one statement, a new large object
    // replacing the old one (which the database then removes).
    void store(const QByteArray &bytes);

    // Closes the query and disconnects.
    void close();
    TZConnection &connection() { return *conn_; }

private:
    PhotoOwner owner_;
    std::unique_ptr<TZConnection> conn_;
    std::unique_ptr<TZQuery> query_;
    QString id_;
    QByteArray bytes_;
    bool found_ = false;
};
