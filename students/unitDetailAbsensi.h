#pragma once
// Every attendance day of the compensation browse's current student in its chosen week,
// with all nine hours whatever the day's lesson hours.

#include <QDialog>
#include <QString>

class TStringGrid;

// The student, week and period whose days are shown, as the browse hands them over.
struct WeekAttendanceKey {
    int studentId = 0;
    QString week;
    QString thakad;
    int semester = 0;
};

class TfrmDetailAbsensi : public QDialog {
    Q_OBJECT
public:
    TfrmDetailAbsensi(const WeekAttendanceKey &key, QWidget *parent);

    TStringGrid *GridAbsen;
};
