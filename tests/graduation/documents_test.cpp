// Graduation and the graduates' documents on the real database: graduating and cancelling
// per checked row, the empty-date rules, one print job per checked certificate or
// diploma, a corrected diploma page printed as corrected, the export, and the master
// register's photos.

#include "tests/timetable/fixture.h"

#include "grades/unitBukuInduk.h"
#include "grades/unitIjazah.h"
#include "grades/unitInputAlumni.h"
#include "grades/unitInputLulus.h"
#include "platform/datepicker.h"
#include "platform/report/frpreview.h"
#include "platform/stringgrid.h"
#include "selectors/filterbar.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/programfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

// Programme 911, intake 2019: G01 graduated, G02 active with a graduation date, G03 active
// without one, G04 active with the 1899 placeholder, G05 who left (never listed).
class Graduation : public Timetable {
protected:
    // Deletes ids 9711 to 9715 before inserting, so the inserts cannot clash with rows that
    // already use those ids. G05's status 'K' keeps that student off every graduation list in
    // these tests.
    void SetUp() override
    {
        Timetable::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_mahasiswa where f_mahasiswa_id between 9711 and 9715;"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_statusaktif,"
            "  f_jeniskelamin, f_namakotalahir, f_tgllahir, f_tgllulus, f_noijazah, f_nostls, f_tglstls) values"
            "  (9711, 'G01', 'GALANG', 901, 911, '2019', 'L', 'L', 'WIYATAKERTA', '2001-02-03', '2023-08-21', 'IJ-1', 'ST-1',"
            "   '2023-09-02'),"
            "  (9712, 'G02', 'GITA', 901, 911, '2019', 'A', 'P', 'PATI', '2001-05-06', '2024-03-01', 'IJ-2', 'ST-2', null),"
            "  (9713, 'G03', 'GUNTUR', 901, 911, '2019', 'A', 'L', 'BLORA', null, null, '', '', null),"
            "  (9714, 'G04', 'GADIS', 901, 911, '2019', 'A', 'P', 'REMBANG', '2001-07-08', '1899-12-30', '', '', null),"
            "  (9715, 'G05', 'GILANG', 901, 911, '2019', 'K', 'L', 'KARSAGIRI', '2001-01-01', '2023-01-01', '', '', null)"));
    }

    // Lists any window with these members: it picks department 901 and programme 911 on the filter
    // bar, sets intake 2019, then clicks browse. The grid is empty until the click.
    template <class W>
    static void browse(W &w)
    {
        w.filterBar->choose(QStringLiteral("901"), QStringLiteral("911"));
        w.cmbAngkatan->setCurrentText(QStringLiteral("2019"));
        w.btnBrowse->click();
    }

    // Ticks the checkbox in column 2 of each row whose nimColumn holds one of the NIMs. Windows
    // differ in which column holds the NIM.
    static void check(TStringGrid *grid, const QStringList &nims, int nimColumn)
    {
        for (const QString &nim : nims)
            grid->SetCheckBoxState(2, findRow(grid, nimColumn, nim), true);
    }
};

TEST_F(Graduation, TheCheckedStudentsAreGraduatedOnlyWithADateAndCancelledRowByRow)
{
    TfrmInputLulus w;
    browse(w);
    EXPECT_EQ(column(w.Grid, 3), QStringList({"G01", "G02", "G03", "G04"}));
    // The birth cell joins the title-cased birth place and the birth date, with the month written
    // in Indonesian.
    EXPECT_EQ(w.Grid->Cells(7, findRow(w.Grid, 3, "G01")), "Wiyatakerta,03 Februari 2001");
    EXPECT_EQ(w.Grid->Cells(8, findRow(w.Grid, 3, "G04")), "") << "the 1899 placeholder shows as nothing";

    testDialogs().reset();
    w.btnProses->click(); // nothing checked: the warning only
    EXPECT_EQ(testDialogs().texts(), QStringList({"BILA TANGGAL LULUS BELUM DIMASUKKAN MAKA AKAN DIABAIKAN !!!"}));
    check(w.Grid, {"G02", "G03", "G04"}, 3);
    w.btnProses->click();
    const QString status = QStringLiteral("select string_agg(f_nim || ':' || f_statusaktif, ' ' order by f_nim) "
                                          "from t_mahasiswa where f_mahasiswa_id between 9711 and 9715");
    EXPECT_EQ(testdb::value(status), "G01:L G02:L G03:A G04:A G05:K");
    EXPECT_EQ(w.Grid->Cells(5, findRow(w.Grid, 3, "G02")), "LULUS") << "the row is refreshed";
    EXPECT_TRUE(w.Grid->GetCheckBoxState(2, findRow(w.Grid, 3, "G02"))) << "and keeps its check";

    // Turning cekAll on and then off clears every check, including G02's, so only G01 is checked
    // when the cancel runs.
    w.cekAll->setChecked(true);
    w.cekAll->setChecked(false);
    check(w.Grid, {"G01"}, 3);
    // Cancelling sets G01 back to 'A' in the database and refreshes its status cell to AKTIF.
    w.btnBatal->click();
    EXPECT_EQ(testdb::value(status), "G01:A G02:L G03:A G04:A G05:K");
    EXPECT_EQ(w.Grid->Cells(5, findRow(w.Grid, 3, "G01")), "AKTIF");
}

