#pragma once
// A program folder of the test's own and the main window created in it, login bypassed.

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TfrmUtama;

// Makes the built-in pictures and defaults available (once per run).
void initAppResources();

class TempProgramFolder {
public:
    // An empty folder set as the program's folder; subfolders as listed.
    explicit TempProgramFolder(const QStringList &subfolders = {"library", "bitmap", "data"});
    ~TempProgramFolder();
    QString path(const QString &relative = QString()) const;
    void write(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir dir_;
};

// Creates the data module when missing and a main window in the current program folder.
std::unique_ptr<TfrmUtama> makeMainWindow();
