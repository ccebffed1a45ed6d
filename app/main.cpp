// The program body: locale, splash, data module, hidden main window, message loop.
#include "app/application.h"
#include "app/login/registration.h"
#include "app/program/programwindows.h"
#include "app/startup.h"
#include "app/unitSplash.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/wholefile.h"
#include "platform/clock.h"
#include "platform/idleinput.h"
#include "platform/mdi.h"
#include "platform/qtdialogs.h"

#ifndef TARVELO_VERSION
#define TARVELO_VERSION "0.0.0.0"
#endif

int main(int argc, char **argv)
{
    // A write past the file-size limit fails and is refused, named, instead of ending the
    // program in the middle of a file.
    ignoreFileSizeSignal();
    ApplyProgramLocale();
    TarveloApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    QApplication::setApplicationVersion(QStringLiteral(TARVELO_VERSION));

    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    idleInput().install();
    // The login sets the workstation clock from the server, as far as the system allows.
    workstationClock().setSystemClockWritable(true);

    auto *splash = new TfrmSplash;
    centreOnScreen(splash);
    splash->show();
    splash->repaint();
    // Before the event loop runs no handler is under way: the window system's events are
    // taken here, so the splash is exposed and painted while the program loads.
    QApplication::processEvents();

    registerProgramWindows();
    DM = new TDM;
    // The main window stays hidden until the group choice shows it.
    TfrmUtama::showLogin = [](TfrmUtama *main) { ShowLoginWindow(main); };
    if (!runGuarded([] { frmUtama = new TfrmUtama; return true; }))
        return 1;
    InstallIdleLock(frmUtama, nullptr);
    splash->close();
    delete splash;

    const int rc = QApplication::exec();
    delete frmUtama;
    delete DM;
    DM = nullptr;
    setDialogs(nullptr);
    return rc;
}
