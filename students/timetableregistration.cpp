// The timetable and lecturer attendance windows of the students library.

#include "platform/mdi.h"
#include "students/registration.h"
#include "students/unitAbsensiMhs.h"
#include "students/unitAbsensiMhsBrowse.h"
#include "students/unitAbsensiMhsCetak.h"
#include "students/unitJadwal.h"
#include "students/unitJadwal_Browse.h"
#include "students/unitJadwal_Cetak.h"
#include "students/unitJadwal_Ujian.h"
#include "students/unitJadwalUjian_Browse.h"
#include "students/unitJadwalUjian_Cetak.h"

void registerTimetableWindows()
{
    registerWindows<TfrmJadwal, TfrmAbsensiMhs, TfrmAbsensiMhsBrowse, TfrmAbsensiMhsCetak>();
    registerWindows<TfrmJadwal_Browse, TfrmJadwal_Cetak, TfrmJadwal_Ujian, TfrmJadwalUjian_Browse, TfrmJadwalUjian_Cetak>();
}
