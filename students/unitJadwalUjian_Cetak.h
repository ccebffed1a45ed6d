#pragma once
// The exam timetable of a programme, curriculum and period printed through
// rptJadwalUjian.frf.

#include "students/timetableprint.h"

class TfrmJadwalUjian_Cetak : public TTimetablePrint {
    Q_OBJECT
public:
    explicit TfrmJadwalUjian_Cetak(QWidget *parent = nullptr);

    bool PrintJadwalUjian(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Embedded,
                          const QString &exportPath = QString());
};
