/*
 * Builds the print of one scholarship's recap and hands it back as a single ReportPrint for the
 * TScholarshipReport base to run. The ReportPrint holds the query, its one bound parameter, the
 * data and layout file names and the heading variables. The chosen scholarship drives both the
 * query and the heading.
 */
#include "finance/unitRekapKeuanganBeasiswa.h"

#include "finance/scholarships.h"
#include "platform/columncombo.h"
#include "platform/report/reportformat.h"

TfrmRekapKeuanganBeasiswa::TfrmRekapKeuanganBeasiswa(QWidget *parent)
    : TScholarshipReport(parent, "frmRekapKeuanganBeasiswa", QStringLiteral("Rekapitulasi Beasiswa Mahasiswa"), 200,
                         Refill::OnYearOrSemester)
{
}

TScholarshipReport::ReportPrint TfrmRekapKeuanganBeasiswa::reportPrint() const
{
    auto variables = headingVariables(true);
    // Column 1 of the chosen scholarship row is its printed name; it is quoted into a
    // report-language literal like the other heading variables.
    variables.append({QStringLiteral("beasiswa"), QuotedStr(cmbBeasiswa->selectedText(1))});
    // Every programme except department code '00' is left-joined to its recipients. The having
    // clause keeps only groups of the chosen scholarship, so a programme with no recipient of it
    // drops out because its joined id is null. The recipient count and total read v_beasiswamhs
    // with no period condition. The single beasiswa_id value is bound at all three of its places.
    return {QStringLiteral(
                "select a.f_kodejurusan, a.f_namajurusan, a.f_kodeprogdi, (a.f_namaprogdi || ' ' || "
                "fn_waktukuliah(a.f_waktukuliah_id)) as f_namaprogdi ,b.f_kodebeasiswa, b.f_namabeasiswa,   (select "
                "count(*) from v_beasiswamhs  c where c.f_progdi_id = a.f_progdi_id and c.f_beasiswa_id = :beasiswa_id) as "
                "penerima,  (select sum(f_jumlahbeasiswamhs) from v_beasiswamhs  c where c.f_progdi_id = a.f_progdi_id "
                "and c.f_beasiswa_id = :beasiswa_id) as total   from v_progdi a  left join v_beasiswamhs b on "
                "a.f_progdi_id = b.f_progdi_id  where a.f_kodejurusan <> '00'  group by b.f_beasiswa_id, "
                "a.f_programpendidikan, a.f_waktukuliah_id, a.f_kodejurusan, a.f_namajurusan, a.f_kodeprogdi, "
                "a.f_namaprogdi,b.f_progdi_id, a.f_progdi_id, b.f_kodebeasiswa, b.f_namabeasiswa having  b.f_beasiswa_id "
                "= :beasiswa_id order by a.f_kodejurusan, a.f_kodeprogdi "),
            {{QStringLiteral("beasiswa_id"), chosenId(cmbBeasiswa)}},
            QStringLiteral("rptBeasiswaMhsRekapitulasi.cds"),
            QStringLiteral("rptBeasiswaMhsRekapitulasi.frf"),
            variables};
}
