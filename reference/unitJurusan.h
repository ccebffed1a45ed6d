#pragma once
// Departments: faculty, codes and names, level, class time, campus, national and diploma
// codes, head and secretary, founding date, the operational flag, and (when editing) the
// departments that share a diploma-number group with it.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColumnComboBox;
class TStringGrid;

class TfrmJurusan : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmJurusan(QWidget *parent = nullptr);
    void LoadList() override;

    QLabel *Image1 = nullptr;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmJurusan1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmJurusan1(const RecordKey &key, QWidget *parent = nullptr);

    TColumnComboBox *cmbFakultas;
    QLineEdit *edtKode;
    QLineEdit *edtNama;
    QLineEdit *edtNamaJurusanIjazah;
    QLineEdit *edtNama_eng;
    QLineEdit *edtEmail;
    QDateEdit *edtTglAwal;
    QCheckBox *edtStatusAktif;
    QLineEdit *edtKajur;
    QToolButton *btnDirektur;
    QLineEdit *edtSekjur;
    QToolButton *btnPudir1;
    TColumnComboBox *cmbJenjangstudi;
    TColumnComboBox *cmbWaktuKuliah;
    TColumnComboBox *cmbLokasiKampus;
    QLineEdit *edtKodeDikti;
    QToolButton *SpeedButton1;
    QLabel *txtKodeDikti;
    QLineEdit *edtKodeIjazah;
    QGroupBox *GroupBox1;
    TStringGrid *GridIjazah;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
    void loadGroup();
    void saveGroup(int id);
    // The founding date as read: sent back unchanged while the picker stays empty.
    QDate storedFounding_;
};
