/*
 * Builds the shared window of the scholarship reports and runs its preview and print. The
 * constructor lays out the header: the logo, the period row, then an open panel layout for a
 * subclass's own selectors. It also builds the preview with its Print button, fills the three
 * selectors and connects them. Preview takes everything it prints from the subclass's reportPrint.
 * One preview saves the select's rows as the snapshot, prints the template over it into the
 * embedded preview and remembers whether that worked.
 */
#include "finance/scholarshipreport.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "finance/scholarships.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TScholarshipReport::TScholarshipReport(QWidget *parent, const char *instance, const QString &caption, int nameWidth,
                                       Refill refill)
    : QWidget(parent), nameWidth_(nameWidth)
{
    QVBoxLayout *layout = beginWorkingWindow(this, instance, caption);
    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    auto *headerRow = new QHBoxLayout(header);
    Image1 = new QLabel(header);
    Image1->setObjectName(QStringLiteral("Image1"));
    if (MainShell *shell = mainShell())
        Image1->setPixmap(shell->logo());
    headerRow->addWidget(Image1);
    panel_ = new QVBoxLayout;
    // Stretch 1 lets the panel, where subclasses add rows through panel(), take the header's width
    // beside the logo.
    headerRow->addLayout(panel_, 1);
    layout->addWidget(header);

    auto *row = new QHBoxLayout;
    cmbThakad = new QComboBox(header);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(header);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    cmbBeasiswa = new TColumnComboBox(header, QStringLiteral("cmbBeasiswa"));
    btnBrowse = makeButton(header, "btnBrowse", QStringLiteral("&Preview"));
    btnKeluar = makeButton(header, "btnKeluar", QStringLiteral("&Keluar"));
    row->addWidget(new QLabel(QStringLiteral("Periode"), header));
    row->addWidget(cmbThakad);
    row->addWidget(new QLabel(QStringLiteral("Semester"), header));
    row->addWidget(cmbSemester);
    row->addWidget(new QLabel(QStringLiteral("Beasiswa"), header));
    row->addWidget(cmbBeasiswa, 1);
    row->addWidget(btnBrowse);
    row->addWidget(btnKeluar);
    panel_->addLayout(row);

    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    frSpeedButton1 = new QToolButton(frPreview1);
    frSpeedButton1->setObjectName(QStringLiteral("frSpeedButton1"));
    frSpeedButton1->setText(QStringLiteral("Print"));
    frPreview1->toolbar()->addWidget(frSpeedButton1);
    layout->addWidget(frPreview1, 1);
    frReport1.setPreview(frPreview1);

    FillThakadCombo(cmbThakad);
    FillSemesterCombo(cmbSemester);
    FillBeasiswaCombo(cmbBeasiswa, nameWidth_);

    // A year change always reloads the scholarship list; a semester change does so only when the
    // subclass asked for Refill::OnYearOrSemester.
    onSignal(cmbThakad, &QComboBox::activated, this, [this] { FillBeasiswaCombo(cmbBeasiswa, nameWidth_); });
    if (refill == Refill::OnYearOrSemester)
        onSignal(cmbSemester, &QComboBox::activated, this, [this] { FillBeasiswaCombo(cmbBeasiswa, nameWidth_); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Preview(); });
    onSignal(btnKeluar, &QPushButton::clicked, this, [this] { close(); });
    onSignal(frSpeedButton1, &QToolButton::clicked, this, [this] { PrintPrepared(); });
}

StatementParams TScholarshipReport::periodParams() const
{
    // The semester is the selector's position plus one, so its first entry binds 1 and its second
    // 2; beasiswa_id binds NULL while no scholarship is chosen.
    return {{QStringLiteral("thakad"), cmbThakad->currentText()},
            {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
            {QStringLiteral("beasiswa_id"), chosenId(cmbBeasiswa)}};
}

QList<std::pair<QString, QString>> TScholarshipReport::headingVariables(bool withDateAndUser) const
{
    // QuotedStr makes each value a string literal for the template: year text Y with semester text
    // S gives 'Y Semester S'.
    QList<std::pair<QString, QString>> v = {
        {QStringLiteral("thakad"),
         QuotedStr(cmbThakad->currentText() + QStringLiteral(" Semester ") + cmbSemester->currentText())}};
    if (withDateAndUser) {
        v.append({QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("dd mmm yyyy"), GetServerTime()))});
        v.append({QStringLiteral("username"), QuotedStr(LoginUserName.str())});
    }
    return v;
}

bool TScholarshipReport::Preview()
{
    const ReportPrint p = reportPrint();
    // The rows are written before the print because the job is only given the snapshot's file name
    // to print from.
    nativeRows(p.sql, p.params).SaveToFile(PathCds + p.cdsFile);
    ReportFile = p.reportFile;
    CdsFile = p.cdsFile;
    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    job.variables = p.variables;
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    // prepared_ takes each result, so a failed preview turns Print off again until a later one
    // succeeds.
    prepared_ = SnapshotPrint(frReport1, job);
    return prepared_;
}

void TScholarshipReport::PrintPrepared()
{
    if (prepared_)
        frReport1.PrintPreparedReport(1, true, this);
}
