// Exports of a prepared report, read back: CSV bytes, workbooks through python readers
// (xlrd for .xls, zipfile and the XML parts for .xlsx), HTML and RTF text.
#include "tests/report/helpers.h"

#include "database/wholefile.h"
#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportexport.h"
#include "platform/report/reportformat.h"
#include "platform/workbook.h"
#include "tests/platform/xlrdcells.h"
#include "tests/support/filelimits.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace report;

namespace {

class ReportExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = rt::students();
        r.LoadFromFile(rt::fixture(QStringLiteral("rptDaftarNilai.frf")));
        r.setDataset(QStringLiteral("cdsClient"), &ds);
        r.Variables[QStringLiteral("judul")] = QuotedStr(QStringLiteral("DAFTAR; \"NILAI\""));
        r.Variables[QStringLiteral("jurusan")] = QuotedStr(QStringLiteral("TEKNIK SIPIL"));
        r.Variables[QStringLiteral("dosen")] = QuotedStr(QStringLiteral("DRS. M'ARUF"));
        r.Variables[QStringLiteral("tahun")] = QStringLiteral("2025");
        r.Variables[QStringLiteral("tanggal")] = QStringLiteral("14/12/2026");
        r.PrepareReport();
    }
    QByteArray read(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    QString book(const QString &path)
    {
        return rt::run(QStringLiteral("/usr/bin/python3"), {rt::fixture(QStringLiteral("readbook.py")), path});
    }
    Dataset ds;
    Report r;
};

TEST_F(ReportExport, CsvUsesSemicolonsAndQuotesWhereNeeded)
{
    const QString path = rt::tempPath(QStringLiteral("list.csv"));
    r.exportTo(ExportFormat::Csv, path);
    const QByteArray bytes = read(path);
    EXPECT_TRUE(bytes.startsWith("\"DAFTAR; \"\"NILAI\"\"\"\r\nJURUSAN : TEKNIK SIPIL\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n2;0012002;BUDI O'NEIL;2;02/08/2025;1,250,001\r\n"));
    rt::expectGolden(QStringLiteral("list.csv"), QString::fromUtf8(bytes));
}

TEST_F(ReportExport, XlsxReadsBackWithNumbersAsNumbers)
{
    const QString path = rt::tempPath(QStringLiteral("list.xlsx"));
    r.exportTo(ExportFormat::Xlsx, path);
    rt::expectGolden(QStringLiteral("list.xlsx.txt"), book(path));
}

TEST_F(ReportExport, XlsIsARealBiffWorkbook)
{
    const QString path = rt::tempPath(QStringLiteral("list.xls"));
    r.exportTo(ExportFormat::Xls, path);
    EXPECT_TRUE(read(path).startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    const QString text = book(path);
    // the same cells as the xlsx export
    rt::expectGolden(QStringLiteral("list.xlsx.txt"), text);
}

TEST_F(ReportExport, LargeXlsSpansManySectors)
{
    Dataset big = rt::repeated(ds, 300);
    r.setDataset(QStringLiteral("cdsClient"), &big);
    r.PrepareReport();
    const QString path = rt::tempPath(QStringLiteral("big.xls"));
    r.exportTo(ExportFormat::Xls, path);
    const QStringList rows = book(path).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.count(QStringLiteral("n:1|0012008|HADI WIBOWO|n:4|08/08/2025|3,000,000")), 300);
    EXPECT_EQ(rows.last(), QStringLiteral("Halaman %1 dari %1").arg(r.prepared().pageCount()));
    EXPECT_GT(read(path).size(), 7 * 1024 * 1024 / 100); // beyond one FAT sector's reach
}

TEST_F(ReportExport, HtmlAndRtfCarryTheText)
{
    const QString html = rt::tempPath(QStringLiteral("list.html"));
    r.exportTo(ExportFormat::Html, html);
    const QString h = QString::fromUtf8(read(html));
    EXPECT_TRUE(h.contains(QStringLiteral("<td>DAFTAR; &quot;NILAI&quot;</td>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<tr><td>2</td><td>0012002</td><td>BUDI O'NEIL</td><td>2</td><td>02/08/2025</td><td>1,250,001</td></tr>")));

    const QString rtf = rt::tempPath(QStringLiteral("list.rtf"));
    r.exportTo(ExportFormat::Rtf, rtf);
    const QByteArray b = read(rtf);
    EXPECT_TRUE(b.startsWith("{\\rtf1"));
    EXPECT_TRUE(b.contains("2\\tab 0012002\\tab BUDI O'NEIL\\tab 2\\tab 02/08/2025\\tab 1,250,001\\par"));
}

