// Reads a bank statement of 2,000 rows (.xlsx and .xls) and prints the time next to the
// refusal of workbooks whose sheet or shared strings nest millions of elements deep (a
// few dozen kilobytes each, 60 MB once inflated), whose sheet gives one element a million
// attributes, whose shared strings declare an entity that a string refers to a million
// times, or whose sheet holds sixteen million empty elements between its cells (flat junk,
// 64 MB once inflated); and the time of a workbook whose 65,000 styles name one format of
// 64,000 characters. And sheets of a few dozen kilobytes holding one piece of markup of
// 63 MB (a comment, a processing instruction, a CDATA section, a cell's text, an attribute's
// value; 63 MB of blanks between rows; a shared string), sixty-three comments just under
// the cap of one, a cell of sixty-three CDATA sections just under it, sixty CDATA sections
// just under it between two rows (each refused), and sixty texts just under it, each in an
// element of its own (read). And workbooks within each part's caps that would cost far more
// as a whole (below, where they are made). Goal: each refusal costs less than
// reading the ordinary .xlsx statement (the ratio divides the slowest refusal by that
// read), every hostile file is read or refused within a second, and the peak memory stays
// under 100 MB.

#include "bench/benchutil.h"
#include "database/errors.h"
#include "platform/report/biffwriter.h"
#include "platform/workbook.h"
#include "tests/fuzz/workbookfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kRows = 2000;

// An .xlsx statement: date, description and amount per row, the texts shared.
QByteArray statementXlsx()
{
    QByteArray shared = "<sst>";
    QByteArray rows;
    for (int r = 0; r < kRows; ++r) {
        shared += "<si><t>TRF " + QByteArray::number(r) + " PEMBAYARAN FORMULIR NO 0012" + QByteArray::number(r) +
                  "</t></si>";
        const QByteArray n = QByteArray::number(r + 1);
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" s=\"1\"><v>" + QByteArray::number(46000 + r % 300) +
                "</v></c><c r=\"B" + n + "\" t=\"s\"><v>" + QByteArray::number(r) + "</v></c><c r=\"C" + n + "\"><v>" +
                QByteArray::number(250000 + r) + "</v></c></row>";
    }
    shared += "</sst>";
    return workbookfiles::xlsxWithParts(
        {workbookfiles::part(QStringLiteral("xl/sharedStrings.xml"), shared),
         workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"),
                             "<worksheet><sheetData>" + rows + "</sheetData></worksheet>")});
}

QByteArray statementXls()
{
    report::BiffWorkbook book;
    for (int r = 0; r < kRows; ++r) {
        book.setNumber(r, 0, 46000 + r % 300);
        book.setText(r, 1, QStringLiteral("TRF %1 PEMBAYARAN FORMULIR NO 0012%1").arg(r));
        book.setNumber(r, 2, 250000 + r);
    }
    return book.toBytes();
}

bool refused(const QByteArray &bytes)
{
    try {
        readWorkbookBytes(bytes, QStringLiteral("bersarang.xlsx"));
    } catch (const TarveloError &) {
        return true;
    }
    return false;
}

// A line of the process's status in MB: VmHWM its peak resident memory since it started or
// since the last resetPeak(), VmRSS what is resident now.
long statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

long peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}

