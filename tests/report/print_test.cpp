// Printing through the report component: direct print, the preview with its editing, the
// embedded preview, and SnapshotPrint from a query to the PDF.
#include "tests/report/helpers.h"

#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/sysinfo.h"
#include "tests/support/printfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Loads the student-list template, binds ds under the name "cdsClient" and fills the variables the
// template reads. Only ds's address is passed, so each caller keeps ds alive as long as r.
void loadList(TfrReport &r, Dataset &ds)
{
    r.LoadFromFile(rt::fixture(QStringLiteral("rptDaftarNilai.frf")));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    // Each of the four text variables gets its own name upper-cased and wrapped by QuotedStr, so
    // "judul" becomes the quoted text JUDUL. "tahun" is set without quoting.
    for (const char *v : {"judul", "jurusan", "dosen", "tanggal"})
        r.Variables[QString::fromLatin1(v)] = QuotedStr(QString::fromLatin1(v).toUpper());
    r.Variables[QStringLiteral("tahun")] = QStringLiteral("2025");
}

// Without a printer a print refuses in our words and writes nothing, whatever folder is
// set; once a printer is there the same print is done, through the dialog or without it.
TEST(DirectPrint, WithoutAPrinterFailsWithAClearMessage)
{
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    // Every print below works on the prepared pages, and r.prepared().pageCount() is the page
    // count each PDF is checked against.
    r.PrepareReport();
    PrintFolder folder;
    NoPrinter none;
    // Both routes are tried, and each must throw PrintError with the same message rather than
    // return false.
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "through the dialog" : "direct");
        try {
            r.PrintPreparedReport(1, dialog);
            // Reached only when PrintPreparedReport returned instead of throwing.
            ADD_FAILURE() << "printed without a printer";
        } catch (const PrintError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Tidak ada printer yang terpasang di komputer ini; laporan tidak dapat dicetak."));
        }
    }
    // After the two refused attempts the job counter is still zero and the case's folder holds no
    // file.
    EXPECT_EQ(TfrReport::printJobCount(), 0);
    EXPECT_TRUE(QDir(folder.dir.path()).isEmpty());
    // Once plugIn makes a printer available, both routes succeed and the counter reaches 2. Job 2
    // is the direct print, whose PDF must have as many pages as the prepared report.
    none.plugIn();
    EXPECT_TRUE(r.PrintPreparedReport(1, true));
    EXPECT_TRUE(r.PrintPreparedReport(1, false));
    EXPECT_EQ(TfrReport::printJobCount(), 2);
    EXPECT_EQ(rt::pdfPages(folder.job(2)), r.prepared().pageCount());
}

// A test process prints to a folder of its own from its start, whatever printers the
// machine has: no test sends a job to a printer or waits on the print dialog. A case's
// own folder stands in for it while the case holds it.
TEST(DirectPrint, ATestProcessPrintsToAFolderOfItsOwn)
{
    // An empty folder name would mean prints leave the process, so the case stops at once rather
    // than print for real.
    const QString process = TfrReport::printToFolder();
    ASSERT_FALSE(process.isEmpty()) << "this process would print to the machine's printer";
    ASSERT_TRUE(QDir(process).exists());
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    r.PrepareReport();
    {
        PrintFolder folder;
        EXPECT_TRUE(r.PrintPreparedReport(1, false));
        EXPECT_EQ(rt::pdfPages(folder.job(1)), r.prepared().pageCount());
    }
    // Once the case's folder is gone the process folder is back unchanged, and each of the two
    // later prints adds one file to the listing taken before.
    EXPECT_EQ(TfrReport::printToFolder(), process);
    const QStringList before = QDir(process).entryList(QDir::Files);
    EXPECT_TRUE(r.PrintPreparedReport(1, true));
    EXPECT_TRUE(r.PrintPreparedReport(1, false));
    // printJobCount reads 2 here although a third print went to the inner folder above, so the
    // count checked is not one for the whole process.
    EXPECT_EQ(TfrReport::printJobCount(), 2);
    EXPECT_EQ(QDir(process).entryList(QDir::Files).size(), before.size() + 2);
}

