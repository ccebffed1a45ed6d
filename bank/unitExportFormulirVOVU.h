#pragma once
// The form-buyer accounts of the written-test track per number of choices and their
// bill file.

#include "bank/formaccounts.h"

class TfrmExportFormulirVOVU : public TFormAccountGenerator {
    Q_OBJECT
public:
    explicit TfrmExportFormulirVOVU(QWidget *parent = nullptr);

protected:
    QDialog *makeChild() override;
    void afterGeneration() override;
};

class TfrmExportFormulirVOVU1 : public TFormAccountExport {
    Q_OBJECT
public:
    explicit TfrmExportFormulirVOVU1(TFormAccountGenerator *opener) : TFormAccountExport(opener) {}
};
