/*
 * Bank Mandiri form-fee import for web track 'B'. Its whole kind comes from webTrackFormKind with
 * this window's names, validation function and snapshot file.
 */
#include "bank/unitImportDataBankMandiri_JSP.h"

TfrmImportBankMandiri_JSP::TfrmImportBankMandiri_JSP(QWidget *parent) : TBankStatementImport(parent, kind()) {}

StatementKind TfrmImportBankMandiri_JSP::kind()
{
    // The last argument, "B", is the track code.
    return webTrackFormKind("frmImportBankMandiri_JSP", QStringLiteral("Import Data Pembayaran JSP < Bank Mandiri"),
                            QStringLiteral("fn_importvalidasipembayarancamaru_bankmandiri_jsp"),
                            QStringLiteral("daftarbayarformulirjsp.cds"), QStringLiteral("B"));
}
