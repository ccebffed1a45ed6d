#pragma once
// The re-registration bills of the DOV cooperation track, sent to the bank as a bill
// upload file: three bills per applicant, "01" the whole bill, "02" the bill without the
// development contribution, "03" the development contribution alone, so the applicant
// pays either at once or in two parts.

#include "bank/trackbills.h"

class TfrmExportTagihanDOVMandiri : public TTrackBillWindow {
    Q_OBJECT
public:
    explicit TfrmExportTagihanDOVMandiri(QWidget *parent = nullptr);

protected:
    void openBillFile() override;
};

// Its grid cannot be edited; it writes "IKW_CAMARU_DOV_BANKMANDIRI_" + year + ".csv".
class TfrmExportTagihanDOVMandiri1 : public TBillFileDialog {
    Q_OBJECT
public:
    explicit TfrmExportTagihanDOVMandiri1(TfrmExportTagihanDOVMandiri *opener);

protected:
    QString fileName() const override;

private:
    void FillBillFileGrid();
    TfrmExportTagihanDOVMandiri *opener_;
};
