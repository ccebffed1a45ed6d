/*
 * Reports, per student of one programme and intake with a chosen active status, the period's total
 * bill, the total payment and one payment column per fee type. The constructor adds the status
 * combo to the filters. reportPrint assembles the statement from a fixed fee table and binds the
 * header's period, programme and intake plus the status code.
 */
#include "finance/unitLaporanKeuanganMhs_3.h"

#include "platform/columncombo.h"
#include "platform/report/reportformat.h"
#include "selectors/periodheader.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

TfrmLaporanKeuanganMhs_3::TfrmLaporanKeuanganMhs_3(QWidget *parent)
    : TProgrammeFinanceReport(parent, "frmLaporanKeuanganMhs_3",
                              QStringLiteral("Laporan Keuangan Pembayaran Mahasiswa Per Program Studi"),
                              TPeriodHeader::Progdi | TPeriodHeader::Angkatan, Preview::ButtonRow)
{
    auto *form = new QFormLayout;
    cmbStatus = new TColumnComboBox(this, QStringLiteral("cmbStatus"));
    // Only the statuses with code A or C are offered, with column widths 40 and 100.
    FillColumnComboWidths(cmbStatus, QStringLiteral("select * from k_statusaktifmhs where f_kode in ('A','C')"), 40,
                          100);
    form->addRow(QStringLiteral("STATUS AKAD"), cmbStatus);
    filters()->addLayout(form);
}

TProgrammeFinanceReport::ReportPrint TfrmLaporanKeuanganMhs_3::reportPrint() const
{
    // The fixed part ends with a comma so that the per-fee columns follow directly; its payment
    // column passes fee type 0.
    QString sql = QStringLiteral(" select f_mahasiswa_id,f_nim, f_nama,   fn_tagihanmhs(f_mahasiswa_id, :thakad, "
                                 "cint2(:semester), cint2(:perkuliahan)),  fn_pembayaranmhs(f_mahasiswa_id, 0,:thakad, "
                                 "cint2(:semester), cint2(:perkuliahan)),");
    // One payment column per fee type, in the report's order.
    const std::pair<int, const char *> fees[] = {{1, "spp"},   {3, "bkkfm"},   {7, "kopma"}, {9, "praktek"},
                                                 {10, "bpkp"}, {11, "denda"},  {4, "email"}, {5, "pakaian"},
                                                 {2, "pangkal"}, {6, "ktm"}};
    QStringList columns;
    // Each pair gives one aliased column, e.g. {3, "bkkfm"} gives fn_pembayaranmhs(f_mahasiswa_id,
    // 3, ...) as bkkfm; the array's order is the column order.
    for (const auto &[fee, name] : fees)
        columns << QStringLiteral("  fn_pembayaranmhs(f_mahasiswa_id, %1,:thakad, cint2(:semester), "
                                  "cint2(:perkuliahan)) as %2")
                       .arg(fee)
                       .arg(QString::fromLatin1(name));
    // Students are kept when their status code for that year and semester equals :status, in the
    // chosen programme and intake, ordered by NIM.
    sql += columns.join(QStringLiteral(", ")) +
           QStringLiteral("   from t_mahasiswa  where fn_statusaktifmhs_kode (f_mahasiswa_id,:thakad, "
                          "cint2(:semester)) = :status  and f_progdi_id = :progdi_id  and f_angkatan = :angkatan "
                          "order by f_nim ");
    StatementParams params = header->params({QStringLiteral("thakad"), QStringLiteral("semester"),
                                             QStringLiteral("perkuliahan"), QStringLiteral("progdi_id"),
                                             QStringLiteral("angkatan")});
    // The status code comes from column 0 of the chosen row.
    params.append({QStringLiteral("status"), cmbStatus->selectedText(0)});
    // The rows feed the data set cdsParent. The programme heading joins columns 1 and 2 of the
    // chosen programme with a hyphen.
    return {sql,
            params,
            QStringLiteral("LaporanKeuanganMhs_3.cds"),
            QStringLiteral("cdsParent"),
            QStringLiteral("rptKeuanganSemester.frf"),
            {{QStringLiteral("jurusan"), QuotedStr(departmentText(false))},
             {QStringLiteral("progdi"),
              QuotedStr(header->cmbProgdi->selectedText(1) + QStringLiteral("-") + header->cmbProgdi->selectedText(2))},
             {QStringLiteral("angkatan"), QuotedStr(header->angkatan())},
             {QStringLiteral("periode"), QuotedStr(periodText())}}};
}
