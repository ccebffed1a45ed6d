// The photo service: photo files named after the NIM, and the photo read and stored on a
// connection of its own.

#include "database/datamodule.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/photos.h"
#include "platform/photobox.h"
#include "tests/support/filelimits.h"
#include "tests/support/files.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Each test gets its own folder, named after the running test under the database's temp folder,
// and the global PathFoto is pointed at its "foto" subfolder. Photo files written by one test
// therefore never meet another's, and root_ leaves room beside "foto" for files that must stay
// untouched.
class Photos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's own name keeps folders apart across tests, and mkpath creates root_ and
        // "foto" in one call.
        root_ = testdb::tempDir() + u'/' +
                QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(root_).mkpath(QStringLiteral("foto"));
        // PathFoto ends in a slash because paths are built by appending "NIM.jpg" straight to it.
        PathFoto = root_ + QStringLiteral("/foto/");
    }
    // The folder above "foto"; tests plant decoys and link targets here to show that no write
    // leaves the photo folder.
    QString root_;
};

// A photo file is named PathFoto + NIM + ".jpg". It holds the given bytes unchanged and only its
// owner may read and write it. An empty byte array still leaves a zero-length file, which reads
// back as Empty and not as Missing.
TEST_F(Photos, AFileHoldsExactlyThePhotoBytesAndIsEmptyWithoutOne)
{
    // The length is given because the bytes contain zeros, where a C-string constructor would
    // stop.
    const QByteArray jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01", 12);
    writePhotoFile(QStringLiteral("3.11.25.0.01"), jpeg);
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("3.11.25.0.01.jpg")), jpeg);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The permissions are masked before the comparison, so only the bits the mask keeps must equal
    // owner read and write.
    EXPECT_EQ(QFile::permissions(PathFoto + QStringLiteral("3.11.25.0.01.jpg")) & 0x7077, ownerOnly);
    QByteArray read;
    // readPhotoFile reports the file's state and fills the given array.
    EXPECT_EQ(readPhotoFile(QStringLiteral("3.11.25.0.01"), &read), PhotoFileState::Picture);
    EXPECT_EQ(read, jpeg);

    // A student who lost his photo gets an empty file over the old one, which was
    // readable by all: it becomes owner-only.
    QFile::setPermissions(PathFoto + QStringLiteral("3.11.25.0.01.jpg"), ownerOnly | QFileDevice::ReadOther);
    // An empty photo overwrites the file rather than deleting it, and the write drops the
    // ReadOther bit that was set just before.
    writePhotoFile(QStringLiteral("3.11.25.0.01"), QByteArray());
    EXPECT_EQ(QFile::permissions(PathFoto + QStringLiteral("3.11.25.0.01.jpg")) & 0x7077, ownerOnly);
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("3.11.25.0.01.jpg")), QByteArray());
    EXPECT_EQ(readPhotoFile(QStringLiteral("3.11.25.0.01"), &read), PhotoFileState::Empty);
    // No file at all gives Missing, which differs from the Empty of a zero-length file.
    EXPECT_EQ(readPhotoFile(QStringLiteral("BELUM"), &read), PhotoFileState::Missing);
}

