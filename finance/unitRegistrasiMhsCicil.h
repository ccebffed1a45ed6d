#pragma once
// Registration by first instalment: the period's bill lines of one student, the
// registration by instalment and its cancel (stored functions that refuse what they must),
// and the agreement dialog of the student and period.

#include "finance/feetypedesk.h"

class QLabel;

class TfrmRegistrasiMhsCicil : public TFeeTypeDesk {
    Q_OBJECT
public:
    explicit TfrmRegistrasiMhsCicil(QWidget *parent = nullptr);

    // "&Proses Registrasi Cicilan I": after the confirmation, one registration call; the
    // student is loaded again whatever was answered.
    void btnProsesClick();
    // "&Batal Registrasi Cicilan" (also Esc), without a question.
    void btnBatalregistrasiClick();
    // "&Edit Perjanjian Cicilan": the agreement dialog, modal.
    void btnPerjanjianClick();

    // The period every statement binds: :thakad, :semester and :perkuliahan 1, with :id.
    StatementParams periodParams() const;

    QLineEdit *edtReduksi;
    QLabel *edtTerbilang;
    QPushButton *btnBatalregistrasi;
    QPushButton *btnPerjanjian;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void studentCleared() override;
    void prepareGrid() override;
    void fillGrid() override;
};
