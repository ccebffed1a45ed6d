#pragma once
// One dated admission activity. Nothing is checked: the operator's dates and texts are
// stored as given.

#include "platform/recorddialog.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

class TfrmKalender1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmKalender1(const RecordKey &key, QWidget *parent = nullptr);

    QDateEdit *edtTglMulai;
    QDateEdit *edtTglAkhir;
    QLineEdit *edtNama;
    QLineEdit *edtLokasi;
    QPlainTextEdit *edtKeterangan;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    int exec(const QString &sql);
};
