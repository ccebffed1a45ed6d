/*
 * Runs the shared recap report with fn_laporankeuangan_wiyata, fn_rekapitulasi_ikw and the already
 * quoted status 'LUNAS'.
 */
#include "finance/unitLaporanKeuanganMhs_7.h"

TfrmLaporanKeuanganMhs_7::TfrmLaporanKeuanganMhs_7(QWidget *parent)
    : TRecapReport(parent, "frmLaporanKeuanganMhs_7", QStringLiteral("Rekapitulasi Pembayaran Mahasiswa Lunas"), QStringLiteral("fn_laporankeuangan_wiyata"),
                   QStringLiteral("fn_rekapitulasi_ikw"), QStringLiteral("'LUNAS'"))
{
}
