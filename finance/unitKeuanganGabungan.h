#pragma once
// The combined payment: the unpaid lines of the loaded student, of which the operator
// chooses several and enters one payment (date, proof number, place of a bank) for all.
// "PROSES PEMBAYARAN", once confirmed with "LUNAS" ticked, marks every chosen line paid
// in one transaction: all of them or none.

#include "finance/billlines.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmKeuanganGabungan : public QDialog {
    Q_OBJECT
public:
    // studentId: the loaded student; reloadLedger runs after chosen lines were paid.
    TfrmKeuanganGabungan(const QString &studentId, std::function<void()> reloadLedger, QWidget *parent = nullptr);

    void FillGrid();
    // "PROSES PEMBAYARAN": the question, the payment of the chosen lines, and the close
    // with the OK result whatever the answer; with nothing ticked, "LUNAS" not ticked, or no
    // proof number, the operator is told so and the window stays open. Returns the number of lines paid.
    int btnOKClick();

    TStringGrid *Grid;
    QDateEdit *edtTanggal;
    QLineEdit *edtNoBukti;
    QCheckBox *cekLunas;
    TColumnComboBox *cmbLokasibayar;
    QLabel *StaticText1;
    QPushButton *btnOK;
    QPushButton *btnCancel;

private:
    QList<int> chosenRows() const;
    int payChosenLines();
    // The payment as the fields below the grid give it.
    billline::Payment payment() const;

    QString studentId_;
    std::function<void()> reloadLedger_;
};
