/*
 * Bank Mandiri import of form payments. The constructor hands TBankStatementImport the
 * StatementKind built by kind(). That kind names the validation function, the snapshot file, a
 * dated query and an undated query over the paid web form sales, and the grid's headers and source
 * fields.
 */
#include "bank/unitImportDataBankMandiri.h"

TfrmImportBankMandiri::TfrmImportBankMandiri(QWidget *parent) : TBankStatementImport(parent, kind()) {}

StatementKind TfrmImportBankMandiri::kind()
{
    StatementKind k;
    k.instance = "frmImportBankMandiri";
    k.caption = QStringLiteral("Import Data Pembayaran Camaru < Bank Mandiri");
    k.listCaption = QStringLiteral("Browse Data Pembayaran Formulir Pendaftaran");
    k.filterChoices = {QStringLiteral("PER TANGGAL DAFTAR"), QStringLiteral("SELURUHNYA")};
    k.validation = QStringLiteral("fn_importvalidasipembayarancamaru_bankmandiri");
    k.dateColumn = QStringLiteral("3"), k.descriptionColumn = QStringLiteral("6"), k.amountColumn = QStringLiteral("10");
    k.snapshot = QStringLiteral("daftarbayarformulir.cds");
    // Both queries keep only paid rows (f_statusbayar = 'Y'), ordered by receipt number and then
    // id. This one also binds :tanggal against f_tglbayar.
    k.queryByDate = QStringLiteral(" select *  from v_web_penjualanformulir where f_tglbayar = :tanggal and "
                                   "f_statusbayar = 'Y' order by f_nomorkwitansi,id");
    k.queryAll = QStringLiteral(" select * from v_web_penjualanformulir where f_statusbayar = 'Y'   order by "
                                "f_nomorkwitansi,id");
    // Rows of the view are identified by its id column.
    k.idField = QStringLiteral("id");
    // The headers pair with the eleven fields by position. "BAYAR VIA" and "JUMLAH BAYAR" each
    // appear twice; the second pair shows fn_carabayarcamaru and f_konfirmasi_bayar.
    k.headers = {QStringLiteral("NO PENDAFTARAN"), QStringLiteral("NO UJIAN"), QStringLiteral("NAMA"),
                 QStringLiteral("TANGGAL BAYAR"), QStringLiteral("JUMLAH BAYAR"), QStringLiteral("BAYAR VIA"),
                 QStringLiteral("STATUS BAYAR"), QStringLiteral("TANGGAL KONFIRMASI"),
                 QStringLiteral("PEMILIK REKENING"), QStringLiteral("BAYAR VIA"), QStringLiteral("JUMLAH BAYAR")};
    k.fields = {QStringLiteral("f_nomorkwitansi"), QStringLiteral("f_noujian"), QStringLiteral("f_nama"),
                QStringLiteral("f_tglbayar"), QStringLiteral("f_jumlahbayar"), QStringLiteral("f_bayarvia"),
                QStringLiteral("f_statusbayar"), QStringLiteral("f_konfirmasi_tanggal"),
                QStringLiteral("f_konfirmasi_pemilikrekening"), QStringLiteral("fn_carabayarcamaru"),
                QStringLiteral("f_konfirmasi_bayar")};
    return k;
}
