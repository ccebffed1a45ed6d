// The engine on its own: templates rendered to PDF and read back with pdftotext, the page
// model of rich memos, variables and their quoting, and template errors.
#include "tests/report/helpers.h"

#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportformat.h"
#include "platform/report/reportpaint.h"
#include "tests/support/files.h"

#include <QDir>
#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Prepares the report, writes it to a temporary PDF and returns the path. Callers can read
// prepared() afterwards, because PrepareReport has filled it.
QString renderPdf(Report &r, const QString &name)
{
    r.PrepareReport();
    const QString pdf = rt::tempPath(name);
    r.saveToPdf(pdf);
    return pdf;
}

TEST(ReportEngine, ListWithGroupsSumsVariablesAndFormats)
{
    Dataset ds = rt::students();
    Report r;
    r.LoadFromFile(rt::fixture(QStringLiteral("rptDaftarNilai.frf")));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    // QuotedStr wraps the value in quotes and doubles any inner apostrophe, so the template reads
    // it as one text literal.
    r.Variables[QStringLiteral("judul")] = QuotedStr(QStringLiteral("DAFTAR NILAI"));
    r.Variables[QStringLiteral("jurusan")] = QuotedStr(QStringLiteral("TEKNIK SIPIL"));
    // An apostrophe pasted between quotes by a caller that did not use QuotedStr.
    r.Variables[QStringLiteral("dosen")] = QStringLiteral("'DRS. M'ARUF'");
    r.Variables[QStringLiteral("tahun")] = QStringLiteral("2025");  // a bare number
    r.Variables[QStringLiteral("tanggal")] = QStringLiteral("14/12/2026"); // a bare text, as it stands
    const QString pdf = renderPdf(r, QStringLiteral("list.pdf"));
    EXPECT_EQ(r.prepared().pageCount(), 1);
    // The text extracted from the PDF is compared with the stored golden file.
    rt::expectGolden(QStringLiteral("list.txt"), rt::pdfText(pdf));
}

TEST(ReportEngine, LongListBreaksPagesAndRepeatsThePageHeader)
{
    // This holds 40 copies of the student rows; 320 in all means 8 rows per copy.
    Dataset big = rt::repeated(rt::students(), 40);
    Report rep;
    rep.LoadFromFile(rt::fixture(QStringLiteral("rptDaftarNilai.frf")));
    rep.setDataset(QStringLiteral("cdsClient"), &big);
    // Every variable is the quoted text X, so only the length of the list decides the page count.
    for (const char *v : {"judul", "jurusan", "dosen", "tahun", "tanggal"})
        rep.Variables[QString::fromLatin1(v)] = QStringLiteral("'X'");
    const QString pdf = renderPdf(rep, QStringLiteral("long.pdf"));
    const int pages = rep.prepared().pageCount();
    // More than three pages are needed, so the repeated header and the page numbers are checked
    // well past the second page.
    ASSERT_GT(pages, 3);
    // The PDF has as many pages as the prepared page model.
    EXPECT_EQ(rt::pdfPages(pdf), pages);
    const QString text = rt::pdfText(pdf);
    // The column header line appears once on each page.
    EXPECT_EQ(text.count(QStringLiteral("NO NIM NAMA SKS TGL BIAYA")), pages);
    // The number of the last page equals the total, as in "Halaman 9 dari 9".
    EXPECT_TRUE(text.contains(QStringLiteral("Halaman %1 dari %1").arg(pages)));
    // every row once, and the grand total over all 320 rows
    EXPECT_EQ(text.count(QStringLiteral("HADI WIBOWO")), 40);
    // 880 credits are 40 copies of a 22-credit set; 480,000,020.00 is 40 × 12,000,000.50.
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL 880 480,000,020.00")));
    // nothing drawn below the page footer's top edge except the footer
    for (const Page &p : rep.prepared().pages)
        for (const PageItem &it : p.items)
            EXPECT_LE(it.rect.bottom(), p.size.height() - 10 + 0.01);
}

