#pragma once
// The bank statement import of form fees of the web track 'B'.

#include "bank/statementimport.h"

class TfrmImportBankMandiri_JSP : public TBankStatementImport {
    Q_OBJECT
public:
    explicit TfrmImportBankMandiri_JSP(QWidget *parent = nullptr);
    static StatementKind kind();
};
