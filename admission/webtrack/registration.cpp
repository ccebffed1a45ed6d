/*
 * Registers the web-track windows in two registerWindows calls of four classes each.
 * registerAdmissionWebTrackWindows is the single entry point and keeps no state of its own.
 */
#include "admission/webtrack/registration.h"

#include "admission/webtrack/unitEditPenerimaanBidikMisi.h"
#include "admission/webtrack/unitEditPenerimaanJSP.h"
#include "admission/webtrack/unitEditPenerimaanKerjasama.h"
#include "admission/webtrack/unitHerregistrasicamaru.h"
#include "admission/webtrack/unitMahasiswaBaru.h"
#include "admission/webtrack/unitPemberianNIM.h"
#include "admission/webtrack/unitPostingDataCamaru.h"
#include "admission/webtrack/unitPostingDataCamaruPerRecord.h"
#include "platform/mdi.h"

void registerAdmissionWebTrackWindows()
{
    // The browse and the acceptance of the web tracks.
    registerWindows<TfrmMahasiswaBaru, TfrmEditPenerimaanJSP, TfrmEditPenerimaanBidikMisi, TfrmEditPenerimaanKerjasama>();
    // Re-registration payments, temporary numbers and the posting.
    registerWindows<TfrmImportHerRegistrasicamaru, TfrmPemberianNIM, TfrmPostingDataCamaru, TfrmPostingCamaruRecord>();
}
