#pragma once
// The instalment agreement of the student and period of the registration window: SPP and
// DPP each split into up to three instalments with amounts and deadlines (a first SPP
// instalment of exactly "1" waives it), checked against the bills, saved, and printed as
// the agreement letter. The agreement row is prepared by the database when the dialog
// opens and before a save, and dropped again at every close when it holds no instalment.
// An agreement (or a bill it is checked against) changed at another desk since the dialog
// read it is not overwritten: the save is refused with a message and the fields read again.

#include "platform/report/frreport.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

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
    // Each column of the agreement with the field that shows it, as the save writes them.
    QList<std::pair<QString, QVariant>> edited() const;

    TfrmRegistrasiMhsCicil *registration_;
    // The agreement's columns as they were read: the save writes the ones the operator
    // changed, while the agreement still holds every one of them.
    QList<std::pair<QString, QVariant>> loaded_;
};
