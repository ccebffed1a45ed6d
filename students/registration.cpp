/*
 * Makes the student register's own windows known to the window registry by class name, then calls
 * the timetable, course registration and attendance registration functions, so that this one call
 * registers every window group.
 */
#include "students/registration.h"

#include "platform/mdi.h"
#include "students/unitBrowseMahasiswa.h"
#include "students/unitBrowseStatusMhs.h"
#include "students/unitInputStatusMhs.h"
#include "students/unitKPSPP.h"
#include "students/unitMahasiswa.h"
#include "students/unitPAMahasiswa.h"
#include "students/unitPAMahasiswacetak.h"
#include "students/unitPasswordMhs.h"
#include "students/unitPengumuman.h"

void registerStudentWindows()
{
    registerWindows<TfrmMahasiswa, TfrmBrowseMahasiswa>();
    // Status history, advisors, passwords, announcements and the intake's groups.
    registerWindows<TfrmStatusVevuzova, TfrmBrowseStatusMhs, TfrmPAMahasiswa, TfrmPAMahasiswaRead,
                    TfrmPAMahasiswaCetak, TfrmPasswordMhs, TfrmPengumuman, TfrmKPSPP>();
    // The other groups are registered by their own functions, which are declared in
    // registration.h.
    registerTimetableWindows();
    registerKrsWindows();
    registerAttendanceWindows();
}
