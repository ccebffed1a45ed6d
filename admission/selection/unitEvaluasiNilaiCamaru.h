#pragma once
// The ranking run of a study group and location, the list of scored applicants with their
// score and rank per choice, and its export as an Excel workbook.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class TSelectionBar;
class TStringGrid;

class TfrmEvaluasiNilaiCamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEvaluasiNilaiCamaru(QWidget *parent = nullptr);

    void LoadChoiceRankingList();
    void btnHitungClick();
    bool btnExportClick();
    // The workbook's name without folder and extension: study group and cohort.
    QString exportStem() const;

    TSelectionBar *Bar;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnHitung;
    QPushButton *btnCari;
    QPushButton *btnExport;
    QCheckBox *cekOpen;
    QPushButton *btnBatal;
    Dataset cdsClient;
    TfrReport frReport1;
};
