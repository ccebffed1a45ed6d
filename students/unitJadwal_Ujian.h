#pragma once
// The exam timetable: the day, time and room cells of a schedule row open its exam
// slots; closing the slots reloads the whole list with the selectors as they stand.

#include "students/examlist.h"

class TfrmJadwal_Ujian : public TExamList {
    Q_OBJECT
public:
    explicit TfrmJadwal_Ujian(QWidget *parent = nullptr);

private:
    void onDoubleClick(int col, int row);
};
