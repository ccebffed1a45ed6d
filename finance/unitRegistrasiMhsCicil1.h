#pragma once
// The instalment agreement of the student and period of the registration window: SPP and
// DPP each split into up to three instalments with amounts and deadlines (a first SPP
// instalment of exactly "1" waives it), checked against the bills, saved, and printed as
// the agreement letter. The agreement row is prepared by the database when the dialog
// opens and before a save, and dropped again at every close when it holds no instalment.

#include "platform/report/frreport.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TDatePicker;
class TfrmRegistrasiMhsCicil;

class TfrmRegistrasiMhsCicil1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRegistrasiMhsCicil1(TfrmRegistrasiMhsCicil *registration);

    void btnSimpanClick();
    void btnCetakPerjanjianClick();

    QLineEdit *edtTagihan;
    QLineEdit *edtBayarCicilan1, *edtBayarCicilan2, *edtBayarCicilan3;
    TDatePicker *edtBatasBayar1, *edtBatasBayar2, *edtBatasBayar3;
    QLineEdit *edtKeterangan1, *edtKeterangan2, *edtKeterangan3;
    QLineEdit *edtTagihanDPP;
    QLineEdit *edtCicilanDPP_1, *edtCicilanDPP_2, *edtCicilanDPP_3;
    TDatePicker *edtBatasDPP_1, *edtBatasDPP_2, *edtBatasDPP_3;
    QPushButton *btnSimpan;
    QPushButton *btnTutup;
    QPushButton *btnCetakPerjanjian;
    TfrReport frReport1;

    // Every way the dialog closes ("&Tutup", Esc, the close after a save) passes here.
    void done(int result) override;

private:
    void prepare(int mode);
    void load();

    TfrmRegistrasiMhsCicil *registration_;
};
