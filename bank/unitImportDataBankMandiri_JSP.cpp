#include "bank/unitImportDataBankMandiri_JSP.h"

TfrmImportBankMandiri_JSP::TfrmImportBankMandiri_JSP(QWidget *parent) : TBankStatementImport(parent, kind()) {}

StatementKind TfrmImportBankMandiri_JSP::kind()
{
    StatementKind k;
    k.instance = "frmImportBankMandiri_JSP";
    k.caption = QStringLiteral("Import Data Pembayaran JSP < Bank Mandiri");
    k.listCaption = QStringLiteral("Browse Data Pembayaran Formulir Pendaftaran");
    k.filterChoices = {QStringLiteral("PER TANGGAL DAFTAR"), QStringLiteral("SELURUHNYA")};
    k.validation = QStringLiteral("fn_importvalidasipembayarancamaru_bankmandiri_jsp");
    k.dateColumn = QStringLiteral("1"), k.descriptionColumn = QStringLiteral("2"), k.amountColumn = QStringLiteral("5");
    k.snapshot = QStringLiteral("daftarbayarformulirjsp.cds");
    // The payment date is a date column: the chosen day is bound as a date.
    k.queryByDate = QStringLiteral(" select f_mahasiswabaru_id, f_nomorkwitansi, f_referensi, f_nama, "
                                   "f_tanggalbayarformulir, f_hargaformulir, f_carabayarformulir, "
                                   "f_statusbayarformulir  from t_mahasiswabaru where f_tanggalbayarformulir = "
                                   ":tanggal and f_statusbayarformulir = 'Y'  and f_angkatan = :angkatan and   "
                                   "f_jalurmasuk = 'B' order by f_referensi,f_mahasiswabaru_id");
    k.queryAll = QStringLiteral(" select f_mahasiswabaru_id, f_referensi, f_nomorkwitansi, f_nama, "
                                "f_tanggalbayarformulir, f_hargaformulir, f_carabayarformulir, "
                                "f_statusbayarformulir  from t_mahasiswabaru where (f_angkatan, f_jalurmasuk, "
                                "f_statusbayarformulir) = (:angkatan, 'B', 'Y')   order by "
                                "f_referensi,f_mahasiswabaru_id");
    k.bindCohort = true;
    k.dateAsDate = true;
    k.idField = QStringLiteral("f_mahasiswabaru_id");
    k.headers = {QStringLiteral("NO PENDAFTARAN"), QStringLiteral("NO KWITANSI"), QStringLiteral("NAMA"),
                 QStringLiteral("TANGGAL BAYAR"), QStringLiteral("JUMLAH BAYAR"), QStringLiteral("BAYAR VIA"),
                 QStringLiteral("STATUS BAYAR")};
    k.fields = {QStringLiteral("f_referensi"), QStringLiteral("f_nomorkwitansi"), QStringLiteral("f_nama"),
                QStringLiteral("f_tanggalbayarformulir"), QStringLiteral("f_hargaformulir"),
                QStringLiteral("f_carabayarformulir"), QStringLiteral("f_statusbayarformulir")};
    return k;
}
