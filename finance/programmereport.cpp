/*
 * Serves as the base window of the programme finance reports. It places a period header with a
 * layout for the subclass's selectors, "&Preview" and "&Keluar" buttons, and an embedded preview
 * that comes either with a button row or with its own toolbar. "&Preview" asks the subclass for a
 * ReportPrint, saves that select's rows as a snapshot under PathCds, and prints the template over
 * it with "tanggal" added to the variables.
 */
#include "finance/programmereport.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/frpreview.h"
#include "platform/report/previewbuttons.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/reportpanel.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TProgrammeFinanceReport::TProgrammeFinanceReport(QWidget *parent, const char *instance, const QString &caption,
                                                 int headerParts, Preview preview)
    : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, instance, caption);
    QFrame *panel = nullptr;
    QHBoxLayout *row = makeReportPanel(this, &panel, &Image1);
    auto *column = new QVBoxLayout;
    // Perkuliahan is always added to the subclass's header parts, and the semesters are listed by
    // programme.
    header = new TPeriodHeader(panel, headerParts | TPeriodHeader::Perkuliahan, TPeriodHeader::Semesters::ByProgramme);
    column->addWidget(header);
    filters_ = new QVBoxLayout;
    column->addLayout(filters_);
    row->addLayout(column, 1);
    addPreviewAndClose(panel, row, &btnBrowse, &btnKeluar);
    layout->addWidget(panel);

    frPreview1 = new TfrPreview(this, preview == Preview::Toolbar);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    // Only the button-row variant creates previewButtons; keyPressEvent tests that pointer, so in
    // toolbar mode keys go straight to QWidget.
    if (preview == Preview::ButtonRow) {
        previewButtons = new TPreviewButtons(this, frPreview1);
        layout->addWidget(previewButtons);
        connect(previewButtons, &TPreviewButtons::closeRequested, this, &QWidget::close);
    } else {
        connect(frPreview1, &TfrPreview::closeRequested, this, &QWidget::close);
    }
    layout->addWidget(frPreview1, 1);
    frReport1.setPreview(frPreview1);
    header->fill();

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TProgrammeFinanceReport::keyPressEvent(QKeyEvent *e)
{
    // With a button row, forwardWindowKey reports whether it took the key; an untaken key, or any
    // key without the row, gets default handling.
    if (!previewButtons || !TPreviewButtons::forwardWindowKey(this, frPreview1, e))
        QWidget::keyPressEvent(e);
}

QString TProgrammeFinanceReport::departmentText(bool withProgramme) const
{
    QString text = header->cmbJurusan->selectedText(1) + QStringLiteral("-") + header->cmbJurusan->selectedText(2);
    // cmbProgdi can be null, in which case only "code-name" of the department is returned even
    // when the programme is asked for.
    if (withProgramme && header->cmbProgdi)
        text += QStringLiteral(" / ") + header->cmbProgdi->selectedText(2);
    return text;
}

QString TProgrammeFinanceReport::periodText() const
{
    return header->thakad() + QStringLiteral(" ") + header->cmbSemester->currentText();
}

bool TProgrammeFinanceReport::btnBrowseClick()
{
    showPending();
    const ReportPrint p = reportPrint();
    nativeRows(p.sql, p.params).SaveToFile(PathCds + p.cdsFile);
    showPending();
    SnapshotPrintJob job;
    job.reportFile = p.reportFile;
    job.cdsFile = p.cdsFile;
    // The snapshot file is loaded into cdsClient under the subclass's dataset name.
    job.datasets = {{p.datasetName, &cdsClient, {}}};
    job.variables = p.variables;
    // Today's date is appended after the subclass's variables, quoted as text.
    job.variables.append({QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD/MM/YYYY"), Now()))});
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    // The result is false when the print stopped with an error box.
    return SnapshotPrint(frReport1, job);
}
