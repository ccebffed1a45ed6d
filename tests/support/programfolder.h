#pragma once
// A program folder of the test's own: an empty temporary folder set as the program's
// folder, with what ships beside the program (library/defaults.ini) laid out in it as
// scripts/run lays it out beside the binary.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The program's folders for a suite that opens windows without a program folder of its own:
// each listed folder is made under the suite's temporary folder (testdb::tempDir()) and the
// program's path named by its first part is set to that part: "cds" PathCds, "data"
// PathData, "foto" PathFoto ("foto/camaru" makes both and sets PathFoto), "library"
// PathLibrary; other names are only made. The report templates are read from the source
// tree (PathFastReport, PathRepMand). Returns the suite's folder, ending with "/".
QString useSuiteFolders(const QStringList &folders);

// Makes the built-in pictures and defaults available (once per run).
void initAppResources();

// The shipped file in the source tree, by its place in the program folder.
QString shippedFile(const QString &relative);

class TempProgramFolder {
public:
    // The listed subfolders are made; with "library" among them the shipped files are laid
    // out in it. The program's folder is set back to none when the object goes.
    explicit TempProgramFolder(const QStringList &subfolders = {"library", "bitmap", "data"});
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    QString path(const QString &relative = QString()) const;
    // Writes the file (the test fails when it cannot); read gives empty text for a missing one.
    void write(const QString &relative, const QByteArray &bytes) const;
    QString read(const QString &relative) const;

private:
    QTemporaryDir dir_;
};
