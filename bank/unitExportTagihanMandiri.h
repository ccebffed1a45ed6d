#pragma once
// The re-registration bills of the JSP track: Update and Reset walk the ticked rows.

#include "bank/trackbills.h"

class TfrmExportTagihanJSPMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanJSPMandiri(QWidget *parent = nullptr) : TTrackBillWindow(jspTrackBills(), parent) {}
};
