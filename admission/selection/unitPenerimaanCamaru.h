#pragma once
// Who the evaluation run accepted in one admission programme and class at one
// registration location, beside the programme's capacities and accepted counts: the
// newspaper list's export, the programme's re-sort and the cancel of ticked applicants.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmPenerimaanMhs : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhs(QWidget *parent = nullptr);

    void cmbProgdiClick();
    void ShowAcceptedRecap();
    void LoadAcceptedList();
    bool btnExportClick();
    QString exportStem() const;
    void BatalkanDiTerima1Click();
    void SortingUlang1Click();

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    TColumnComboBox *cmbKelas;
    TColumnComboBox *cmbSort;
    QLineEdit *txtKapasitasPagi, *txtKapasitasSore, *txtKapasitasCadangan;
    QLineEdit *txtRekapPagi, *txtRekapSore, *txtRekapCadangan;
    QPushButton *btnBrowse, *btnCari, *btnTutup, *btnExport, *btnBatalkan;
    QCheckBox *cekOpen;
    QMenu *PopupMenu1;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;
};
