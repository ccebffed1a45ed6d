#pragma once
// A scholarship's recipients and amounts per study programme, over every period: the
// period chosen is printed in the heading only.

#include "finance/scholarshipreport.h"

class TfrmRekapKeuanganBeasiswa : public TScholarshipReport {
    Q_OBJECT
public:
    explicit TfrmRekapKeuanganBeasiswa(QWidget *parent = nullptr);

protected:
    ReportPrint reportPrint() const override;
};
