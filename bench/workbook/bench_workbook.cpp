// Reads the envelope's honest workbooks (platform/workbookbudget.h: a year's statement of
// 60,000 rows x 12 columns as LibreOffice writes it, with shared strings and inline, and as
// the program's .xls writer does; twelve monthly sheets of 17,000 rows in one workbook; the
// program's exports of 65,536 x 16 cells as .xlsx and .xls) and, beside them, workbooks
// made to cost as much as they can: each shape just under its cap (read) and past it
// (refused): empty elements over five parts, prefixed attributes under sixty namespaces,
// 1000 x 1000 numbers, 65,000 formats and styled cells, a range passing its cap at its last
// cell, as many shared strings as the cap allows, the bytes a workbook may inflate to; and
// the older hostile shapes: sheets or shared strings nested millions of elements deep, an
// element of a million attributes, an entity referred to a million times, sixteen million
// empty elements, one piece of markup of 63 MB, pieces just under the cap of one, a workbook
// within each part's caps that would cost far more as a whole. Then small workbooks within
// every cap whose every step costs more than an honest cell's: an .xls shared formula of
// 2,738 function tokens (as many as its record holds) that 1,048,000 cells refer to, 1024 x
// 1024 dates written as dates (t="d"), as many numbers under a date-time format, 218,000
// elements of 63 attributes, an .xls listing 7,200,000 hidden sheets (94 MB); each read or
// refused, its time and peak weighed against the largest honest read's.
// Goal: no workbook, read or refused, costs more time or peak memory than the largest honest
// one (each ratio is printed against its goal of 1; timings vary, so none fails the run: the
// run fails only when a workbook is read that should be refused or the other way round).
// Every workbook is timed as the quickest of the same number of runs
// (TARVELO_BENCH_WORKBOOK_RUNS, default 2). Where LibreOffice is installed (and
// TARVELO_BENCH_WORKBOOK_OFFICE is not 0), each honest
// workbook is also converted by `soffice --headless --convert-to csv` (the .xlsx ones carry
// the package parts LibreOffice needs, _rels/.rels and [Content_Types].xml), timed the same
// way in a child of its own whose peak memory is its own, less its start-up (the conversion
// of a workbook of one cell, timed beside); a conversion whose output lacks rows is shown as
// failed.

#include "bench/benchutil.h"
#include "database/errors.h"
#include "platform/workbook.h"
#include "platform/workbookbudget.h"
#include "platform/report/biffwriter.h"
#include "tests/fuzz/envelopefiles.h"
#include "tests/fuzz/workbookfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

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

// Sets the peak back to what is resident now, so the next peak is what the reads between
// cost and not what building the files cost (the kernel's high-water mark of the process).
void resetPeak()
{
    malloc_trim(0); // what building the files freed goes back, so it is not counted as resident
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Shape {
    QString what;
    QByteArray file;
    bool read;           // expected read (else refused)
    bool honest;         // of the envelope
    qsizetype rows = -1; // the rows an honest one reads
    double ms = 0;
    long peakMb = 0; // spent reading, over what was resident before
    bool asExpected = false;
    QString refusal = {};
    bool either = false; // read or refused alike: only its cost is weighed
};

// Reads the shape (best of `runs`), its time and the peak memory the read added.
void measure(Shape &s, int runs)
{
    resetPeak();
    const long before = statusMegabytes("VmRSS:");
    s.asExpected = true;
    s.ms = bestOf(runs, [&] {
        try {
            const WorkbookRange r = readWorkbookBytes(s.file, s.what);
            s.asExpected = s.asExpected && (s.either || (s.read && (s.rows < 0 || r.rows.size() == s.rows)));
            s.refusal.clear();
        } catch (const TarveloError &e) {
            s.refusal = e.message();
            s.asExpected = s.asExpected && (s.either || !s.read);
        }
    });
    s.peakMb = statusMegabytes("VmHWM:") - before;
}

// A program run to its end in a child process of its own: whether it ended with 0, its time
// and its own peak memory (wait4 gives the child's rusage, its waited-for descendants
// within, so each run's peak is its own and not the largest of the runs before it).
struct Run {
    bool ok = false;
    double ms = 0;
    long peakKb = 0;
};

// Runs argv[0] with its arguments from this process. A child keeps as its peak what it held
// when it was forked, so this is called in a small process of its own (runAlone()), not
// in the benchmark holding its workbooks.
Run runHere(char **argv)
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv);
        _exit(127);
    }
    if (child < 0)
        return run;
    int status = 0;
    rusage u{};
    while (wait4(child, &status, 0, &u) < 0 && errno == EINTR) {
    }
    run.ms = clock.nsecsElapsed() / 1e6;
    run.peakKb = u.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The program run by this benchmark started afresh as `bench_workbook --alone PROGRAM ARGS`,