TEST(ReportEngine, PhotoFromBinaryFieldAndFixedPicture)
{
    // Column 2 is a blob that holds the photo's encoded bytes.
    Dataset ds({{QStringLiteral("f_nim"), FieldType::String}, {QStringLiteral("f_nama"), FieldType::String},
                {QStringLiteral("f_foto"), FieldType::Blob}});
    int i = ds.appendRow();
    ds.setValue(i, 0, QStringLiteral("0012001"));
    ds.setValue(i, 1, QStringLiteral("ANDI"));
    // The encoded bytes of a 30 × 40 red PNG are stored raw, so the report has to decode them
    // itself.
    ds.setRaw(i, 2, imageBytes(QSize(30, 40), Qt::red, "PNG"));
    i = ds.appendRow(); // no photo: the place stays empty
    ds.setValue(i, 0, QStringLiteral("0012002"));
    ds.setValue(i, 1, QStringLiteral("BUDI"));
    Report r;
    r.LoadFromFile(rt::fixture(QStringLiteral("rptBiodataMhs.frf")));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    const QString pdf = renderPdf(r, QStringLiteral("photo.pdf"));

    // Collects the image size of every picture item, in page order.
    QList<QSize> photos;
    for (const Page &p : r.prepared().pages)
        for (const PageItem &it : p.items)
            if (it.kind == PageItem::Picture)
                photos << it.image.size();
    // Each record yields its photo and then a 16 × 16 fixed picture: ANDI's 30 × 40 photo first,
    // then BUDI's empty 0 × 0 place.
    EXPECT_EQ(photos, (QList<QSize>{QSize(30, 40), QSize(16, 16), QSize(0, 0), QSize(16, 16)}));
    // Item 1 of page 0 is ANDI's photo; its red pixel shows the bytes were decoded, not merely
    // sized.
    EXPECT_EQ(r.prepared().pages[0].items[1].image.pixelColor(5, 5), QColor(Qt::red));
    rt::expectGolden(QStringLiteral("photo.txt"), rt::pdfText(pdf));
    // the PDF holds the photo and the logo twice
    const QString images = rt::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // pdfimages -list prints two header lines and then one line per image, so subtracting 2 leaves
    // the image count: the photo plus the logo twice makes at least 3.
    EXPECT_GE(images.split(u'\n', Qt::SkipEmptyParts).size() - 2, 3) << images.toStdString();
}

TEST(ReportEngine, MasterDetailFollowsTheLink)
{
    Dataset master = rt::marksheetMaster();
    Dataset detail = rt::marksheetDetail();
    Report r;
    r.LoadFromFile(rt::fixture(QStringLiteral("rptMarksheet.frf")));
    // These dataset names are the ones the template refers to.
    r.setDataset(QStringLiteral("cdsParent"), &master);
    r.setDataset(QStringLiteral("cdsDetail"), &detail);
    rt::expectGolden(QStringLiteral("marksheet.txt"), rt::pdfText(renderPdf(r, QStringLiteral("marksheet.pdf"))));
    EXPECT_EQ(master.RecNo(), 0); // the caller's cursor is not moved
}

TEST(ReportEngine, LetterFromVariablesOnly)
{
    Report r;
    r.LoadFromFile(rt::fixture(QStringLiteral("rptSP1.frf")));
    r.Variables[QStringLiteral("nomor")] = QuotedStr(QStringLiteral("123/PL.IKW/2026"));
    // A name with an apostrophe goes through QuotedStr so that it stays one literal.
    r.Variables[QStringLiteral("nama")] = QuotedStr(QStringLiteral("Ni Luh Made D'Souza"));
    r.Variables[QStringLiteral("nim")] = QuotedStr(QStringLiteral("0012001"));
    // A bare number needs no quotes.
    r.Variables[QStringLiteral("alpa")] = QStringLiteral("24");
    r.Variables[QStringLiteral("hari")] = QuotedStr(QStringLiteral("JUM'AT"));
    r.Variables[QStringLiteral("tanggal")] = QuotedStr(QStringLiteral("14 Desember 2026"));
    r.Variables[QStringLiteral("pejabat")] = QuotedStr(QStringLiteral("Ir. Bambang, M.T."));
    rt::expectGolden(QStringLiteral("letter.txt"), rt::pdfText(renderPdf(r, QStringLiteral("letter.pdf"))));
}

