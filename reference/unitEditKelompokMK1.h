#pragma once
// The two groups of one course; everything else of the course is shown read-only.

#include "platform/recorddialog.h"

class QComboBox;
class QLineEdit;
class TColumnComboBox;

class TfrmEditKelompokMK1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmEditKelompokMK1(const RecordKey &key, QWidget *parent = nullptr);

    QLineEdit *edtKodeMK;
    QLineEdit *edtNamamk;
    QLineEdit *edtSubjectName;
    QLineEdit *edtSKS;
    QComboBox *cmbSemester;
    TColumnComboBox *cmbKelompokMK;
    TColumnComboBox *cmbIKW;

protected:
    void loadRecord() override;
    bool insertRecord() override { return updateRecord(); }
    bool updateRecord() override;
};
