#pragma once
// The BidikMisi track's acceptance: the candidates of the programme, by their rank in the
// choice that names it. Accepting also marks the applicant re-registered; withdrawing
// resets both. The web password is neither read nor shown: column "PASSWORD" stays empty.

#include "admission/webtrack/webacceptance.h"
#include "platform/report/snapshotprint.h"

class TfrmEditPenerimaanBidikMisi : public TWebAcceptance {
    Q_OBJECT
public:
    explicit TfrmEditPenerimaanBidikMisi(QWidget *parent = nullptr);

    bool PrintList(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview, const QString &exportPath = {});

protected:
    void listSelect(QString &sql, StatementParams &params, GridFill &fill) const override;
};
