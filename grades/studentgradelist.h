#pragma once
// The student list of the two grade browsers (semester and cumulative): the students of a
// department found by NIM prefix or name, or by programme and intake year, each with its
// status, stored IPK and number of leave periods. A double-click on a student opens the
// browser's own per-student window.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TStudentGradeList : public QWidget {
    Q_OBJECT
public:
    enum { ColId = 1, ColAngkatan = 6 };

    // Fills the list: a search text (not blank) finds NIMs beginning with it as typed or
    // names holding it in capitals within the department; otherwise programme and intake.
    void Browse();
    // The department's programme type (column 5 of cmbJurusan).
    QString programmeType() const;

    QLabel *Image1 = nullptr;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    QLineEdit *edtNIM;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QLabel *Label4;
    TStringGrid *Grid;

protected:
    TStudentGradeList(QWidget *parent, const char *instance, const QString &caption, const QString &hint);
    // A double-click on a student's row.
    virtual void openStudent(int row) = 0;

private:
    void ResetStudentGrid();
    void departmentChosen();
};
