/*
 * Runs the shared recap report with fn_laporankeuangan_wiyata_cicilan, fn_rekapitulasi_ikw_cicilan
 * and the already quoted status 'CICILAN', as the full-payment recap does.
 */
#include "finance/unitLaporanKeuanganMhs_cicilan.h"

TfrmLaporanKeuanganMhs_Cicilan::TfrmLaporanKeuanganMhs_Cicilan(QWidget *parent)
    : TRecapReport(parent, "frmLaporanKeuanganMhs_Cicilan", QStringLiteral("Rekapitulasi Pembayaran Mahasiswa Cicilan"), QStringLiteral("fn_laporankeuangan_wiyata_cicilan"),
                   QStringLiteral("fn_rekapitulasi_ikw_cicilan"), QStringLiteral("'CICILAN'"))
{
}
