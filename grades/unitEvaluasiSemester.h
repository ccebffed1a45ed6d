#pragma once
// The semester evaluation of one class: the class list with each student's credits,
// IPS, result, courses, marks entered and compensation hours. "&Proses Evaluasi" runs the
// database's evaluation of the period for every listed student, then their IPK, then
// reloads; "&Export" saves the list as a workbook. A double-click shows the student's
// courses of the period.

#include "grades/classevaluation.h"

class QLabel;

class TfrmEvaluasiSemester : public TClassEvaluationWindow {
    Q_OBJECT
public:
    explicit TfrmEvaluasiSemester(QWidget *parent = nullptr);

    void ResetEvaluasiGrid();
    void LoadEvaluasiList();
    void ProsesEvaluasi();
    void Export();
    // The name "&Export" proposes: EvaluasiMarkSheet_<programme>_<DDMMYYYY>.
    QString exportName() const;

    QPushButton *btnEvaluasi;
    QPushButton *BitBtn1;
    QLabel *lblHint;
};
