#pragma once
// University lookup. Names are compared as stored (upper case); "&Search" needs a text,
// while Enter in the edit searches always, an empty text listing every university.

#include "reference/searchdialog.h"

class TfrmSearchPTI : public TSearchDialog {
    Q_OBJECT
public:
    explicit TfrmSearchPTI(QWidget *parent = nullptr);
    void runSearch() override;
    void searchByEnter() override;
    QLineEdit *edtSearch;
};
