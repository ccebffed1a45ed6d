/*
 * Builds the instalment agreement report for the header's department and period. It gives one row
 * per student of the department with a t_keuanganmhscicilan row for that academic year, semester
 * and perkuliahan, carrying the bill, the three agreed instalments and their deadlines. The
 * constructor only names the window and its preview. reportPrint hands the query, the header's
 * bound values, the snapshot file, the dataset and report file names and two report variables to
 * TProgrammeFinanceReport.
 */
#include "finance/unitLaporanKeuanganMhs_4.h"

#include "platform/report/reportformat.h"
#include "selectors/periodheader.h"

TfrmLaporanKeuanganMhs_4::TfrmLaporanKeuanganMhs_4(QWidget *parent)
    : TProgrammeFinanceReport(parent, "frmLaporanKeuanganMhs_4",
                              QStringLiteral("Laporan Keuangan Cicilan Mahasiswa Per Semester"), 0, Preview::ButtonRow)
{
}

// The period binds plain integers against the agreement's smallint columns: they travel
// untyped and the server gives them the columns' type.
TProgrammeFinanceReport::ReportPrint TfrmLaporanKeuanganMhs_4::reportPrint() const
{
    // Rows come sorted by department, programme, intake and NIM; the jurusan and periode texts
    // reach the report wrapped by QuotedStr.
    return {QStringLiteral(
                " select a.f_mahasiswa_id, a.f_nim, a.f_nama,  a.f_angkatan, a.fn_namaprogdi, a.fn_namajurusan,    "
                "fn_tagihanmhs(a.f_mahasiswa_id, b.f_thakad, b.f_semester ,b.f_perkuliahan) ,b.f_tagihan, \t "
                "b.f_bayar_1,b.f_bayar_2,b.f_bayar_3,b.f_batasbayar_1,b.f_batasbayar_2,b.f_batasbayar_3,   "
                "fn_statusaktifmhs (a.f_mahasiswa_id,b.f_thakad, b.f_semester), b.f_keuanganmhscicilan_id  from "
                "v_mahasiswa  a  join t_keuanganmhscicilan b on  a.f_mahasiswa_id = b.f_mahasiswa_id  and (b.f_thakad, "
                "b.f_semester, b.f_perkuliahan) = (:thakad, :semester, :perkuliahan) and a.f_jurusan_id = :jurusan_id  "
                "order by a.fn_namajurusan, a.fn_namaprogdi, a.f_angkatan, f_nim "),
            header->params({QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("perkuliahan"),
                            QStringLiteral("jurusan_id")}),
            QStringLiteral("LaporanKeuanganMhs_4.cds"),
            QStringLiteral("cdsParent"),
            QStringLiteral("rptKeuanganSemesterCicilan.frf"),
            {{QStringLiteral("jurusan"), QuotedStr(departmentText(false))},
             {QStringLiteral("periode"), QuotedStr(periodText())}}};
}
