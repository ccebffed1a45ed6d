#pragma once
// One school. Its code and regency are fixed once it is stored; only the name changes.

#include "platform/recorddialog.h"

class QLineEdit;

class TfrmTableSMU1 : public TRecordDialog {
    Q_OBJECT
public:
    // A new school belongs to the list's regency.
    TfrmTableSMU1(const RecordKey &key, const QString &regencyCode, QWidget *parent = nullptr);

    QLineEdit *lblKode;
    QLineEdit *lblNama;
    QLineEdit *lblKodeKab;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;
};
