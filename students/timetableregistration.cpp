// The timetable and lecturer attendance windows of the students library.

#include "platform/mdi.h"
#include "students/registration.h"
#include "students/unitJadwal.h"

void registerTimetableWindows()
{
    registerWindows<TfrmJadwal>();
}
