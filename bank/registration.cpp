#include "bank/registration.h"

#include "bank/frmExportFormulirJSP.h"
#include "bank/unitBNIExport.h"
#include "bank/unitBNIImport.h"
#include "bank/unitExportFormulirVOVU.h"
#include "bank/unitExportFormulirbankMandiri.h"
#include "bank/unitExportJalurKerjasama.h"
#include "bank/unitExportSPC.h"
#include "bank/unitExportSPCMandiri.h"
#include "bank/unitExportTagihanMandiri.h"
#include "bank/unitExportTagihanMandiriDOV.h"
#include "bank/unitExportTagihanMandiriDOZ.h"
#include "bank/unitExportTagihanMandiriNKRI.h"
#include "bank/unitExportTagihanMandiriSLB.h"
#include "bank/unitExportTagihanMandiriVOVU.h"
#include "bank/unitExportTagihanMandiriVOVUCadangan.h"
#include "bank/unitImportDataBankMandiri.h"
#include "bank/unitImportDataBankMandiriDaftarUlang.h"
#include "bank/unitImportDataBankMandiri_JSP.h"
#include "bank/unitImportDataBankMandiri_Rirar.h"
#include "bank/unitImportHerRegistrasiMandiri.h"
#include "bank/unitInputPembayaranTagihanCamaru.h"
#include "bank/unitLaporanRealtimeH2H.h"
#include "bank/unitManagementKeuanganCamaru.h"
#include "bank/unitPembayaranManualCamaru.h"
#include "bank/unitPostingTagihanCamaru.h"
#include "platform/mdi.h"

void registerBankWindows()
{
    // The registration billing numbers and their bill files.
    registerWindows<TfrmExportBankMandiri>();
    // The applicant bill lines: posting and bill file, payment desk, management list,
    // the manual form fee.
    registerWindows<TfrmInputPostingTagihanCamaru, TfrmInputPembayaranDaftarUlangCamaru,
                    TfrmManagementKeuanganCamaru, TfrmPembayaranManualCamaru>();
    // The bank statement imports.
    registerWindows<TfrmImportBankMandiri, TfrmImportBankMandiriDaftarUlangi, TfrmImportBankMandiri_JSP,
                    TfrmImportBankMandiri_Rirar>();
    // The form-buyer accounts per track, the re-registration bills per track and the
    // host-to-host payment report.
    registerWindows<TfrmExportJalurKerjasama, TfrmExportFormulirVOVU, TfrmExportFormulirJSP1,
                    TfrmExportTagihanJSPMandiri, TfrmExportTagihanDOVMandiri, TfrmExportTagihanVOVUMandiri,
                    TfrmExportTagihanVOVUCadanganMandiri, TfrmExportTagihanNKRIMandiri, TfrmExportTagihanSLBMandiri,
                    TfrmExportTagihanDOZMandiri, TfrmLaporanRealtimeH2HMandiri>();
    // The students' re-registration bills: BNI's bill run, SPC file and results, and
    // Bank Mandiri's bills and results.
    registerWindows<TfrmBNIExport, TfrmExportSPC, TfrmBNIImport, TfrmExportSPCMandiri, TfrmImportTransaksiMandiri>();
}