TEST(ReportEngine, ReceiptPrintsGlobalsAsTheyStand)
{
    Report r;
    r.LoadFromFile(rt::fixture(QStringLiteral("rptKwitansi.frf")));
    // Globals are printed as they stand, without parsing, so the quotes in TEKNIK 'A' stay in the
    // text.
    r.Globals[QStringLiteral("nomor")] = QStringLiteral("000123");
    r.Globals[QStringLiteral("kelompok")] = QStringLiteral("TEKNIK 'A'");
    r.Globals[QStringLiteral("uang")] = QStringLiteral("250,000");
    r.Globals[QStringLiteral("uang_text")] = QStringLiteral("DUA RATUS LIMA PULUH RIBU RUPIAH");
    r.Globals[QStringLiteral("tanggal")] = QStringLiteral("14 Desember 2026");
    r.PrepareReport();
    ASSERT_EQ(r.prepared().pageCount(), 1);
    const Page &p = r.prepared().pages[0];
    // The receipt's paper is 210 × 99 mm.
    EXPECT_EQ(p.size, QSizeF(210, 99));
    EXPECT_EQ(p.items[0].rect.topLeft(), QPointF(150, 10)); // from the paper's edge
    // pageText joins the page's texts with newlines in item order; the "Rp " prefix comes from the
    // template.
    EXPECT_EQ(r.prepared().pageText(0),
              QStringLiteral("000123\nTEKNIK 'A'\nRp 250,000\nDUA RATUS LIMA PULUH RIBU RUPIAH\n14 Desember 2026"));
}

TEST(ReportEngine, RaisedOrdinalSuffixInARichMemo)
{
    Report r;
    r.LoadFromFile(rt::fixture(QStringLiteral("rptTranskrip_1.frf")));
    r.Variables[QStringLiteral("nama")] = QuotedStr(QStringLiteral("ANDI"));
    // FindRichMemo returns a handle that tests false when no memo has that name. Appending through
    // the handle changes the memo that gets rendered, as the PDF text shows.
    RichMemo memo = r.FindRichMemo(QStringLiteral("memoTTL"));
    ASSERT_TRUE(memo);
    EXPECT_FALSE(r.FindRichMemo(QStringLiteral("memoTidakAda")));
    const QString arial = QStringLiteral("Arial");
    // Each append adds one run. An optional last argument raises the run by that many points; 3 pt
    // is 60 twips, or 3 × 25.4 / 72 mm.
    memo.append(QStringLiteral("KARSAPURA, 14 Agustus 2000 / "), arial, 9, false);
    memo.append(QStringLiteral("KARSAPURA, August 14"), arial, 9, true);
    memo.append(QStringLiteral("th "), arial, 9, true, 3); // 60 twips
    // A raise of 0 brings the run back to the common baseline.
    memo.append(QStringLiteral(" ,2000"), arial, 9, true, 0);
    // Appended text is not evaluated, so its brackets stay literal.
    r.FindRichMemo(QStringLiteral("memoTglLulus")).append(QStringLiteral("[not an expression]"), arial, 9, false);
    const QString pdf = renderPdf(r, QStringLiteral("rich.pdf"));

    const Page &page = r.prepared().pages[0];
    const PageItem *ttl = nullptr;
    for (const PageItem &it : page.items)
        if (it.name == u"memoTTL")
            ttl = &it;
    ASSERT_NE(ttl, nullptr);
    // Four runs come out, one per append, and none are merged, even where the fonts match.
    ASSERT_EQ(ttl->runs.size(), 4);
    EXPECT_FALSE(ttl->runs[0].font.italic);
    EXPECT_TRUE(ttl->runs[2].font.italic);
    EXPECT_EQ(ttl->runs[2].font.size, ttl->runs[1].font.size); // same size, only raised
    const auto places = placeRuns(*ttl);
    // One point in millimetres, the page model's unit.
    const double pt = 25.4 / 72;
    // A smaller y is higher on the page, so the raised run's baseline sits exactly 3 pt above its
    // neighbour's.
    EXPECT_NEAR(places[1].baseline - places[2].baseline, 3 * pt, 1e-9);
    EXPECT_DOUBLE_EQ(places[3].baseline, places[0].baseline);
    EXPECT_DOUBLE_EQ(places[1].baseline, places[0].baseline);
    // Each run starts where the previous run's width ends.
    EXPECT_NEAR(places[2].x, places[1].x + places[1].width, 1e-9); // runs follow each other
    const QString text = rt::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("KARSAPURA, 14 Agustus 2000 / KARSAPURA, August 14"))) << text.toStdString();
    // "Fixed" comes from the template, and the appended bracket text prints verbatim.
    EXPECT_TRUE(text.contains(QStringLiteral("Fixed [not an expression]"))) << text.toStdString();
}