TEST_F(ReportExport, UnwritablePathIsAClearError)
{
    for (ExportFormat f : {ExportFormat::Csv, ExportFormat::Xlsx, ExportFormat::Xls, ExportFormat::Pdf}) {
        try {
            r.exportTo(f, QStringLiteral("/tidak/ada/file.out"));
            ADD_FAILURE() << "no error for format " << int(f);
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("File tidak dapat ditulis: /tidak/ada/file.out"))) << e.what();
        }
    }
}

// A prepared report of one page holding `rows`: each cell a text item, each row 5 mm below
// the one before, each cell 40 mm right of the one before.
PreparedReport tableReport(const QList<QStringList> &rows)
{
    PreparedReport rep;
    Page page;
    page.size = QSizeF(210, 5.0 * double(rows.size()) + 20);
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            PageItem item;
            item.rect = QRectF(10 + 40.0 * double(c), 10 + 5.0 * double(r), 38, 4);
            item.runs = {TextRun{rows[r][c], {}, 0}};
            page.items.append(item);
        }
    rep.pages.append(page);
    return rep;
}

// The texts as the project's reader gives them back: every line break CR LF.
QList<QStringList> asRead(QList<QStringList> rows)
{
    for (QStringList &row : rows)
        for (QString &cell : row)
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(u'\r', u'\n')
                .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return rows;
}

// Texts past 255 characters, a character of two UTF-16 units where the old 255-character
// cut fell, line breaks in either form, the longest text a cell holds, and texts that read
// like the escapes of .xlsx (each stands as it is, never as the character it would name).
QList<QStringList> longTexts()
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    return {{QStringLiteral("ALAMAT"), QString(300, u'A')},
            {QString(254, u'x') + face + QString(44, u'y'), QStringLiteral("JL. MAWAR\r\nKARSAPURA\rRT 1\nRW 2")},
            {QString(32767, u'z'), QString(8000, QChar(0x00E9)) + face},
            {QStringLiteral("_x0041_"), QStringLiteral("a_x0009_b_x005F__x12_")}};
}

TEST(WorkbookExport, LongTextsAndLineBreaksReadBackWhole)
{
    const QList<QStringList> rows = longTexts();
    const PreparedReport rep = tableReport(rows);
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("panjang.xls"));
    const QString xlsx = dir.filePath(QStringLiteral("panjang.xlsx"));
    writeXls(rep, xls);
    writeXlsx(rep, xlsx);
    for (const QString &path : {xls, xlsx}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(readWorkbook(path).rows, asRead(rows));
    }
    // Another reader sees every line break as LF, as Excel holds it.
    QList<QStringList> lf = rows;
    lf[1][1] = QStringLiteral("JL. MAWAR\nKARSAPURA\nRT 1\nRW 2");
    EXPECT_EQ(xlrdCells(xls), lf);
    EXPECT_EQ(rt::run(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import sys, zipfile\n"
                                      "xml = zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml').decode()\n"
                                      "print('_x000D_' in xml, 'KARSAPURA\\nRT 1' in xml)"),
                       xlsx}),
              QStringLiteral("False True\n"));
}

// A number cell keeps 15 significant digits and every reader rounds past them
// ("123456789012345.67" shows 123456789012346): a longer number is written as the text it
// is, whole, in both workbooks; one within them stays a number.
TEST(WorkbookExport, ANumberOfMoreThanFifteenSignificantDigitsIsWrittenAsText)
{
    const QStringList longer{QStringLiteral("123456789012345.67"), QStringLiteral("0.1234567890123456"),
                             QStringLiteral("-1234567890.1234567")};
    const PreparedReport rep = tableReport({longer, {QStringLiteral("12345678901234.5"), QStringLiteral("-2500000.5")}});
    QTemporaryDir dir;
    for (const char *name : {"angka.xls", "angka.xlsx"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        QLatin1String(name).endsWith(QLatin1String(".xls")) ? writeXls(rep, path) : writeXlsx(rep, path);
        EXPECT_EQ(readWorkbook(path).rows.value(0), longer);
        EXPECT_EQ(rt::run(QStringLiteral("/usr/bin/python3"), {rt::fixture(QStringLiteral("readbook.py")), path}),
                  longer.join(u'|') + QStringLiteral("\nn:12345678901234.5|n:-2500000.5\n"));
    }
}

// Every export is written beside its file and renamed in: a write that fails names its
// cause in the operator's words and leaves the earlier file whole and nothing beside it.
TEST(WorkbookExport, AFailedWriteNamesItsCauseAndLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("panjang.xls")), "ekspor sebelumnya");
    try {
        const FileSizeLimit limit(8 * 1024); // as a disk that fills while the file is written
        writeXls(tableReport(longTexts()), path);
        ADD_FAILURE() << "written";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("File tidak dapat ditulis: %1 (file melebihi ukuran terbesar yang diizinkan)").arg(path));
    }
    EXPECT_EQ(fileBytes(path), "ekspor sebelumnya");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"panjang.xls"});

    // A folder that takes no new file refuses the save over a file it holds, since the new
    // file is written beside it: said so, with what to do.
    const QString locked = dir.filePath(QStringLiteral("terkunci"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("terkunci")));
    const QString held = writeFileBytes(locked + QStringLiteral("/daftar.csv"), "ekspor sebelumnya");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString refusal;
    withoutPermissionOverride([&] {
        try {
            writeFileWhole(held, "baru");
        } catch (const ReportError &e) {
            refusal = e.message();
        }
    });
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(refusal, QStringLiteral("File tidak dapat ditulis: %1 (folder %2 tidak mengizinkan file baru dibuat, "
                                      "sedangkan penyimpanan membuat file baru di folder itu agar file tersimpan utuh; "
                                      "simpan di folder lain)")
                           .arg(held, locked));
    EXPECT_EQ(fileBytes(held), "ekspor sebelumnya");
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"daftar.csv"});
}

