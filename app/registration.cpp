#include "app/registration.h"

#include "app/commands.h"
#include "app/unitAbout.h"
#include "platform/mdi.h"

void registerShellWindows()
{
    registerWindows<TAboutBox>();
    // A library handing over to a window not built yet opens the shell's placeholder.
    setStandInFactory(makeStandInWindow);
}
