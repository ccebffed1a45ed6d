#pragma once
// The re-registration bills of the written-test track's regular applicants.

#include "bank/trackbills.h"

class TfrmExportTagihanVOVUMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanVOVUMandiri(QWidget *parent = nullptr) : TTrackBillWindow(vovuTrackBills(), parent) {}
};
