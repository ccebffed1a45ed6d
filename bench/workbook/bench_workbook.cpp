// Reads a bank statement of 2,000 rows (.xlsx and .xls) and prints the time next to the
// refusal of workbooks whose sheet or shared strings nest millions of elements deep (a
// few dozen kilobytes each, 60 MB once inflated), whose sheet gives one element a million
// attributes, whose shared strings declare an entity that a string refers to a million
// times, or whose sheet holds sixteen million empty elements between its cells (flat junk,
// 64 MB once inflated); and the time of a workbook whose 65,000 styles name one format of
// 64,000 characters. Goal: each refusal costs less than reading the ordinary .xlsx
// statement (the ratio divides the slowest refusal by that read), and the peak memory
// stays that of an ordinary statement.

#include "bench/benchutil.h"
#include "database/errors.h"
#include "platform/report/biffwriter.h"
#include "platform/workbook.h"
#include "tests/fuzz/workbookfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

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

// The process's peak resident memory in MB since it started or since the last resetPeak().
long peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Sets the peak back to what is resident now, so the next peak is what the reads between
// cost and not what building the files cost (the kernel's high-water mark of the process).
void resetPeak()
{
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

    qsizetype rows = 0;
    resetPeak();
    const double xlsxMs = bestOf(5, [&] { rows = readWorkbookBytes(xlsx, QStringLiteral("mutasi.xlsx")).rows.size(); });
    const double xlsMs = bestOf(5, [&] { readWorkbookBytes(xls, QStringLiteral("mutasi.xls")); });
    const long ordinaryPeak = peakMegabytes();
    resetPeak();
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
    const long hostilePeak = peakMegabytes();
    if (rows != kRows || !allRefused || styled != QStringLiteral("15/03/2023")) {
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
    out << QStringLiteral("  ratio slowest refusal / statement .xlsx read %1 (goal < 1)\n")
               .arg(std::max({sheetMs, stringsMs, attributesMs, entitiesMs, flatMs}) / xlsxMs, 0, 'f', 2);
    out << QStringLiteral("  peak memory %1 MB before the files were built, %2 MB reading the statements, %3 MB "
                          "reading the others\n")
               .arg(startPeak)
               .arg(ordinaryPeak)
               .arg(hostilePeak);
    return 0;
}
