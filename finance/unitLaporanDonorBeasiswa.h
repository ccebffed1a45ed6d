#pragma once
// Every recipient of one scholarship in one period, by programme, name and date.

#include "finance/scholarshipreport.h"

class TfrmLaporanDonorBeasiswa : public TScholarshipReport {
    Q_OBJECT
public:
    explicit TfrmLaporanDonorBeasiswa(QWidget *parent = nullptr);

protected:
    ReportPrint reportPrint() const override;
};
