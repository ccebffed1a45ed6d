/*
 * Holds the one replaceable way the program ends, plus the lookup and presence check of settings
 * files in the library folder beside the program.
 */
#include "app/login/session.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "platform/inifile.h"
#include "platform/sysinfo.h"

#include <QCoreApplication>
#include <QFileInfo>


namespace {
TerminateHandler &terminateHandler()
{
    // A function-local static exists from its first use, whatever order other statics start in; it
    // stays empty until a handler is set.
    static TerminateHandler h;
    return h;
}
} // namespace

void TerminateApplication()
{
    // An empty std::function tests false, so without a handler the real exit with code 0 runs.
    if (terminateHandler())
        terminateHandler()();
    else
        QCoreApplication::exit(0);
}

void setTerminateHandler(TerminateHandler handler)
{
    terminateHandler() = std::move(handler);
}


QString SettingsFolder()
{
    return ProgramFolder() + QStringLiteral("library/");
}

bool CheckSettingsFile(const QString &name)
{
    const QString path = SettingsFolder() + name;
    if (QFileInfo::exists(path))
        return true;
    // A plain box, the text as it is (not upper-cased).
    dialogs().message(QStringLiteral("File ") + path + QStringLiteral(" tidak diketemukan"),
                      QCoreApplication::applicationName(), MessageIcon::None);
    return false;
}
