#pragma once
// The bank statement import of form payments of the written test: the web form sales.

#include "bank/statementimport.h"

class TfrmImportBankMandiri : public TBankStatementImport {
    Q_OBJECT
public:
    explicit TfrmImportBankMandiri(QWidget *parent = nullptr);
    static StatementKind kind();
};
