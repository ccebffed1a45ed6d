#pragma once
// The groups of a new intake's introductory activity: the whole intake across departments
// with each student's class of the first semester; a group number given to the checked
// students; one group's list printed with an arrival or departure heading (rptKPSPP.frf).

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TStringGrid;

class TfrmKPSPP : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKPSPP(QWidget *parent = nullptr);

    enum { ColId = 1, ColCheck = 2, ColNim = 3, ColKelas = 8, ColGugus = 9 };

    void LoadDaftarKPSPP();
    // "Ubah Gugus": asks, gives the chosen group to the checked students, refills.
    void ChangeGroup();
    // "Cetak": asks, then prints every student of the intake in the chosen group.
    bool PrintGroup(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                    const QString &exportPath = QString());
    // The intake's first academic year ("2010/2011" for 2010).
    QString firstThakad() const;

    QLabel *Image1 = nullptr;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QComboBox *cmbGugus;
    QComboBox *cmbWaktu;
    QPushButton *Button1;
    QPushButton *Button2;
    TStringGrid *Grid;
    Dataset cdsClient;
    TfrReport frReport1;

private:
    void resetGrid();
    StatementParams listParams() const;
};
