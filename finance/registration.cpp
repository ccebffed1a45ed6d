#include "finance/registration.h"

#include "finance/unitBrowseRegistrasi.h"
#include "finance/unitBrowseRegistrasiCuti.h"
#include "finance/unitBrowseRegistrasiTunda.h"
#include "finance/unitCutiMhs.h"
#include "finance/unitDefaultTarifMhs.h"
#include "finance/unitKeuanganMhs.h"
#include "finance/unitReduksiMhs.h"
#include "finance/unitRegistrasiMhs.h"
#include "finance/unitTarifKeuanganMhs.h"
#include "finance/unitKeuanganMhsReadOnly.h"
#include "finance/unitBeasiswa.h"
#include "finance/unitBeasiswaMhs.h"
#include "finance/unitLaporanDonorBeasiswa.h"
#include "finance/unitLaporanKeuanganBeasiswaMhs.h"
#include "finance/unitPenerimaBeasiswa.h"
#include "finance/unitRekapKeuanganBeasiswa.h"
#include "finance/unitKeuanganMhsCetak.h"
#include "finance/unitKeuanganMhsCicilan.h"
#include "finance/unitLaporanKeuanganMhs_1.h"
#include "finance/unitLaporanKeuanganMhs_2.h"
#include "finance/unitLaporanKeuanganMhs_3.h"
#include "finance/unitLaporanKeuanganMhs_4.h"
#include "finance/unitLaporanKeuanganMhs_6.h"
#include "finance/unitLaporanKeuanganGabungan.h"
#include "finance/unitLaporanKeuanganMhs_7.h"
#include "finance/unitLaporanKeuanganMhs_cicilan.h"
#include "finance/unitRekapitulasiKeuangan.h"
#include "finance/unitMonitoringCicilan.h"
#include "finance/unitRegistrasiMhsCicil.h"
#include "platform/mdi.h"

void registerFinanceWindows()
{
    // The fee ledger and its read-only twin.
    registerWindows<TfrmKeuanganMhs, TfrmKeuanganMhsReadOnly>();
    // Tariffs, the semester bill run, registration, reduction and leave, status lists.
    registerWindows<TfrmTarifKeuanganMhs, TfrmDefaultTarifMhs, TfrmRegistrasiMhs, TfrmReduksiMhs, TfrmCutiMhs,
                    TfrmBrowseRegistrasi, TfrmBrowseRegistrasiCuti, TfrmBrowseRegistrasiTunda>();
    // Scholarships: donors, scholarships, recipients and their reports.
    registerWindows<TfrmBeasiswa, TfrmBeasiswaMhs, TfrmPenerimaBeasiswa, TfrmLaporanDonorBeasiswa,
                    TfrmLaporanKeuanganBeasiswaMhs, TfrmRekapKeuanganBeasiswa>();
    // Payment slips, instalments and the per-student reports.
    registerWindows<TfrmKeuanganMhsCetak, TfrmKeuanganMhsCicilan, TfrmRegistrasiMhsCicil, TfrmLaporanKeuanganMhs_1,
                    TfrmLaporanKeuanganMhs_2, TfrmMonitoringCicilan>();
    // The programme finance reports.
    registerWindows<TfrmLaporanKeuanganMhs_3, TfrmLaporanKeuanganMhs_4, TfrmLaporanKeuanganMhs_6,
                    TfrmLaporanKeuanganGabungan>();
    // The recaps of payments in full and by instalment, and the funds recap's filters.
    registerWindows<TfrmLaporanKeuanganMhs_7, TfrmLaporanKeuanganMhs_Cicilan, TfrmRekapitulasiKeuangan>();
}
