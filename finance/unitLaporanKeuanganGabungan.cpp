/*
 * Reports, per student of one programme and intake, the bill and the payment of one fee group in a
 * period. The constructor adds the group combo, filled from k_kelompokkeuangan, to the filters.
 * reportPrint builds the statement and its parameters, the data file and data set names, the
 * report file and the heading variables for the shared programme report.
 */
#include "finance/unitLaporanKeuanganGabungan.h"

#include "platform/columncombo.h"
#include "platform/report/reportformat.h"
#include "selectors/periodheader.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QVBoxLayout>

TfrmLaporanKeuanganGabungan::TfrmLaporanKeuanganGabungan(QWidget *parent)
    : TProgrammeFinanceReport(parent, "frmLaporanKeuanganGabungan", QStringLiteral("Laporan Pembayaran Gabungan"),
                              TPeriodHeader::Progdi | TPeriodHeader::Angkatan, Preview::Toolbar)
{
    auto *form = new QFormLayout;
    cmbKelompokTagihan = new TColumnComboBox(this, QStringLiteral("cmbKelompokTagihan"));
    // Column 0 holds the group code and column 1 its name, shown with widths 10 and 300.
    FillColumnComboWidths(cmbKelompokTagihan, QStringLiteral("select f_kode, f_nama from k_kelompokkeuangan"), 10, 300);
    form->addRow(QStringLiteral("KELOMPOK"), cmbKelompokTagihan);
    filters()->addLayout(form);
}

// The window has no fee-type choice: :jenistagihan travels as NULL, which counts every fee
// type (of the group, for the group's sums).
TProgrammeFinanceReport::ReportPrint TfrmLaporanKeuanganGabungan::reportPrint() const
{
    // Year, semester, course type, programme and intake are taken from the header by name.
    StatementParams params = header->params({QStringLiteral("thakad"), QStringLiteral("semester"),
                                             QStringLiteral("perkuliahan"), QStringLiteral("progdi_id"),
                                             QStringLiteral("angkatan")});
    // The group's code travels as text; the statement casts it with cint2.
    params.append({QStringLiteral("kelompok"), cmbKelompokTagihan->selectedText(0)});
    params.append({QStringLiteral("jenistagihan"), QVariant()});
    // A student is kept only when the plain bill (fn_tagihanmhs, not limited to the group) and the
    // group payment are both above zero; rows are ordered by intake, then name.
    return {QStringLiteral(
                " select f_nim, f_nama,  fn_tagihanmhs_gabungan(f_mahasiswa_id, :jenistagihan, :thakad, "
                "cint2(:semester), cint2(:perkuliahan), cint2(:kelompok)) ,  fn_pembayaranmhs_gabungan(f_mahasiswa_id,"
                ":jenistagihan, :thakad, cint2(:semester), cint2(:perkuliahan), cint2(:kelompok))  from t_mahasiswa  "
                "where f_progdi_id = :progdi_id and f_angkatan = :angkatan  and  fn_tagihanmhs(f_mahasiswa_id, "
                ":jenistagihan, :thakad, cint2(:semester), cint2(:perkuliahan)) > 0  and  "
                "fn_pembayaranmhs_gabungan(f_mahasiswa_id,:jenistagihan, :thakad, cint2(:semester), "
                "cint2(:perkuliahan), cint2(:kelompok)) > 0  order by f_angkatan, f_nama "),
            params,
            QStringLiteral("LaporanKeuanganMhs_7.cds"),
            QStringLiteral("cdsClient"),
            QStringLiteral("rptKeuanganGabungan.frf"),
            {{QStringLiteral("jurusan"), QuotedStr(departmentText(true))},
             {QStringLiteral("kelompok"), QuotedStr(cmbKelompokTagihan->selectedText(1).toUpper())},
             {QStringLiteral("periode"), QuotedStr(periodText())},
             {QStringLiteral("angkatan"), QuotedStr(header->angkatan())}}};
}
