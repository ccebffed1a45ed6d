#pragma once
// Temporary student numbers of one programme's re-registered web-track applicants: the
// list, the database's numbering run, the reset of ticked numbers not yet posted, three
// printed lists and the Excel export.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class TProgrammeChoice;
class TStringGrid;

class TfrmPemberianNIM : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPemberianNIM(QWidget *parent = nullptr);

    void LoadNimList();
    void ProcessNumbers();
    void ResetNumbers();
    enum Print { NilaiUjian, JenisKelamin, DaftarUlang };
    bool PrintList(Print which, SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                   const QString &exportPath = {});
    bool ExportList();

    TProgrammeChoice *Programme;
    QPushButton *btnBrowse;
    QPushButton *btnProses;
    QPushButton *Button1;
    QPushButton *btnPrint;
    QPushButton *btnExport;
    QCheckBox *cbOpenExcel;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    TStringGrid *Grid;

private:
    void emptyGrid();
    QList<std::pair<QString, QString>> variables() const;

    Dataset cdsClient;
    TfrReport frReport1;
};
