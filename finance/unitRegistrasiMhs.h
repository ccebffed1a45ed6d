#pragma once
// Registration by full payment: every fee type of the period with a bill is paid through
// fn_registrasimhs with the bill shown; the database pays only what remains and
// registers the period once the whole bill is paid. A bill changed at another
// workstation (a bank run, another desk) since the grid was loaded is refused whole.

#include "database/money.h"
#include "finance/feetypedesk.h"

class TfrmRegistrasiMhs : public TFeeTypeDesk {
    Q_OBJECT
public:
    explicit TfrmRegistrasiMhs(QWidget *parent = nullptr);
    void btnProsesClick();

    QLineEdit *edtReduksi;
    QLineEdit *edtJumlah;
    QLineEdit *edtTerbilang;

protected:
    void studentCleared() override;
    void studentLoaded() override;

private:
    // What a press did: the registration calls sent and the amount they paid.
    struct Payment {
        int sent = 0;
        Money paid;
    };
    Payment payShownBill();
    // The fee types whose bill is not paid in full, for the message of a press that
    // registered nothing.
    QString openFeeTypes() const;
};
