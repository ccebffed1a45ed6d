#pragma once
// The grade recap of one class package in a period: a row per student with absences,
// behaviour grade, the results of the previous and this semester, the total of grade
// points times credits and the IP, then per course of the package its letter and its
// grade points times credits. "&Export" saves it as a workbook; a double-click shows the
// student's courses with the IP.

#include "grades/classevaluation.h"

#include <QList>

class TfrmRekapitulasiNilaiSemester : public TClassEvaluationWindow {
    Q_OBJECT
public:
    explicit TfrmRekapitulasiNilaiSemester(QWidget *parent = nullptr);

    enum { ColIzin = 4, ColTanpaIzin = 5, ColJumlah = 6, ColAmSks = 10, ColIp = 11, FirstCourseCol = 12 };

    // The courses of the chosen class package (12 + 2n columns, headers from the courses).
    void ResetRekapGrid();
    void LoadRekapStudents();
    void FillRekapGrades();
    // "&Browse": the grid rebuilt and, when the package has courses, filled.
    void Browse();
    void Export();
    // The name "&Export" proposes: Eval_<programme>_Kelas_<package><class>.xls.
    QString exportName() const;
    int courseCount() const { return int(courseIds_.size()); }

    QPushButton *BitBtn1;

private:
    QList<int> courseIds_; // the package's courses in column order
};
