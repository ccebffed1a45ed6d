#pragma once
// The registration status lists of one department and period (active, on leave, not yet
// registered): each load saves its rows as the window's snapshot in PathCds at once, so a
// print always shows the last load, even one made before the window opened.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TPeriodHeader;
class TStringGrid;

class TStatusList : public QWidget {
    Q_OBJECT
public:
    void btnBrowseClick();
    // Prints the snapshot through the template with the window's variables.
    bool PrintList(const QString &reportFile, const QList<std::pair<QString, QString>> &extra);

    QLabel *Image1 = nullptr;
    TPeriodHeader *header;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnProses;
    QPushButton *btnKeluar;
    Dataset cdsClient;
    TfrReport frReport1;
    // Where a print goes; the preview window unless a test asks for another output.
    SnapshotPrintJob::Output printOutput = SnapshotPrintJob::Output::Preview;
    QString printPath;
    // The "&Cetak" pop-up menu of the lists with two prints (null in the others).
    QMenu *PopupMenu1 = nullptr;
    QAction *LaporanUntukJurusan1 = nullptr;
    QAction *LaporanStatusKeuangan1 = nullptr;

protected:
    TStatusList(QWidget *parent, const char *instance, const QString &caption, int headerParts,
                const QString &cdsFile);
    // The lists' one select: the students whose status function gives `status` in the
    // period, with `identity` after the NIM and `filter` added to the condition.
    static QString statusSelect(const QString &identity, const QString &status, const QString &filter);
    // "&Cetak" opens the pop-up menu of the two prints at the mouse cursor.
    void addPrintMenu(const std::function<void()> &forDepartment, const std::function<void()> &financeStatus);
    virtual QString select() const = 0;
    virtual QStringList paramNames() const = 0;
    // Each row of a load, before it is shown.
    virtual void counted(const Dataset &) {}
    virtual void loadStarted() {}
    // The empty list with its headers.
    void resetList();

private:
    QString cdsFile_;
};
