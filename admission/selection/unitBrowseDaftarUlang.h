#pragma once
// The re-registered applicants of one admission programme and class, over every
// registration location, beside the programme's capacities; exported in the newspaper
// layout of the regular acceptance from the window's own snapshot.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmBrowseDaftarUlang : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBrowseDaftarUlang(QWidget *parent = nullptr);

    void LoadReregisteredList();
    bool btnExportClick();
    void cmbProgdiClick();

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    TColumnComboBox *cmbKelas;
    TColumnComboBox *cmbSort;
    QLineEdit *txtKapasitasPagi, *txtKapasitasSore, *txtKapasitasCadangan;
    QPushButton *btnBrowse, *btnCari, *btnTutup, *btnExport;
    QCheckBox *cekOpen;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};
