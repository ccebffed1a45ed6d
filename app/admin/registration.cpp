#include "app/admin/registration.h"

#include "app/admin/unitOtoritas.h"
#include "app/admin/unitSetupUser.h"
#include "app/admin/unitUser1.h"
#include "platform/mdi.h"

void registerAdminWindows()
{
    registerWindow(QStringLiteral("TfrmOtoritas"), [](QWidget *parent) -> QWidget * { return new TfrmOtoritas(parent); });
    registerWindow(QStringLiteral("TfrmSetupUser"), [](QWidget *parent) -> QWidget * { return new TfrmSetupUser(parent); });
    registerWindow(QStringLiteral("TfrmUser1"), [](QWidget *parent) -> QWidget * { return new TfrmUser1(RecordKey{}, QString(), parent); });
}
