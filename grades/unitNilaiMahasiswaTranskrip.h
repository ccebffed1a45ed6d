#pragma once
// "Browse Nilai Kumulatif": the student list (TStudentGradeList); a double-click shows all
// transcript rows of the student with the stored IPK (TfrmNilaiMahasiswaTranskrip1).

#include "grades/studentgradelist.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TStringGrid;

class TfrmNilaiMahasiswaTranskrip : public TStudentGradeList {
    Q_OBJECT
public:
    explicit TfrmNilaiMahasiswaTranskrip(QWidget *parent = nullptr);

protected:
    void openStudent(int row) override;
};

class TfrmNilaiMahasiswaTranskrip1 : public QDialog {
    Q_OBJECT
public:
    TfrmNilaiMahasiswaTranskrip1(const QString &studentId, QWidget *parent = nullptr);

    QLabel *txtIPS;
    QPushButton *BitBtn1;
    TStringGrid *Grid;
};
