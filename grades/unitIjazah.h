#pragma once
// Diplomas: the graduates of a programme and intake, one diploma printed straight to the
// printer per checked graduate (front with or without the officials' block, or the back),
// a double-click previews one, whose prepared pages can be corrected before printing;
// the list is exported as a workbook into the export folder. The diploma receipt list
// (TfrmTandaTerimaIjazah) shows a programme's graduates of one intake, with photos, in
// a preview inside its window.

#include "database/dataset.h"
#include "grades/graduatelist.h"
#include "platform/report/frreport.h"

class TDatePicker;
class TfrPreview;

class TfrmIjazah : public TGraduateList {
    Q_OBJECT
public:
    explicit TfrmIjazah(QWidget *parent = nullptr);

    QString reportFile() const;
    bool PrintIjazah(const QString &mahasiswaId, bool preview);
    void btnCetakClick();
    // Saves the list as <programme>_<intake>.xls in the export folder; the path written,
    // empty after an error box.
    QString btnExportClick();

    QComboBox *cmbPilihan;
    QComboBox *cmbPejabat;
    QPushButton *btnCetak;
    QPushButton *btnExport;
    Dataset cdsClient;
    TfrReport frReport1;
};

class TfrmTandaTerimaIjazah : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTandaTerimaIjazah(QWidget *parent = nullptr);
    bool btnBrowseClick();

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    TDatePicker *edtTglWisuda;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    TfrReport frReport1;
    Dataset cdsClient;
};

// The export file name of a programme's intake: "/" and "\" in the programme name become
// "-" and nothing else in it can lead out of the export folder.
QString ijazahExportName(const QString &programme, const QString &intake);
