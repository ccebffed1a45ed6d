#pragma once
// The timetable prints: a class chain without the class, "&Browse" that prints, and the
// report in a preview inside the window. The preview's bar closes the window, and keys
// that reach the window itself page and zoom the preview.

#include "database/dataset.h"
#include "platform/report/frpreview.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TClassChain;

class TTimetablePrint : public QWidget {
    Q_OBJECT
public:
    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    Dataset cdsParent;
    TfrReport frReport1;

protected:
    TTimetablePrint(const char *instance, const QString &caption, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;

    // Saves the rows of sql (bound to the chain) as cdsFile and prints them through
    // reportFile with the variables jurusan, progdi, periode and kurikulum. False after
    // an error box.
    bool printTimetable(const QString &sql, const QString &cdsFile, const QString &reportFile,
                        const QString &periode, SnapshotPrintJob::Output output, const QString &exportPath);

    QHBoxLayout *buttons_;
};
