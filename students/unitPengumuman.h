#pragma once
// Announcements for students, each with its publication and expiry date; the list shows
// every one, expired ones included, the oldest publication first.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLineEdit;
class TDatePicker;

class TfrmPengumuman : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmPengumuman(QWidget *parent = nullptr);
    void LoadList() override;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

// A new announcement is published today and expires a week later; it may expire on the
// day it is published. The text is stored as typed, blanks around it included.
class TfrmPengumuman1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmPengumuman1(const RecordKey &key, QWidget *parent = nullptr);

    TDatePicker *edtTglPublikasi;
    TDatePicker *edtTglExpired;
    QLineEdit *edtIsi;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
};
