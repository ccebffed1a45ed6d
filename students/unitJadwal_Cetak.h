#pragma once
// The timetable of a programme, curriculum and period printed through rptJadwal.frf, in
// one of three orders: by package, or by package and first meeting day, or by first
// meeting day and package; then letter and course name.

#include "students/timetableprint.h"

class QComboBox;

class TfrmJadwal_Cetak : public TTimetablePrint {
    Q_OBJECT
public:
    explicit TfrmJadwal_Cetak(QWidget *parent = nullptr);

    bool PrintJadwal(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Embedded,
                     const QString &exportPath = QString());

    QComboBox *cmbSort;
};
