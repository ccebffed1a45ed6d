#pragma once
// Lecture rooms: every room of the institution (TfrmRuang) or the rooms of one department
// (TfrmRuangJurusan), each with its record dialog. Only active rooms (flag 1) are offered
// to the timetables.

#include "platform/recorddialog.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmRuang : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRuang(QWidget *parent = nullptr) : TfrmRuang(parent, false) {}

    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRow(int row);
    bool perJurusan() const { return cmbJurusan != nullptr; }

    TColumnComboBox *cmbJurusan = nullptr; // the department list only
    QLabel *lblHint;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
    TStringGrid *Grid;

protected:
    TfrmRuang(QWidget *parent, bool perJurusan);
};

class TfrmRuangJurusan : public TfrmRuang {
    Q_OBJECT
public:
    explicit TfrmRuangJurusan(QWidget *parent = nullptr);
};

class TfrmRuang1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmRuang1(TfrmRuang *list);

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
    void exec(const QString &sql);
    TfrmRuang *list_;
};

// The department's own room dialog: the department is the list's and cannot change.
class TfrmRuangJurusan1 : public TfrmRuang1 {
    Q_OBJECT
public:
    explicit TfrmRuangJurusan1(TfrmRuangJurusan *list);
};