// which prints what runHere() measured.
Run runAlone(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--alone"), program} + arguments);
    p.waitForFinished(-1);
    const QList<QByteArray> said = p.readAllStandardOutput().trimmed().split(' ');
    Run run;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || said.size() != 3)
        return run;
    run.ok = said[0] == "1";
    run.ms = said[1].toDouble();
    run.peakKb = said[2].toLong();
    return run;
}

// LibreOffice's conversion of a file to CSV, in a profile of its own made once; a conversion
// counts only when LibreOffice ended well and its output holds every row (LibreOffice ends
// with 0 on a file it could not load, writing nothing).
class Office {
public:
    explicit Office(const QString &soffice) : soffice_(soffice) {}

    struct Conversion {
        bool ok = false;
        double ms = 0;      // the quickest of the runs, start-up and all
        long peakMb = 0;    // the largest of the runs' own peaks
        qsizetype rows = 0; // the rows its output held, in the run that fell short
    };

    // Best of `runs` conversions of `file`, each to hold at least `rows` rows.
    Conversion convert(const QByteArray &file, const QString &name, qsizetype rows, int runs)
    {
        Conversion c;
        c.ms = 1e18;
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
            return c;
        f.close();
        const QString csv = dir_.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".csv"));
        c.ok = true;
        for (int i = 0; i < runs && c.ok; ++i) {
            QFile::remove(csv);
            const Run run = runAlone(soffice_,
                                     {QStringLiteral("-env:UserInstallation=file://") + dir_.path() +
                                          QStringLiteral("/profile"),
                                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                      QStringLiteral("csv"), QStringLiteral("--outdir"), dir_.path(), f.fileName()});
            c.rows = linesOf(csv);
            c.ok = run.ok && c.rows >= rows;
            c.ms = std::min(c.ms, run.ms);
            c.peakMb = std::max(c.peakMb, run.peakKb / 1024);
        }
        QFile::remove(csv);
        f.remove();
        return c;
    }

private:
    static qsizetype linesOf(const QString &path)
    {
        QFile f(path);
        qsizetype lines = 0;
        if (f.open(QIODevice::ReadOnly))
            while (!f.atEnd())
                if (!f.readLine().trimmed().isEmpty())
                    ++lines;
        return lines;
    }

    QString soffice_;
    QTemporaryDir dir_;
};