TEST(DirectPrint, OneJobPerRecordInALoop)
{
    PrintFolder folder;
    // The second name carries an apostrophe. Each pass builds a fresh report, so no global set for
    // one receipt can carry into the next.
    const char *receipts[][2] = {{"000101", "ANDI"}, {"000102", "BUDI O'NEIL"}};
    for (const auto &rc : receipts) {
        TfrReport r;
        r.LoadFromFile(rt::fixture(QStringLiteral("rptKwitansi.frf")));
        r.Globals[QStringLiteral("nomor")] = QString::fromLatin1(rc[0]);
        r.Globals[QStringLiteral("kelompok")] = QString::fromLatin1(rc[1]);
        for (const char *g : {"uang", "uang_text", "tanggal"})
            r.Globals[QString::fromLatin1(g)] = QString::fromLatin1(g).toUpper();
        r.PrepareReport();
        EXPECT_TRUE(r.PrintPreparedReport(1, false));
    }
    ASSERT_EQ(TfrReport::printJobCount(), 2);
    // The PDF text starts with the number and then the group, one per line, and job numbers follow
    // loop order: job 1 is receipt 000101.
    EXPECT_TRUE(rt::pdfText(folder.job(1)).startsWith(QStringLiteral("000101\nANDI\n")));
    EXPECT_TRUE(rt::pdfText(folder.job(2)).startsWith(QStringLiteral("000102\nBUDI O'NEIL\n")));
}

TEST(DirectPrint, ThePrintFolderKeepsTheFilesOfEarlierRuns)
{
    PrintFolder folder;
    // An earlier run's prints lie in the folder.
    for (int n : {1, 2}) {
        QFile earlier(folder.job(n));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    r.PrepareReport();
    EXPECT_TRUE(r.PrintPreparedReport(1, false));
    EXPECT_TRUE(r.PrintPreparedReport(1, false));
    EXPECT_EQ(TfrReport::printJobCount(), 2);
    for (int n : {1, 2}) {
        QFile earlier(folder.job(n));
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("earlier")) << n;
    }
    EXPECT_EQ(rt::pdfPages(folder.job(3)), r.prepared().pageCount());
    EXPECT_EQ(rt::pdfPages(folder.job(4)), r.prepared().pageCount());
}

TEST(Preview, NavigatesZoomsAndFinds)
{
    // Twenty copies of the eight students give 160 rows, enough for the more than two pages
    // asserted below.
    Dataset big = rt::repeated(rt::students(), 20);
    TfrReport r;
    loadList(r, big);
    r.PrepareReport();
    TfrPreview *p = r.ShowPreparedReport();
    QWidget *window = p->window();
    ASSERT_GT(p->pageCount(), 2);
    EXPECT_EQ(p->currentPage(), 0);
    p->lastPage();
    EXPECT_EQ(p->currentPage(), p->pageCount() - 1);
    p->nextPage(); // stays on the last page
    EXPECT_EQ(p->currentPage(), p->pageCount() - 1);
    p->firstPage();
    // Page Down is handled and moves one page on from the first. A plain letter is not handled, so
    // handleKey returns false for it.
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_TRUE(p->handleKey(&pageDown));
    EXPECT_EQ(p->currentPage(), 1);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(p->handleKey(&letter));
    p->setZoom(1.5);
    EXPECT_DOUBLE_EQ(p->zoom(), 1.5);
    // zoomWholePage changes the mode, not only the factor set just before.
    p->zoomWholePage();
    EXPECT_EQ(p->zoomMode(), TfrPreview::ZoomMode::WholePage);

    // the 100th row stands on a later page; find walks from hit to hit
    ASSERT_TRUE(p->find(QStringLiteral("HADI WIBOWO")));
    EXPECT_EQ(p->lastHit().page, 0);
    int hits = 1;
    while (p->find(QStringLiteral("HADI WIBOWO")))
        ++hits;
    EXPECT_EQ(hits, 20);
    EXPECT_EQ(testDialogs().texts().last(), QStringLiteral("Teks \"HADI WIBOWO\" tidak ditemukan"));
    // The preview's window is closed and events are run so it does not linger into the next case.
    window->close();
    QApplication::processEvents();
}

