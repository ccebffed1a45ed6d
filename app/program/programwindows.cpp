#include "app/program/programwindows.h"

#include "admission/registration/registration.h"
#include "admission/selection/registration.h"
#include "admission/webtrack/registration.h"
#include "app/admin/registration.h"
#include "app/login/registration.h"
#include "app/registration.h"
#include "bank/registration.h"
#include "finance/registration.h"
#include "grades/registration.h"
#include "reference/registration.h"
#include "students/registration.h"

// One call per window library; a new library adds its call here and its target to the
// link line in CMakeLists.txt.
void registerProgramWindows()
{
    registerShellWindows();
    registerLoginWindows();
    registerAdminWindows();
    registerReferenceWindows();
    registerStudentWindows();
    registerGradeWindows();
    registerFinanceWindows();
    registerAdmissionRegistrationWindows();
    registerAdmissionSelectionWindows();
    registerAdmissionWebTrackWindows();
    registerBankWindows();
}
