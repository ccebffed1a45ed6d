#pragma once
// The read-only lists of the written-test admission for the admission year, a study group
// and a registration location: the ranking of one programme's candidates (printable),
// every applicant who chose a programme with score, rank and where he is accepted, and
// the applicants accepted nowhere with address and telephone.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmRangkingCamaruProgdi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRangkingCamaruProgdi(QWidget *parent = nullptr);

    void LoadRankingList();
    bool btnCetakClick(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                       const QString &exportPath = QString());

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    QPushButton *btnBrowse, *btnCari, *btnCetak, *btnTutup;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};

class TfrmPenerimaanMhsAll : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsAll(QWidget *parent = nullptr);

    void LoadScoreList();

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    QPushButton *btnBrowse, *btnCari, *btnTutup;
    TStringGrid *Grid;
};

class TfrmPenerimaanMhsTL : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsTL(QWidget *parent = nullptr);

    void LoadNotAcceptedList();
    bool btnExportClick(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                        const QString &exportPath = QString());

    TSelectionBar *Bar;
    TColumnComboBox *cmbSort;
    QPushButton *btnBrowse, *btnCari, *btnExport, *btnTutup;
    QCheckBox *cekOpen;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};
