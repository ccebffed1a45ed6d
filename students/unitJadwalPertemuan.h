#pragma once
// The weekly meetings (day, start and end, room) of the timetable's current schedule
// row: added with "&Tambah" after the field checks, whatever else the database decides;
// deleted with DEL.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmJadwalPertemuan : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJadwalPertemuan(QWidget *parent = nullptr);

    void LoadPertemuan();
    void Tambah();
    void FillRuang();

    QComboBox *cmbHari;
    QLineEdit *edtJam1;
    QLineEdit *edtJam2;
    TColumnComboBox *cmbJamKuliah;
    TColumnComboBox *cmbRuang;
    QCheckBox *cekRuang;
    QPushButton *Button1;
    QPushButton *Button2;
    TStringGrid *Grid;
    QLabel *Label4;

private:
    QString jadwalId_;
    QString jurusanId_;
};

// The text of a time edit as typed, five characters, an empty position a blank.
QString timeText(const QLineEdit *edit);
