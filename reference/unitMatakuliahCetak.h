#pragma once
// The course list of one department, programme and curriculum, printed through
// rptDaftarMatakuliah.frf into the preview inside the window.

#include "database/dataset.h"
#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QPushButton;
class TAcademicFilterBar;
class TfrPreview;

class TfrmMatakuliahCetak : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMatakuliahCetak(QWidget *parent = nullptr);

    // The snapshot daftarcetakmatakuliah.cds of the chosen courses.
    void SaveCourseListCds();
    // The report over the snapshot, shown in frPreview1; false after an error box.
    bool PrintCourseList();

    TAcademicFilterBar *Filter;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    Dataset cdsClient;
    TfrReport frReport1;
};
