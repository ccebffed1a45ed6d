#pragma once
// The programme finance reports: the department -> programme -> period header with the
// window's own selectors, "&Preview" and "&Keluar", and under them the report's preview,
// with the button row of the per-student reports or with the preview's own toolbar.
// "&Preview" saves the rows of the window's one select as its snapshot and prints the
// template over it; the database computes every figure.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"

#include <QList>
#include <QWidget>
#include <utility>

class QLabel;
class QPushButton;
class QVBoxLayout;
class TPeriodHeader;
class TPreviewButtons;
class TfrPreview;

class TProgrammeFinanceReport : public QWidget {
    Q_OBJECT
public:
    // "&Preview"; false when the print stopped with an error box.
    bool btnBrowseClick();

    QLabel *Image1;
    TPeriodHeader *header;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    TPreviewButtons *previewButtons = nullptr; // only with the button row
    Dataset cdsClient;
    TfrReport frReport1;

protected:
    struct ReportPrint {
        QString sql;
        StatementParams params;
        QString cdsFile;
        QString datasetName; // "cdsParent" or "cdsClient"
        QString reportFile;
        QList<std::pair<QString, QString>> variables; // besides "tanggal"
    };
    enum class Preview { ButtonRow, Toolbar };
    TProgrammeFinanceReport(QWidget *parent, const char *instance, const QString &caption, int headerParts,
                            Preview preview);
    virtual ReportPrint reportPrint() const = 0;
    // Under the period header, for the window's own selectors.
    QVBoxLayout *filters() const { return filters_; }

    // "code-name" of the department, with " / " and the programme's name when asked.
    QString departmentText(bool withProgramme) const;
    // The year, " ", the semester's text.
    QString periodText() const;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QVBoxLayout *filters_;
};
