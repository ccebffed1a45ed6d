/*
 * Passes the three login window types to registerWindows in one call; that is all this file does.
 */
#include "app/login/registration.h"

#include "app/login/unitLock.h"
#include "app/login/unitLogin.h"
#include "app/login/unitPeriodeAktifGlobal.h"
#include "app/login/unitUbahPassword.h"
#include "platform/mdi.h"

void registerLoginWindows()
{
    registerWindows<TfrmUbahPassword, TfrmPeriodeAktifGlobal, TPasswordDlg>();
}
