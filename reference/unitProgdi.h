#pragma once
// Study programmes of one department: programme, admission, national and concentration
// codes (the last is the seventh digit of the students' NIM), curriculum, study group and
// study load. A programme always belongs to the department chosen in the list window.

#include "platform/recorddialog.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TColumnComboBox;
class TStringGrid;

class TfrmProgdi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProgdi(QWidget *parent = nullptr);

    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRecord(int row);
    QString jurusanId() const;

    QLabel *Image1;
    QLabel *lblKeterangan;
    TColumnComboBox *cmbJurusan;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
};

class TfrmProgdi1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmProgdi1(TStringGrid *opener, const QString &jurusanId, QWidget *parent = nullptr);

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
    QList<std::pair<QString, QVariant>> params() const;
    QString jurusanId_;
};
