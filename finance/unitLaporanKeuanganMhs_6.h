#pragma once
// Bill, payment, payment date and place of one fee type for a programme's students.

#include "finance/programmereport.h"

class TColumnComboBox;

class TfrmLaporanKeuanganMhs_6 : public TProgrammeFinanceReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_6(QWidget *parent = nullptr);

    TColumnComboBox *cmbJenisTagihan;

protected:
    ReportPrint reportPrint() const override;
};
