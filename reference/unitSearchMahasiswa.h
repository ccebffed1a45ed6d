#pragma once
// Student lookup: NIM beginning with, or name containing, at least three typed characters.

#include "reference/searchdialog.h"

class QLabel;

class TfrmSearchMahasiswa : public TSearchDialog {
    Q_OBJECT
public:
    explicit TfrmSearchMahasiswa(QWidget *parent = nullptr);
    void runSearch() override;

    QLineEdit *edtSearch;
    QLabel *Label1;
};
