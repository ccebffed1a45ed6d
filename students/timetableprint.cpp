/*
 * Base of the timetable print windows. It stacks a class chain limited to the period, the Browse
 * and Keluar buttons and a report preview that fills the rest of the window. Both the preview's
 * close action and "&Keluar" close the window. A derived window calls printTimetable, which
 * records the file names, runs the query with the chain's parameters, saves the rows to the cds
 * file and passes a SnapshotPrintJob, with the header variables, to SnapshotPrint.
 */
#include "students/timetableprint.h"

#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

TTimetablePrint::TTimetablePrint(const char *instance, const QString &caption, QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    Chain = new TClassChain(TClassChain::Period, this);
    layout->addWidget(Chain);
    // buttons_ is kept as a member so the derived windows can reach the button row after
    // construction.
    buttons_ = new QHBoxLayout;
    addBrowseButtons(this, buttons_, btnBrowse, btnKeluar);
    layout->addLayout(buttons_);

    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);
    // Binding the report to this preview makes its output appear inside the window rather than in
    // a separate one.
    frReport1.setPreview(frPreview1);
    const std::pair<const char *, const char *> hints[] = {
        {"actZoomPage", "Zoom to fit"},    {"actZoom100", "Zoom to 100%"},   {"actZoomWidth", "Zoom to page width"},
        {"actFirst", "First page"},        {"actPrior", "Previous page"},    {"actNext", "Next page"},
        {"actLast", "Last page"},          {"actExport", "Save report"},     {"actPrint", "Print report"},
        {"actClose", "Close preview"}};
    // Tooltips go on the preview actions found by object name. Any name missing from the toolbar
    // is skipped.
    for (const auto &[action, hint] : hints)
        if (auto *a = frPreview1->toolbar()->findChild<QAction *>(QString::fromLatin1(action)))
            a->setToolTip(QString::fromLatin1(hint));
    connect(frPreview1, &TfrPreview::closeRequested, this, &QWidget::close);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TTimetablePrint::keyPressEvent(QKeyEvent *e)
{
    // The preview gets every key first. Only the keys it does not handle go on to QWidget.
    if (!frPreview1->handleKey(e))
        QWidget::keyPressEvent(e);
}

bool TTimetablePrint::printTimetable(const QString &sql, const QString &cdsFile, const QString &reportFile,
                                     const QString &periode, SnapshotPrintJob::Output output,
                                     const QString &exportPath)
{
    CdsFile = cdsFile;
    ReportFile = reportFile;
    // The rows are written to PathCds plus cdsFile, and the job is given that same cdsFile name.
    nativeRows(sql, Chain->params(sql)).SaveToFile(PathCds + cdsFile);
    const TClassChain &c = *Chain;
    SnapshotPrintJob job;
    job.reportFile = reportFile;
    job.cdsFile = cdsFile;
    job.datasets = {{QStringLiteral("cdsParent"), &cdsParent, QString()}};
    // Each header variable joins columns 1 and 2 of the selector's chosen row with a hyphen, for
    // example "A" and "B" become 'A-B' once quoted.
    job.variables = {
        {QStringLiteral("jurusan"), QuotedStr(c.cmbJurusan->selectedText(1) + u'-' + c.cmbJurusan->selectedText(2))},
        {QStringLiteral("progdi"), QuotedStr(c.cmbProgdi->selectedText(1) + u'-' + c.cmbProgdi->selectedText(2))},
        {QStringLiteral("periode"), QuotedStr(periode)},
        {QStringLiteral("kurikulum"), QuotedStr(c.kurikulum())}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    // The result of SnapshotPrint is returned as it is.
    return SnapshotPrint(frReport1, job);
}
