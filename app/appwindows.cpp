#include "app/appwindows.h"

#include "app/unitAbout.h"
#include "platform/mdi.h"

void RegisterShellWindows()
{
    registerWindow(QStringLiteral("TAboutBox"), [](QWidget *parent) { return new TAboutBox(parent); });
}

void RegisterAllWindows()
{
    RegisterShellWindows();
    // Each subsystem library adds its registration call here as it is built.
}
