#pragma once
// One student's bill lines and payments of every period.

#include "finance/studentreport.h"

class TfrmLaporanKeuanganMhs_2 : public TStudentFinanceReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_2(QWidget *parent = nullptr);

protected:
    ReportRows reportRows() const override;
};
