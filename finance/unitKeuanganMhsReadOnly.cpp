/*
 * Configures the shared ledger window as a read-only view. The constructor passes the information
 * labels and adds no fields of its own. The overrides supply the lookup member, the statements and
 * the column headings the ledger window uses for the ledger, the student's bills, their detail
 * lines and payment detail lines.
 */
#include "finance/unitKeuanganMhsReadOnly.h"

#include "finance/ledgergrid.h"
#include "finance/studentlookup.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmKeuanganMhsReadOnly::TfrmKeuanganMhsReadOnly(QWidget *parent)
    : TLedgerWindow(parent, "frmKeuanganMhsReadOnly", QStringLiteral("Administrasi Keuangan Mahasiswa"),
                    {QStringLiteral("ANGKATAN"), QStringLiteral("JURUSAN"), QStringLiteral("BATAS STUDI"),
                     QStringLiteral("KAMPUS"), QStringLiteral("KURIKULUM"), QStringLiteral("IPK"),
                     QStringLiteral("STATUS REGISTRASI"), QStringLiteral("SALDO KEUANGAN"),
                     QStringLiteral("STATUS VEVUZOVA")},
                    10)
{
    // Both layout callbacks are empty, so the window adds nothing to the header or the body.
    buildLayout([](QHBoxLayout *) {}, [](QVBoxLayout *) {});
}

const StudentLookupMember &TfrmKeuanganMhsReadOnly::member() const
{
    // The lookup member is found under this class's name.
    return studentLookupMember("TfrmKeuanganMhsReadOnly");
}

// The ledger's columns without the second, visible id; its "HAPUS" boxes serve nothing.
QStringList TfrmKeuanganMhsReadOnly::ledgerHeaders() const
{
    return ledger::headers(QStringLiteral("HAPUS"), false);
}

QString TfrmKeuanganMhsReadOnly::ledgerSelect() const
{
    // The student's ledger rows, ordered by year, semester, fee type and date, with the results of
    // fn_semester and fn_lokasibayar appended to every row.
    return QStringLiteral("  select *, fn_semester(f_semester), fn_lokasibayar(lokasibayar) from v_keuanganmhs where "
                          "f_mahasiswa_id = :mahasiswa_id   order by  f_thakad asc, f_semester asc, f_jeniskeuangan_id, "
                          "f_tanggal ");
}

QString TfrmKeuanganMhsReadOnly::billSelect() const
{
    // Bills are matched by nomor_pembayaran against the student's NIM, appended to the shared
    // select list.
    return BillSelectList + QStringLiteral("nomor_pembayaran = :nim ");
}

QString TfrmKeuanganMhsReadOnly::billDetailSelect() const
{
    // The detail lines of one bill, found by :id_record_tagihan and ordered by fee code.
    return QStringLiteral(" SELECT id_record_detil_tagihan, id_record_tagihan, kode_jenis_biaya,   label_jenis_biaya, "
                          "label_jenis_biaya_panjang, nilai_tagihan         FROM detil_tagihan WHERE   "
                          "id_record_tagihan = :id_record_tagihan order by kode_jenis_biaya ");
}

// The eighth column is headed but no field fills it.
QStringList TfrmKeuanganMhsReadOnly::billDetailHeaders() const
{
    // A copy of the shared headings; only the last one is renamed.
    QStringList h = BillDetailHeaders;
    h.last() = QStringLiteral("f_keuanganmhs_id");
    return h;
}

QString TfrmKeuanganMhsReadOnly::paymentDetailSelect() const
{
    // The detail lines of one payment, found by :id_record_pembayaran and kept in record order.
    return QStringLiteral(" SELECT id_record_detil_pembayaran, id_record_pembayaran, deskripsi,  nominal  FROM "
                          "detil_pembayaran WHERE   id_record_pembayaran = :id_record_pembayaran order by "
                          "id_record_detil_pembayaran ");
}

QStringList TfrmKeuanganMhsReadOnly::paymentDetailHeaders() const
{
    // "No" comes first, so the record id is column 1, the key column this window declares.
    return {QStringLiteral("No"), QStringLiteral("id_record_detil_pembayaran"), QStringLiteral("id_record_pembayaran"),
            QStringLiteral("deskripsi"), QStringLiteral("nominal")};
}
