#include "bank/registration.h"

#include "bank/unitExportFormulirbankMandiri.h"
#include "platform/mdi.h"

void registerBankWindows()
{
    // The registration billing numbers and their bill files.
    registerWindows<TfrmExportBankMandiri>();
}
