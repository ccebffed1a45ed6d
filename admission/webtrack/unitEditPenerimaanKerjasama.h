#pragma once
// The cooperation tracks' acceptance ('C', 'D'): the applicants who chose the programme
// first or second. A tick accepts into the first choice and marks the applicant
// re-registered; withdrawing resets both.

#include "admission/webtrack/webacceptance.h"
#include "platform/report/snapshotprint.h"

class TfrmEditPenerimaanKerjasama : public TWebAcceptance {
    Q_OBJECT
public:
    explicit TfrmEditPenerimaanKerjasama(QWidget *parent = nullptr);

    bool PrintList(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview, const QString &exportPath = {});

    TColumnComboBox *cmbJalurmasuk;

protected:
    void listSelect(QString &sql, StatementParams &params, GridFill &fill) const override;
};
