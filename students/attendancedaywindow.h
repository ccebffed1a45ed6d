#pragma once
// The filters and the day grid that the attendance correction and browse windows share:
// the class chain, the date with its lesson hours, the legend, "&Browse" and "&Keluar".
// The hours are read when the window opens and at every date change, which also reloads
// the list; the rows are found by period and date, whatever their lecture week.

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TAttendanceDay;
class TClassChain;
class TDatePicker;
class TStringGrid;

class TAttendanceDayWindow : public QWidget {
    Q_OBJECT
public:
    void LoadDay();
    void ReadJumlahJam();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    TDatePicker *edtTanggal;
    QWidget *edtMap;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    TAttendanceDay *Day;

protected:
    // `emptiedByClass`: a course semester or class letter choice empties the list too.
    TAttendanceDayWindow(QWidget *parent, const char *instance, const QString &caption, bool compensation,
                         bool emptiedByClass);
    // The row under the filters, for a window's own controls.
    QHBoxLayout *buttons_;
    // Called after the hours were read (the correction window shows its boxes).
    virtual void hoursRead() {}
};
