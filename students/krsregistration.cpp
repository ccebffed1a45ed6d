// The course registration and class windows of the students library.

#include "platform/mdi.h"
#include "students/registration.h"
#include "students/unitKRSPaket.h"
#include "students/unitJadwal_DPMK.h"
#include "students/unitPindahKelas.h"

void registerKrsWindows()
{
    registerWindows<TfrmKRSPaket, TfrmPindahKelas, TfrmJadwal_DPMK>();
}
