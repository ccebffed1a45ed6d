/*
 * Bank Mandiri form-fee import for web track 'D'. Its whole kind comes from webTrackFormKind with
 * this window's names, validation function and snapshot file.
 */
#include "bank/unitImportDataBankMandiri_Rirar.h"

TfrmImportBankMandiri_Rirar::TfrmImportBankMandiri_Rirar(QWidget *parent) : TBankStatementImport(parent, kind()) {}

StatementKind TfrmImportBankMandiri_Rirar::kind()
{
    // The last argument, "D", is the track code.
    return webTrackFormKind("frmImportBankMandiri_Rirar", QStringLiteral("frmImportBankMandiri_Rirar"),
                            QStringLiteral("fn_importvalidasipembayarancamaru_bankmandiri_rirar"),
                            QStringLiteral("daftarbayarformulirbadak.cds"), QStringLiteral("D"));
}
