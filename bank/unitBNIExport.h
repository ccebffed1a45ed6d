#pragma once
// The BNI bill run of one department, programme and period: the database prepares the
// students' bills (fn_spc_tagihan), the window lists and deletes them, and sets or
// removes the period's payment due date, which holds for every programme of the period.

#include "bank/spcbniwindow.h"

#include <QDate>

class QCheckBox;
class QDateEdit;

class TfrmBNIExport : public TSpcBniWindow {
    Q_OBJECT
public:
    explicit TfrmBNIExport(QWidget *parent = nullptr);

    static QStringList listHeaders();
    void LoadSpcBills();
    void btnProsesClick();
    void btnHapusClick();
    // "&Update": stores or (with "No Limit") removes the period's due date.
    void BitBtn1Click();
    // The picker shows the period's due date, today without one.
    void cmbThakadClick();

    QPushButton *btnProses;
    QPushButton *btnHapus;
    QDateEdit *edtDueDate;
    QCheckBox *cekNoLimit;
    QPushButton *BitBtn1;

protected:
    void loadListHook() override { LoadSpcBills(); }
};
