#pragma once
// The senior high schools of one regency. A row's key is its code, shown in column 1.

#include "platform/listwindow.h"

class TColumnComboBox;

class TfrmTabelSMU : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTabelSMU(QWidget *parent = nullptr);

    // Refills the regencies of the chosen province; the list stays as it is.
    void FillKabupaten();
    void LoadList() override;

    TColumnComboBox *cmbPropinsi;
    TColumnComboBox *cmbKodya;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};
