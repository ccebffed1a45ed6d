#include "app/registration.h"

#include "app/unitAbout.h"
#include "platform/mdi.h"

void registerShellWindows()
{
    registerWindows<TAboutBox>();
}