// A stored zip entry added to an archive the workbook files made (no comment, no 64-bit
// form): its local header and data before the directory, its record at the directory's end.
QByteArray withEntry(const QByteArray &zip, const QByteArray &name, const QByteArray &data)
{
    const auto le16 = [](QByteArray &out, quint32 v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto le32 = [&](QByteArray &out, quint32 v) {
        le16(out, v & 0xFFFF);
        le16(out, v >> 16);
    };
    const char *end = zip.constData() + zip.size() - 22;
    const quint16 entries = qFromLittleEndian<quint16>(end + 10);
    const quint32 directorySize = qFromLittleEndian<quint32>(end + 12),
                  directoryAt = qFromLittleEndian<quint32>(end + 16);
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    const auto common = [&](QByteArray &h) {
        le16(h, 20);
        le16(h, 0);
        le16(h, 0); // stored
        le16(h, 0);
        le16(h, 0x21);
        le32(h, crc);
        le32(h, quint32(data.size()));
        le32(h, quint32(data.size()));
        le16(h, quint32(name.size()));
        le16(h, 0);
    };
    QByteArray local, record;
    le32(local, 0x04034b50);
    common(local);
    local += name + data;
    le32(record, 0x02014b50);
    le16(record, 20);
    common(record);
    le16(record, 0);
    le16(record, 0);
    le16(record, 0);
    le32(record, 0);
    le32(record, directoryAt);
    record += name;
    QByteArray out = zip.left(directoryAt) + local + zip.mid(directoryAt, directorySize) + record;
    le32(out, 0x06054b50);
    le32(out, 0);
    le16(out, entries + 1u);
    le16(out, entries + 1u);
    le32(out, directorySize + quint32(record.size()));
    le32(out, directoryAt + quint32(local.size()));
    le16(out, 0);
    return out;
}

// The package's own parts, which office software needs to open a workbook and the reader
// does not read: the relationships naming the workbook part and the content types of the
// parts (those of the sheets as xl/worksheets/sheetN.xml).
QByteArray asOfficeOpensIt(QByteArray xlsx)
{
    if (xlsx.contains("_rels/.rels"))
        return xlsx;
    QByteArray sheets;
    for (int i = 1; i <= 12; ++i)
        if (xlsx.contains("xl/worksheets/sheet" + QByteArray::number(i) + ".xml"))
            sheets += "<Override PartName=\"/xl/worksheets/sheet" + QByteArray::number(i) +
                      ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+"
                      "xml\"/>";
    xlsx = withEntry(xlsx, "[Content_Types].xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
                     "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
                     "Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
                     "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                     "<Override PartName=\"/xl/styles.xml\" "
                     "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>" +
                         (xlsx.contains("xl/sharedStrings.xml")
                              ? QByteArray("<Override PartName=\"/xl/sharedStrings.xml\" "
                                           "ContentType=\"application/"
                                           "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>")
                              : QByteArray()) +
                         sheets + "</Types>");
    return withEntry(xlsx, "_rels/.rels",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                     "Target=\"xl/workbook.xml\"/></Relationships>");
}

// A part of `count` empty elements inside its root.
workbookfiles::ZipEntry emptyElements(const char *name, const char *root, qint64 count)
{
    return workbookfiles::repeatedPart(
        QLatin1String(name), QByteArray("<") + root + ">", [](qint64) { return QByteArray("<x/>"); }, count,
        QByteArray("</") + root + ">");
}

// Five parts of `each` empty elements each, and a cell.
QByteArray fivePartsOfEmpty(qint64 each)
{
    QList<workbookfiles::ZipEntry> parts;
    for (const auto &[name, root] : {std::pair{"xl/_rels/workbook.xml.rels", "Relationships"},
                                     {"xl/styles.xml", "styleSheet"},
                                     {"xl/sharedStrings.xml", "sst"}})
        parts.append(emptyElements(name, root, each));
    parts.append(workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
        [](qint64) { return QByteArray("<x/>"); }, each, "</sheetData></worksheet>"));
    parts.append(workbookfiles::repeatedPart(
        QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
        "name=\"Mutasi\" sheetId=\"1\" r:id=\"rId1\"/></sheets>",
        [](qint64) { return QByteArray("<x/>"); }, each, "</workbook>"));
    // The relationships part keeps its one relationship.
    parts[0] = workbookfiles::repeatedPart(
        QStringLiteral("xl/_rels/workbook.xml.rels"),
        "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>",
        [](qint64) { return QByteArray("<x/>"); }, each, "</Relationships>");
    return workbookfiles::xlsxWithParts(parts);
}

// `count` elements each of sixty attributes prefixed by sixty namespaces declared around them.
QByteArray prefixedAttributes(qint64 count)
{
    QByteArray root = "<worksheet";
    QByteArray element = "<n0:x";
    for (int i = 0; i < 60; ++i) {
        root += " xmlns:n" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
        element += " n" + QByteArray::number(i) + ":a=\"1\"";
    }
    element += "/>";
    return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"),
        root + "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData><extLst>",
        [element](qint64) { return element; }, count, "</extLst></worksheet>")});
}

