#pragma once
// National study-programme code lookup: code or name containing the text; all for none.

#include "reference/searchdialog.h"

class TfrmSearchProgdiDikti : public TSearchDialog {
    Q_OBJECT
public:
    explicit TfrmSearchProgdiDikti(QWidget *parent = nullptr);
    void runSearch() override;
    QLineEdit *edtSearch;
};
