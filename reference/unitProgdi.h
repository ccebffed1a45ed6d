#pragma once
// Study programmes of one department: programme, admission, national and concentration
// codes (the last is the seventh digit of the students' NIM), curriculum, study group and
// study load. A programme always belongs to the department chosen in the list window.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TColumnComboBox;
class TStringGrid;

class TfrmProgdi : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmProgdi(QWidget *parent = nullptr);
    void LoadList() override;
    QString jurusanId() const;

    QLabel *Image1 = nullptr;
    TColumnComboBox *cmbJurusan;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmProgdi1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmProgdi1(const RecordKey &key, const QString &jurusanId, QWidget *parent = nullptr);

    QLineEdit *edtKode;
    QLineEdit *edtNama;
    QLineEdit *edtNamaProgdiIjazah;
    QLineEdit *edtNama_eng;
    QComboBox *cmbKurikulum;
    TColumnComboBox *cmbBidangStudi;
    QLineEdit *edtKodePMB;
    QSpinBox *edtBebansks;
    QLineEdit *edtKodeDikti;
    QToolButton *SpeedButton1;
    QLabel *txtKodeDikti;
    QLineEdit *edtKodeKonsentrasi;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
    QString jurusanId_;
};
