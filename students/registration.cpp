#include "students/registration.h"

#include "platform/mdi.h"
#include "students/unitBrowseMahasiswa.h"
#include "students/unitMahasiswa.h"

void registerStudentWindows()
{
    registerWindows<TfrmMahasiswa, TfrmBrowseMahasiswa>();
    registerTimetableWindows();
}
