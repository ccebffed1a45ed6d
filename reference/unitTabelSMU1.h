#pragma once
// One school. Its code and regency are fixed once it is stored; only the name changes.

#include "platform/recorddialog.h"

class QLineEdit;
class TfrmTabelSMU;

class TfrmTableSMU1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmTableSMU1(TfrmTabelSMU *list);

    QLineEdit *lblKode;
    QLineEdit *lblNama;
    QLineEdit *lblKodeKab;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    void exec(const QString &sql, bool withRegency);
};
