// Exports of a prepared report, read back: CSV bytes, workbooks through python readers
// (xlrd for .xls, zipfile and the XML parts for .xlsx), HTML and RTF text.
#include "tests/report/helpers.h"

#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportformat.h"

#include <QFile>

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

} // namespace
