#pragma once
// One student's bill lines and payments of one chosen period.

#include "finance/studentreport.h"

class QComboBox;

class TfrmLaporanKeuanganMhs_1 : public TStudentFinanceReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_1(QWidget *parent = nullptr);
    // The semesters of the chosen department's programme type.
    void cmbJurusanClick();

    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;

protected:
    ReportRows reportRows() const override;
};