// Sets the peak back to what is resident now, so the next peak is what the reads between
// cost and not what building the files cost (the kernel's high-water mark of the process).
void resetPeak()
{
    malloc_trim(0); // what building the files freed goes back, so it is not counted as resident

    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Before any file is built: building one sets a peak of its own (the styles part is
    // whole in memory before it is deflated) that would hide any rise below it.
    const long startPeak = peakMegabytes();
    const QByteArray xlsx = statementXlsx();
    const QByteArray xls = statementXls();
    const QByteArray nestedSheet = workbookfiles::xlsxWithParts(
        {workbookfiles::nestedPart(QStringLiteral("xl/worksheets/sheet1.xml"), 20000000)});
    const QByteArray nestedStrings = workbookfiles::xlsxWithParts(
        {workbookfiles::nestedPart(QStringLiteral("xl/sharedStrings.xml"), 20000000)});
    const QByteArray attributes = workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><c",
        [](qint64 i) -> QByteArray { return " a" + QByteArray::number(i) + "=\"1\""; }, 1000000,
        "/></sheetData></worksheet>")});
    const QByteArray entities = workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/sharedStrings.xml"),
        "<!DOCTYPE sst [<!ENTITY e \"" + QByteArray(4000, 'E') + "\">]><sst><si><t>",
        [](qint64) { return QByteArray("&e;"); }, 1000000, "</t></si></sst>")});
    const QByteArray flat = workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
        [](qint64) { return QByteArray("<x/>"); }, 16000000,
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c></row></sheetData></worksheet>")});
    const QByteArray code = QByteArray("_x").repeated(32000) + "dd/mm/yyyy";
    workbookfiles::ZipEntry styles = workbookfiles::part(QStringLiteral("xl/styles.xml"),
                                                         "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"" +
                                                             code + "\"/></numFmts><cellXfs>" +
                                                             QByteArray("<xf numFmtId=\"164\"/>").repeated(65000) +
                                                             "</cellXfs></styleSheet>");
    styles.deflate = true;
    const QByteArray manyStyles = workbookfiles::xlsxWithParts(
        {styles, workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"),
                                     "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"64999\"><v>45000</v></c>"
                                     "</row></sheetData></worksheet>")});

    // One piece of markup of 63 MB, or many just under the cap, around the sheet's cells.
    static const QByteArray megabyte(1024 * 1024, 'a'), blanks(1024 * 1024, ' '), justUnder(1024 * 1024 - 100, 'a');
    const QByteArray head = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray tail = "<row r=\"9\"><c r=\"A9\"><v>9</v></c></row></sheetData></worksheet>";
    const QByteArray inlineText = "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>", inlineEnd = "</t></is></c></row>";
    const auto sheet = [&](const QByteArray &before, const QByteArray &unit, qint64 count, const QByteArray &after) {
        return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
            QStringLiteral("xl/worksheets/sheet1.xml"), head + before, [unit](qint64) { return unit; }, count,
            after + tail)});
    };
    const struct {
        const char *what;
        QByteArray file;
        bool read;
    } long_[] = {
        {"63 MB comment refused", sheet("<!--", megabyte, 63, "-->"), false},
        {"63 MB instruction refused", sheet("<?p ", megabyte, 63, "?>"), false},
        {"63 MB CDATA refused", sheet(inlineText + "<![CDATA[", megabyte, 63, "]]>" + inlineEnd), false},
        {"63 MB blanks refused", sheet("", blanks, 63, ""), false},
        {"63 MB cell text refused", sheet(inlineText, megabyte, 63, inlineEnd), false},
        {"63 MB attribute refused", sheet("<row r=\"2\" spans=\"", megabyte, 63, "\"/>"), false},
        {"63 MB shared string refused",
         workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
             QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>", [](qint64) { return megabyte; }, 63,
             "</t></si></sst>")}),
         false},
        {"63 comments of 1 MB refused", sheet("", "<!--" + justUnder + "-->", 63, ""), false},
        {"cell of 63 CDATA of 1 MB refused", sheet(inlineText, "<![CDATA[" + justUnder + "]]>", 63, inlineEnd), false},
        {"60 texts of 1 MB read", sheet("", "<x>" + justUnder + "</x>", 60, ""), true},
        {"60 CDATA of 1 MB refused", sheet("", "<![CDATA[" + justUnder + "]]>", 60, ""), false},
    };

    // Workbooks within every part's caps that would cost far more as a whole: five parts each
    // of sixty texts just under the cap written as "&lt;"; sixty number formats just under it;
    // 999,000 shared strings and a sheet naming each; directories of 480 entries of 16 KB
    // extra fields and of 600,000 entries; two cells a million rows apart (read); sixty
    // elements each inside the one before, each declaring a namespace of 1 MB.
    const QByteArray lessThan = QByteArray("&lt;").repeated((1024 * 1024 - 100) / 4);
    QList<workbookfiles::ZipEntry> fiveParts;
    for (const char *name : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/sharedStrings.xml",
                             "xl/worksheets/sheet1.xml"})
        fiveParts.append(workbookfiles::repeatedPart(
            QLatin1String(name), "<r>", [&](qint64) { return "<x>" + lessThan + "</x>"; }, 60, "</r>"));
    const QByteArray formatCode(1024 * 1024 - 100, '0');
    const QByteArray sixtyFormats = workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/styles.xml"), "<styleSheet><numFmts>",
        [&](qint64 i) {
            return "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"" + formatCode + "\"/>";
        },
        60, "</numFmts></styleSheet>")});
    const QByteArray manyStrings = workbookfiles::xlsxWithParts(
        {workbookfiles::repeatedPart(
             QStringLiteral("xl/sharedStrings.xml"), "<sst>",
             [](qint64 i) { return "<si><t>" + QByteArray::number(i) + "</t></si>"; }, 999000, "</sst>"),
         workbookfiles::repeatedPart(
             QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>",
             [](qint64 r) {
                 QByteArray row = "<row r=\"" + QByteArray::number(r + 1) + "\">";
                 for (int c = 0; c < 1000; ++c)
                     row += "<c t=\"s\"><v>" + QByteArray::number(r * 1000 + c) + "</v></c>";
                 return row + "</row>";
             },
             999, "</sheetData></worksheet>")});
    // Made in a call of their own: their entries are gone before anything is read.
    const auto archiveOf = [](int count, const QByteArray &extra) {
        QList<workbookfiles::ZipEntry> entries = workbookfiles::xlsxEntries({});
        for (int i = 0; i < count; ++i) {
            entries.append(workbookfiles::part(QStringLiteral("x/%1").arg(i), QByteArray()));
            entries.last().directoryExtra = extra;
        }
        return workbookfiles::zipArchive(entries);
    };
    const QByteArray extras = archiveOf(480, QByteArray("\xff\xff\0\0", 4).repeated(16383 / 4)); // empty fields
    const QByteArray entries = archiveOf(600000, {});
    QByteArray namespaces = "<worksheet>";
    for (int i = 0; i < 60; ++i)
        namespaces += "<e" + QByteArray::number(i) + " xmlns:n" + QByteArray::number(i) + "=\"" +
                      QByteArray(1024 * 1024 - 100, 'n') + "\">";
    workbookfiles::ZipEntry nested = workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"), namespaces);
    nested.deflate = true;
    const struct {
        const char *what;
        QByteArray file;
        bool read;
    } whole_[] = {
        {"five parts of 60 MB of &lt; refused", workbookfiles::zipArchive(workbookfiles::xlsxEntries(fiveParts)),
         false},
        {"60 formats of 1 MB refused", sixtyFormats, false},
        {"999,000 strings and cells refused", manyStrings, false},
        {"480 entries of 16 KB extras refused", extras, false},
        {"600,000 entries refused", entries, false},
        {"A1 and A1000000 read",
         workbookfiles::xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1000000\"><c "
                                        "r=\"A1000000\"><v>2</v></c></row>"),
         true},
        {"60 namespaces of 1 MB refused", workbookfiles::xlsxWithParts({nested}), false},
    };

    qsizetype rows = 0;
    resetPeak();
    const double xlsxMs = bestOf(5, [&] { rows = readWorkbookBytes(xlsx, QStringLiteral("mutasi.xlsx")).rows.size(); });
    const double xlsMs = bestOf(5, [&] { readWorkbookBytes(xls, QStringLiteral("mutasi.xls")); });
    const long ordinaryPeak = peakMegabytes();
    resetPeak();
    const long filesResident = statusMegabytes("VmRSS:"); // the files built, held while they are read
    bool allRefused = true;
    const double sheetMs = bestOf(5, [&] { allRefused = refused(nestedSheet) && allRefused; });
    const double stringsMs = bestOf(5, [&] { allRefused = refused(nestedStrings) && allRefused; });
    const double attributesMs = bestOf(5, [&] { allRefused = refused(attributes) && allRefused; });
    const double entitiesMs = bestOf(5, [&] { allRefused = refused(entities) && allRefused; });
    const double flatMs = bestOf(5, [&] { allRefused = refused(flat) && allRefused; });
    QString styled;
    const double stylesMs = bestOf(3, [&] {
        styled = readWorkbookBytes(manyStyles, QStringLiteral("gaya.xlsx")).rows[0][0];
    });
    double longMs[std::size(long_)];
    bool allAsExpected = true;
    for (size_t i = 0; i < std::size(long_); ++i)
        longMs[i] = bestOf(3, [&] { allAsExpected = refused(long_[i].file) != long_[i].read && allAsExpected; });
    double wholeMs[std::size(whole_)];
    for (size_t i = 0; i < std::size(whole_); ++i)
        wholeMs[i] = bestOf(3, [&] { allAsExpected = refused(whole_[i].file) != whole_[i].read && allAsExpected; });
    const long hostilePeak = peakMegabytes();
    if (rows != kRows || !allRefused || !allAsExpected || styled != QStringLiteral("15/03/2023")) {
        std::fprintf(stderr, "bench_workbook: the statement read %lld rows, the hostile ones %s, the styled cell %s\n",
                     qint64(rows), allRefused ? "were refused" : "were read", qPrintable(styled));
        return 1;
    }

    QTextStream out(stdout);
    out << "workbook read: a statement of " << kRows
        << " rows, and workbooks that would cost far more than their size\n";
    const auto line = [&](const char *what, double ms, const QByteArray &file) {
        out << QStringLiteral("  %1 %2 ms (%3 KB)\n")
                   .arg(QLatin1StringView(what), -32)
                   .arg(ms, 0, 'f', 2)
                   .arg(file.size() / 1024);
    };
    line("statement .xlsx", xlsxMs, xlsx);
    line("statement .xls", xlsMs, xls);
    line("nested sheet refused", sheetMs, nestedSheet);
    line("nested strings refused", stringsMs, nestedStrings);
    line("attributes refused", attributesMs, attributes);
    line("entities refused", entitiesMs, entities);
    line("flat junk refused", flatMs, flat);
    line("one format, 65,000 styles read", stylesMs, manyStyles);
    double slowest = std::max({sheetMs, stringsMs, attributesMs, entitiesMs, flatMs});
    for (size_t i = 0; i < std::size(long_); ++i) {
        line(long_[i].what, longMs[i], long_[i].file);
        if (!long_[i].read)
            slowest = std::max(slowest, longMs[i]);
    }
    for (size_t i = 0; i < std::size(whole_); ++i) {
        line(whole_[i].what, wholeMs[i], whole_[i].file);
        if (!whole_[i].read)
            slowest = std::max(slowest, wholeMs[i]);
    }
    out << QStringLiteral("  ratio slowest refusal / statement .xlsx read %1 (goal < 1)\n")
               .arg(slowest / xlsxMs, 0, 'f', 2);
    out << QStringLiteral("  peak memory %1 MB before the files were built, %2 MB reading the statements, %3 MB "
                          "reading the others (%4 MB of it the files themselves: %5 MB spent reading)\n")
               .arg(startPeak)
               .arg(ordinaryPeak)
               .arg(hostilePeak)
               .arg(filesResident)
               .arg(hostilePeak - filesResident);
    return 0;
}
