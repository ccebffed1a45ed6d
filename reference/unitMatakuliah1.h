#pragma once
// One course of the list's department, programme and curriculum, new or edited. The
// dialog is given the three as values; a new course is stored under them, an edited one
// keeps its own department and programme.

#include "database/statements.h"
#include "platform/recorddialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TAcademicFilterBar;
class TColumnComboBox;

class TfrmMatakuliah1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmMatakuliah1(const RecordKey &key, const QString &jurusanId, const QString &progdiId, const QString &kurikulum,
                    QWidget *parent = nullptr);

    // The department, programme and curriculum, shown and not changeable.
    TAcademicFilterBar *Scope;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbKurikulum;
    QLineEdit *edtKodeMK;
    QLineEdit *edtNamamk;
    QLineEdit *edtSubjectName;
    QSpinBox *edtSKS;
    QSpinBox *edtSKSTatapMuka;
    QSpinBox *edtSKSPraktikum;
    QSpinBox *edtSksPraktek;
    QSpinBox *edtJPS;
    QComboBox *cmbSemester;
    QComboBox *cmbSemesterBorang;
    TColumnComboBox *cmbKelompokMK;
    TColumnComboBox *cmbJenisKurikulum;
    TColumnComboBox *cmbJenisMatakuliah;
    TColumnComboBox *cmbIKW;
    TColumnComboBox *cmbStatusAktif;
    QLineEdit *edtDosen;
    QToolButton *btnSearch;
    QCheckBox *cekSilabus;
    QCheckBox *cekSAP;
    QCheckBox *cekBahanAjar;
    QCheckBox *cekDiktat;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
    QString jurusanId_;
    QString progdiId_;
};
