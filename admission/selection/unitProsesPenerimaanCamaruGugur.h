#pragma once
// The evaluation after re-registration for one admission programme placed in one study
// programme at one registration location: the accepted applicants who did not re-register
// drop out ("GUGUR"), then each remaining applicant is offered a freed place by the
// database. The second window lists only applicants with a class, shows the re-registered
// counts per class and exports the list.

#include "database/dataset.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmProsesPenerimaanMhsGugur : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProsesPenerimaanMhsGugur(QWidget *parent = nullptr);

    void LoadReregistrationEvaluation();
    // The two passes over the listed rows.
    void btnSimpanClick();

    TSelectionBar *Bar;
    TColumnComboBox *cmbDiterima;
    TColumnComboBox *cmbProgdi;
    TColumnComboBox *cmbFilter;
    QPushButton *btnBrowse, *btnCari, *btnTutup, *btnSimpan;
    TStringGrid *Grid;

protected:
    TfrmProsesPenerimaanMhsGugur(QWidget *parent, bool reserveList);
    // The controls the passes switch off while they run.
    QList<QWidget *> controls_;
    virtual void afterEvaluation() {}
    void fillProgrammes();
    void resetGrid();

private:
    bool reserveList_;
};

class TfrmProsesPenerimaanMhsGugur1 : public TfrmProsesPenerimaanMhsGugur {
    Q_OBJECT
public:
    explicit TfrmProsesPenerimaanMhsGugur1(QWidget *parent = nullptr);

    void ShowReregisteredCounts();
    bool btnExportClick();

    QPushButton *btnExport;
    QCheckBox *cekOpen;
    QLineEdit *txtKapasitasPagi, *txtKapasitasSore, *txtKapasitasCadangan, *txtNR, *txtNRCad;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    void afterEvaluation() override { ShowReregisteredCounts(); }
};
