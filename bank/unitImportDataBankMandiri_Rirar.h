#pragma once
// The bank statement import of form fees of the web track 'D'.

#include "bank/statementimport.h"

class TfrmImportBankMandiri_Rirar : public TBankStatementImport {
    Q_OBJECT
public:
    explicit TfrmImportBankMandiri_Rirar(QWidget *parent = nullptr);
    static StatementKind kind();
};
