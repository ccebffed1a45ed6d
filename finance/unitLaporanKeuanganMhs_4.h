#pragma once
// The instalment agreements of a department's students in one period.

#include "finance/programmereport.h"



class TfrmLaporanKeuanganMhs_4 : public TProgrammeFinanceReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_4(QWidget *parent = nullptr);

protected:
    ReportPrint reportPrint() const override;
};
