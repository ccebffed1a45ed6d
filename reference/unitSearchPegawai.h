#pragma once
// Staff lookup: name or NIP containing the text, or with an empty text the staff of the
// chosen department. The staff row 0 ("nobody") is never listed.

#include "reference/searchdialog.h"

class TColumnComboBox;

class TfrmSearchPegawai : public TSearchDialog {
    Q_OBJECT
public:
    explicit TfrmSearchPegawai(QWidget *parent = nullptr);
    void runSearch() override;

    QLineEdit *edtSearch;
    TColumnComboBox *cmbJurusan;
};
