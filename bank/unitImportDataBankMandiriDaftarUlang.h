#pragma once
// The bank statement import of re-registration payments: the applicant bill lines.

#include "bank/statementimport.h"

class TfrmImportBankMandiriDaftarUlangi : public TBankStatementImport {
    Q_OBJECT
public:
    explicit TfrmImportBankMandiriDaftarUlangi(QWidget *parent = nullptr);
    static StatementKind kind();
};
