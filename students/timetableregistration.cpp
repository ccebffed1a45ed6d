// The timetable and lecturer attendance windows of the students library.

#include "platform/mdi.h"
#include "students/registration.h"
#include "students/unitAbsensiMhs.h"
#include "students/unitAbsensiMhsBrowse.h"
#include "students/unitAbsensiMhsCetak.h"
#include "students/unitJadwal.h"

void registerTimetableWindows()
{
    registerWindows<TfrmJadwal, TfrmAbsensiMhs, TfrmAbsensiMhsBrowse, TfrmAbsensiMhsCetak>();
}
