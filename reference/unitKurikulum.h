#pragma once
// Curricula: the names to which programmes and courses belong. The name is the key, so
// the list only adds and deletes.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLineEdit;

class TfrmKurikulum : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmKurikulum(QWidget *parent = nullptr);
    void LoadList() override;

protected:
    // Only a new curriculum opens the dialog: Enter and a double-click open nothing.
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &name) override;
};

class TfrmKurikulum1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmKurikulum1(QWidget *parent = nullptr);
    // An empty name saves nothing and says nothing.
    bool validate() override;

    QLineEdit *edtKurikulum;

protected:
    bool insertRecord() override;
};
