#pragma once
// The form-buyer accounts of the JSP track per school and their bill file: every JSP
// account of the year, whatever track the selector shows.

#include "bank/formaccounts.h"

class TfrmExportFormulirJSP1 : public TFormAccountGenerator {
    Q_OBJECT
public:
    explicit TfrmExportFormulirJSP1(QWidget *parent = nullptr);

protected:
    QDialog *makeChild() override;
};

class TfrmExportBillingFormulirJSP : public TFormAccountExport {
    Q_OBJECT
public:
    explicit TfrmExportBillingFormulirJSP(TFormAccountGenerator *opener) : TFormAccountExport(opener) {}
};