TEST(Preview, EditedPagesArePrinted)
{
    PrintFolder folder;
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    r.PrepareReport();
    // Once set with setPreview, this preview is the one ShowPreparedReport returns. With these
    // constructor arguments its toolbar is not visible.
    TfrPreview preview(nullptr, false);
    r.setPreview(&preview);
    EXPECT_EQ(r.ShowPreparedReport(), &preview);
    EXPECT_FALSE(preview.toolbar()->isVisibleTo(&preview));
    ASSERT_EQ(preview.pageCount(), 1);

    // page and item locate the text in the prepared report; a negative page means it was not
    // found.
    const auto hit = r.prepared().find(QStringLiteral("CITRA DEWI"));
    ASSERT_GE(hit.page, 0);
    // The edit and the page changes act on r.prepared() itself, so the print below sees them.
    // addPage adds an empty page and moves to it; an add followed by a remove leaves two pages,
    // page 1 empty.
    preview.editItem(hit.page, hit.item, QStringLiteral("CITRA DEWI, S.T."));
    preview.addPage();
    EXPECT_EQ(preview.pageCount(), 2);
    EXPECT_EQ(preview.currentPage(), 1);
    preview.addPage();
    preview.removePage();
    EXPECT_EQ(preview.pageCount(), 2);
    EXPECT_TRUE(r.prepared().pages[1].items.isEmpty());

    // One job of two pages that carries the edited name.
    preview.print(); // the print goes to the folder of PDFs
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    EXPECT_EQ(rt::pdfPages(folder.job(1)), 2);
    EXPECT_TRUE(rt::pdfText(folder.job(1)).contains(QStringLiteral("CITRA DEWI, S.T.")));
}

TEST(Preview, ExportsThroughTheSaveDialog)
{
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    r.PrepareReport();
    TfrPreview preview;
    r.setPreview(&preview);
    r.ShowPreparedReport();
    const QString path = rt::tempPath(QStringLiteral("preview.csv"));
    // reset clears earlier answers. Each pushed file answer is taken by one save dialog, and an
    // empty string answers as a cancel.
    testDialogs().reset();
    testDialogs().fileAnswers.push_back(path);
    preview.exportAs(ExportFormat::Csv);
    EXPECT_TRUE(QFile::exists(path));
    testDialogs().fileAnswers.push_back(QString()); // cancelled: nothing written
    preview.exportAs(ExportFormat::Html);
    // The dialog starts in the program's export folder.
    EXPECT_EQ(testDialogs().fileFolders,
              QStringList({ProgramFolder() + QStringLiteral("export/"), ProgramFolder() + QStringLiteral("export/")}));
}

TEST(Preview, AnExportUnderABareNameGetsItsFormatsExtension)
{
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    r.PrepareReport();
    TfrPreview preview;
    r.setPreview(&preview);
    r.ShowPreparedReport();
    // Each format with the extension it must append.
    const std::pair<ExportFormat, const char *> cases[] = {
        {ExportFormat::Pdf, "pdf"},   {ExportFormat::Xlsx, "xlsx"}, {ExportFormat::Xls, "xls"},
        {ExportFormat::Csv, "csv"},   {ExportFormat::Html, "html"}, {ExportFormat::Rtf, "rtf"}};
    for (const auto &[format, extension] : cases) {
        // The bare path has no dot, as in "tanpa-akhiran-pdf", so the export must write
        // "tanpa-akhiran-pdf.pdf" and never the bare name.
        const QString bare = rt::tempPath(QStringLiteral("tanpa-akhiran-") + QLatin1String(extension));
        testDialogs().reset();
        testDialogs().fileAnswers.push_back(bare);
        preview.exportAs(format);
        EXPECT_TRUE(QFile::exists(bare + QLatin1Char('.') + QLatin1String(extension))) << extension;
        EXPECT_FALSE(QFile::exists(bare)) << extension;
    }
    // A name with an extension of its own keeps it.
    const QString named = rt::tempPath(QStringLiteral("daftar.txt"));
    testDialogs().fileAnswers.push_back(named);
    preview.exportAs(ExportFormat::Csv);
    EXPECT_TRUE(QFile::exists(named));
}

