#pragma once
// Lecture rooms: every room of the institution (TfrmRuang) or the rooms of one department
// (TfrmRuangJurusan), each with its record dialog. Only active rooms (flag 1) are offered
// to the timetables.

#include "database/statements.h"
#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QCheckBox;
class QLineEdit;
class TAcademicFilterBar;
class TColumnComboBox;

class TfrmRuang : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmRuang(QWidget *parent = nullptr) : TfrmRuang(parent, "frmRuang", false) {}

    void LoadList() override;

    // The department list's selector; none in the central list.
    TAcademicFilterBar *Filter = nullptr;
    TColumnComboBox *cmbJurusan = nullptr;

protected:
    TfrmRuang(QWidget *parent, const char *instance, bool perJurusan);
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmRuangJurusan : public TfrmRuang {
    Q_OBJECT
public:
    explicit TfrmRuangJurusan(QWidget *parent = nullptr);
};

class TfrmRuang1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmRuang1(const RecordKey &key, QWidget *parent = nullptr);

    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbGedung;
    TColumnComboBox *cmbJenis;
    QLineEdit *edtKodeRUANG;
    QLineEdit *edtKapasitasKuliah;
    QLineEdit *edtKapasitasUTS;
    QLineEdit *edtKapasitasUAS;
    QCheckBox *cekAktif;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
};

// The department's own room dialog: the department is the list's, given as a value, and
// cannot change.
class TfrmRuangJurusan1 : public TfrmRuang1 {
    Q_OBJECT
public:
    TfrmRuangJurusan1(const RecordKey &key, const QString &jurusanId, QWidget *parent = nullptr);
};
