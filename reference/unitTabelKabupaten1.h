#pragma once
// One regency. Its code and province are fixed once it is stored; only the name changes.

#include "platform/recorddialog.h"

class QLineEdit;
class TfrmTabelKabupaten;

class TfrmTabelKabupaten1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmTabelKabupaten1(TfrmTabelKabupaten *list);

    QLineEdit *lblKode;
    QLineEdit *lblNama;
    QLineEdit *lblKodePropinsi;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    TfrmTabelKabupaten *list_;
};