// The gap (mm) between a framed cell's frame lines and the ink of its text, on each side.
struct InkGaps { double left, top, right, bottom; };

// Renders the cell alone on a page 10 mm larger than its bottom-right corner, at the given dpi. It
// then bounds the pixels darker than mid-grey inside the frame lines.
InkGaps inkGaps(const PageItem &cell, double dpi)
{
    Page page;
    page.size = QSizeF(cell.rect.right() + 10, cell.rect.bottom() + 10);
    page.items << cell;
    const QImage img = renderPage(page, dpi);
    // Converts millimetres to pixels; at 600 dpi, k is about 23.62 pixels per mm.
    const double k = dpi / 25.4;
    // Inside the frame lines: half the line width (and a pixel) in from each edge.
    const double line = cell.frame.width / 2 * k + 1;
    const QRectF inner(cell.rect.left() * k + line, cell.rect.top() * k + line,
                       cell.rect.width() * k - 2 * line, cell.rect.height() * k - 2 * line);
    QRect ink;
    // Only whole pixels inside the inner rectangle are scanned, so the frame lines themselves
    // never count as ink.
    for (int y = int(std::ceil(inner.top())); y < int(inner.bottom()); ++y)
        for (int x = int(std::ceil(inner.left())); x < int(inner.right()); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    // With no ink at all, every gap is zero, which fails the minimum margins.
    if (ink.isEmpty())
        return {0, 0, 0, 0};
    const double edge = cell.frame.width / 2 * k; // a line's inner edge from the cell's edge
    // Each gap runs from a frame line's inner edge to the ink, converted back to millimetres.
    // Right and bottom subtract 1 because QRect's right() and bottom() are the last pixel, not one
    // past it.
    return {(ink.left() - cell.rect.left() * k - edge) / k, (ink.top() - cell.rect.top() * k - edge) / k,
            (cell.rect.right() * k - edge - ink.right() - 1) / k, (cell.rect.bottom() * k - edge - ink.bottom() - 1) / k};
}

TEST(ReportPaint, TextKeepsAnInnerMarginFromItsFrame)
{
    // A text that fills its cell: wide capitals, a descender, the alignment pushing it
    // against one corner.
    struct Case { const char *name; HAlign h; VAlign v; } cases[] = {
        {"left top", HAlign::Left, VAlign::Top},
        {"right bottom", HAlign::Right, VAlign::Bottom},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A 30 × 5 mm cell at (10, 10), with one unwrapped run and all four frame lines.
        PageItem cell;
        cell.kind = PageItem::Text;
        cell.rect = QRectF(10, 10, 30, 5);
        // The wide W capitals and the descenders of g and j reach towards the cell's edges.
        cell.runs << TextRun{QStringLiteral("WAgjW"), FontSpec{}, 0};
        cell.align = c.h;
        cell.valign = c.v;
        cell.wrap = false;
        cell.frame.left = cell.frame.top = cell.frame.right = cell.frame.bottom = true;
        // At 600 dpi a pixel is about 0.042 mm, fine enough for the 0.15 mm and 0.3 mm minimums.
        const InkGaps g = inkGaps(cell, 600);
        // Only the sides the alignment pushes the text against are checked: 0.3 mm horizontally
        // and 0.15 mm vertically.
        if (c.h == HAlign::Left)
            EXPECT_GE(g.left, 0.3);
        else
            EXPECT_GE(g.right, 0.3);
        if (c.v == VAlign::Bottom)
            EXPECT_GE(g.bottom, 0.15);
        else
            EXPECT_GE(g.top, 0.15);
    }
}

TEST(ReportVariables, QuotedStrDoublesApostrophes)
{
    struct Case { const char *in, *quoted; };
    // The empty string becomes two quotes. For "''", each of the two apostrophes is doubled inside
    // the outer pair, giving six.
    const Case cases[] = {{"TEKNIK", "'TEKNIK'"}, {"JUM'AT", "'JUM''AT'"}, {"", "''"}, {"''", "''''''"}};
    for (const Case &c : cases)
        EXPECT_EQ(QuotedStr(QString::fromUtf8(c.in)), QString::fromUtf8(c.quoted));
}

// How a variable's value reads: the report language, with the mends for values pasted
// without quoting.
TEST(ReportVariables, ValuesPrintAsTheCallerMeantThem)
{
    struct Case { const char *value, *printed; };
    // Each value is set raw, with no QuotedStr, and printed through a title band that holds only
    // [v].
    const Case cases[] = {
        {"'TEKNIK SIPIL'", "TEKNIK SIPIL"},
        {"'JUM''AT'", "JUM'AT"},              // QuotedStr
        {"'JUM'AT'", "JUM'AT"},               // pasted raw between quotes: as typed
        {"'O'NEIL, D'SOUZA'", "O'NEIL, D'SOUZA"},
        {"2025", "2025"},                     // a bare number
        {"14/12/2026", "14/12/2026"},         // a bare date text is no division
        {"2024/2025", "2024/2025"},
        {"['A' + 'B']", "AB"},                // an expression
        {"'[f_nim]'", "[f_nim]"},             // brackets inside a literal stay text
        {"[DRAFT] catatan", "[DRAFT] catatan"}, // a bare text that begins with a bracket
        {"[", "["},
        {"[1/2", "[1/2"},
        {"", ""},
    };
    for (const Case &c : cases) {
        Report r;
        // The one-text template is loaded afresh for each case, so no variable carries over
        // between cases.
        r.loadFromXml("<report><band type=\"title\"><text>[v]</text></band></report>", QStringLiteral("v.frf"));
        r.Variables[QStringLiteral("v")] = QString::fromUtf8(c.value);
        r.PrepareReport();
        // On failure the raw value is printed, to tell the cases apart.
        EXPECT_EQ(r.prepared().pageText(0), QString::fromUtf8(c.printed)) << c.value;
    }
}

// The position is where the reader stands: the end of the element's start tag.
TEST(ReportTemplate, ErrorsNameFileLineAndColumn)
{
    struct Case { const char *xml, *message; };
    const Case cases[] = {
        {"<report>\n  <band type=\"titel\"/>\n</report>", "bad.frf:2:22: unknown band type \"titel\""},
        {"<report>\n<band type=\"master\" height=\"x\"/></report>", "bad.frf:2:32: attribute height=\"x\" is not a number"},
        {"<report><band type=\"master\">\n<text>[SUM(f_sks]</text></band></report>", "bad.frf:2:6: in [SUM(f_sks]: missing \")\" after the arguments of SUM"},
        {"<report><band type=\"master\">\n <txt/></band></report>", "bad.frf:2:7: unknown object <txt> (text, rich, line, rect, picture)"},
        {"<report><band type=\"master\">\n <text colour=\"red\"/></band></report>", "bad.frf:2:21: <text> has no attribute \"colour\""},
        {"<report>\n<band type=\"master\">\n</report>", "bad.frf:3:9: Opening and ending tag mismatch."},
        {"<laporan/>", "bad.frf:1:10: the root element must be <report>, not <laporan>"},
    };
    for (const Case &c : cases) {
        Report r;
        // Every case must throw; reaching the next line means the template loaded.
        try {
            r.loadFromXml(QByteArray(c.xml), QStringLiteral("bad.frf"));
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const ReportError &e) {
            // The whole message is compared, position included.
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

// Papers are named in any case; Folio is the same paper as F4.
TEST(ReportTemplate, PapersByName)
{
    // Names differ in case and still match. Folio and F4 both give 215 × 330 mm.
    const std::pair<const char *, QSizeF> cases[] = {
        {"a4", {210, 297}}, {"Legal", {215.9, 355.6}}, {"F4", {215, 330}}, {"FOLIO", {215, 330}}};
    for (const auto &[name, size] : cases) {
        Report r;
        r.loadFromXml(QByteArray("<report paper=\"") + name + "\"/>", QStringLiteral("p.frf"));
        EXPECT_EQ(r.pageSetup().paper, size) << name;
    }
    Report r;
    // An unknown paper name is a load error.
    EXPECT_THROW(r.loadFromXml("<report paper=\"B5\"/>", QStringLiteral("p.frf")), ReportError);
}

// Expressions nested beyond the engine's depth are a template error at their place,
// however they nest; a sane depth still loads.
TEST(ReportTemplate, NestingBeyondTheDepthIsRefusedWithItsPlace)
{
    // Builds a string of piece repeated n times.
    const auto repeat = [](const char *piece, int n) { return QString::fromLatin1(piece).repeated(n); };
    // 5000 levels, far beyond the 100-level limit named in the expected message.
    const int deep = 5000;
    struct Case { const char *name; QString expression; };
    const Case cases[] = {
        {"parentheses", repeat("(", deep) + "1" + repeat(")", deep)},
        {"brackets", repeat("[", deep) + "1" + repeat("]", deep)},
        {"signs", repeat("-", deep) + "1"},
        {"a long chain", "1" + repeat("+1", deep)},
        {"calls", repeat("UPPER(", deep) + "'a'" + repeat(")", deep)},
    };
    for (const Case &c : cases) {
        const QString xml = "<report><band type=\"title\">\n<text>[" + c.expression + "]</text></band></report>";
        Report r;
        try {
            r.loadFromXml(xml.toUtf8(), QStringLiteral("deep.frf"));
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const ReportError &e) {
            // Only the prefix and the suffix are checked; the middle of the message echoes the
            // expression.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("deep.frf:2:6: in ["))) << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("nested deeper than 100 levels"))) << c.name << ": " << e.message().toStdString();
        }
    }
    Report sane;
    // Forty nested "*1" products of 2 give 2, and twenty minus signs before 1 cancel out to 1, so
    // the result is 3, well inside the limit.
    sane.loadFromXml(("<report><band type=\"title\"><text>[" + repeat("(", 40) + "2" + repeat("*1)", 40)
                      + " + " + repeat("-", 20) + "1]</text></band></report>").toUtf8(),
                     QStringLiteral("sane.frf"));
    sane.PrepareReport();
    EXPECT_EQ(sane.prepared().pageText(0), QStringLiteral("3"));
}

TEST(ReportTemplate, UnknownNamesFailAtPrepareWithTheirPlace)
{
    Dataset ds = rt::students();
    Report r;
    // The unknown name loads without error; only PrepareReport, once the datasets are known,
    // rejects it.
    r.loadFromXml("<report><band type=\"master\">\n  <text>[f_tidakada]</text></band></report>", QStringLiteral("x.frf"));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    try {
        r.PrepareReport();
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("x.frf:2:8: [f_tidakada] is no variable and no field of the report's datasets"));
    }
}

TEST(ReportTemplate, MissingFileAndFolderAreNamed)
{
    Report r;
    try {
        // A missing file in an existing folder and any file in a missing folder each get their own
        // message.
        r.LoadFromFile(rt::fixture(QStringLiteral("rptTidakAda.frf")));
        FAIL();
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("File laporan tidak ditemukan: "))) << e.what();
    }
    try {
        r.LoadFromFile(QStringLiteral("/tidak/ada/rpt.frf"));
        FAIL();
    } catch (const ReportError &e) {
        // The folder message names only the directory part of the path.
        EXPECT_EQ(e.message(), QStringLiteral("Folder laporan tidak ditemukan: /tidak/ada"));
    }
}

} // namespace

