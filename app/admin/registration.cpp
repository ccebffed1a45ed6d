/*
 * Hands the rights editor, the group user list and the user dialog to the shared window
 * registration in one call.
 */
#include "app/admin/registration.h"

#include "app/admin/unitOtoritas.h"
#include "app/admin/unitSetupUser.h"
#include "app/admin/unitUser1.h"
#include "platform/mdi.h"

void registerAdminWindows()
{
    registerWindows<TfrmOtoritas, TfrmSetupUser, TfrmUser1>();
}
