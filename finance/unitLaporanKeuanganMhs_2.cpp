/*
 * Reports one student's full history: no period filter, only the student id. Rows are ordered by
 * year, semester, course type and fee type, then debit/credit descending and date.
 */
#include "finance/unitLaporanKeuanganMhs_2.h"

TfrmLaporanKeuanganMhs_2::TfrmLaporanKeuanganMhs_2(QWidget *parent)
    : TStudentFinanceReport(parent, "frmLaporanKeuanganMhs_2", QStringLiteral("Laporan Histori Keuangan Per Mahasiswa"),
                            11, 2)
{
}

// periode is the year followed by the semester number twice, as the report groups by it.
TStudentFinanceReport::ReportRows TfrmLaporanKeuanganMhs_2::reportRows() const
{
    // The student id binds as studentId().toInt(), which is 0 for empty or non-numeric text.
    return {QStringLiteral("select *,fn_namaprogdi(f_progdi_id), fn_namajurusan(f_jurusan_id), (f_thakad || "
                           "f_semester || f_semester) as periode,  fn_semester(f_semester,'A'), "
                           "fn_perkuliahan(f_perkuliahan)  from v_keuanganmhs where (f_mahasiswa_id) = (:id) order by "
                           "f_thakad , f_semester , f_perkuliahan , f_jeniskeuangan_id, f_debetkredit desc, f_tanggal "
                           "asc "),
            {{QStringLiteral("id"), studentId().toInt()}},
            QStringLiteral("LaporanKeuanganMhs_2.cds"),
            QStringLiteral("rptKeuanganMHSHistori.frf")};
}
