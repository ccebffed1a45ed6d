#pragma once
// The final re-registration results of one admission programme and class after the
// evaluation: who holds the place now, his re-registration state and the programme he
// came from. Three windows differ in how the programme is chosen, a telephone column and
// their templates. The export first saves only the applicants who moved into the class,
// and the print prints whatever the acceptance snapshot holds.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmPenerimaanMhsGugur : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsGugur(QWidget *parent = nullptr);

    void LoadReregistrationResult();
    void SaveMovedApplicants();
    bool btnExportClick();
    bool btnPrintClick(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                       const QString &exportPath = QString());
    void resetGrid();

    TSelectionBar *Bar;
    TColumnComboBox *cmbJurusan = nullptr; // by study programme only
    TColumnComboBox *cmbDiterima = nullptr; // by admission programme
    TColumnComboBox *cmbProgdi = nullptr;   // by study programme only
    TColumnComboBox *cmbKelas;
    TColumnComboBox *cmbFilter;
    QPushButton *btnBrowse, *btnCari, *btnTutup, *btnExport, *btnPrint;
    QCheckBox *cekOpen;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    enum class Choice { AdmissionProgramme, AdmissionProgrammeWithTelephone, StudyProgramme };
    TfrmPenerimaanMhsGugur(QWidget *parent, Choice choice);

private:
    QString statement(bool moved) const;
    StatementParams params(bool moved) const;
    QString programmeCode() const;
    QString programmeName() const;
    void fillStudyProgrammes();
    Choice choice_;
};

class TfrmCetakHasilEvaluasi : public TfrmPenerimaanMhsGugur {
    Q_OBJECT
public:
    explicit TfrmCetakHasilEvaluasi(QWidget *parent = nullptr);
};

class TfrmCetakHasilEvaluasi1 : public TfrmPenerimaanMhsGugur {
    Q_OBJECT
public:
    explicit TfrmCetakHasilEvaluasi1(QWidget *parent = nullptr);
};
