#pragma once
// The re-registration bills of the NKRI track.

#include "bank/trackbills.h"

class TfrmExportTagihanNKRIMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanNKRIMandiri(QWidget *parent = nullptr) : TTrackBillWindow(nkriTrackBills(), parent) {}
};
