#pragma once
// The form-buyer accounts of the cooperation tracks C and D and their bill file.

#include "bank/formaccounts.h"

class TfrmExportJalurKerjasama : public TFormAccountGenerator {
    Q_OBJECT
public:
    explicit TfrmExportJalurKerjasama(QWidget *parent = nullptr);

protected:
    QDialog *makeChild() override;
};

class TfrmExportJalurKerjasama1 : public TFormAccountExport {
    Q_OBJECT
public:
    explicit TfrmExportJalurKerjasama1(TFormAccountGenerator *opener) : TFormAccountExport(opener) {}
};
