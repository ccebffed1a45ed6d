#include "bank/registration.h"

#include "bank/unitExportFormulirbankMandiri.h"
#include "bank/unitImportDataBankMandiri.h"
#include "bank/unitImportDataBankMandiriDaftarUlang.h"
#include "bank/unitImportDataBankMandiri_JSP.h"
#include "bank/unitImportDataBankMandiri_Rirar.h"
#include "bank/unitInputPembayaranTagihanCamaru.h"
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
}