TEST_F(Graduation, ARowIsRedOnlyWhileItsBalanceIsBelowZero)
{
    TfrmInputLulus w;
    browse(w);
    const int row = findRow(w.Grid, 3, "G01");
    // Column 17 holds the balance text, and column 4 turns red for any negative amount. The amount
    // can use dot or comma thousand separators or have none at all. Zero, empty and positive
    // balances leave the row uncoloured.
    for (const auto &[balance, red] : std::initializer_list<std::pair<const char *, bool>>{
             {"-1.500.000", true}, {"-1,500", true}, {"-1", true}, {"0", false}, {"", false}, {"2.000.000", false}}) {
        w.Grid->setCell(17, row, QLatin1String(balance));
        EXPECT_EQ(w.Grid->CellColor(4, row) == QColor(Qt::red), red) << balance;
    }
}

TEST_F(Graduation, AnEmptyGraduationDateShowsEmptyAndIsRefusedAsIsOneOf1899)
{
    ModalScripts modal;
    modal.on<TfrmInputLulus1>("TfrmInputLulus1", [](TfrmInputLulus1 &d) {
        EXPECT_TRUE(d.edtTglLulus->isEmpty()) << "the placeholder is not shown as a date";
        testDialogs().reset();
        // First it saves with the date left empty, then with a date in the placeholder's year.
        // Both attempts get the same refusal, and the stored placeholder stays.
        d.BitBtn1->click();
        d.edtTglLulus->setValue(QDate(1899, 12, 31));
        d.BitBtn1->click();
        EXPECT_EQ(testDialogs().texts(), QStringList({"ANDA BELUM MERUBAH TANGGAL LULUS", "ANDA BELUM MERUBAH TANGGAL LULUS"}));
        EXPECT_EQ(testdb::value("select f_tgllulus from t_mahasiswa where f_mahasiswa_id = 9714"), "1899-12-30");
        // A leap day is accepted. The list then shows it in the long Indonesian form.
        d.edtTglLulus->setValue(QDate(2024, 2, 29));
        d.BitBtn1->click();
    });
    TfrmInputLulus w;
    browse(w);
    doubleClickRow(w.Grid, findRow(w.Grid, 3, "G04"), 3);
    EXPECT_EQ(testdb::value("select f_tgllulus from t_mahasiswa where f_mahasiswa_id = 9714"), "2024-02-29");
    EXPECT_EQ(w.Grid->Cells(8, findRow(w.Grid, 3, "G04")), "29 Februari 2024");

    // The alumni dialog refuses nothing: an untouched empty date is stored as no date,
    // never as the 1899 placeholder, and the list shows it as nothing.
    modal.on<TfrmInputAlumni1>("TfrmInputAlumni1", [](TfrmInputAlumni1 &d) {
        EXPECT_TRUE(d.edtTglSTLS->isEmpty());
        d.edtNoSTLS->setText(QStringLiteral("ST-9"));
        d.BitBtn1->click();
    });
    // Makes G03 a graduate, so the alumni list shows that student.
    testdb::exec("update t_mahasiswa set f_statusaktif = 'L' where f_mahasiswa_id = 9713");
    TfrmInputAlumni a;
    browse(a);
    // In the alumni grid the NIM sits in column 2, not 3.
    doubleClickRow(a.Grid, findRow(a.Grid, 2, "G03"), 2);
    // The certificate date and the birth date were both left empty in the dialog, and both are
    // stored as null.
    EXPECT_EQ(testdb::value("select f_nostls || ' ' || coalesce(f_tglstls::text, 'NULL') || ' ' || "
                            "coalesce(f_tgllahir::text, 'NULL') from t_mahasiswa where f_mahasiswa_id = 9713"),
              "ST-9 NULL NULL");
    EXPECT_EQ(a.Grid->FixedCols(), 4) << "number, id, NIM and name stay in place";
    const int row = findRow(a.Grid, 2, "G03");
    EXPECT_EQ(a.Grid->Cells(10, row), "ST-9");
    // With no birth date, the birth cell holds only the place followed by a comma.
    EXPECT_EQ(a.Grid->Cells(5, row), "Blora,");
    EXPECT_EQ(a.Grid->Cells(6, row), "");
}