TEST(Preview, APreviewWindowOfItsOwnClosesOnEsc)
{
    Dataset ds = rt::students();
    TfrReport r;
    loadList(r, ds);
    // No PrepareReport call comes before ShowReport here. QPointer turns null if the widget is
    // deleted, so the checks after Esc stay valid either way.
    QPointer<TfrPreview> preview = r.ShowReport();
    ASSERT_TRUE(preview);
    QPointer<QWidget> window = preview->window();
    // The preview sits inside a separate top-level window, which Esc must close.
    ASSERT_NE(window.data(), preview.data());
    QApplication::processEvents();
    // Esc wherever the focus is in the window: on the page or on the preview itself.
    QTest::keyClick(preview->findChild<QWidget *>(QStringLiteral("PreviewPage")), Qt::Key_Escape);
    // Running posted events and deferred deletes lets a close that deletes the window finish, so a
    // deleted or a hidden window both pass.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST(Preview, APlainClickOnEksporOpensItsFormats)
{
    TfrPreview preview;
    preview.show();
    // The export action is found by its object name. Its toolbar button must open the formats menu
    // on a plain left click.
    QAction *exp = preview.toolbar()->findChild<QAction *>(QStringLiteral("actExport"));
    ASSERT_NE(exp, nullptr);
    auto *button = qobject_cast<QToolButton *>(preview.toolbar()->widgetForAction(exp));
    ASSERT_NE(button, nullptr);
    QStringList shown;
    // The menu runs its own loop; it is read and closed from inside it.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                shown << a->text();
            menu->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shown.contains(QStringLiteral("PDF")));
    EXPECT_TRUE(shown.contains(QStringLiteral("CSV")));
}

// The print pattern from a query to the PDF, on the suite's database.
class SnapshotPrintTest : public ::testing::Test {
protected:
    // Each case gets a fresh temporary root with cds and report folders, and the global PathCds
    // and PathFastReport point there with trailing slashes, since jobs give bare file names. The
    // earlier template copy is removed first because QFile::copy does not overwrite.
    void SetUp() override
    {
        testdb::connectDataModule();
        root = testdb::tempDir();
        QDir(root).mkpath(QStringLiteral("cds"));
        QDir(root).mkpath(QStringLiteral("report/fastreport"));
        PathCds = root + QStringLiteral("cds/");
        PathFastReport = root + QStringLiteral("report/fastreport/");
        QFile::remove(PathFastReport + QStringLiteral("rptDaftarNilai.frf"));
        QFile::copy(rt::fixture(QStringLiteral("rptDaftarNilai.frf")), PathFastReport + QStringLiteral("rptDaftarNilai.frf"));
        testDialogs().reset();
    }
    // The job names its template and snapshot relative to those two folders and binds cdsClient
    // under "cdsClient". The apostrophe in DRS. M'ARUF checks a quoted value that holds one.
    SnapshotPrintJob listJob()
    {
        SnapshotPrintJob job;
        job.reportFile = QStringLiteral("rptDaftarNilai.frf");
        job.cdsFile = QStringLiteral("daftarnilai.cds");
        job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
        job.variables = {{QStringLiteral("judul"), QuotedStr(QStringLiteral("DAFTAR NILAI"))},
                         {QStringLiteral("jurusan"), QuotedStr(QStringLiteral("TEKNIK SIPIL"))},
                         {QStringLiteral("dosen"), QuotedStr(QStringLiteral("DRS. M'ARUF"))},
                         {QStringLiteral("tahun"), QStringLiteral("2025")},
                         {QStringLiteral("tanggal"), QuotedStr(QStringLiteral("14/12/2026"))}};
        return job;
    }
    void runQuery()
    {
        DM->ZRs->Close();
        DM->ZQueryRs->setSQL(QStringLiteral(
            "select lpad(g::text, 7, '0') as f_nim, 'MAHASISWA ' || g as f_nama, (g + 1) / 2 as f_semester, "
            "g % 3 + 1 as f_sks, date '2025-08-01' + g as f_tanggal, (g * 1500)::numeric as f_biaya "
            "from generate_series(1, :n) g order by g"));
        // With n = 4 the query yields four rows, matching RecordCount below.
        DM->ZQueryRs->ParamByName(QStringLiteral("n")).setAsInteger(4);
        DM->ZRs->FileName.clear();
        DM->ZRs->Open();
    }
    QString root;
    TClientDataSet cdsClient;
    TfrReport frReport1;
};

