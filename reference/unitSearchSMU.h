#pragma once
// School lookup: by name over the whole country, or with an empty name the schools of
// the regency chosen under the chosen province.

#include "reference/searchdialog.h"

class TColumnComboBox;

class TfrmSearchSMU : public TSearchDialog {
    Q_OBJECT
public:
    explicit TfrmSearchSMU(QWidget *parent = nullptr);
    void runSearch() override;
    // The regencies of the chosen province, the first one chosen.
    void loadKodya();

    QLineEdit *edtSearchSMU;
    TColumnComboBox *cmbPropinsi;
    TColumnComboBox *cmbKodya;
};
