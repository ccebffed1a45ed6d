#pragma once
// What the class evaluation windows share: the class selector chain (department,
// programme, curriculum, period, package and class letter), "&Browse" and "&Keluar", the
// student list of one class in a period, and the period grade view of a listed student.
//
// A student belongs to the class list when he has credits in the period, the class letter
// of his period history is the chosen one, his period status is active ('A'), and he is
// registered on a schedule row of the period with the chosen class and package; always
// teaching mode 1.

#include "selectors/classchain.h"

#include <QDialog>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TStringGrid;

// The courses of one student in one period: code, name, the three marks, final mark and
// letter, numbered; "&Tutup" closes it. With ipCaption the IP is shown above the list.
class TPeriodGradeView : public QDialog {
    Q_OBJECT
public:
    struct Period {
        QString mahasiswaId;
        QString thakad;
        int semester = 0;
        int perkuliahan = 1;
    };
    // orderBy: the course order of the view ("f_namamk" or "f_matakuliah_id").
    TPeriodGradeView(QWidget *parent, const char *instance, const Period &period, const QString &orderBy,
                     const QString &ipCaption = QString(), const QString &ip = QString());

    TStringGrid *Grid;
    QLineEdit *edtIP = nullptr;
    QPushButton *btnTutup;
};

class TClassEvaluationWindow : public QWidget {
    Q_OBJECT
public:
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

protected:
    // parts: the chain's parts; the buttons row follows the chain, the grid fills the rest.
    TClassEvaluationWindow(QWidget *parent, const char *instance, const QString &caption, TClassChain::Parts parts);

    // The list statement: " select distinct f_mahasiswa_id,f_nim, f_nama , f_angkatan" +
    // columns + the class filter + " order by " + orderBy.
    static QString classStudentsSql(const QString &columns, const QString &orderBy);
    // The chain's values for the statement, with the package as :paket.
    StatementParams classParams(const QString &sql) const;
    // The view of the student of a grid row in the chain's period.
    void showPeriodGrades(int row, const char *instance, const QString &orderBy, const QString &ipCaption = QString(),
                          const QString &ip = QString());

    QVBoxLayout *layout_;
    QHBoxLayout *buttons_;
};
