/*
 * Builds the cooperation-track account generator, whose child dialog is TfrmExportJalurKerjasama1.
 */
#include "bank/unitExportJalurKerjasama.h"

TfrmExportJalurKerjasama::TfrmExportJalurKerjasama(QWidget *parent) : TFormAccountGenerator(kerjasamaAccounts(), parent) {}

QDialog *TfrmExportJalurKerjasama::makeChild()
{
    return new TfrmExportJalurKerjasama1(this);
}
