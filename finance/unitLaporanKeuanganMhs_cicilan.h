#pragma once
// The recap of instalment payments.

#include "finance/recapreport.h"

class TfrmLaporanKeuanganMhs_Cicilan : public TRecapReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_Cicilan(QWidget *parent = nullptr);
};