TEST_F(Graduation, EveryCheckedGraduateGetsOneCertificateAndOneDiplomaJob)
{
    // Makes G02 a graduate too, so the certificate list holds exactly G01 and G02.
    testdb::exec("update t_mahasiswa set f_statusaktif = 'L' where f_mahasiswa_id = 9712");
    PrintFolder printed;
    TfrmSTLS stls;
    browse(stls);
    EXPECT_EQ(column(stls.Grid, 3), QStringList({"G01", "G02"}));
    stls.btnCetak->click();
    EXPECT_EQ(TfrReport::printJobCount(), 0) << "nothing checked, nothing printed";
    stls.cekAll->setChecked(true);
    // With every row checked, each graduate gets a separate job. PrintFolder's job(n) is the nth
    // job's PDF.
    stls.btnCetak->click();
    ASSERT_EQ(TfrReport::printJobCount(), 2);
    EXPECT_TRUE(pdfText(printed.job(1)).contains("GALANG"));
    EXPECT_TRUE(pdfText(printed.job(2)).contains("GITA"));

    TfrmIjazah ijazah;
    browse(ijazah);
    check(ijazah.Grid, {"G02"}, 3);
    // The cmbPilihan entries 0 and 1 are each printed as a separate job for G02. Job 3 shows the
    // title-cased name, and job 4 shows the diploma number.
    for (int pilihan : {0, 1}) {
        ijazah.cmbPilihan->setCurrentIndex(pilihan);
        ijazah.btnCetak->click();
    }
    ASSERT_EQ(TfrReport::printJobCount(), 4);
    EXPECT_TRUE(pdfText(printed.job(3)).contains("Gita"));
    EXPECT_TRUE(pdfText(printed.job(4)).contains("IJ-2")) << "the back page";
}

TEST_F(Graduation, ACorrectedDiplomaPageIsPrintedAsCorrected)
{
    PrintFolder printed;
    TfrmIjazah w;
    browse(w);
    // The double-click opens a preview. The loop finds it among the top-level windows by the
    // report it shows.
    doubleClickRow(w.Grid, findRow(w.Grid, 3, "G01"), 3);
    TfrPreview *preview = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *p = t->findChild<TfrPreview *>(); p && p->report() == &w.frReport1)
            preview = p;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->zoomMode(), TfrPreview::ZoomMode::PageWidth);
    // Locates "Galang" in the prepared pages and edits that item in place. The print then carries
    // the edited text.
    const auto hit = w.frReport1.prepared().find(QStringLiteral("Galang"));
    ASSERT_GE(hit.item, 0);
    preview->editItem(hit.page, hit.item, QStringLiteral("Galang Perkasa"));
    preview->print();
    ASSERT_EQ(TfrReport::printJobCount(), 1);
    EXPECT_TRUE(pdfText(printed.job(1)).contains("Galang Perkasa"));
    // Deletes the preview's window so it does not outlive the test.
    delete preview->window();
}

TEST_F(Graduation, TheExportStaysInTheExportFolderAndReadsBack)
{
    TempProgramFolder folder;
    QTemporaryDir exportDir;
    // Points ExportRoot in the temporary program folder's settings file at a temporary directory.
    folder.write("library/setting.ini", ("[export]\nExportRoot=" + exportDir.path() + "\n").toUtf8());
    // The programme name holds "../" and slashes. The export file name turns each slash into a
    // hyphen and appends the intake, so the file stays inside the export folder.
    testdb::exec("update t_progdi set f_namaprogdi = '../GEDUNG/UJI' where f_progdi_id = 911");
    TfrmIjazah w;
    browse(w);
    testDialogs().reset();
    const QString path = w.btnExportClick();
    // Restores the programme name straight after the export, so later steps see the usual name.
    testdb::exec("update t_progdi set f_namaprogdi = 'GEDUNG UJI' where f_progdi_id = 911");
    EXPECT_EQ(path, exportDir.path() + "/..-GEDUNG-UJI_2019.xls");
    EXPECT_EQ(testDialogs().texts(), QStringList({"DATA DISIMPAN DI " + path}));
    // Reads the workbook back with the readbook.py helper under python3 to show it is readable and
    // holds G01's row.
    const QString book = runProgram(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(TARVELO_SOURCE_DIR "/tests/report/fixtures/readbook.py"), path});
    EXPECT_TRUE(book.contains("G01")) << book.toStdString();

    // A folder that cannot be written reaches the error box, never the saved message.
    folder.write("library/setting.ini", "[export]\nExportRoot=/proc/no-such-folder\n");
    // An ExportRoot that cannot be written to must end in exactly one dialog, of kind "error".
    testDialogs().reset();
    guarded([&] { w.btnExportClick(); });
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
}

