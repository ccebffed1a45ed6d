#pragma once
// The attendance of one class on one date and lecture week: per student the status of
// each lesson hour and the lateness. "&Simpan" stores an empty hour within the day as
// present and empties the hours beyond it, then reloads what the database counted.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAttendanceDay;
class TColumnComboBox;
class TStringGrid;
class TfrmAbsensiHarian;

class TfrmAbsensiHarian1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbsensiHarian1(TfrmAbsensiHarian *setup);

    void LoadAbsensiHarian();
    // "&Ubah Absensi": the status of cmbHadir over the hours cmbKolom names.
    void UbahAbsensi();
    void Simpan();

    QLineEdit *txtKelas;
    QLineEdit *txtTanggal;
    QLineEdit *txtMinggu;
    QLineEdit *txtPeriode;
    QComboBox *cmbKolom;
    TColumnComboBox *cmbHadir;
    QLabel *Label2;
    QWidget *edtMap;
    QPushButton *btnUbah;
    QPushButton *BitBtn1;
    TStringGrid *Grids;
    TAttendanceDay *Day;

private:
    TfrmAbsensiHarian *setup_;
};
