#pragma once
// The re-registration bills of the written-test track's registered reserves.

#include "bank/trackbills.h"

class TfrmExportTagihanVOVUCadanganMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanVOVUCadanganMandiri(QWidget *parent = nullptr) : TTrackBillWindow(vovuReserveTrackBills(), parent) {}
};
