#pragma once
// One dated admission activity. Nothing is checked: the operator's dates and texts are
// stored as given.

#include "platform/recorddialog.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class TfrmKalenderKegiatan;

class TfrmKalender1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmKalender1(TfrmKalenderKegiatan *list);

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
    void exec(const QString &sql);
};