// A NIM that would name a path outside the photo folder gets an empty path. Writing to it is
// skipped without an exception, and reading it reports Missing, so no file is created or changed
// anywhere.
TEST_F(Photos, ANimThatWouldLeaveThePhotoFolderNamesNoFile)
{
    // The subfolder exists, so "sub/y" would reach a real directory if it were accepted.
    QDir(root_).mkpath(QStringLiteral("foto/sub"));
    // A decoy one level above "foto", which "../x" would reach.
    QFile outside(root_ + QStringLiteral("/x.jpg"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep");
    outside.close();
    // Both slash kinds, the dot names and the empty string.
    const char *nims[] = {"../x", "sub/y", "..\\x", ".", "..", ""};
    for (const char *nim : nims) {
        const QString n = QString::fromLatin1(nim);
        EXPECT_EQ(photoFilePath(n), QString()) << nim;
        // The write is skipped silently; it does not throw.
        EXPECT_NO_THROW(writePhotoFile(n, QByteArray("new")));
        EXPECT_EQ(readPhotoFile(n, nullptr), PhotoFileState::Missing) << nim;
    }
    // After the loop the decoy still holds "keep", and no folder has gained a file.
    EXPECT_EQ(fileBytes(root_ + QStringLiteral("/x.jpg")), QByteArray("keep"));
    EXPECT_EQ(QDir(root_ + QStringLiteral("/foto")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(root_ + QStringLiteral("/foto/sub")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(root_).entryList(QDir::Files), QStringList{"x.jpg"});
}

// A photo folder that does not exist makes the write throw, and the folder is not created on the
// way.
TEST_F(Photos, AMissingFolderStopsTheWriteAndIsNotCreated)
{
    PathFoto = root_ + QStringLiteral("/tidakada/");
    EXPECT_THROW(writePhotoFile(QStringLiteral("A1"), QByteArray("x")), TarveloError);
    EXPECT_FALSE(QDir(root_ + QStringLiteral("/tidakada")).exists());
}

// A photo file is written beside and renamed in: a write that fails leaves the earlier
// photo whole and nothing beside it, and a link planted at the photo's name is replaced by
// the photo, its target untouched.
TEST_F(Photos, AFailedWriteLeavesTheEarlierPhotoWholeAndNothingBesideIt)
{
    // writeFileBytes returns the path it wrote, which the later checks reuse.
    const QString path = writeFileBytes(PathFoto + QStringLiteral("A1.jpg"), "foto sebelumnya");
    try {
        // The limit is scoped to the try block, so it is gone before the checks below. The 256 KiB
        // photo is four times the 64 KiB bound.
        const FileSizeLimit limit(64 * 1024);
        writePhotoFile(QStringLiteral("A1"), QByteArray(256 * 1024, 'j'));
        // This is reached only if the write did not throw.
        ADD_FAILURE() << "written";
    } catch (const TarveloError &e) {
        // The message names the absolute path of the photo file itself, not of any file written
        // beside it.
        EXPECT_EQ(e.message(),
                  QStringLiteral("File tidak dapat ditulis: %1 (file melebihi ukuran terbesar yang diizinkan)")
                      .arg(QFileInfo(path).absoluteFilePath()));
    }
    EXPECT_EQ(fileBytes(path), "foto sebelumnya");
    // QDir::Hidden is included, so a leftover dot-named file beside the photo would also be
    // counted.
    EXPECT_EQ(QDir(PathFoto).entryList(QDir::Files | QDir::Hidden), QStringList{"A1.jpg"});
}

TEST_F(Photos, ALinkPlantedAtThePhotosNameIsReplacedAndItsTargetUntouched)
{
    const QString target = writeFileBytes(root_ + QStringLiteral("/lain.txt"), "bukan foto");
    const QString path = PathFoto + QStringLiteral("A1.jpg");
    // The test stops here if the platform refuses to create the link.
    ASSERT_TRUE(QFile::link(target, path));
    const QByteArray jpeg("\xff\xd8\xff\xe0\x00\x10JFIF", 10);
    writePhotoFile(QStringLiteral("A1"), jpeg);
    // The rename replaced the link itself, so the path is now a plain file.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(fileBytes(path), jpeg);
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The file the link pointed at keeps its own bytes.
    EXPECT_EQ(fileBytes(target), "bukan foto");
    EXPECT_EQ(QDir(PathFoto).entryList(QDir::Files | QDir::Hidden), QStringList{"A1.jpg"});
}

// StudentPhoto opens its own connection from the global Db* settings. Those settings are copied
// from the test database first.
TEST_F(Photos, AStoredPhotoReadsBackOnANewConnectionAndReplacesTheOldObject)
{
    DbHost = testdb::host();
    DbPort = QString::number(testdb::port());
    DbName = testdb::database();
    DbUser = testdb::user();
    DbPassword = testdb::password();
    // lo_from_bytea with 0 lets the server choose the large object's oid; f_foto stores that oid.
    testdb::exec(QStringLiteral("insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_foto) "
                                "values (8101, 'P8101', 'FOTO', lo_from_bytea(0, '\\x0102'))"));
    // The old oid is kept to show that storing a new photo removes the old object.
    const QString old = testdb::value(QStringLiteral("select f_foto from t_mahasiswa where f_mahasiswa_id = 8101"));

    StudentPhoto photo;
    ASSERT_TRUE(photo.open(QStringLiteral("P8101")));
    // studentId returns the row's f_mahasiswa_id as text.
    EXPECT_EQ(photo.studentId(), QStringLiteral("8101"));
    EXPECT_EQ(photo.bytes(), QByteArray("\x01\x02", 2));
    // A zero byte, a quote and a backslash, each of which a text round trip could alter.
    const QByteArray picked("\xff\xd8\x00\x27'\\x", 7); // bytes that text would mangle
    photo.store(picked);
    photo.close();
    // close also disconnects the photo's own connection.
    EXPECT_FALSE(photo.connection().Connected());

    // The replaced large object no longer exists, so nothing is left orphaned.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from pg_largeobject_metadata where oid = %1").arg(old)),
              QStringLiteral("0"));
    StudentPhoto again;
    ASSERT_TRUE(again.open(QStringLiteral("P8101")));
    EXPECT_EQ(again.bytes(), picked);
    // A NIM with no row makes open return false and leaves bytes empty.
    EXPECT_FALSE(again.open(QStringLiteral("TIDAK ADA")));
    EXPECT_TRUE(again.bytes().isEmpty());
}

// Two logins holding the program's role, as the workstations of one office: a photo one of
// them stored, the other reads, replaces, and deletes with its student or applicant.
TEST_F(Photos, EveryLoginOfTheProgramReadsReplacesAndDeletesTheOthersPhotos)
{
    // This creates a second login role if it is missing and grants it tarvelo_program. asLogin
    // later uses it with an empty password.
    testdb::exec(QStringLiteral(
        "do $$ begin if not exists (select 1 from pg_roles where rolname = 'tarvelo_uji_kedua') then"
        "  create role tarvelo_uji_kedua login; end if; end $$;"
        "grant tarvelo_program to tarvelo_uji_kedua;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama) values (8102, 'P8102', 'FOTO BERSAMA');"
        "insert into t_camaru (f_camaru_id, f_nama) values (8103, 'FOTO CALON')"));
    DbHost = testdb::host();
    DbPort = QString::number(testdb::port());
    DbName = testdb::database();
    // Each StudentPhoto picks up the Db* globals, so the login is switched before each one is
    // created.
    const auto asLogin = [](const QString &user, const QString &password) {
        DbUser = user;
        DbPassword = password;
    };
    // This calls a server delete function on the photo's own connection, bound to the id as an
    // integer.
    const auto remove = [](StudentPhoto &photo, const char *function, const QString &id) {
        TZQuery call(&photo.connection(), QStringLiteral("ZQuery"));
        call.setSQL(QStringLiteral("select %1(:id)").arg(QLatin1String(function)));
        call.ParamByName(QStringLiteral("id")).setAsInteger(id.toLongLong());
        call.Open();
    };
    const QString first = testdb::user(), firstPassword = testdb::password(), second = QStringLiteral("tarvelo_uji_kedua");

    // Students are keyed by NIM and applicants by their id, so key switches with the owner. Each
    // round runs store, cross read, replace, read back and delete across both logins.
    for (const PhotoOwner owner : {PhotoOwner::Student, PhotoOwner::Applicant}) {
        const bool student = owner == PhotoOwner::Student;
        const QString key = student ? QStringLiteral("P8102") : QStringLiteral("8103");
        SCOPED_TRACE(key.toStdString());
        asLogin(first, firstPassword);
        StudentPhoto stored(owner);
        ASSERT_TRUE(stored.open(key));
        stored.store(QByteArray("pertama"));
        stored.close();

        asLogin(second, QString());
        StudentPhoto other(owner);
        ASSERT_TRUE(other.open(key));
        EXPECT_EQ(other.bytes(), QByteArray("pertama"));
        other.store(QByteArray("kedua"));
        other.close();

        asLogin(first, firstPassword);
        StudentPhoto back(owner);
        ASSERT_TRUE(back.open(key));
        EXPECT_EQ(back.bytes(), QByteArray("kedua"));
        back.close();

        asLogin(second, QString());
        StudentPhoto deleting(owner);
        ASSERT_TRUE(deleting.open(key));
        // Deleting the student or applicant through the server function also removes the photo, so
        // open finds nothing afterwards.
        remove(deleting, student ? "fn_hapusmahasiswa" : "fn_hapuscamaru", deleting.studentId());
        EXPECT_FALSE(deleting.open(key));
    }
    // No photo is left behind, and none belongs to a login.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from pg_largeobject_metadata "
                                           "where lomowner <> 'tarvelo_program'::regrole")),
              QStringLiteral("0"));
}

