#include "finance/registration.h"

#include "finance/unitKeuanganMhs.h"
#include "finance/unitKeuanganMhsReadOnly.h"
#include "platform/mdi.h"

void registerFinanceWindows()
{
    registerWindows<TfrmKeuanganMhs, TfrmKeuanganMhsReadOnly>();
}
