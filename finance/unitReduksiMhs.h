#pragma once
// Fee reduction: the loaded student gets the chosen reduction kind for the period, once
// per press and only when the period has a bill.

#include "finance/feetypedesk.h"

class TColumnComboBox;

class TfrmReduksiMhs : public TFeeTypeDesk {
    Q_OBJECT
public:
    explicit TfrmReduksiMhs(QWidget *parent = nullptr);
    void btnProsesClick();

    TColumnComboBox *cmbReduksi;
    QLineEdit *edtReduksi;

protected:
    void studentCleared() override;
};
