#include "app/login/registration.h"

#include "app/login/unitLock.h"
#include "app/login/unitLogin.h"
#include "app/login/unitPeriodeAktifGlobal.h"
#include "app/login/unitUbahPassword.h"
#include "platform/mdi.h"

void registerLoginWindows()
{
    registerWindow(QStringLiteral("TfrmUbahPassword"), [](QWidget *parent) { return new TfrmUbahPassword(parent); });
    registerWindow(QStringLiteral("TfrmPeriodeAktifGlobal"),
                   [](QWidget *parent) { return new TfrmPeriodeAktifGlobal(parent); });
    registerWindow(QStringLiteral("TPasswordDlg"), [](QWidget *parent) { return new TPasswordDlg(parent); });
}