namespace {

// Every template the program ships loads; the two samples render as their goldens say.
TEST(ShippedTemplates, LoadAndRender)
{
    // REPORT_SHIPPED is a string macro giving the folder of shipped templates.
    const QDir root(QStringLiteral(REPORT_SHIPPED));
    int count = 0;
    for (const QString &sub : {QStringLiteral("fastreport"), QStringLiteral("repmand")}) {
        const QDir d(root.filePath(sub));
        // Every .frf and .rep file in both subfolders is loaded, and a throw fails that file by
        // name.
        for (const QString &f : d.entryList({QStringLiteral("*.frf"), QStringLiteral("*.rep")}, QDir::Files)) {
            EXPECT_NO_THROW(loadTemplate(d.filePath(f))) << f.toStdString();
            ++count;
        }
    }
    // At least the two templates rendered below must have been found.
    EXPECT_GE(count, 2);

    Dataset ds({{QStringLiteral("f_kodemenu"), FieldType::String}, {QStringLiteral("f_namamenu"), FieldType::String},
                {QStringLiteral("f_mainmenu"), FieldType::String}, {QStringLiteral("f_submenu"), FieldType::String},
                {QStringLiteral("fn_menu"), FieldType::Integer}});
    // Five menu rows, given as text; the Integer column fn_menu is also set from strings.
    const char *rows[][5] = {{"MN1", "File", "1", "0", "1"}, {"MN1_1", "Login", "1", "1", "1"},
                             {"MN1_2", "Ganti Password", "1", "2", "0"}, {"MN9", "Setup", "9", "0", "1"},
                             {"MN9_7_2", "Kode Wilayah", "9", "7", "0"}};
    for (const auto &row : rows) {
        const int i = ds.appendRow();
        for (int c = 0; c < 5; ++c)
            ds.setValue(i, c, QString::fromLatin1(row[c]));
    }
    Report r;
    r.LoadFromFile(root.filePath(QStringLiteral("fastreport/rptDaftarOtoritas.frf")));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    r.Variables[QStringLiteral("grup")] = QuotedStr(QStringLiteral("ADMINISTRATOR"));
    rt::expectGolden(QStringLiteral("rptDaftarOtoritas.txt"), rt::pdfText(renderPdf(r, QStringLiteral("otoritas.pdf"))));

    Report card;
    // The .rep card takes its values from Globals, not from Variables.
    card.LoadFromFile(root.filePath(QStringLiteral("repmand/rptKPUPMB.rep")));
    // ALAMAT holds an embedded newline, and PILIHAN_TIGA is empty.
    const char *params[][2] = {{"NOMOR", "R00123"}, {"NAMA", "ANDI SAPUTRA"}, {"ALAMAT", "Jl. Merapi 5\nNo : 5 RT : 1 RW : 2"},
                               {"TEMPATUJIAN", "KAMPUS A , Senin 12 Januari 2026 , Jam 08:00 WIB"},
                               {"PILIHAN_SATU", "TS"}, {"PILIHAN_DUA", "TM"}, {"PILIHAN_TIGA", ""}};
    for (const auto &p : params)
        card.Globals[QString::fromLatin1(p[0])] = QString::fromLatin1(p[1]);
    rt::expectGolden(QStringLiteral("rptKPUPMB.txt"), rt::pdfText(renderPdf(card, QStringLiteral("kpu.pdf"))));
}

} // namespace