TEST_F(SnapshotPrintTest, QueryToSnapshotToPdf)
{
    runQuery();
    SnapshotPrintJob job = listJob();
    // With saveFromZRs the snapshot file is written from the open ZRs, as the existence check
    // shows. ReportFile and CdsFile then hold the job's names, and the exported PDF's text must
    // match the golden file. The failure message lists any dialog texts.
    job.saveFromZRs = true;
    job.output = SnapshotPrintJob::Output::Export;
    job.exportPath = root + QStringLiteral("daftar.pdf");
    ASSERT_TRUE(SnapshotPrint(frReport1, job)) << testDialogs().texts().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("daftarnilai.cds")));
    EXPECT_EQ(ReportFile, QStringLiteral("rptDaftarNilai.frf"));
    EXPECT_EQ(CdsFile, QStringLiteral("daftarnilai.cds"));
    EXPECT_EQ(cdsClient.RecordCount(), 4);
    rt::expectGolden(QStringLiteral("snapshotprint.txt"), rt::pdfText(job.exportPath));
}

TEST_F(SnapshotPrintTest, EmbeddedPreviewShowsTheSnapshotOfTheLastFill)
{
    runQuery();
    // The test writes the snapshot itself and leaves saveFromZRs unset, so the print reads this
    // file.
    DM->ZRs->SaveToFile(PathCds + QStringLiteral("daftarnilai.cds"));
    TfrPreview frPreview1;
    frReport1.setPreview(&frPreview1);
    SnapshotPrintJob job = listJob();
    job.output = SnapshotPrintJob::Output::Embedded;
    ASSERT_TRUE(SnapshotPrint(frReport1, job));
    // Embedded output goes to the preview set on frReport1 beforehand, which then reports
    // frReport1 as its report.
    EXPECT_EQ(frPreview1.report(), &frReport1);
    EXPECT_EQ(frPreview1.pageCount(), 1);
    EXPECT_TRUE(frReport1.prepared().pageText(0).contains(QStringLiteral("MAHASISWA 4")));
}