// The photo box's copy menu writes the stored bytes out to a file chosen in the scripted save
// dialog.
TEST_F(Photos, ThePhotoBoxCopiesTheStoredBytesToAFile)
{
    const QByteArray jpeg = imageBytes(QSize(8, 8), Qt::green, "JPG");

    TPhotoBox box;
    box.setCopyMenu(true);
    // The menu holds two actions, and the second is the copy to file.
    ASSERT_EQ(box.copyMenu()->actions().size(), 2);
    EXPECT_EQ(box.copyMenu()->actions()[1]->text(), QStringLiteral("Copy to File"));
    testDialogs().reset();
    box.copyMenu()->actions()[1]->trigger(); // no photo: nothing is asked
    EXPECT_TRUE(testDialogs().shown.isEmpty());

    box.setBytes(jpeg);
    EXPECT_TRUE(box.hasPicture());
    // The answer has no extension, so the box adds ".jpg" itself.
    testDialogs().fileAnswers.push_back(root_ + QStringLiteral("/salinan"));
    box.copyMenu()->actions()[1]->trigger();
    EXPECT_EQ(fileBytes(root_ + QStringLiteral("/salinan.jpg")), jpeg); // the default extension added

    // Bytes that do not decode as an image leave the box without a picture.
    box.setBytes(QByteArray("not a picture"));
    EXPECT_FALSE(box.hasPicture());
}

