/*
 * Gives each test a program folder of its own. Resources are registered at most once, and a
 * temporary directory gets the requested subfolders, plus the shipped files when "library" is
 * among them. That directory is the program folder until the object is destroyed, which resets it
 * to empty. makeMainWindow builds the main window in whatever folder is current, with the login
 * hook cleared.
 */
#include "tests/app/fixture.h"

#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "platform/sysinfo.h"
#include "tests/support/shipped.h"

#include <QDir>
#include <QFile>

static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(resources);
}

void initAppResources()
{
    static bool done = false;
    if (!done)
        initResourcesOutsideNamespace();
    done = true;
}

TempProgramFolder::TempProgramFolder(const QStringList &subfolders)
{
    initAppResources();
    for (const QString &s : subfolders)
        QDir(dir_.path()).mkpath(s);
    if (subfolders.contains(QStringLiteral("library")))
        layOutShippedFiles(dir_.path());
    setProgramFolder(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    setProgramFolder(QString());
}

QString TempProgramFolder::path(const QString &relative) const
{
    return dir_.path() + QLatin1Char('/') + relative;
}

void TempProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    QFile f(path(relative));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

std::unique_ptr<TfrmUtama> makeMainWindow()
{
    initAppResources();
    // The data module is a global kept from test to test; it is created only when none exists yet.
    if (!DM)
        DM = new TDM;
    TfrmUtama::showLogin = nullptr;
    return std::make_unique<TfrmUtama>();
}
