#pragma once
// The regencies of one province. A row's key is its code, shown in column 1.

#include "platform/listwindow.h"

class TColumnComboBox;

class TfrmTabelKabupaten : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTabelKabupaten(QWidget *parent = nullptr);
    void LoadList() override;

    TColumnComboBox *cmbPropinsi;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};
