#include "bank/unitExportFormulirVOVU.h"

TfrmExportFormulirVOVU::TfrmExportFormulirVOVU(QWidget *parent) : TFormAccountGenerator(vovuAccounts(), parent) {}

QDialog *TfrmExportFormulirVOVU::makeChild()
{
    return new TfrmExportFormulirVOVU1(this);
}

void TfrmExportFormulirVOVU::afterGeneration()
{
    // The list is shown twice after a generation; the second replaces the first.
    Browse();
    Browse();
}
