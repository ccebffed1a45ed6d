#pragma once
// The fee types of the students' finances; their ids are assigned by the database.

#include "platform/listwindow.h"

class TfrmJenisKeuangan : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmJenisKeuangan(QWidget *parent = nullptr);
    void LoadList() override;

    QLabel *lblJudul;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};
