#pragma once
// The return desk of applicants already registered (the JSP track): the operator types
// the receipt number, the desk shows the applicant under it, and the entry page completes
// or corrects the applicant's data, typed or read from the scanned form.

#include "admission/registration/returndesk.h"

class TfrmPengembalianFormulirJSPRekayasa : public TReturnDesk {
    Q_OBJECT
public:
    explicit TfrmPengembalianFormulirJSPRekayasa(QWidget *parent = nullptr);

    void ClearJspApplicantFields();
    void LookupJspApplicant();
    void ScanFile();
    void ChangeSource();

    QPushButton *btnBatal;
    QLineEdit *edtProgdi, *edtNama, *edtJalurMasuk;
    QPushButton *btnScan;
    QPushButton *Button1;

protected:
    void clearReceipt() override { ClearJspApplicantFields(); }
    void lookupReceipt() override { LookupJspApplicant(); }
};
