#pragma once
// The highest and lowest written-test score per admission programme of the main intake,
// the reserve intake and the re-registered, for one year, in the window's own preview
// with its print and exports. Two commands open it; they differ only in the first year
// of the year list.

#include "database/dataset.h"
#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QComboBox;
class QPushButton;

class TScoreSummaryWindow : public QWidget {
    Q_OBJECT
public:
    void PrepareScoreSummary();
    bool ShowScoreSummary();
    bool btnBrowseClick(); // "&Preview": both

    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnBatal;
    TfrPreview *frPreview1;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    TScoreSummaryWindow(QWidget *parent, const char *instance, int firstYear);
};

class TfrmScoreNilaiCamaru : public TScoreSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmScoreNilaiCamaru(QWidget *parent = nullptr);
};

class TfrmDaftarSMUJSP : public TScoreSummaryWindow {
    Q_OBJECT
public:
    explicit TfrmDaftarSMUJSP(QWidget *parent = nullptr);
};
