/*
 * TfrmBeasiswa lists the donors and hands a row to TfrmBeasiswa1, which loads it by id, checks it
 * and saves it through insertRecord or updateRecord.
 */
#pragma once
// Scholarship donors: who funds the scholarships, with a contact person, and who last
// changed the row on which workstation.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmBeasiswa : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmBeasiswa(QWidget *parent = nullptr);
    void LoadList() override;

    QLabel *Image1 = nullptr;
    QPushButton *btnKeluar;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmBeasiswa1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmBeasiswa1(const RecordKey &key, QWidget *parent = nullptr);

    QLineEdit *edtNamaDonor;
    QLineEdit *edtKontakPerson;
    QLineEdit *edtJabatanKontakPerson;
    QLineEdit *edtAlamatDonor;
    QLineEdit *edtTelepon;
    QLineEdit *edtEmail;
    QPushButton *btnBatal;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    // Builds the bound values for both insert and update, adding the id only for an existing
    // record.
    StatementParams params() const;
};
