#pragma once
// Instalment monitoring: the students of one programme and period who pay by agreement,
// with the agreed bill and instalments, what is paid, the difference (payments minus bill)
// and the deadlines, and its print from the last load's snapshot.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TPeriodHeader;
class TStringGrid;

class TfrmMonitoringCicilan : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMonitoringCicilan(QWidget *parent = nullptr);

    void btnBrowseClick();
    // "&Cetak": false when nothing was printed.
    bool BitBtn1Click();
    void ResetGrid();

    QLabel *Image1 = nullptr;
    TPeriodHeader *header;
    QPushButton *btnBrowse;
    QPushButton *BitBtn1;
    QPushButton *btnKeluar;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};
