#pragma once
// One course of the list's department, programme and curriculum, new or edited.

#include "platform/recorddialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TColumnComboBox;
class TfrmMatakuliah;

class TfrmMatakuliah1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmMatakuliah1(TfrmMatakuliah *list);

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
    void exec(const QString &sql);
    TfrmMatakuliah *list_;
};
