#pragma once
// The correction of one class's stored attendance on one date: hours are stored as typed,
// so a cleared hour stays empty; hours beyond the day's lesson hours are emptied. Its hour
// boxes are those of the chosen day.

#include "students/attendancedaywindow.h"

class TfrmAbsensiKelasEdit : public TAttendanceDayWindow {
    Q_OBJECT
public:
    explicit TfrmAbsensiKelasEdit(QWidget *parent = nullptr);

    void Simpan();

    QPushButton *btnEdit;

protected:
    void hoursRead() override;
};
