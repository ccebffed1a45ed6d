/*
 * Builds the shared window of the per-student finance reports and runs its one action. The header
 * grid holds a department combo, a NIM edit with a picker button, a read-only name edit, and the
 * Preview and Keluar buttons, with the preview pane and its buttons below. Preview, or Enter in
 * the NIM edit, looks the student up in the chosen department, writes the subclass's rows to a
 * snapshot file and prints that snapshot into the embedded preview. The loaded student id lives in
 * the name edit's hint, and any edit of the NIM clears it.
 */
#include "finance/studentreport.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "finance/studentlookup.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/frpreview.h"
#include "platform/report/previewbuttons.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/reportpanel.h"
#include "platform/clock.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "selectors/unitLibrary.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TStudentFinanceReport::TStudentFinanceReport(QWidget *parent, const char *instance, const QString &caption,
                                             int callerCode, int firstPreviewButton)
    : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, instance, caption);
    QFrame *header = nullptr;
    QHBoxLayout *row = makeReportPanel(this, &header, &Image1);
    // Kept in grid_ so a subclass can add its own selectors beside these four rows through
    // headerGrid().
    grid_ = new QGridLayout;
    row->addLayout(grid_, 1);
    layout->addWidget(header);

    cmbJurusan = new TColumnComboBox(header, QStringLiteral("cmbJurusan"));
    edtNIM = makeEdit(header, "edtNIM", 11);
    SpeedButton1 = makeButton(header, "SpeedButton1", QStringLiteral(".."));
    edtNama = makeEdit(header, "edtNama");
    edtNama->setReadOnly(true);
    btnBrowse = makeButton(header, "btnBrowse", QStringLiteral("&Preview"));
    btnKeluar = makeButton(header, "btnKeluar", QStringLiteral("&Keluar"));
    grid_->addWidget(new QLabel(QStringLiteral("JURUSAN"), header), 0, 0);
    grid_->addWidget(cmbJurusan, 0, 1);
    auto *nim = new QHBoxLayout;
    nim->addWidget(edtNIM);
    nim->addWidget(SpeedButton1);
    grid_->addWidget(new QLabel(QStringLiteral("NIM"), header), 1, 0);
    grid_->addLayout(nim, 1, 1);
    grid_->addWidget(new QLabel(QStringLiteral("NAMA"), header), 2, 0);
    grid_->addWidget(edtNama, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnBrowse);
    buttons->addWidget(btnKeluar);
    grid_->addLayout(buttons, 3, 1);

    frPreview1 = new TfrPreview(this, false);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    previewButtons = new TPreviewButtons(this, frPreview1, firstPreviewButton);
    layout->addWidget(previewButtons);
    layout->addWidget(frPreview1, 1);
    // frReport1 is bound to this window's preview pane, so the embedded output of SnapshotPrint
    // lands here.
    frReport1.setPreview(frPreview1);
    FillJurusanCombo(cmbJurusan);

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    onSignal(edtNIM, &QLineEdit::returnPressed, this, [this] { btnBrowseClick(); });
    // Any edit of the NIM drops the loaded name and id, so the name shown cannot outlive the
    // number it was found for.
    onSignal(edtNIM, &QLineEdit::textChanged, this, [this] { clearLoadedStudent(edtNama); });
    // callerCode is narrowed to quint8 for the picker, so it must lie in 0..255.
    onSignal(SpeedButton1, &QPushButton::clicked, this,
             [callerCode] { OpenLookupDialog(LookupDialog::Mahasiswa, quint8(callerCode)); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(previewButtons, &TPreviewButtons::closeRequested, this, &QWidget::close);
}

QString TStudentFinanceReport::studentId() const
{
    return loadedStudentId(edtNama);
}

void TStudentFinanceReport::keyPressEvent(QKeyEvent *e)
{
    // Keys that the preview buttons take stop here; any other key goes to the default handling.
    if (!TPreviewButtons::forwardWindowKey(this, frPreview1, e))
        QWidget::keyPressEvent(e);
}

bool TStudentFinanceReport::btnBrowseClick()
{
    showPending();
    // The department id is the first column of the chosen combo row, and a NIM is matched only
    // within that department.
    const Dataset student = readNativeRow(
        QStringLiteral("select f_nama, f_mahasiswa_id from t_mahasiswa where f_nim = :nim and f_jurusan_id = "
                       ":jurusan_id"),
        {{QStringLiteral("nim"), edtNIM->text()}, {QStringLiteral("jurusan_id"), cmbJurusan->selectedText(0).toInt()}});
    if (student.IsEmpty()) {
        ShowMsg(QStringLiteral("Mahasiswa Tidak Diketemukan Pada Jurusan Terpilih"), 0);
        return false;
    }
    edtNama->setText(student.FieldByName(QStringLiteral("f_nama")).asString());
    setControlHint(edtNama, student.FieldByName(QStringLiteral("f_mahasiswa_id")).asString());
    showPending();
    // A found row with an empty f_mahasiswa_id leaves no loaded student, so nothing is printed.
    // Past this point, reportRows() runs only with a non-empty studentId().
    if (studentId().isEmpty())
        return false;
    const ReportRows rows = reportRows();
    // The rows are saved to PathCds + cdsFile before printing, because the job is given that same
    // file name to read into cdsClient.
    nativeRows(rows.sql, rows.params).SaveToFile(PathCds + rows.cdsFile);
    SnapshotPrintJob job;
    job.reportFile = rows.reportFile;
    job.cdsFile = rows.cdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    // The report variable tanggal carries the current date as a quoted DD/MM/YYYY string.
    job.variables = {{QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD/MM/YYYY"), Now()))}};
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
