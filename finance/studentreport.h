#pragma once
// The per-student finance reports: a student found by NIM within a chosen department, the
// student's rows of the ledger view saved as the report's snapshot, and the report shown in
// a preview that fills the window, under its button row. The windows differ in their
// period selectors, their rows, snapshot and template.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TPreviewButtons;
class TfrPreview;

class TStudentFinanceReport : public QWidget {
    Q_OBJECT
public:
    // "&Preview" (also Enter in edtNIM): the student again within the department, then the
    // report. False when nothing was printed.
    bool btnBrowseClick();
    QString studentId() const;

    QLabel *Image1;
    TColumnComboBox *cmbJurusan;
    QLineEdit *edtNIM;
    QPushButton *SpeedButton1;
    QLineEdit *edtNama;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    TPreviewButtons *previewButtons;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    struct ReportRows {
        QString sql;
        StatementParams params;
        QString cdsFile;
        QString reportFile;
    };
    TStudentFinanceReport(QWidget *parent, const char *instance, const QString &caption, int callerCode,
                          int firstPreviewButton);
    virtual ReportRows reportRows() const = 0;
    // The header's grid, for the window's own selectors (column 2 on).
    QGridLayout *headerGrid() const { return grid_; }
    void keyPressEvent(QKeyEvent *e) override;

private:
    QGridLayout *grid_;
};
