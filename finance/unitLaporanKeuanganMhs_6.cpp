/*
 * Prints, for the header's programme and period, each student's bill and payment for one fee type,
 * with the payment's date and place. The constructor adds a fee-type combo, filled from
 * t_jeniskeuangan, to the filters. reportPrint reads that combo's id and name and adds the id to
 * the header's bound values. It then hands the query, the values, the file names and the report
 * variables to TProgrammeFinanceReport.
 */
#include "finance/unitLaporanKeuanganMhs_6.h"

#include "platform/columncombo.h"
#include "platform/report/reportformat.h"
#include "selectors/periodheader.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QVBoxLayout>

TfrmLaporanKeuanganMhs_6::TfrmLaporanKeuanganMhs_6(QWidget *parent)
    : TProgrammeFinanceReport(parent, "frmLaporanKeuanganMhs_6",
                              QStringLiteral("Laporan Pembayaran Mahasiswa Per Jenis Tagihan"), TPeriodHeader::Progdi,
                              Preview::Toolbar)
{
    auto *form = new QFormLayout;
    cmbJenisTagihan = new TColumnComboBox(this, QStringLiteral("cmbJenisTagihan"));
    FillColumnComboWidths(cmbJenisTagihan,
                          QStringLiteral("select f_jeniskeuangan_id, f_namajeniskeuangan from t_jeniskeuangan order by "
                                         "f_jeniskeuangan_id"),
                          0, 300);
    form->addRow(QStringLiteral("JENIS TAGIHAN"), cmbJenisTagihan);
    filters()->addLayout(form);
}

TProgrammeFinanceReport::ReportPrint TfrmLaporanKeuanganMhs_6::reportPrint() const
{
    // Column 0 of the combo holds f_jeniskeuangan_id, as its query orders the columns; text that
    // is not a number becomes 0 through toInt.
    StatementParams params = header->params({QStringLiteral("thakad"), QStringLiteral("semester"),
                                             QStringLiteral("perkuliahan"), QStringLiteral("progdi_id")});
    params.append({QStringLiteral("jenistagihan"), cmbJenisTagihan->selectedText(0).toInt()});
    // The bill test in the where clause drops students with no bill of this fee type in the
    // period, so a student whose bill is 0 is left out. Rows go by intake, then name; the tagihan
    // variable is the combo's column 1 upper-cased.
    return {QStringLiteral(
                " select f_nim, f_nama,  fn_tagihanmhs(f_mahasiswa_id, :jenistagihan, :thakad, cint2(:semester), "
                "cint2(:perkuliahan)) ,  fn_pembayaranmhs(f_mahasiswa_id,:jenistagihan, :thakad, cint2(:semester), "
                "cint2(:perkuliahan)),  fn_pembayaranmhs_tanggal(f_mahasiswa_id,:jenistagihan, :thakad, "
                "cint2(:semester), cint2(:perkuliahan)) as f_tanggal,  fn_pembayaranmhs_lokasi(f_mahasiswa_id,"
                ":jenistagihan, :thakad, cint2(:semester), cint2(:perkuliahan)) as f_lokasi  from t_mahasiswa  where "
                "f_progdi_id = :progdi_id   and  fn_tagihanmhs(f_mahasiswa_id, :jenistagihan, :thakad, "
                "cint2(:semester), cint2(:perkuliahan)) > 0  order by f_angkatan, f_nama "),
            params,
            QStringLiteral("LaporanKeuanganMhs_6.cds"),
            QStringLiteral("cdsClient"),
            QStringLiteral("rptKeuanganTagihanBNI.frf"),
            {{QStringLiteral("jurusan"), QuotedStr(departmentText(true))},
             {QStringLiteral("tagihan"), QuotedStr(cmbJenisTagihan->selectedText(1).toUpper())},
             {QStringLiteral("periode"), QuotedStr(periodText())}}};
}
