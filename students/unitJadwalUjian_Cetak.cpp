/*
 * Builds the exam print window on TTimetablePrint, with Browse wired to PrintJadwalUjian.
 */
#include "students/unitJadwalUjian_Cetak.h"

#include "platform/handlers.h"
#include "selectors/classchain.h"
#include "students/examlist.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolBar>

TfrmJadwalUjian_Cetak::TfrmJadwalUjian_Cetak(QWidget *parent)
    : TTimetablePrint("frmJadwalUjian_Cetak", QStringLiteral("Cetak Jadwal Ujian Akhir Semester"), parent)
{
    // "Zoom to 100%" has no action in this window.
    if (auto *a = frPreview1->toolbar()->findChild<QAction *>(QStringLiteral("actZoom100")))
        QObject::disconnect(a, SIGNAL(triggered(bool)), nullptr, nullptr);
    // The click uses PrintJadwalUjian's default output arguments.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { PrintJadwalUjian(); });
}

bool TfrmJadwalUjian_Cetak::PrintJadwalUjian(SnapshotPrintJob::Output output, const QString &exportPath)
{
    const TClassChain &c = *Chain;
    // The report title joins the year, semester text and lecture-type text with spaces, read from
    // the chain at print time.
    return printTimetable(ExamListSql, QStringLiteral("jadwalujian.cds"), QStringLiteral("rptJadwalUjian.frf"),
                          c.thakad() + u' ' + c.cmbSemester->currentText() + u' ' + c.cmbPerkuliahan->currentText(),
                          output, exportPath);
}
