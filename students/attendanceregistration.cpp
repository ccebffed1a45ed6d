// The student attendance, lecture calendar and compensation windows of the students library.

#include "platform/mdi.h"
#include "students/registration.h"
#include "students/unitAbsensiKelas.h"
#include "students/unitAbsensiKelasBrowse.h"
#include "students/unitAbsensiKelasEdit.h"
#include "students/unitKompensasi.h"
#include "students/unitKompensasiCetak.h"
#include "students/unitMingguan.h"

void registerAttendanceWindows()
{
    registerWindows<TfrmAbsensiKelas, TfrmAbsensiKelasEdit, TfrmAbsensiKelasBrowse, TfrmMingguan, TfrmKompensasi,
                    TfrmKompensasiCetak>();
}
