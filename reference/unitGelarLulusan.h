#pragma once
// Graduate predicates: the bands of the cumulative grade point average, each with its
// predicate in Indonesian and English, listed by lower bound.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLineEdit;

class TfrmGelarLulusan : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmGelarLulusan(QWidget *parent = nullptr);
    void LoadList() override;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmGelarLulusan1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmGelarLulusan1(const RecordKey &key, QWidget *parent = nullptr);

    QLineEdit *edtBatasBawahIPK;
    QLineEdit *edtBatasAtasIPK;
    QLineEdit *edtPredikat;
    QLineEdit *edtPredikat_Eng;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
};
