#include "app/program/programwindows.h"

#include "app/admin/registration.h"
#include "app/appwindows.h"
#include "app/login/registration.h"
#include "reference/registration.h"
#include "reference/registration_courses.h"
#include "reference/registration_staff.h"
#include "reference/registration_structure.h"
#include "students/registration.h"

void RegisterProgramWindows()
{
    RegisterAllWindows();
    registerLoginWindows();
    registerAdminWindows();
    registerReferenceWindows();
    registerStructureWindows();
    registerStaffWindows();
    registerCourseWindows();
    registerStudentWindows();
}
