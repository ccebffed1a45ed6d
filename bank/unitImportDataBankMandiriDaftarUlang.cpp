/*
 * Bank Mandiri import of re-registration payments. The constructor hands TBankStatementImport the
 * kind built below, which lists paid applicant bill lines from v_keuangancamaru_bayar, either for
 * one payment date or all of them. Each line is identified by f_keuangancamaru_id and checked
 * through the re-registration validation function.
 */
#include "bank/unitImportDataBankMandiriDaftarUlang.h"

TfrmImportBankMandiriDaftarUlangi::TfrmImportBankMandiriDaftarUlangi(QWidget *parent) : TBankStatementImport(parent, kind()) {}

StatementKind TfrmImportBankMandiriDaftarUlangi::kind()
{
    StatementKind k;
    k.instance = "frmImportBankMandiriDaftarUlangi";
    k.caption = QStringLiteral("Import Data Pembayaran Daftar Ulang Camaru < Bank Mandiri");
    k.listCaption = QStringLiteral("Browse Data Pembayaran Daftar Ulang");
    k.filterChoices = {QStringLiteral("PER TANGGAL BAYAR"), QStringLiteral("SELURUHNYA")};
    k.validation = QStringLiteral("fn_importvalidasipembayarancamaru_bankmandiri_daftarulang");
    k.dateColumn = QStringLiteral("3"), k.descriptionColumn = QStringLiteral("6"), k.amountColumn = QStringLiteral("10");
    k.snapshot = QStringLiteral("daftarbayarcamaru.cds");
    // Only settled lines (f_statuslunas = 'Y') are listed, ordered by receipt number alone. The
    // dated query binds :tanggal against f_tanggalbayar.
    k.queryByDate = QStringLiteral(" select *  from v_keuangancamaru_bayar where f_tanggalbayar = :tanggal and "
                                   "f_statuslunas = 'Y' order by f_nomorkwitansi");
    k.queryAll = QStringLiteral(" select * from v_keuangancamaru_bayar where f_statuslunas = 'Y'   order by "
                                "f_nomorkwitansi");
    k.idField = QStringLiteral("f_keuangancamaru_id");
    // Nine headers pair with nine fields by position. "TAGIHAN" appears twice: first the bill
    // type's name, then its value f_nilaisaldo.
    k.headers = {QStringLiteral("NO PENDAFTARAN"), QStringLiteral("NO UJIAN"), QStringLiteral("NAMA CAMARU"),
                 QStringLiteral("TAGIHAN"), QStringLiteral("TANGGAL BAYAR"), QStringLiteral("TAGIHAN"),
                 QStringLiteral("JUMLAH BAYAR"), QStringLiteral("BAYAR VIA"), QStringLiteral("STATUS BAYAR")};
    k.fields = {QStringLiteral("f_nomorkwitansi"), QStringLiteral("f_noujian"), QStringLiteral("f_nama"),
                QStringLiteral("f_namajeniskeuangan"), QStringLiteral("f_tanggalbayar"), QStringLiteral("f_nilaisaldo"),
                QStringLiteral("f_jumlahbayar"), QStringLiteral("f_lokasibayar"), QStringLiteral("f_statuslunas")};
    k.amountColumns = {7, 8};
    return k;
}
