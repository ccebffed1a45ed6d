/*
 * Prints one class's attendance sums and compensation for one lecture week into a preview embedded
 * in the window. Cetak extends the inherited week query with six per-student server functions and
 * sorts by name. It writes the result to kompensasi.cds under PathCds, then hands SnapshotPrint a
 * job naming that file, the cdsParent dataset and the header variables. The week dates are loaded
 * at start and reloaded after most chain or week changes, so the printed date range follows the
 * current selection.
 */
#include "students/unitKompensasiCetak.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmKompensasiCetak::TfrmKompensasiCetak(QWidget *parent)
    : TCompensationWeekWindow(parent, "frmKompensasiCetak", QStringLiteral("Cetak Kompensasi Mahasiswa Mingguan"))
{
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    row_->addWidget(btnBrowse);
    row_->addWidget(btnKeluar);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    static_cast<QVBoxLayout *>(layout())->addWidget(frPreview1, 1);
    // Tying the report to the embedded preview is what makes a print appear inside the window; a
    // close request from the preview closes the whole window.
    frReport1.setPreview(frPreview1);
    connect(frPreview1, &TfrPreview::closeRequested, this, &QWidget::close);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);

    // A semester or class letter choice refills the course semesters (back to "1"); any
    // other choice but the department's and programme's dates the week again.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Semester || part == TClassChain::Kelas)
            FillNumberCombo(Chain->cmbSemesterMK);
        if (part != TClassChain::Jurusan && part != TClassChain::Progdi)
            LoadWeekDates();
    });
    onSignal(cmbMinggu, &QComboBox::activated, this, [this] { LoadWeekDates(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Cetak(); });
    // Called after the handlers are connected, so the initial selection already has its week dates
    // before the first print.
    LoadWeekDates();
}

void TfrmKompensasiCetak::keyPressEvent(QKeyEvent *e)
{
    // The preview gets each key first; only keys it does not handle reach the default widget
    // handling.
    if (!frPreview1->handleKey(e))
        QWidget::keyPressEvent(e);
}

bool TfrmKompensasiCetak::Cetak(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // Builds one extra select item with a leading comma so it can follow the base select list;
    // fn("fn_izinsemester_minggu", "izin_minggu") gives ",
    // fn_izinsemester_minggu(a.f_mahasiswa_id,:thakad, cint2(:semester), cint2(1),
    // cint2(:minggu_ke) ) as izin_minggu".
    auto fn = [](const char *name, const char *as) -> QString {
        return QStringLiteral(",    ") + QString::fromLatin1(name) +
               QStringLiteral("(a.f_mahasiswa_id,:thakad, cint2(:semester), cint2(1), cint2(:minggu_ke) ) as ") +
               QString::fromLatin1(as);
    };
    const QString sql = weekSql(fn("fn_alpasemester_minggulalu", "alpa_lalu") +
                                    fn("fn_izinsemester_minggulalu", "izin_lalu") +
                                    fn("fn_izinsemester_minggu", "izin_minggu") +
                                    fn("fn_kompensasi_mingguini", "kompensasi_minggu_ini") +
                                    fn("fn_kompensasi_minggulalu", "kompensasi_minggu_lalu") +
                                    fn("fn_totaltidakhadir_mingguini", "total_tidak_hadir"),
                                QStringLiteral("a.f_nama asc "));
    CdsFile = QStringLiteral("kompensasi.cds");
    ReportFile = QStringLiteral("rptKompensasi.frf");
    // The rows are saved before SnapshotPrint runs, since the job refers to them only through the
    // file name in CdsFile.
    nativeRows(sql, weekParams(sql)).SaveToFile(PathCds + CdsFile);

    const TClassChain &c = *Chain;
    const QString shortDate = QStringLiteral("dd mmm yyyy");
    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsParent"), &cdsParent, QString()}};
    // Every value passes through QuotedStr; the official's name and number are a single space
    // each, and kelas joins package and class letter with no separator.
    job.variables = {
        {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("dd mmmm yyyy"), Now().date()))},
        {QStringLiteral("jurusan"),
         QuotedStr(c.cmbJurusan->selectedText(2).toUpper() + u' ' + c.cmbJurusan->selectedText(3).toUpper())},
        {QStringLiteral("progdi"), QuotedStr(c.cmbProgdi->selectedText(2).toUpper())},
        {QStringLiteral("periode"),
         QuotedStr(c.thakad() + u' ' + c.cmbSemester->currentText().toUpper() + QStringLiteral(" REGULER "))},
        {QStringLiteral("kurikulum"), QuotedStr(c.kurikulum())},
        {QStringLiteral("nama_pejabat"), QuotedStr(QStringLiteral(" "))},
        {QStringLiteral("nip_pejabat"), QuotedStr(QStringLiteral(" "))},
        {QStringLiteral("minggu_ke"), QuotedStr(cmbMinggu->currentText())},
        {QStringLiteral("tanggal_absensi"), QuotedStr(FormatDateTime(shortDate, edtTanggal_1->date()) +
                                                      QStringLiteral(" s.d ") +
                                                      FormatDateTime(shortDate, edtTanggal_2->date()))},
        {QStringLiteral("kelas"), QuotedStr(c.paket() + c.kelas())}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    return SnapshotPrint(frReport1, job);
}