TEST_F(Graduation, TheRegisterPrintsEachStudentsPhotoAndNeverAnEarlierRun)
{
    // Stores a small JPEG photo as a large object for G01 and G02 only.
    testdb::exec(QStringLiteral("update t_mahasiswa set f_foto = lo_from_bytea(0, decode('%1', 'hex')) "
                                "where f_mahasiswa_id in (9711, 9712)")
                     .arg(QString::fromLatin1(imageBytes(QSize(30, 40), Qt::red, "JPEG").toHex())));
    TfrmBukuInduk w;
    browse(w);
    EXPECT_EQ(w.frReport1.prepared().pageCount(), 5) << "one sheet per student of the intake";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bukuinduk.pdf");
    w.frReport1.saveToPdf(pdf);
    const QString images = runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // pdfimages -list prints two header lines, so subtracting 2 counts the images: exactly the two
    // stored photos.
    EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size() - 2, 2) << images.toStdString();

    TfrmBukuIndukBrowse b;
    // The browse edition keeps its preview toolbar hidden.
    EXPECT_FALSE(b.frPreview1->toolbar()->isVisibleTo(&b));

    // The alumni edition: graduates of the range, both ends included.
    TfrmBukuIndukAlumni alumni;
    alumni.filterBar->choose(QStringLiteral("901"), QStringLiteral("911"));
    // Both ends of the graduation range are set to G01's graduation date. That finds exactly G01,
    // on one page.
    alumni.edtTglLulus1->setValue(QDate(2023, 8, 21));
    alumni.edtTglLulus2->setValue(QDate(2023, 8, 21));
    alumni.btnBrowse->click();
    EXPECT_EQ(alumni.frReport1.prepared().pageCount(), 1);
    EXPECT_TRUE(alumni.frReport1.prepared().pageText(0).contains("GALANG"));

    // A failing run leaves no snapshot of the earlier one behind.
    ASSERT_TRUE(QFile::exists(PathCds + "bukuindukalumni.cds"));
    // Renaming fn_kelamin makes the next alumni run fail. The snapshot of the successful run must
    // then be gone. The function is renamed back before the check.
    testdb::exec("alter function fn_kelamin(text) rename to fn_kelamin_lama");
    guarded([&] { alumni.btnBrowseClick(); });
    testdb::exec("alter function fn_kelamin_lama(text) rename to fn_kelamin");
    EXPECT_FALSE(QFile::exists(PathCds + "bukuindukalumni.cds"));
}

} // namespace

namespace {

TEST_F(Graduation, TheReceiptListShowsTheGraduatesWithPhotosInItsOwnPreview)
{
    testdb::exec(QStringLiteral("update t_mahasiswa set f_foto = lo_from_bytea(0, decode('%1', 'hex')) "
                                "where f_mahasiswa_id = 9711")
                     .arg(QString::fromLatin1(imageBytes(QSize(30, 40), Qt::blue, "JPEG").toHex())));
    // Writes a stale snapshot first, so the browse is shown to build the report from the database,
    // not from that file.
    QFile stale(PathCds + "tandaterimaijazah.cds");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();
    TfrmTandaTerimaIjazah w;
    w.filterBar->choose(QStringLiteral("901"), QStringLiteral("911"));
    w.cmbAngkatan->setCurrentText(QStringLiteral("2019"));
    w.edtTglWisuda->setValue(QDate(2026, 10, 7));
    // btnBrowseClick reports success with true.
    ASSERT_TRUE(w.btnBrowseClick());
    EXPECT_EQ(w.frPreview1->report(), &w.frReport1);
    // Unlike the register's browse edition, this window shows its preview toolbar.
    EXPECT_TRUE(w.frPreview1->toolbar()->isVisibleTo(&w));
    const QString page = w.frReport1.prepared().pageText(0);
    EXPECT_TRUE(page.contains("GALANG")) << page.toStdString();
    EXPECT_TRUE(page.contains("07 OKTOBER 2026")) << page.toStdString();
    // GITA is still active here, so the receipt list leaves her out.
    EXPECT_FALSE(page.contains("GITA")) << "only graduates";
    QTemporaryDir dir;
    w.frReport1.saveToPdf(dir.filePath("terima.pdf"));
    const QString images = runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), dir.filePath("terima.pdf")});
    // Only G01 has a photo in this test, so exactly one image appears.
    EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size() - 2, 1) << images.toStdString();
}