// `rows` rows of `cols` numbers, styled by `styles` styles in turn (none: unstyled), and a
// cell at `lastRow` in the first column (none: -1).
QByteArray numbers(int rows, int cols, int styles, int lastRow)
{
    QList<workbookfiles::ZipEntry> parts;
    parts.append(workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>",
        [cols, styles](qint64 r) {
            QByteArray row = "<row>";
            for (int c = 0; c < cols; ++c)
                row += styles > 0 ? "<c s=\"" + QByteArray::number((r * cols + c) % styles) + "\"><v>7</v></c>"
                                  : QByteArray("<c><v>7</v></c>");
            return row + "</row>";
        },
        rows,
        (lastRow >= 0 ? "<row r=\"" + QByteArray::number(lastRow + 1) + "\"><c><v>7</v></c></row>" : QByteArray()) +
            "</sheetData></worksheet>"));
    if (styles > 0)
        parts.append(workbookfiles::repeatedPart(
            QStringLiteral("xl/styles.xml"), "<styleSheet><numFmts>",
            [](qint64 i) {
                return "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"#,##0." +
                       QByteArray::number(i) + "\"/>";
            },
            styles,
            "</numFmts><cellXfs>" +
                [styles] {
                    QByteArray xfs;
                    for (int i = 0; i < styles; ++i)
                        xfs += "<xf numFmtId=\"" + QByteArray::number(164 + i) + "\"/>";
                    return xfs;
                }() +
                "</cellXfs></styleSheet>"));
    return workbookfiles::xlsxWithParts(parts);
}

// An .xls of `rows` x `cols` numbers and, past them, one at (0, cols) when `past`.
QByteArray xlsNumbers(int rows, int cols, bool past)
{
    report::BiffWorkbook book;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            book.setNumber(r, c, 7);
    if (past)
        book.setNumber(rows - 1, cols, 7);
    return book.toBytes();
}

// `count` shared strings of their own and a cell naming the last.
QByteArray manyShared(qint64 count)
{
    return workbookfiles::xlsxWithParts(
        {workbookfiles::repeatedPart(
             QStringLiteral("xl/sharedStrings.xml"), "<sst>",
             [](qint64 i) { return "<si><t>" + QByteArray::number(i) + "</t></si>"; }, count, "</sst>"),
         workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"),
                             "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>" +
                                 QByteArray::number(count - 1) + "</v></c></row></sheetData></worksheet>")});
}

// Two parts of texts of 1,000 bytes, `megabytes` of them together.
QByteArray inflating(qint64 megabytes)
{
    const QByteArray text = "<x>" + QByteArray(1017, 'a') + "</x>"; // 1 KB with its tags
    const qint64 each = megabytes * 1024 / 2;
    return workbookfiles::xlsxWithParts(
        {workbookfiles::repeatedPart(
             QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>a</t></si><extLst>", [text](qint64) { return text; },
             each, "</extLst></sst>"),
         workbookfiles::repeatedPart(
             QStringLiteral("xl/worksheets/sheet1.xml"),
             "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData><extLst>",
             [text](qint64) { return text; }, each, "</extLst></worksheet>")});
}

// ---- shapes within every cap that cost more than they hold --------------------------------

// An .xls whose first cell holds a shared formula of `functions` function tokens (1 under
// ABS under ABS...), the most a SHRFMLA record within the format's 8,224 bytes holds, and
// each of `rows` x 16 cells refers to it.
QByteArray sharedFormulaXls(int rows, int functions)
{
    QByteArray tokens("\x1E\x01\x00", 3); // 1
    for (int i = 1; i < functions; ++i)
        tokens.append("\x21\x18\x00", 3); // ABS
    const double seven = 7;
    const QByteArray result(reinterpret_cast<const char *>(&seven), 8);
    const QByteArray reference = workbookfiles::biffSharedReference(0, 0);
    QByteArray cells;
    cells.reserve(qsizetype(rows) * 16 * 31 + tokens.size() + 64);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 16; ++c) {
            cells += workbookfiles::biffFormula(r, c, result, reference);
            if (r == 0 && c == 0)
                cells += workbookfiles::biffSharedFormula(0, rows - 1, 0, 15, tokens);
        }
    return workbookfiles::compoundFileOfAnySize(workbookfiles::biffWorkbook(cells));
}

