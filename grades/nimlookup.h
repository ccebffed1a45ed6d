#pragma once
// The student look-up of the transcript windows: a student is found by NIM within the
// chosen programme of the chosen department.
//
// - edtNIM takes at most 11 characters, turns what is typed into capitals and is yellow
//   while it has the focus; Enter in it, or "&Browse", runs the look-up.
// - A found student shows its name in the read-only edtNama and keeps its id in that
//   control's hint; an empty hint means no student.
// - A NIM that the programme does not have is said as a warning and leaves the window as
//   it was: a student found earlier stays, since it was found for this same NIM (any change
//   of edtNIM forgets the student).
// - The student picker ("..") writes the chosen NIM into edtNIM through the window's caller
//   code; the window's instance name is what the picker finds it by.
//
// The window lays the returned `form` out where it wants and adds its own rows below; it
// reacts to the look-up through the hooks.

#include "database/dataset.h"

#include <QObject>
#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TColumnComboBox;

class TNimLookup : public QObject {
    Q_OBJECT
public:
    // The select of the short look-up: the student's id and name.
    static QString shortSelect();

    // Builds the controls as children of window. `select` is sent with ":nim" (edtNIM as it
    // stands) and ":progdi_id" (the chosen programme) and must give f_mahasiswa_id and f_nama.
    TNimLookup(QWidget *window, int callerCode, QString select = shortSelect());

    // Lays the window's top out in layout: the form, beside it "&Browse" over the given
    // buttons, and under them the hint label "Label4", which is returned.
    QLabel *addHeader(QVBoxLayout *layout, const QList<QPushButton *> &buttons, const QString &hint);
    // Fills the departments and the programmes of the first one (after the hooks are set).
    void fill();
    // Runs the look-up; true when a student was found.
    bool lookUp();
    // The remembered student's id; empty while none.
    QString studentId() const;
    QString jurusanId() const;
    QString progdiId() const;
    // The department's programme type (column 5 of the department combo).
    QString programmeType() const;

    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtNIM;
    QPushButton *SpeedButton1;
    QLineEdit *edtNama;
    QPushButton *btnBrowse;
    // Rows: JURUSAN, PROGRAM STUDI / KONSENTRASI, NIM with "..", NAMA MAHASISWA; label
    // column 0, control column 1. The button "&Browse" is not in it.
    QGridLayout *form;

    // After another department is chosen and its programmes are filled.
    std::function<void()> departmentChanged;
    // After a student is found, with its row of the select (name and hint already set).
    std::function<void(const Dataset &row)> found;
    // After every look-up, found or not: the window loads the rows of the remembered
    // student (nothing while none).
    std::function<void()> looked;
    // After a change of edtNIM forgot the student.
    std::function<void()> forgotten;

private:
    void departmentChosen();
    void forget();

    QWidget *window_;
    QString select_;
};