TEST_F(SnapshotPrintTest, MissingPiecesEndWithTheDefaultErrorBox)
{
    // Each case breaks one piece once the snapshot exists. The folder cases capture this to change
    // the global paths rather than the job, and every message carries the full missing path.
    struct Case { const char *what; std::function<void(SnapshotPrintJob &)> change; QString message; };
    const QList<Case> cases = {
        {"template", [](SnapshotPrintJob &j) { j.reportFile = QStringLiteral("rptTidakAda.frf"); },
         QStringLiteral("File laporan tidak ditemukan: ") + PathFastReport + QStringLiteral("rptTidakAda.frf")},
        {"snapshot", [](SnapshotPrintJob &j) { j.cdsFile = QStringLiteral("tidakada.cds"); },
         QStringLiteral("File data tidak ditemukan: ") + PathCds + QStringLiteral("tidakada.cds")},
        {"cds folder", [this](SnapshotPrintJob &) { PathCds = root + QStringLiteral("tidakada/"); },
         QStringLiteral("Folder tidak ditemukan: ") + root + QStringLiteral("tidakada/")},
        {"report folder", [this](SnapshotPrintJob &) { PathFastReport = root + QStringLiteral("report/tidakada/"); },
         QStringLiteral("Folder tidak ditemukan: ") + root + QStringLiteral("report/tidakada/")},
    };
    runQuery();
    DM->ZRs->SaveToFile(PathCds + QStringLiteral("daftarnilai.cds"));
    // The paths are globals, so they are restored at the start of each pass and after the loop; no
    // case's change leaks into the next or past this one.
    const QString cds = PathCds, frf = PathFastReport;
    for (const Case &c : cases) {
        PathCds = cds;
        PathFastReport = frf;
        testDialogs().reset();
        SnapshotPrintJob job = listJob();
        // Output None leaves only the checks, and each failure must show exactly one dialog, of
        // kind "error".
        job.output = SnapshotPrintJob::Output::None;
        c.change(job);
        EXPECT_FALSE(SnapshotPrint(frReport1, job)) << c.what;
        ASSERT_EQ(testDialogs().shown.size(), 1) << c.what;
        EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error")) << c.what;
        EXPECT_EQ(testDialogs().shown[0].text, c.message) << c.what;
    }
    PathCds = cds;
    PathFastReport = frf;
}

TEST_F(SnapshotPrintTest, DirectPrintWithoutPrinterShowsTheErrorBox)
{
    NoPrinter none;
    runQuery();
    SnapshotPrintJob job = listJob();
    job.saveFromZRs = true;
    job.output = SnapshotPrintJob::Output::Direct;
    // SnapshotPrint returns false rather than throwing, and the printer message is the only dialog
    // text.
    EXPECT_FALSE(SnapshotPrint(frReport1, job));
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("Tidak ada printer yang terpasang di komputer ini; laporan tidak dapat dicetak.")});
}

TEST_F(SnapshotPrintTest, ExportReportToExcelWritesTheDataFolder)
{
    runQuery();
    DM->ZRs->SaveToFile(PathCds + QStringLiteral("daftarnilai.cds"));
    // PathData sets where the book is written: the given name plus ".xls", and exactly one dialog
    // names that full path.
    PathData = root + QStringLiteral("data/");
    QDir(root).mkpath(QStringLiteral("data"));
    const auto vars = listJob().variables;
    ASSERT_TRUE(ExportReportToExcel(frReport1, cdsClient, QStringLiteral("TEKNIK_2025"),
                                    QStringLiteral("daftarnilai.cds"), QStringLiteral("rptDaftarNilai.frf"), vars));
    const QString path = PathData + QStringLiteral("TEKNIK_2025.xls");
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].text, QStringLiteral("DATA TELAH DISIMPAN DALAM FILE ") + path);
    // For g = 4 the query gives f_nim 0000004, f_nama MAHASISWA 4, semester (4 + 1) / 2 = 2 in
    // integer division, sks 4 % 3 + 1 = 2, date 2025-08-01 + 4 = 05/08/2025 and biaya 4 * 1500 =
    // 6,000, which is the line expected below.
    const QString book = rt::run(QStringLiteral("/usr/bin/python3"), {rt::fixture(QStringLiteral("readbook.py")), path});
    EXPECT_TRUE(book.contains(QStringLiteral("n:2|0000004|MAHASISWA 4|n:2|05/08/2025|6,000\n"))) << book.toStdString();
}

} // namespace
