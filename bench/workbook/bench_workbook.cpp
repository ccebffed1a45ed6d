// Reads a bank statement of 2,000 rows (.xlsx and .xls) and prints the time next to the
// refusal of workbooks whose sheet or shared strings nest millions of elements deep (a
// few dozen kilobytes each, 60 MB once inflated). Goal: each refusal costs less than
// the ordinary statement, and the peak memory stays that of an ordinary statement.

#include "bench/benchutil.h"
#include "database/errors.h"
#include "platform/report/biffwriter.h"
#include "platform/workbook.h"
#include "tests/fuzz/workbookfiles.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sys/resource.h>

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

long peakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray xlsx = statementXlsx();
    const QByteArray xls = statementXls();
    const QByteArray nestedSheet = workbookfiles::xlsxWithParts(
        {workbookfiles::nestedPart(QStringLiteral("xl/worksheets/sheet1.xml"), 20000000)});
    const QByteArray nestedStrings = workbookfiles::xlsxWithParts(
        {workbookfiles::nestedPart(QStringLiteral("xl/sharedStrings.xml"), 20000000)});

    qsizetype rows = 0;
    const double xlsxMs = bestOf(5, [&] { rows = readWorkbookBytes(xlsx, QStringLiteral("mutasi.xlsx")).rows.size(); });
    const double xlsMs = bestOf(5, [&] { readWorkbookBytes(xls, QStringLiteral("mutasi.xls")); });
    const long ordinaryPeak = peakMegabytes();
    bool allRefused = true;
    const double sheetMs = bestOf(5, [&] { allRefused = refused(nestedSheet) && allRefused; });
    const double stringsMs = bestOf(5, [&] { allRefused = refused(nestedStrings) && allRefused; });
    if (rows != kRows || !allRefused) {
        std::fprintf(stderr, "bench_workbook: the statement read %lld rows, the nested ones %s\n", qint64(rows),
                     allRefused ? "were refused" : "were read");
        return 1;
    }

    QTextStream out(stdout);
    out << "workbook read: a statement of " << kRows << " rows, and workbooks nested 20,000,000 deep\n";
    out << QStringLiteral("  statement .xlsx        %1 ms (%2 KB)\n").arg(xlsxMs, 0, 'f', 2).arg(xlsx.size() / 1024);
    out << QStringLiteral("  statement .xls         %1 ms (%2 KB)\n").arg(xlsMs, 0, 'f', 2).arg(xls.size() / 1024);
    out << QStringLiteral("  nested sheet refused   %1 ms (%2 KB)\n")
               .arg(sheetMs, 0, 'f', 2)
               .arg(nestedSheet.size() / 1024);
    out << QStringLiteral("  nested strings refused %1 ms (%2 KB)\n")
               .arg(stringsMs, 0, 'f', 2)
               .arg(nestedStrings.size() / 1024);
    out << QStringLiteral("  ratio nested/statement %1 (goal < 1)\n")
               .arg(std::max(sheetMs, stringsMs) / xlsxMs, 0, 'f', 2);
    out << QStringLiteral("  peak memory            %1 MB after the statements, %2 MB after the nested ones\n")
               .arg(ordinaryPeak)
               .arg(peakMegabytes());
    return 0;
}
