#pragma once
// Bill and payment of a fee group for a programme's students of one intake.

#include "finance/programmereport.h"

class TColumnComboBox;

class TfrmLaporanKeuanganGabungan : public TProgrammeFinanceReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganGabungan(QWidget *parent = nullptr);

    TColumnComboBox *cmbKelompokTagihan;

protected:
    ReportPrint reportPrint() const override;
};
