/*
 * Sets up the program's folders for tests. useSuiteFolders makes folders under the suite's
 * temporary folder and points the program's path globals at them. TempProgramFolder makes a
 * temporary folder of its own, copies the shipped defaults into its library folder and sets it
 * with setProgramFolder until destruction. initAppResources registers the built-in resources once
 * per process, and the constructor calls it first. write and read reach files by their place
 * inside the folder.
 */
#include "tests/support/programfolder.h"

#include "database/loginstate.h"
#include "platform/sysinfo.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include <gtest/gtest.h>

// Q_INIT_RESOURCE must be expanded outside any namespace, so it sits in a plain function of its
// own.
static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(resources);
}

QString useSuiteFolders(const QStringList &folders)
{
    const QString root = testdb::tempDir();
    const std::pair<const char *, QString *> paths[] = {{"cds", &PathCds},
                                                        {"data", &PathData},
                                                        {"foto", &PathFoto},
                                                        {"library", &PathLibrary}};
    // Only the first part of each folder picks a global: for "foto/camaru" top is "foto", so
    // mkpath makes both levels and PathFoto becomes root + "foto/".
    for (const QString &folder : folders) {
        QDir(root).mkpath(folder);
        const QString top = folder.section(u'/', 0, 0);
        for (const auto &[name, path] : paths) {
            if (top == QLatin1String(name))
                *path = root + top + u'/';
        }
    }
    // The report templates are always read from the source tree, whatever folders were listed.
    PathFastReport = QStringLiteral(TARVELO_SOURCE_DIR "/report/fastreport/");
    PathRepMand = QStringLiteral(TARVELO_SOURCE_DIR "/report/repmand/");
    return root;
}

void initAppResources()
{
    // The comma expression runs the registration as the static's initializer, which happens once
    // per process however often this is called.
    static const bool done = (initResourcesOutsideNamespace(), true);
    (void)done;
}

QString shippedFile(const QString &relative)
{
    // Shipped files live in the folder of the target that ships them.
    return QStringLiteral(TARVELO_SOURCE_DIR "/app/") + relative;
}

TempProgramFolder::TempProgramFolder(const QStringList &subfolders)
{
    initAppResources();
    for (const QString &s : subfolders)
        QDir(dir_.path()).mkpath(s);
    // The shipped files are copied only when "library" is among the subfolders.
    if (subfolders.contains(QStringLiteral("library"))) {
        for (const QString &relative : {QStringLiteral("library/defaults.ini")}) {
            const QString target = path(relative);
            QFile::copy(shippedFile(relative), target);
            // Owner read and write are set on the copy so a test can rewrite the defaults in
            // place.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    setProgramFolder(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    // The folder is set to none rather than to an earlier one, so with nested objects none is set
    // once the inner one goes.
    setProgramFolder(QString());
}

QString TempProgramFolder::path(const QString &relative) const
{
    return dir_.path() + QLatin1Char('/') + relative;
}

void TempProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    QFile f(path(relative));
    // On failure ASSERT_TRUE returns only from this helper: the test is marked failed but the
    // caller keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
    f.write(bytes);
}

QString TempProgramFolder::read(const QString &relative) const
{
    QFile f(path(relative));
    // A missing or unreadable file reads as empty text, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
