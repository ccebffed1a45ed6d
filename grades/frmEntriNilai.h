#pragma once
// The academic office's mark entry for one schedule row: task, UTS and UAS marks of every
// registered student, each saved as the operator leaves the cell, the final mark and letter
// read back from the database. Marks can be changed only while the grade-entry window of
// the period, the department's programme type and the exam type includes the day the
// window was opened.

#include "grades/markentry.h"
#include "grades/unitBobotNilai.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TClassChain;

class TfrmInputNilai : public TMarkEntryWindow, public GradeWeightsOpener {
    Q_OBJECT
public:
    explicit TfrmInputNilai(QWidget *parent = nullptr);

    enum { ColTugas = 4, ColUts = 5, ColUas = 6, ColTotal = 7, ColHuruf = 8, ColTanggal = 11, ColFlag = 12 };

    void ResetNilaiGrid();
    void LoadBobotHeader();
    void LoadJadwalCombo();
    void LoadNilaiGrid();
    void LoadBatasInputNilai();
    bool utsMode() const;

    bool GradeEntryOpen = false;

    TClassChain *Chain;
    QComboBox *cmbJenisUjian;
    QDateEdit *edtToday;
    QDateEdit *edtTglBuka;
    QDateEdit *edtTglTutup;

    QString weightsJadwalId() const override { return jadwalId(); }
    void weightsSaved() override;

private:
    void applyEditable();
};
