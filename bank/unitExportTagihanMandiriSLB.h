#pragma once
// The re-registration bills of the special track.

#include "bank/trackbills.h"

class TfrmExportTagihanSLBMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanSLBMandiri(QWidget *parent = nullptr) : TTrackBillWindow(slbTrackBills(), parent) {}
};
