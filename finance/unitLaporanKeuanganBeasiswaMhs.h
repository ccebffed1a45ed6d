#pragma once
// The recipients of one scholarship in one study programme and period.

#include "finance/scholarshipreport.h"

class TAcademicFilterBar;
class TColumnComboBox;

class TfrmLaporanKeuanganBeasiswaMhs : public TScholarshipReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganBeasiswaMhs(QWidget *parent = nullptr);

    TAcademicFilterBar *Filter;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;

protected:
    ReportPrint reportPrint() const override;
};
