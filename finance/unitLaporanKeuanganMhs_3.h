#pragma once
// Payments per fee type of the students of one programme, intake and period status.

#include "finance/programmereport.h"

class TColumnComboBox;

class TfrmLaporanKeuanganMhs_3 : public TProgrammeFinanceReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_3(QWidget *parent = nullptr);

    TColumnComboBox *cmbStatus;

protected:
    ReportPrint reportPrint() const override;
};
