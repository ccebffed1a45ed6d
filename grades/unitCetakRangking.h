#pragma once
// The students of one programme's intake ranked by their IPS in a period: active students
// with credit units in it, highest IPS first, equal IPS in name order. The rows are saved
// as the print's snapshot before they are shown, so the print shows them as the database
// gave them; "&Cetak" waits for a "&Browse" after any change of the choice.

#include "database/dataset.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmCetakRangking : public QWidget {
    Q_OBJECT
public:
    enum Col { ColId = 1, ColNim, ColNama, ColAngkatan, ColIp };

    explicit TfrmCetakRangking(QWidget *parent = nullptr);

    void LoadRangking();
    bool Cetak(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    Dataset cdsParent;
    TfrReport frReport1;

private:
    void resetGrid();
};
