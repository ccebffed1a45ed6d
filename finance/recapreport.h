#pragma once
// The recaps of one period's bills, payments and paying students per department and fee
// type, for one payment place and one programme type: the database first prepares the
// operator's recap rows, then one select reads three figures per fee type for every
// department, printed with the template of the chosen fee group. The twins differ in
// their two functions and their heading.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TColumnComboBox;
class TfrPreview;

class TRecapReport : public QWidget {
    Q_OBJECT
public:
    // "&Preview": false when nothing was printed (an unknown fee group, or an error box).
    bool btnBrowseClick();
    // The programme type's semesters.
    void cmbProgramClick();

    // The recap select over a recap function: the department's code and name, then per fee
    // type (in the report's order) its bill, payments and students.
    static QString recapSelect(const QString &function);
    // The template of a fee group 1 to 5; empty for any other group.
    static QString groupTemplate(int group);

    QLabel *Image1;
    TColumnComboBox *cmbProgram;
    TColumnComboBox *cmbLokasibayar;
    TColumnComboBox *cmbKelompokTagihan;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    TRecapReport(QWidget *parent, const char *instance, const QString &caption, const QString &prepareFunction,
                 const QString &recapFunction, const QString &judul);

private:
    QString prepareFunction_;
    QString recapFunction_;
    QString judul_;
};
