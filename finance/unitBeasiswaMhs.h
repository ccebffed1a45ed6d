#pragma once
// The scholarships each donor offers, listed per donor.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;

class TfrmBeasiswaMhs : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmBeasiswaMhs(QWidget *parent = nullptr);
    void LoadList() override;

    QLabel *Image1 = nullptr;
    TColumnComboBox *cmbDonor;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

// A scholarship; a new one starts on the donor the list shows (`donorIndex`, its
// position in the donor selector).
class TfrmBeasiswaMhs1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmBeasiswaMhs1(const RecordKey &key, int donorIndex, QWidget *parent = nullptr);

    QLineEdit *edtKodeBeasiswa;
    QLineEdit *edtNamaBeasiswa;
    TColumnComboBox *cmbDonor;
    QPushButton *btnBatal;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
};
