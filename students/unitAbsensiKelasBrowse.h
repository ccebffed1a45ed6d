#pragma once
// One class's stored attendance on one date, read-only, with the day's compensation.

#include "students/attendancedaywindow.h"

class TfrmAbsensiKelasBrowse : public TAttendanceDayWindow {
    Q_OBJECT
public:
    explicit TfrmAbsensiKelasBrowse(QWidget *parent = nullptr);
};
