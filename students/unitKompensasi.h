#pragma once
// A class's attendance sums of one lecture week per student, in student-number order; a
// double-click opens the student's days of that week.

#include "students/compensationweek.h"

class QPushButton;
class TStringGrid;

class TfrmKompensasi : public TCompensationWeekWindow {
    Q_OBJECT
public:
    explicit TfrmKompensasi(QWidget *parent = nullptr);

    enum { ColId = 1 };

    void LoadList();

    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

private:
    void resetGrid();
};
