#pragma once
// The attendance matrix of every schedule row of a class, printed in the 19-week or the
// 38-week layout. The print shows the rows of the last load with the selectors as they
// stand when it prints.

#include "database/dataset.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmAbsensiMhsCetak : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAbsensiMhsCetak(QWidget *parent = nullptr);

    void LoadList();
    // weeks 19 or 38: the layout of the print.
    void Cetak(int weeks, SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    QMenu *PopupMenu1;
    QAction *Format19Minggu1;
    QAction *Format38Minggu1;
    TStringGrid *Grid;
    Dataset cdsParent;
    TfrReport frReport1;

private:
    void resetGrid();
};
