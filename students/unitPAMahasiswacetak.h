#pragma once
// The print of one lecturer's active advisees in one programme (rptPA.frf), shown in the
// preview inside the window.

#include "database/dataset.h"
#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TAcademicFilterBar;
class TColumnComboBox;

class TfrmPAMahasiswaCetak : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPAMahasiswaCetak(QWidget *parent = nullptr);

    // "&Browse": the lecturer of the NIP as typed, his advisees saved as daftarpa.cds and
    // printed; a NIP that is no lecturer's is warned about and prints nothing. False then
    // or after an error box.
    bool PrintAdvisees(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Embedded,
                       const QString &exportPath = QString());

    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtNIP;
    QToolButton *btnSearch;
    QLabel *edtNama;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    Dataset cdsClient;
    TfrReport frReport1;

private:
    void clearLecturer();
};
