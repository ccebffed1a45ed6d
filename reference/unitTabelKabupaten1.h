#pragma once
// One regency. Its code and province are fixed once it is stored; only the name changes.

#include "platform/recorddialog.h"

class QLineEdit;

class TfrmTabelKabupaten1 : public TRecordDialog {
    Q_OBJECT
public:
    // A new regency belongs to the list's province.
    TfrmTabelKabupaten1(const RecordKey &key, const QString &provinceCode, QWidget *parent = nullptr);

    QLineEdit *lblKode;
    QLineEdit *lblNama;
    QLineEdit *lblKodePropinsi;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;
};
