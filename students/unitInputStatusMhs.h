#pragma once
// A student's academic status per period: the student found by NIM within the chosen
// programme, his history listed, a period added or its status changed in the record
// dialog, a row deleted with Delete.

#include "platform/recorddialog.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TStringGrid;

class TfrmStatusVevuzova : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStatusVevuzova(QWidget *parent = nullptr);

    // "&Browse": the student of the NIM as typed in the chosen programme, then his history.
    void FindStatusStudent();
    void LoadStatusHistory();
    // The found student's id (txtNama's hint); empty while none is found.
    QString studentId() const;

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtNIM;
    QToolButton *btnCariMhs;
    QPushButton *btnBrowse;
    QPushButton *btnTambah;
    QPushButton *btnKeluar;
    QLineEdit *txtNama;
    QLineEdit *txtAngkatan;
    QLineEdit *txtProgdi;
    TStringGrid *Grid;

private:
    void clearStudent();
    void openRecord(quint8 mode);
};

// One period of the history. A new row takes any year from the intake on, a semester of
// the department's programme type and a status; an edited row changes its status only.
// The graduated status is set by graduation, never here.
class TfrmInputStatusMhs1 : public TRecordDialog {
    Q_OBJECT
public:
    struct Student {
        QString id;
        int intakeYear = 0;
        QString programmeType;
    };
    TfrmInputStatusMhs1(const RecordKey &key, const Student &student, QWidget *parent = nullptr);

    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    TColumnComboBox *cmbStatusVevuzova;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    bool process();
    Student student_;
};

// The status code combo: every code of k_statusaktifmhs with its name, the first chosen.
void FillStatusCombo(TColumnComboBox *cmb);
