#pragma once
// The attendance list of one class (package and letter) in a period: the active students
// of that class who registered courses of that class, optionally of one religion, and its
// print (rptDPMK.frf). Every load writes the snapshot DPMK.cds, and "&Cetak" prints the
// snapshot of the last load under that load's heading (class and period).

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TClassChain;
class TColumnComboBox;
class TStringGrid;

class TfrmJadwal_DPMK : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJadwal_DPMK(QWidget *parent = nullptr);

    void LoadDPMK();
    bool PrintDPMK(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                   const QString &exportPath = QString());

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QComboBox *cmbFilter;
    TColumnComboBox *cmbAgama;
    QLabel *Label5;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;

private:
    void programmeChanged();
    // The heading of the list last loaded, which the print shows with its rows.
    QList<std::pair<QString, QString>> printVariables_;
};