// The PDF and the .xlsx are made by writers that write as they go (into memory, or into a
// temporary folder of their own, where libxlsxwriter does not check its writes): a write
// that fails there, as on a full disk, refuses the export naming its cause, and an earlier
// file of that name stays whole instead of being replaced by a cut one.
TEST_F(ReportExport, APdfOrXlsxThatCannotBeMadeWholeIsRefusedAndTheEarlierFileStays)
{
    Dataset big = rt::repeated(ds, 300);
    r.setDataset(QStringLiteral("cdsClient"), &big);
    r.PrepareReport();
    QTemporaryDir dir;
    const struct {
        ExportFormat format;
        const char *name;
        QString cause;
    } cases[] = {
        {ExportFormat::Pdf, "daftar.pdf", QStringLiteral("file melebihi ukuran terbesar yang diizinkan")},
        {ExportFormat::Xlsx, "daftar.xlsx",
         // libxlsxwriter leaves no errno of its failed writes: the folder is named, and the
         // limit its cut file reached.
         QStringLiteral("file sementara di folder %1 tidak dapat ditulis: file melebihi ukuran terbesar yang diizinkan")
             .arg(QDir::tempPath())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        r.exportTo(c.format, path); // a good file first
        const QByteArray good = read(path);
        ASSERT_GT(good.size(), 16 * 1024);
        try {
            const FileSizeLimit limit(8 * 1024);
            r.exportTo(c.format, path);
            ADD_FAILURE() << "written";
        } catch (const ReportError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("File tidak dapat ditulis: %1 (%2)").arg(path, c.cause));
        }
        EXPECT_EQ(read(path), good);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"daftar.pdf", "daftar.xlsx"}));
}

// A process ends at a write past its file-size limit (SIGXFSZ), leaving its file beside
// the name. The program ignores the signal from its start, as every suite's main() starts
// too: here a process of its own, the signal as a process starts with it, shows the write
// refused with its cause and nothing left beside.
TEST(WorkbookExport, AWritePastTheFileSizeLimitIsRefusedAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("daftar.csv")), "ekspor sebelumnya");
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        std::signal(SIGXFSZ, SIG_DFL); // as a process starts
        ignoreFileSizeSignal();        // as the program's main() starts
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray refusal = writeWholeFile(path, QByteArray(64 * 1024, 'x')).toUtf8();
        (void)!::write(out[1], refusal.constData(), size_t(refusal.size()));
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray refusal;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        refusal.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(QString::fromUtf8(refusal), QStringLiteral("file melebihi ukuran terbesar yang diizinkan"));
    EXPECT_EQ(fileBytes(path), "ekspor sebelumnya");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"daftar.csv"});
}

// The cause of a failed write, as the refusal names it.
TEST(WorkbookExport, TheCauseOfAFailedWriteIsNamedInTheOperatorsWords)
{
    const std::pair<int, const char *> causes[] = {
        {ENOSPC, "disk penuh"},
        {EDQUOT, "jatah disk pengguna ini habis"},
        {EROFS, "disk hanya dapat dibaca"},
        {EACCES, "tidak ada izin"},
        {EIO, "disk gagal ditulis"},
    };
    for (const auto &[error, text] : causes)
        EXPECT_EQ(fileErrorText(error), QString::fromUtf8(text)) << error;
}

