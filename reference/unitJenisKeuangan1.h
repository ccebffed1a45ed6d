#pragma once
// One fee type: name, note, account number and whether it must be paid in full.

#include "database/statements.h"
#include "platform/recorddialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TfrmJenisKeuangan1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmJenisKeuangan1(const RecordKey &key, QWidget *parent = nullptr);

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
    StatementParams params() const;
};
