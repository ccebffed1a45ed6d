/*
 * Narrows the scholarship report to one study programme. The constructor adds a department and
 * programme filter bar to the report's panel. reportPrint binds the period parameters plus the
 * programme chosen in the bar.
 */
#include "finance/unitLaporanKeuanganBeasiswaMhs.h"

#include "selectors/filterbar.h"

#include <QVBoxLayout>

TfrmLaporanKeuanganBeasiswaMhs::TfrmLaporanKeuanganBeasiswaMhs(QWidget *parent)
    : TScholarshipReport(parent, "frmLaporanKeuanganBeasiswaMhs",
                         QStringLiteral("Laporan Keuangan Penerima Beasiswa Per Program Studi"), 500,
                         Refill::OnYearOnly)
{
    // The bar's combos are kept as members, so the window exposes them under its own names.
    Filter = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi, this);
    Filter->setCaption(TAcademicFilterBar::Jurusan, QStringLiteral("JURUSAN"));
    Filter->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = Filter->cmbJurusan;
    cmbProgdi = Filter->cmbProgdi;
    panel()->addWidget(Filter);
}

TScholarshipReport::ReportPrint TfrmLaporanKeuanganBeasiswaMhs::reportPrint() const
{
    StatementParams params = periodParams();
    // Only the bar's last parameter is appended; the statement binds :progdi_id, so that parameter
    // has to carry that name.
    params.append(Filter->params().last());
    // Rows are ordered by programme id, not name, then recipient name and scholarship date.
    return {QStringLiteral("select *, fn_namajurusan(f_jurusan_id), fn_namaprogdi(f_progdi_id) from v_beasiswamhs "
                           "where (f_thakad, f_semester, f_beasiswa_id,  f_progdi_id) = (:thakad, :semester, "
                           ":beasiswa_id,  :progdi_id ) order by f_progdi_id, f_nama, f_tanggalbeasiswa"),
            params, QStringLiteral("rptBeasiswaMhsJurusan.cds"), QStringLiteral("rptBeasiswaMhsJurusan.frf"),
            headingVariables(true)};
}