// A photo the operator picks is read only when it is a JPEG of ordinary size: a file past
// the bound is refused unread (a sparse file, so the test writes no 10 MB), as is one no
// image reader takes and one that cannot be opened; each refusal names the file.
TEST_F(Photos, APickedPhotoIsReadOnlyWhenItIsAJpegOfOrdinarySize)
{
    const QByteArray jpeg = imageBytes(QSize(8, 8), Qt::green, "JPG");
    const QString good = root_ + QStringLiteral("/pas.jpg");
    const QString big = root_ + QStringLiteral("/besar.jpg");
    const QString text = root_ + QStringLiteral("/bukan.jpg");
    writeFileBytes(good, jpeg);
    writeFileBytes(big, jpeg);
    // resize grows the file to one byte past kMaxPickedPhotoBytes without writing the bytes.
    ASSERT_TRUE(QFile::resize(big, kMaxPickedPhotoBytes + 1));
    writeFileBytes(text, "bukan gambar");
    const struct {
        QString path;
        QString refusal; // its start; empty: read
    } cases[] = {
        {good, QString()},
        {big, QStringLiteral("File %1 terlalu besar untuk foto (paling besar 10 MB)").arg(big)},
        {text, QStringLiteral("File %1 bukan file JPEG yang dapat dibaca").arg(text)},
        {root_ + QStringLiteral("/tidakada.jpg"), QStringLiteral("File %1/tidakada.jpg tidak dapat dibuka").arg(root_)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The buffer is preset so a refusal can be shown to leave the caller's bytes as they were.
        QByteArray bytes("sebelumnya");
        const QString refusal = readPickedPhoto(c.path, &bytes);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(refusal, QString());
            EXPECT_EQ(bytes, jpeg);
        } else {
            // Only the start of the refusal is fixed; any detail after it may vary.
            EXPECT_TRUE(refusal.startsWith(c.refusal)) << refusal.toStdString();
            EXPECT_EQ(bytes, QByteArray("sebelumnya"));
        }
    }
}

} // namespace
