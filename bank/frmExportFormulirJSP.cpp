/*
 * Binds the JSP table to the generator and supplies its export child.
 */
#include "bank/frmExportFormulirJSP.h"

TfrmExportFormulirJSP1::TfrmExportFormulirJSP1(QWidget *parent) : TFormAccountGenerator(jspAccounts(), parent) {}

QDialog *TfrmExportFormulirJSP1::makeChild()
{
    return new TfrmExportBillingFormulirJSP(this);
}
