#pragma once
// One fee type: name, note, account number and whether it must be paid in full.

#include "platform/recorddialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TfrmJenisKeuangan;

class TfrmJenisKeuangan1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmJenisKeuangan1(TfrmJenisKeuangan *list);

    QLineEdit *edtJenisTransaksi;
    QLineEdit *edtKeterangan;
    QLineEdit *edtNomorRekening;
    QCheckBox *cekWajibLunas;
    QPushButton *btnOK;
    QPushButton *btnCancel;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    void exec(const QString &sql);
};
