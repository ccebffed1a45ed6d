#pragma once
// The print of a class's attendance sums and compensation of one lecture week, in name
// order (rptKompensasi.frf), shown in the preview inside the window.

#include "database/dataset.h"
#include "platform/report/frpreview.h"
#include "platform/report/snapshotprint.h"
#include "students/compensationweek.h"

class QPushButton;

class TfrmKompensasiCetak : public TCompensationWeekWindow {
    Q_OBJECT
public:
    explicit TfrmKompensasiCetak(QWidget *parent = nullptr);

    // "&Browse": the week's rows saved as kompensasi.cds and printed. False after an
    // error box.
    bool Cetak(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Embedded,
               const QString &exportPath = QString());

    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    Dataset cdsParent;
    TfrReport frReport1;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
