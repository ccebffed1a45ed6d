#include "finance/registration.h"

#include "finance/unitKeuanganMhs.h"
#include "finance/unitKeuanganMhsReadOnly.h"
#include "finance/unitBeasiswa.h"
#include "finance/unitBeasiswaMhs.h"
#include "finance/unitLaporanDonorBeasiswa.h"
#include "finance/unitLaporanKeuanganBeasiswaMhs.h"
#include "finance/unitPenerimaBeasiswa.h"
#include "finance/unitRekapKeuanganBeasiswa.h"
#include "platform/mdi.h"

void registerFinanceWindows()
{
    // The fee ledger and its read-only twin.
    registerWindows<TfrmKeuanganMhs, TfrmKeuanganMhsReadOnly>();
    // Scholarships: donors, scholarships, recipients and their reports.
    registerWindows<TfrmBeasiswa, TfrmBeasiswaMhs, TfrmPenerimaBeasiswa, TfrmLaporanDonorBeasiswa,
                    TfrmLaporanKeuanganBeasiswaMhs, TfrmRekapKeuanganBeasiswa>();
}