// An .xls listing `count` hidden sheets before its one sheet of one number.
QByteArray hiddenSheetsXls(qint64 count)
{
    const QByteArray bound = workbookfiles::biffRecord(0x0085, QByteArray("\0\0\0\0\x01\0\x01\0h", 9));
    return workbookfiles::compoundFileOfAnySize(
        workbookfiles::biffWorkbook(workbookfiles::biffNumber(0, 0, 0, 7), {}, -1, bound.repeated(count)));
}

// `rows` rows of 1024 cells each `cell`, the styles given (none: the workbook files' own).
QByteArray cellsOf(int rows, const QByteArray &cell, const QByteArray &styles = {})
{
    QList<workbookfiles::ZipEntry> parts{workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>",
        [cell](qint64) { return "<row>" + cell.repeated(1024) + "</row>"; }, rows, "</sheetData></worksheet>")};
    if (!styles.isEmpty())
        parts.append(workbookfiles::part(QStringLiteral("xl/styles.xml"), styles));
    return workbookfiles::xlsxWithParts(parts);
}

// `count` elements of 63 plain attributes after the sheet's one cell.
QByteArray plainAttributes(qint64 count)
{
    QByteArray element = "<x";
    for (int i = 0; i < 63; ++i)
        element += " a" + QByteArray::number(i) + "=\"1\"";
    element += "/>";
    return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"),
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData><extLst>",
        [element](qint64) { return element; }, count, "</extLst></worksheet>")});
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--alone") == 0) {
        const Run run = runHere(argv + 2);
        std::printf("%d %.3f %ld\n", run.ok ? 1 : 0, run.ms, run.peakKb);
        return 0;
    }
    QCoreApplication app(argc, argv);
    using namespace workbook;
    QList<Shape> shapes;
    const auto honest = [&](const char *what, QByteArray file, qsizetype rows) {
        shapes.append({QLatin1String(what), std::move(file), true, true, rows});
    };
    const auto crafted = [&](const char *what, QByteArray file, bool read) {
        shapes.append({QLatin1String(what), std::move(file), read, false});
    };
    // The statements with the package's own parts, as office software needs them.
    honest("statement 60,000 x 12 .xlsx (shared)", asOfficeOpensIt(envelopefiles::statementXlsx(int(kStatementRows))),
           kStatementRows);
    honest("statement 60,000 x 12 .xlsx (inline)",
           asOfficeOpensIt(envelopefiles::statementXlsx(int(kStatementRows), true)), kStatementRows);
    honest("statement 60,000 x 12 .xls", envelopefiles::statementXls(int(kStatementRows)), kStatementRows);
    honest("12 months of 17,000 rows .xlsx", asOfficeOpensIt(envelopefiles::monthlyXlsx(int(kMonthRows))), kMonthRows);
    honest("12 months, every cell a string of its own",
           asOfficeOpensIt(envelopefiles::monthlyXlsx(int(kMonthRows), true)), kMonthRows);
    honest("export 65,536 x 16 .xlsx", envelopefiles::exportXlsx(int(kExportRows), int(kExportCols)), kExportRows);
    honest("export 65,536 x 16 .xls", envelopefiles::exportXls(int(kExportRows), int(kExportCols)), kExportRows);

    // Just under each cap, and past it.
    const qint64 emptyEach = kMaxWork / 5 - 2000;
    crafted("5 parts of empty elements, under", fivePartsOfEmpty(emptyEach), true);
    crafted("5 parts of empty elements, past", fivePartsOfEmpty(emptyEach + 4000), false);
    crafted("prefixed attributes, 60 namespaces, 15,000", prefixedAttributes(15000), true);
    crafted("prefixed attributes, 60 namespaces, 40,000", prefixedAttributes(40000), false);
    crafted("1000 x 1000 numbers", numbers(1000, 1000, 0, -1), true);
    crafted("1024 x 1024 numbers", numbers(1024, 1024, 0, -1), true);
    crafted("range past the cap at its last cell", numbers(1024, 1024, 0, 1024), false);
    crafted(".xls 65,536 x 16 numbers", xlsNumbers(65536, 16, false), true);
    crafted(".xls range past the cap at its last cell", xlsNumbers(65536, 16, true), false);
    crafted("65,000 formats, 1000 x 1000 styled cells", numbers(1000, 1000, 65000, -1), true);
    crafted("65,537 formats, styled cells", numbers(1000, 1000, 65537, -1), false);
    crafted("2,448,000 shared strings", manyShared(kMaxSharedStrings), true);
    crafted("2,448,001 shared strings", manyShared(kMaxSharedStrings + 1), false);
    crafted("186 MB inflated", inflating(186), true);
    crafted("194 MB inflated", inflating(194), false);

    // The older hostile shapes.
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
        {"999,000 strings and cells read", manyStrings, true},
        {"480 entries of 16 KB extras refused", extras, false},
        {"600,000 entries refused", entries, false},
        {"A1 and A1000000 read",
         workbookfiles::xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1000000\"><c "
                                        "r=\"A1000000\"><v>2</v></c></row>"),
         true},
        {"60 namespaces of 1 MB refused", workbookfiles::xlsxWithParts({nested}), false},
    };

    crafted("nested sheet", nestedSheet, false);
    crafted("nested strings", nestedStrings, false);
    crafted("a million attributes", attributes, false);
    crafted("an entity a million times", entities, false);
    crafted("16,000,000 empty elements", flat, false);
    crafted("one format, 65,000 styles", manyStyles, true);
    for (const auto &l : long_)
        crafted(l.what, l.file, l.read);
    for (const auto &w : whole_)
        crafted(w.what, w.file, w.read);

    // Small files within every cap whose every step costs more than a cell of an honest one:
    // read or refused, each weighed against the largest honest read.
    const auto costly = [&](const char *what, QByteArray file) {
        shapes.append({QLatin1String(what), std::move(file), true, false});
        shapes.last().either = true;
    };
    costly(".xls shared formula of 2,738 tokens, 1,048,000 cells", sharedFormulaXls(65500, 2738));
    costly("1024 x 1024 dates t=\"d\"", cellsOf(1024, "<c t=\"d\"><v>2026-01-15T10:30:00</v></c>"));
    costly("1024 x 1024 numbers under a date-time format",
           cellsOf(1024, "<c s=\"1\"><v>46037.4375</v></c>",
                   "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy hh:mm:ss\"/></numFmts>"
                   "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"));
    costly("218,000 elements of 63 attributes", plainAttributes(218000));
    costly(".xls of 7,200,000 hidden sheets", hiddenSheetsXls(7200000));

    // Every workbook, honest or made, and LibreOffice's conversions are timed alike: the
    // quickest of the same number of runs.
    const int runs = std::max(1, qEnvironmentVariableIsSet("TARVELO_BENCH_WORKBOOK_RUNS")
                                     ? qEnvironmentVariableIntValue("TARVELO_BENCH_WORKBOOK_RUNS")
                                     : 2);
    bool allAsExpected = true;
    double slowestHonest = 0, slowest = 0;
    long largestHonestPeak = 0, largestPeak = 0;
    for (Shape &s : shapes) {
        measure(s, runs);
        allAsExpected = allAsExpected && s.asExpected;
        if (!s.asExpected)
            std::fprintf(stderr, "bench_workbook: %s was %s\n", qPrintable(s.what),
                         s.read ? qPrintable(QStringLiteral("not read: ") + s.refusal) : "read, not refused");
        (s.honest ? slowestHonest : slowest) = std::max(s.honest ? slowestHonest : slowest, s.ms);
        (s.honest ? largestHonestPeak : largestPeak) = std::max(s.honest ? largestHonestPeak : largestPeak, s.peakMb);
    }

    QTextStream out(stdout);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const bool officeWanted = qEnvironmentVariable("TARVELO_BENCH_WORKBOOK_OFFICE") != QLatin1String("0");
    std::optional<Office> office;
    double startupMs = 0;
    long startupPeak = 0;
    if (!soffice.isEmpty() && officeWanted) {
        // LibreOffice's start-up, timed beside: the conversion of a workbook of one cell, after
        // one that makes its profile.
        office.emplace(soffice);
        const QByteArray tiny = asOfficeOpensIt(
            workbookfiles::xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
        office->convert(tiny, QStringLiteral("kecil.xlsx"), 1, 1);
        const Office::Conversion start = office->convert(tiny, QStringLiteral("kecil.xlsx"), 1, runs);
        startupMs = start.ok ? start.ms : 0;
        startupPeak = start.peakMb;
    }
    out << "workbook read: the envelope's honest workbooks, and workbooks made to cost more than they hold (best of "
        << runs << " runs each)\n";
    bool fasterThanOffice = true, officeFailed = false;
    for (const Shape &s : shapes) {
        if (s.either)
            continue;
        out << QStringLiteral("  %1 %2 %3 ms (%4 KB), %5 MB, %6 of the largest honest")
                   .arg(s.honest ? QStringLiteral("read    ")
                        : s.read ? QStringLiteral("read  ") + QChar(u'*') + u' '
                                 : QStringLiteral("refused*"))
                   .arg(s.what, -46)
                   .arg(s.ms, 9, 'f', 1)
                   .arg(s.file.size() / 1024)
                   .arg(s.peakMb)
                   .arg(s.ms / slowestHonest, 0, 'f', 2);
        if (s.honest && office) {
            const QString name = s.what.contains(QLatin1StringView(".xlsx")) ? QStringLiteral("buku.xlsx")
                                                                             : QStringLiteral("buku.xls");
            const Office::Conversion c = office->convert(s.file, name, s.rows, runs);
            if (c.ok) {
                out << QStringLiteral("; LibreOffice %1 ms past its start-up, %2 MB")
                           .arg(c.ms - startupMs, 0, 'f', 0)
                           .arg(c.peakMb);
                fasterThanOffice = fasterThanOffice && c.ms - startupMs > s.ms;
            } else {
                out << QStringLiteral("; LibreOffice failed (its output held %1 of %2 rows)").arg(c.rows).arg(s.rows);
                officeFailed = true;
            }
        }
        out << '\n';
    }
    out << "workbooks within every cap whose steps cost more than an honest cell (goal <= 1 for each ratio):\n";
    for (const Shape &s : shapes) {
        if (!s.either)
            continue;
        // What a refusal said, past the file's name.
        const QString said = s.refusal.mid(s.refusal.indexOf(QLatin1StringView("Excel: ")) + 7).left(90);
        out << QStringLiteral("  %1 %2 in %3 ms (%4 KB), %5 MB; time %6, peak %7 of the largest honest%8\n")
                   .arg(s.what, -54)
                   .arg(s.refusal.isEmpty() ? QStringLiteral("read   ") : QStringLiteral("refused"))
                   .arg(s.ms, 9, 'f', 1)
                   .arg(s.file.size() / 1024)
                   .arg(s.peakMb)
                   .arg(s.ms / slowestHonest, 0, 'f', 2)
                   .arg(double(s.peakMb) / std::max(1L, largestHonestPeak), 0, 'f', 2)
                   .arg(s.refusal.isEmpty() ? QString() : QStringLiteral(" (") + said + u')');
    }
    out << QStringLiteral("  ratio slowest made workbook (read or refused) / slowest honest read %1 (goal <= 1); "
                          "peak memory %2 MB / %3 MB, %4 (goal <= 1)\n")
               .arg(slowest / slowestHonest, 0, 'f', 2)
               .arg(largestPeak)
               .arg(largestHonestPeak)
               .arg(double(largestPeak) / std::max(1L, largestHonestPeak), 0, 'f', 2);
    if (soffice.isEmpty())
        out << "  LibreOffice (soffice) is not installed: no side-by-side conversion\n";
    else if (!office)
        out << "  LibreOffice left out (TARVELO_BENCH_WORKBOOK_OFFICE=0, as after the suite): no side-by-side "
               "conversion\n";
    else {
        out << QStringLiteral("  LibreOffice's start-up (a workbook of one cell): %1 ms, %2 MB, taken off its times\n")
                   .arg(startupMs, 0, 'f', 0)
                   .arg(startupPeak);
        if (officeFailed)
            out << "  a conversion LibreOffice did not finish is shown as failed, not as a time\n";
        if (!fasterThanOffice)
            out << "  an honest workbook was read slower than LibreOffice converts it\n";
    }
    out.flush();
    return allAsExpected ? 0 : 1;
}
