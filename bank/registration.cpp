#include "bank/registration.h"

#include "bank/unitExportFormulirbankMandiri.h"
#include "bank/unitBNIExport.h"
#include "bank/unitBNIImport.h"
#include "bank/unitExportSPC.h"
#include "bank/unitExportSPCMandiri.h"
#include "bank/unitImportHerRegistrasiMandiri.h"
#include "platform/mdi.h"

void registerBankWindows()
{
    // The registration billing numbers and their bill files.
    registerWindows<TfrmExportBankMandiri>();
    // The students' re-registration bills: BNI's bill run, SPC file and results, and
    // Bank Mandiri's bills and results.
    registerWindows<TfrmBNIExport, TfrmExportSPC, TfrmBNIImport, TfrmExportSPCMandiri, TfrmImportTransaksiMandiri>();
}
