#pragma once
// "Browse Nilai Semester": the student list (TStudentGradeList); a double-click opens the
// period picker (TfrmNilaiMahasiswa1), which stays open while the marks of one period after
// another are shown (TfrmHistoriNilai) with that period's IPS.

#include "grades/studentgradelist.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TStringGrid;

class TfrmNilaiMahasiswa : public TStudentGradeList {
    Q_OBJECT
public:
    explicit TfrmNilaiMahasiswa(QWidget *parent = nullptr);

protected:
    void openStudent(int row) override;
};

// The period picker of one student: the academic years from the intake year to the
// server's year, the semesters of the department's programme type, the teaching mode.
class TfrmNilaiMahasiswa1 : public QDialog {
    Q_OBJECT
public:
    TfrmNilaiMahasiswa1(const QString &studentId, int intakeYear, const QString &programmeType,
                        QWidget *parent = nullptr);

    // "&Tampilkan": the marks of the chosen period; nothing while no year is shown.
    void Tampilkan();

    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    QString studentId_;
};

// The marks of one student in one period and teaching mode, with the period's IPS.
class TfrmHistoriNilai : public QDialog {
    Q_OBJECT
public:
    TfrmHistoriNilai(const QString &studentId, const QString &thakad, int semester, int perkuliahan,
                     QWidget *parent = nullptr);

    QLabel *txtIPS;
    QPushButton *BitBtn1;
    TStringGrid *Grid;
};
