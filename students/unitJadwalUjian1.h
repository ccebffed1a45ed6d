#pragma once
// The exam slots of the exam timetable's current schedule row.

#include "students/unitJadwalPertemuan.h"

class TfrmJadwalUjian1 : public TfrmJadwalPertemuan {
    Q_OBJECT
public:
    explicit TfrmJadwalUjian1(QWidget *parent = nullptr);
};