namespace {

TEST(ReportBands, NewPagePerGroupAndDetailWithoutRows)
{
    Dataset ds = rt::students();
    Report r;
    // The group header starts a new page at each change of f_semester, and the master text hides a
    // zero result.
    r.loadFromXml(R"(<report>
      <band type="groupheader" group="[f_semester]" newpage="yes"><text>SEMESTER [f_semester]</text></band>
      <band type="master" height="5"><text hidezero="yes">[f_sks - 3]</text></band>
    </report>)", QStringLiteral("g.frf"));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    r.PrepareReport();
    // Three semesters give three pages.
    ASSERT_EQ(r.prepared().pageCount(), 3);
    // 3 - 3 prints nothing; the others print their difference
    EXPECT_EQ(r.prepared().pageText(0), QStringLiteral("SEMESTER 1\n\n-1\n1"));
    EXPECT_EQ(r.prepared().pageText(2), QStringLiteral("SEMESTER 3\n1"));

    Report literal;
    // Quoted brackets are literal text, and '' inside a literal is one apostrophe: "['['] x [']']"
    // gives "[x]", then "a'b".
    literal.loadFromXml("<report><band type=\"title\"><text>['[']x[']'] [ 'a''b' ]</text></band></report>",
                        QStringLiteral("l.frf"));
    literal.PrepareReport();
    EXPECT_EQ(literal.prepared().pageText(0), QStringLiteral("[x] a'b"));

    Dataset master = rt::marksheetMaster();
    Dataset detail = rt::marksheetDetail();
    Report md;
    // Detail rows follow the link on f_mahasiswa_id. With printifempty set to no, a master without
    // detail rows gets no detail header or footer, as BUDI shows.
    md.loadFromXml(R"(<report>
      <band type="master" height="5"><text>[f_nama]</text></band>
      <band type="detailheader" height="5"><text>MK</text></band>
      <band type="detail" dataset="d" link="f_mahasiswa_id=f_mahasiswa_id" printifempty="no" height="5"><text>[f_kodemk]</text></band>
      <band type="detailfooter" height="5"><text>[COUNT()] MK</text></band>
    </report>)", QStringLiteral("md.frf"));
    md.setDataset(QStringLiteral("m"), &master);
    md.setDataset(QStringLiteral("d"), &detail);
    md.PrepareReport();
    // COUNT() in the detail footer counts only the current master's rows: 3 for ANDI and 2 for
    // CITRA.
    EXPECT_EQ(md.prepared().pageText(0),
              QStringLiteral("ANDI\nMK\nMK101\nMK102\nMK103\n3 MK\nBUDI\nCITRA\nMK\nMK301\nMK302\n2 MK"));
}

} // namespace
