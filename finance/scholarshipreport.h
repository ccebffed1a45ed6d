#pragma once
// The frame of the scholarship reports: the period and scholarship selectors in a header
// panel, "&Preview" and "&Keluar", and under them the report's preview with its extra
// "Print" button. "&Preview" saves the rows of the window's select as its snapshot in
// PathCds, prints the template over that snapshot into the preview and remembers the
// prepared report; "Print" opens the print dialog for it, and does nothing before the
// first preview.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TColumnComboBox;
class TfrPreview;

class TScholarshipReport : public QWidget {
    Q_OBJECT
public:
    // "&Preview"; false when the print stopped with an error box.
    bool Preview();
    // "Print".
    void PrintPrepared();
    bool isPrepared() const { return prepared_; }

    QLabel *Image1 = nullptr;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    TColumnComboBox *cmbBeasiswa;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    QToolButton *frSpeedButton1;
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    // What one preview prints.
    struct ReportPrint {
        QString sql;
        StatementParams params;
        QString cdsFile;
        QString reportFile;
        QList<std::pair<QString, QString>> variables;
    };
    enum class Refill { OnYearOrSemester, OnYearOnly };

    // `nameWidth`: the width of the scholarship names in their selector.
    TScholarshipReport(QWidget *parent, const char *instance, const QString &caption, int nameWidth, Refill refill);

    virtual ReportPrint reportPrint() const = 0;

    // The header panel's layout, for the window's own selectors (under the period row).
    QVBoxLayout *panel() const { return panel_; }
    // The period parameters (:thakad, :semester) and the scholarship (:beasiswa_id).
    StatementParams periodParams() const;
    // The variables: "thakad" (year, " Semester ", semester) and, with `signed`, the
    // server's date "tanggal" and the operator "username".
    QList<std::pair<QString, QString>> headingVariables(bool withDateAndUser) const;

private:
    QVBoxLayout *panel_;
    int nameWidth_;
    bool prepared_ = false;
};
