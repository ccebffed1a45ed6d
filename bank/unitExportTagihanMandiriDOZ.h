#pragma once
// The re-registration bills of the DOZ track.

#include "bank/trackbills.h"

class TfrmExportTagihanDOZMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanDOZMandiri(QWidget *parent = nullptr) : TTrackBillWindow(dozTrackBills(), parent) {}
};
