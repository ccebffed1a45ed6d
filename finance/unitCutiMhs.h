#pragma once
// Study leave: the loaded student goes on leave for the period for the chosen reason (only
// when the period has a bill), and "&Batal Cuti" (also Esc) cancels the leave at once.

#include "finance/feetypedesk.h"

class TColumnComboBox;

class TfrmCutiMhs : public TFeeTypeDesk {
    Q_OBJECT
public:
    explicit TfrmCutiMhs(QWidget *parent = nullptr);
    void btnProsesClick();
    void btnBatalregistrasiClick();

    TColumnComboBox *cmbCuti;
    QLineEdit *edtTagihan;
    QPushButton *btnBatalregistrasi;

protected:
    void studentCleared() override;
    void keyPressEvent(QKeyEvent *e) override;
};