// A date of 1899 is the empty date older rows carry: no print shows it, and a parent whose
// age is unknown gets no "( th)" after the name.
TEST_F(Graduation, NoPrintShowsThePlaceholderDateOrAnEmptyParentsAge)
{
    // Gives G04 the placeholder as birth date, certificate date and parent's birth date, and makes
    // G04 a graduate within the alumni range. G01's parent gets no birth date at all.
    testdb::exec("update t_mahasiswa set f_tgllahir = '1899-12-30', f_tglstls = '1899-12-30', f_statusaktif = 'L',"
                 " f_tgllulus = '2023-08-21',"
                 " f_namaortu = 'IBU GADIS', f_tgllahirortu = '1899-12-30' where f_mahasiswa_id = 9714;"
                 "update t_mahasiswa set f_namaortu = 'BAPAK GALANG', f_tgllahirortu = null where f_mahasiswa_id = 9711");
    // G06's parent was born 50 years and 2 months before today, so the age printed is 50 whenever
    // the test runs.
    testdb::exec("insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
                 " f_statusaktif, f_namaortu, f_tgllahirortu) values (9716, 'G06', 'GENTA', 901, 911, '2019', 'L',"
                 " 'BAPAK GENTA', current_date - interval '50 years 2 months')");

    TfrmBukuInduk book;
    browse(book);
    TfrmBukuIndukAlumni alumni;
    alumni.filterBar->choose(QStringLiteral("901"), QStringLiteral("911"));
    alumni.edtTglLulus1->setValue(QDate(2023, 8, 21));
    alumni.edtTglLulus2->setValue(QDate(2023, 8, 21));
    alumni.btnBrowse->click();
    TfrmTandaTerimaIjazah receipt;
    receipt.filterBar->choose(QStringLiteral("901"), QStringLiteral("911"));
    receipt.cmbAngkatan->setCurrentText(QStringLiteral("2019"));
    ASSERT_TRUE(receipt.btnBrowseClick());

    // Each of the three prints must show G04's name, or the parent's name on the receipt. None may
    // show the placeholder's year, or 127, an age counted from it.
    const struct {
        const char *print;
        TfrReport &report;
        const char *shows;
    } prints[] = {{"master register", book.frReport1, "GADIS"},
                  {"alumni register", alumni.frReport1, "GADIS"},
                  {"diploma receipt", receipt.frReport1, "IBU GADIS"}};
    for (const auto &p : prints) {
        QString text;
        // Joins the text of every prepared page, so a hit on any page counts.
        for (int page = 0; page < p.report.prepared().pageCount(); ++page)
            text += p.report.prepared().pageText(page) + u'\n';
        EXPECT_TRUE(text.contains(QLatin1String(p.shows))) << p.print << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("1899"))) << p.print << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("127"))) << p.print << ": an age counted from 1899";
    }
    QString receiptText;
    for (int page = 0; page < receipt.frReport1.prepared().pageCount(); ++page)
        receiptText += receipt.frReport1.prepared().pageText(page) + u'\n';
    // A parent with no birth date gets no age at all, not an empty "( th)". A known birth date
    // gives the age in parentheses.
    EXPECT_FALSE(receiptText.contains(QStringLiteral("( th)"))) << receiptText.toStdString();
    EXPECT_TRUE(receiptText.contains(QStringLiteral("BAPAK GALANG"))) << receiptText.toStdString();
    EXPECT_FALSE(receiptText.contains(QStringLiteral("BAPAK GALANG ("))) << receiptText.toStdString();
    EXPECT_TRUE(receiptText.contains(QStringLiteral("BAPAK GENTA (50 th)"))) << receiptText.toStdString();
}

} // namespace
