#pragma once
// The test codes of a study group for the admission cohort, with their edit dialog.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLineEdit;
class TSelectionBar;

class TfrmKodeSoal : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmKodeSoal(QWidget *parent = nullptr);

    void LoadList() override;

    TSelectionBar *Bar;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

// A new code (mode 0) or the code of the list's row (mode 1, the code as the key). The
// code is upper case, at most five characters and never empty.
class TfrmKodeSoal2 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmKodeSoal2(const RecordKey &key, QString kelompok, QString angkatan, QWidget *parent = nullptr);

    QLineEdit *txtNama;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
    QString kelompok_;
    QString angkatan_;
};
