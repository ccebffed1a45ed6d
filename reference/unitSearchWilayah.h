#pragma once
// Place-code lookup: name or code containing the text; every place for an empty text.

#include "reference/searchdialog.h"

class TfrmSearchWilayah : public TSearchDialog {
    Q_OBJECT
public:
    explicit TfrmSearchWilayah(QWidget *parent = nullptr);
    void runSearch() override;
    QLineEdit *edtSearch;
};
