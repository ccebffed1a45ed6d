/*
 * Read-only exam timetable: a TExamList given only its own window name and title.
 */
#pragma once
// The exam timetable, read only.

#include "students/examlist.h"

class TfrmJadwalUjian_Browse : public TExamList {
    Q_OBJECT
public:
    explicit TfrmJadwalUjian_Browse(QWidget *parent = nullptr)
        : TExamList("frmJadwalUjian_Browse", QStringLiteral("Browse Jadwal Ujian UAS"), parent)
    {
    }
};
