#pragma once
// Graduation: the active and graduated students of a programme and intake with their
// graduation data and remaining fees; the checked students are graduated, or their
// graduation taken back, by the database. A double-click edits one student's graduation
// date and final-project title. Rows of students who still owe fees are red.

#include "grades/graduatelist.h"


class QLineEdit;
class QPlainTextEdit;
class TDatePicker;

class TfrmInputLulus : public TGraduateList {
    Q_OBJECT
public:
    explicit TfrmInputLulus(QWidget *parent = nullptr);

    void ProsesKelulusan();
    void BatalKelulusan();
    void RefreshRow(int row);

    QPushButton *btnProses;
    QPushButton *btnBatal;

private:
    void walk(const QString &sql);
};

class TfrmInputLulus1 : public TGraduateDialog {
    Q_OBJECT
public:
    TfrmInputLulus1(const QString &mahasiswaId, QWidget *parent = nullptr);

    // Saves; false (nothing written) when the graduation date is empty or of 1899.
    bool Simpan();

    QPlainTextEdit *edtTA;
};