TEST(WorkbookExport, ATextLongerThanACellHoldsIsRefusedNamingTheCellAndTheEarlierFileStays)
{
    const PreparedReport rep = tableReport(
        {{QStringLiteral("NAMA"), QStringLiteral("CATATAN")}, {QStringLiteral("ANI"), QString(32768, u'c')}});
    QTemporaryDir dir;
    for (const char *name : {"catatan.xls", "catatan.xlsx"}) {
        SCOPED_TRACE(name);
        const QString path = writeFileBytes(dir.filePath(QLatin1String(name)), "ekspor sebelumnya");
        try {
            QLatin1String(name).endsWith(QLatin1String(".xls")) ? writeXls(rep, path) : writeXlsx(rep, path);
            ADD_FAILURE() << "written";
        } catch (const ReportError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("File tidak dapat ditulis: %1 (sel B2 memuat 32768 karakter, lebih "
                                                  "dari 32.767 karakter yang dapat dimuat sel Excel)")
                                       .arg(path));
        }
        EXPECT_EQ(fileBytes(path), "ekspor sebelumnya");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // nothing left beside them
}

TEST(WorkbookExport, ACellsLengthCountsEachLineBreakAsTheOneCharacterACellHolds)
{
    // 32,767 characters once each CR LF is the LF a cell holds, 32,867 as the report has it.
    const QString fits = QString(32667, u'f') + QStringLiteral("\r\n").repeated(100);
    const QList<QStringList> rows{{QStringLiteral("CATATAN"), fits}};
    const PreparedReport rep = tableReport(rows);
    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("catatan.xls"));
    const QString xlsx = dir.filePath(QStringLiteral("catatan.xlsx"));
    writeXls(rep, xls);
    writeXlsx(rep, xlsx);
    for (const QString &path : {xls, xlsx}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(readWorkbook(path).rows, rows);
    }
    EXPECT_EQ(xlrdCells(xls), (QList<QStringList>{{QStringLiteral("CATATAN"), excelCellText(fits)}}));

    // One character more is one more than a cell holds, named as it would be held.
    const PreparedReport longer = tableReport({{QStringLiteral("CATATAN"), fits + u'f'}});
    for (const QString &path : {xls, xlsx}) {
        SCOPED_TRACE(path.toStdString());
        try {
            path.endsWith(QLatin1String(".xls")) ? writeXls(longer, path) : writeXlsx(longer, path);
            ADD_FAILURE() << "written";
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("el B1 memuat 32768 karakter, lebih dari 32.767 karakter "
                                                            "yang dapat dimuat sel Excel")))
                << e.what();
        }
        EXPECT_EQ(readWorkbook(path).rows, rows);
    }
}

TEST(WorkbookExport, AReportOfMoreRowsThanAnXlsSheetIsRefusedBeforeAnyFileIsWrittenAndXlsxHoldsIt)
{
    QList<QStringList> rows;
    for (int r = 1; r <= 70000; ++r)
        rows.append({QStringLiteral("%1").arg(r, 7, 10, QChar(u'0')), QStringLiteral("MHS %1").arg(r)});
    const PreparedReport rep = tableReport(rows);
    QTemporaryDir dir;
    const QString earlier = writeFileBytes(dir.filePath(QStringLiteral("daftar.xls")), "ekspor sebelumnya");
    const QString fresh = dir.filePath(QStringLiteral("baru.xls"));
    for (const QString &path : {earlier, fresh}) {
        try {
            writeXls(rep, path);
            ADD_FAILURE() << "written";
        } catch (const ReportError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("File tidak dapat ditulis: %1 (laporan ini 70000 baris, lembar Excel 97 "
                                     "(.xls) memuat paling banyak 65.536 baris; ekspor sebagai Excel "
                                     "(.xlsx), yang memuat sampai 1.048.576 baris)")
                          .arg(path));
        }
    }
    EXPECT_EQ(fileBytes(earlier), "ekspor sebelumnya");
    EXPECT_FALSE(QFileInfo::exists(fresh));

    const QString xlsx = dir.filePath(QStringLiteral("daftar.xlsx"));
    writeXlsx(rep, xlsx);
    EXPECT_EQ(readWorkbook(xlsx).rows, rows);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"daftar.xls", "daftar.xlsx"}));
}

TEST(WorkbookExport, ATenMegabyteXlsIsWrittenWholeOverAnEarlierOne)
{
    // 180,000 texts of their own: past 7 MB the file needs more FAT sectors than its
    // header lists.
    QList<QStringList> rows;
    for (int r = 0; r < 60000; ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row.append(QStringLiteral("BARIS %1 KOLOM %2 KETERANGAN TRANSFER").arg(r).arg(c));
        rows.append(row);
    }
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("besar.xls")), "ekspor sebelumnya");
    writeXls(tableReport(rows), path);
    EXPECT_GT(QFileInfo(path).size(), 10 * 1024 * 1024);
    EXPECT_EQ(readWorkbook(path).rows, rows);
    EXPECT_EQ(xlrdCells(path), rows);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"besar.xls"});
}

} // namespace
