#pragma once
// The written-test applicants of the admission year who named a partner university and
// are not accepted anywhere, by study group, partner university ("ALL": every one but
// "none") and registration location, with their printed list.

#include "database/dataset.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;
class TStringGrid;

class TfrmExportKerjasama : public QWidget {
    Q_OBJECT
public:
    explicit TfrmExportKerjasama(QWidget *parent = nullptr);

    void BrowseCooperationCandidates();
    void Print(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());

    TAdmissionHeader *Header;
    TColumnComboBox *cmbKelompokStudi;
    TColumnComboBox *cmbPTPilihan;
    TColumnComboBox *cmbLokasi;
    QPushButton *btnBrowse;
    QPushButton *btnCari;
    QPushButton *btnCetak;
    QPushButton *btnTutup;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};
