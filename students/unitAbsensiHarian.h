#pragma once
// The day setup of the class attendance: the date, its lesson hours and lecture week;
// "Edit Absensi Harian" makes sure every listed student has a row for that date and week
// and opens the day's entry window.

#include <QDialog>

class QLabel;
class QPushButton;
class TDatePicker;
class TfrmAbsensiKelas;

class TfrmAbsensiHarian : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbsensiHarian(TfrmAbsensiKelas *opener);

    // The lesson hours and the week of the date, from the database.
    void DayValues();
    // The setup check, the rows, then the entry window; false when a check stopped it.
    bool EditAbsensi();
    void PrepareAbsensiMahasiswa();

    TfrmAbsensiKelas *kelas() const { return opener_; }

    TDatePicker *edtTanggal;
    QLabel *edtMingguKe;
    QLabel *edtJam;
    QPushButton *btnEdit;
    QPushButton *btnClose;

private:
    TfrmAbsensiKelas *opener_;
};
