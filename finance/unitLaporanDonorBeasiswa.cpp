/*
 * Lists one scholarship's recipients in a year and semester. The constructor only configures the
 * shared scholarship report, refilled on a change of year or semester. reportPrint gives it the
 * statement, the period parameters, the data and report files and the heading variables.
 */
#include "finance/unitLaporanDonorBeasiswa.h"

TfrmLaporanDonorBeasiswa::TfrmLaporanDonorBeasiswa(QWidget *parent)
    : TScholarshipReport(parent, "frmLaporanDonorBeasiswa", QStringLiteral("Laporan Donor Beasiswa"), 500,
                         Refill::OnYearOrSemester)
{
}

TScholarshipReport::ReportPrint TfrmLaporanDonorBeasiswa::reportPrint() const
{
    // Recipients are ordered by programme name, then name, then scholarship date.
    return {QStringLiteral("select *, fn_namajurusan(f_jurusan_id), fn_namaprogdi(f_progdi_id) from v_beasiswamhs "
                           "where (f_thakad, f_semester, f_beasiswa_id) = (:thakad, :semester, :beasiswa_id) "
                           "order by fn_namaprogdi(f_progdi_id), f_nama, f_tanggalbeasiswa"),
            periodParams(), QStringLiteral("laporandonorbeasiswa.cds"), QStringLiteral("rptKeuanganMHSDonor.frf"),
            headingVariables(false)};
}
