#pragma once
// The recap of payments in full.

#include "finance/recapreport.h"

class TfrmLaporanKeuanganMhs_7 : public TRecapReport {
    Q_OBJECT
public:
    explicit TfrmLaporanKeuanganMhs_7(QWidget *parent = nullptr);
};
