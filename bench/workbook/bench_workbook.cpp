// Reads the envelope's honest workbooks (platform/workbookbudget.h: a year's statement of
// 60,000 rows x 12 columns as LibreOffice writes it, with shared strings and inline, and as
// the program's .xls writer does; twelve monthly sheets of 17,000 rows in one workbook, its
// texts shared and every cell a string of its own; the program's exports of 65,536 x 16
// cells as .xlsx and .xls) and, beside them, workbooks made to cost as much as they can:
// each shape just under its cap (read) and past it (refused): empty elements over five
// parts, prefixed attributes under sixty namespaces, 1000 x 1000 numbers, 65,000 formats and
// styled cells, a range passing its cap at its last cell, as many shared strings as the cap
// allows, the bytes a workbook may inflate to; and the older hostile shapes: sheets or
// shared strings nested millions of elements deep, an element of a million attributes, an
// entity referred to a million times, sixteen million empty elements, one piece of markup
// of 63 MB, pieces just under the cap of one, a workbook within each part's caps that would
// cost far more as a whole. Then small workbooks within every cap whose every step costs
// more than an honest cell's: an .xls shared formula of 2,738 function tokens (as many as
// its record holds) that 1,048,000 cells refer to, 1024 x 1024 dates written as dates
// (t="d"), as many numbers under a date-time format, 218,000 elements of 63 attributes, an
// .xls listing 7,200,000 hidden sheets (94 MB), 690 array formulas of 229,000 characters,
// numbers near 1e297 in as many cells as the text cap allows (.xls and .xlsx), an .xls
// whose shared strings go on in 24,000,000 empty CONTINUE records, a file of 170 KB that
// inflates past the cap; honest workbooks LibreOffice reads whose picture, stored part or
// long zip comment holds the bytes of an end record's signature, and one whose short
// comment holds a whole end record where a reader looking back from the end takes it for
// the archive's, refused as ambiguous.
//
// Every workbook is read as the window reads it, under a watch (platform/readwatch.h), and
// timed as the quickest of the same number of runs (TARVELO_BENCH_WORKBOOK_RUNS, default
// 2); its peak is what the read added to this process's resident memory. The made ones are
// weighed against the slowest honest read, which is measured as they are: read again among
// them (before the first, after the last and evenly between, three times at least), its time
// the quickest of all its runs; so is the program's own export of 65,536 rows (.xlsx), which
// the made workbooks whose work comes from no row data (array formulas, empty records) are
// weighed against. A made workbook still being read past kStopAt times the slowest honest
// read's quickest run so far is stopped by its watch's cancel (where the reader looks at it)
// and shown as stopped. TARVELO_BENCH_WORKBOOK_ONLY
// (a regular expression) reads only the workbooks whose names match, the honest ones
// among them (each made workbook is then weighed against those).
//
// Where LibreOffice is installed (and TARVELO_BENCH_WORKBOOK_OFFICE is not 0), each honest
// workbook is also converted by `soffice --headless --convert-to csv` (the .xlsx ones carry
// the package parts LibreOffice needs, _rels/.rels and [Content_Types].xml; each file is
// named by what it holds, .xlsx for an archive, .xls for a compound file), timed the same
// way in a child of its own. LibreOffice's start-up is the least of the conversions of a
// workbook of one cell timed beside each (two before the first, one before each run of
// each), and never more than the least conversion of all; a conversion whose output lacks
// rows is shown as failed, with how many it held. Peak memory is compared like with like:
// LibreOffice's peak and ours each the peak resident memory of a process doing only that
// read (ours `bench_workbook --read FILE ROWS`).
//
// Goals, each ending in a verdict, "met" or "missed", computed from the figures printed
// (a verdict informs: timings vary with the machine's load, so none fails the run): no made
// workbook, read or refused, costs more time or peak memory than the largest honest one;
// those whose work comes from no row data are refused within the program's own export read;
// the made workbooks LibreOffice reads are read; every honest workbook is read within
// LibreOffice's conversion of it, its start-up subtracted (not judged where LibreOffice is
// absent or left out, which is said). The run fails only when a workbook is read that
// should be refused or the other way round.

#include "bench/benchutil.h"
#include "database/errors.h"
#include "platform/readwatch.h"
#include "platform/workbook.h"
#include "platform/workbookbudget.h"
#include "platform/report/biffwriter.h"
#include "tests/fuzz/envelopefiles.h"
#include "tests/fuzz/workbookfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// A made workbook still being read past this many times the slowest honest read is stopped.
constexpr double kStopAt = 3;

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

// `bench_workbook --read FILE ROWS`: a process doing only the read of the file, as the
// program reads it from its path; it ends with 0 when the file was read with ROWS rows
// (any number when ROWS is negative), else with 1, a refusal on its error output.
int readAlone(const char *path, long long rows)
{
    try {
        const WorkbookRange r = readWorkbook(QString::fromLocal8Bit(path));
        return rows < 0 || r.rows.size() == rows ? 0 : 1;
    } catch (const TarveloError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}

// The name a workbook is given for LibreOffice, by what it holds: LibreOffice chooses its
// filter by the name, and reads an archive named .xls as nothing.
QString officeName(const QByteArray &file, const char *base)
{
    return QLatin1StringView(base) + (file.startsWith("PK") ? QStringLiteral(".xlsx") : QStringLiteral(".xls"));
}

// LibreOffice's conversion of a file to CSV, in a profile of its own made once; a conversion
// counts only when LibreOffice ended well and its output holds every row and nine in ten of
// the cells the reader found (LibreOffice ends with 0 on a file it could not load, writing
// nothing, and leaves empty the cells whose texts it did not find).
class Office {
public:
    explicit Office(const QString &soffice) : soffice_(soffice) {}

    struct Conversion {
        bool ok = false;
        double ms = 0;       // start-up and all
        long peakMb = 0;     // of the process
        qsizetype rows = 0;  // the rows its output held
        qsizetype cells = 0; // and the cells not empty
    };

    // One conversion of the file at `path`, its output to hold at least `rows` rows and
    // nine in ten of `cells` cells.
    Conversion convert(const QString &path, qsizetype rows, qsizetype cells)
    {
        Conversion c;
        const QString csv = dir_.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
        QFile::remove(csv);
        const Run run = runAlone(soffice_, {QStringLiteral("-env:UserInstallation=file://") + dir_.path() +
                                                QStringLiteral("/profile"),
                                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                            QStringLiteral("csv"), QStringLiteral("--outdir"), dir_.path(), path});
        held(csv, c);
        c.ok = run.ok && c.rows >= rows && c.cells * 10 >= cells * 9;
        c.ms = run.ms;
        c.peakMb = run.peakKb / 1024;
        QFile::remove(csv);
        return c;
    }

private:
    // The lines not empty of the CSV file, and its fields not empty (a quoted one may hold
    // commas and line breaks).
    static void held(const QString &path, Conversion &c)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QByteArray csv = f.readAll();
        bool quoted = false, field = false, line = false;
        for (const char b : csv) {
            if (b == '"')
                quoted = !quoted;
            if (!quoted && (b == ',' || b == '\n')) {
                c.cells += field;
                line = line || field;
                field = false;
                if (b == '\n') {
                    c.rows += line;
                    line = false;
                }
            } else if (b != '\r') {
                field = true;
            }
        }
        c.cells += field;
        c.rows += line || field;
    }

    QString soffice_;
    QTemporaryDir dir_;
};

void le16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void le32(QByteArray &out, quint32 v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

// A stored zip entry added to an archive the workbook files made (no comment, no 64-bit
// form): its local header and data before the directory, its record at the directory's end.
QByteArray withEntry(const QByteArray &zip, const QByteArray &name, const QByteArray &data)
{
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

// The archive with `comment` as its comment, after its end record (which had none).
QByteArray withComment(QByteArray zip, const QByteArray &comment)
{
    qToLittleEndian<quint16>(quint16(comment.size()), zip.data() + zip.size() - 2);
    return zip + comment;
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


// ---- steps found costlier than an honest cell's, and honest files refused --------------

// `count` cells, one a row, each an array formula of its own whose text runs to `length`
// characters of calls of a function not known (",ZZ()" after "CHOOSE(1"): every five
// characters a function looked up among those known.
QByteArray arrayFormulas(int count, int length)
{
    QByteArray formula = "CHOOSE(1";
    while (formula.size() + 6 <= length)
        formula += ",ZZ()";
    formula += ')';
    return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>",
        [formula](qint64 i) {
            const QByteArray r = QByteArray::number(i + 1);
            return "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"str\"><f t=\"array\" ref=\"A" + r + "\">" + formula +
                   "</f><v>x</v></c></row>";
        },
        count, "</sheetData></worksheet>")});
}

// A number near the largest a workbook holds, shown in 298 digits, and as many cells of it
// (rows of twelve) as the cells' text cap allows.
constexpr double kHugeNumber = 1.2345678901234e297;
constexpr int kHugeRows = int(workbook::kMaxTextChars / (298 * 12));

QByteArray hugeNumbersXls()
{
    report::BiffWorkbook book(QStringLiteral("Mutasi"));
    for (int r = 0; r < kHugeRows; ++r)
        for (int c = 0; c < 12; ++c)
            book.setNumber(r, c, kHugeNumber);
    return book.toBytes();
}

QByteArray hugeNumbersXlsx()
{
    return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>",
        [](qint64) { return "<row>" + QByteArray("<c><v>1.2345678901234E+297</v></c>").repeated(12) + "</row>"; },
        kHugeRows, "</sheetData></worksheet>")});
}

// An .xls whose shared-string table of one string goes on in `count` empty CONTINUE
// records, and a cell naming the string.
QByteArray emptyContinuesXls(qint64 count)
{
    QByteArray sst("\1\0\0\0\1\0\0\0\1\0\0a", 12); // one string "a", of 8-bit characters
    return workbookfiles::compoundFileOfAnySize(
        workbookfiles::biffWorkbook(workbookfiles::biffLabelSst(0, 0, 0), {}, -1,
                                    workbookfiles::biffRecord(0x00FC, sst) +
                                        workbookfiles::biffRecord(0x003C, QByteArray()).repeated(count)));
}

// A sheet of one cell, and in it `count` texts of just under a megabyte each: a file of a
// few hundred kilobytes that inflates to `count` megabytes.
QByteArray inflatingTexts(qint64 count)
{
    return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"),
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData><extLst>",
        [](qint64) { return "<x>" + QByteArray(1024 * 1024 - 100, 'a') + "</x>"; }, count, "</extLst></worksheet>")});
}

// The bytes of an end record's signature, as a picture or other stored bytes may hold them
// by chance, with the eighteen bytes of an end record after them.
QByteArray signatureBytes()
{
    return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

} // namespace

namespace {

enum class Kind : quint8 { Honest, Capped, Costly };
enum class Expect : quint8 { Read, Refused, Either };

struct Shape {
    QString what;
    std::function<QByteArray()> make; // the file, made when it is read
    Kind kind;
    Expect expect;
    qsizetype rows = -1;      // the rows an honest one reads
    qsizetype cells = 0;      // the cells not empty it read
    bool officeReads = false; // a made workbook LibreOffice reads, and so should the reader
    // The program's own largest export (.xlsx), which a made workbook whose work comes from
    // no row data (formulas, empty records) is refused within; and such a workbook.
    bool ownExport = false, noRows = false;
    // What reading it came to.
    qint64 bytes = 0;
    double ms = 0;
    long peakMb = 0; // spent reading, over what was resident before
    bool read = false, stopped = false, asExpected = true;
    QString refusal = {};
    // An honest one beside LibreOffice: our read in a process of its own, and LibreOffice's
    // conversion (the quickest run; failed when any run failed).
    std::optional<Run> alone = {};
    std::optional<Office::Conversion> office = {};
};

// Reads the file `runs` times under a watch, as the window reads it: the quickest run, and
// the peak memory the reads added. A read still going past `stopMs` (none when 0) is stopped
// by its watch's cancel, where the reader looks at it, and shown as stopped.
void measure(Shape &s, const QByteArray &file, int runs, double stopMs)
{
    s.bytes = file.size();
    resetPeak();
    const long before = statusMegabytes("VmRSS:");
    s.ms = 1e18;
    for (int i = 0; i < runs && !s.stopped; ++i) {
        ReadWatch watch;
        QElapsedTimer clock;
        if (stopMs > 0)
            watch.onLook = [&](ReadWatch &w) {
                if (clock.nsecsElapsed() / 1e6 > stopMs)
                    w.cancel();
            };
        double ms = 0;
        clock.start();
        try {
            const ReadWatchScope scope(&watch);
            const WorkbookRange range = readWorkbookBytes(file, s.what);
            ms = clock.nsecsElapsed() / 1e6;
            s.read = true;
            s.refusal.clear();
            s.asExpected = s.asExpected && s.expect != Expect::Refused && (s.rows < 0 || range.rows.size() == s.rows);
            s.cells = 0;
            for (const QStringList &row : range.rows)
                s.cells += std::count_if(row.cbegin(), row.cend(), [](const QString &t) { return !t.isEmpty(); });
        } catch (const ReadCancelled &) {
            ms = clock.nsecsElapsed() / 1e6;
            s.stopped = true; // neither read nor refused: nothing to hold against what was expected
        } catch (const TarveloError &e) {
            ms = clock.nsecsElapsed() / 1e6;
            s.read = false;
            s.refusal = e.message();
            s.asExpected = s.asExpected && s.expect != Expect::Read;
        }
        if (!s.stopped || i == 0)
            s.ms = std::min(s.ms, ms);
    }
    s.peakMb = statusMegabytes("VmHWM:") - before;
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("missed");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--alone") == 0) {
        const Run run = runHere(argv + 2);
        std::printf("%d %.3f %ld\n", run.ok ? 1 : 0, run.ms, run.peakKb);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--read") == 0)
        return readAlone(argv[2], std::atoll(argv[3]));
    QCoreApplication app(argc, argv);
    using namespace workbook;
    using Make = std::function<QByteArray()>;
    QList<Shape> shapes;
    const auto honest = [&](const char *what, Make make, qsizetype rows) {
        shapes.append({QLatin1String(what), std::move(make), Kind::Honest, Expect::Read, rows});
    };
    const auto capped = [&](const char *what, Make make, bool read) {
        shapes.append({QLatin1String(what), std::move(make), Kind::Capped, read ? Expect::Read : Expect::Refused});
    };
    const auto costly = [&](const char *what, Make make, Expect expect = Expect::Either) {
        shapes.append({QLatin1String(what), std::move(make), Kind::Costly, expect});
    };
    // The statements with the package's own parts, as office software needs them.
    honest("statement 60,000 x 12 .xlsx (shared)",
           [] { return asOfficeOpensIt(envelopefiles::statementXlsx(int(kStatementRows))); }, kStatementRows);
    honest("statement 60,000 x 12 .xlsx (inline)",
           [] { return asOfficeOpensIt(envelopefiles::statementXlsx(int(kStatementRows), true)); }, kStatementRows);
    honest("statement 60,000 x 12 .xls", [] { return envelopefiles::statementXls(int(kStatementRows)); },
           kStatementRows);
    honest("12 months of 17,000 rows .xlsx", [] { return asOfficeOpensIt(envelopefiles::monthlyXlsx(int(kMonthRows))); },
           kMonthRows);
    honest("12 months .xlsx, every cell a string of its own",
           [] { return asOfficeOpensIt(envelopefiles::monthlyXlsx(int(kMonthRows), true)); }, kMonthRows);
    honest("export 65,536 x 16 .xlsx", [] { return envelopefiles::exportXlsx(int(kExportRows), int(kExportCols)); },
           kExportRows);
    shapes.last().ownExport = true;
    honest("export 65,536 x 16 .xls", [] { return envelopefiles::exportXls(int(kExportRows), int(kExportCols)); },
           kExportRows);

    // Just under each cap, and past it.
    const qint64 emptyEach = kMaxWork / 5 - 2000;
    capped("5 parts of empty elements, under", [=] { return fivePartsOfEmpty(emptyEach); }, true);
    capped("5 parts of empty elements, past", [=] { return fivePartsOfEmpty(emptyEach + 4000); }, false);
    capped("prefixed attributes, 60 namespaces, 15,000", [] { return prefixedAttributes(15000); }, true);
    capped("prefixed attributes, 60 namespaces, 40,000", [] { return prefixedAttributes(40000); }, false);
    capped("1000 x 1000 numbers", [] { return numbers(1000, 1000, 0, -1); }, true);
    capped("1024 x 1024 numbers", [] { return numbers(1024, 1024, 0, -1); }, true);
    capped("range past the cap at its last cell", [] { return numbers(1024, 1024, 0, 1024); }, false);
    capped(".xls 65,536 x 16 numbers", [] { return xlsNumbers(65536, 16, false); }, true);
    capped(".xls range past the cap at its last cell", [] { return xlsNumbers(65536, 16, true); }, false);
    capped("65,000 formats, 1000 x 1000 styled cells", [] { return numbers(1000, 1000, 65000, -1); }, true);
    capped("65,537 formats, styled cells", [] { return numbers(1000, 1000, 65537, -1); }, false);
    capped("2,448,000 shared strings", [] { return manyShared(kMaxSharedStrings); }, true);
    capped("2,448,001 shared strings", [] { return manyShared(kMaxSharedStrings + 1); }, false);
    capped("186 MB inflated", [] { return inflating(186); }, true);
    capped("194 MB inflated", [] { return inflating(194); }, false);

    // The older hostile shapes.
    capped("nested sheet", [] {
        return workbookfiles::xlsxWithParts(
            {workbookfiles::nestedPart(QStringLiteral("xl/worksheets/sheet1.xml"), 20000000)});
    }, false);
    capped("nested strings", [] {
        return workbookfiles::xlsxWithParts({workbookfiles::nestedPart(QStringLiteral("xl/sharedStrings.xml"), 20000000)});
    }, false);
    capped("a million attributes", [] {
        return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
            QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><c",
            [](qint64 i) -> QByteArray { return " a" + QByteArray::number(i) + "=\"1\""; }, 1000000,
            "/></sheetData></worksheet>")});
    }, false);
    capped("an entity a million times", [] {
        return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
            QStringLiteral("xl/sharedStrings.xml"),
            "<!DOCTYPE sst [<!ENTITY e \"" + QByteArray(4000, 'E') + "\">]><sst><si><t>",
            [](qint64) { return QByteArray("&e;"); }, 1000000, "</t></si></sst>")});
    }, false);
    capped("16,000,000 empty elements", [] {
        return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
            QStringLiteral("xl/worksheets/sheet1.xml"),
            "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
            [](qint64) { return QByteArray("<x/>"); }, 16000000,
            "<row r=\"2\"><c r=\"A2\"><v>2</v></c></row></sheetData></worksheet>")});
    }, false);
    capped("one format, 65,000 styles", [] {
        const QByteArray code = QByteArray("_x").repeated(32000) + "dd/mm/yyyy";
        workbookfiles::ZipEntry styles = workbookfiles::part(
            QStringLiteral("xl/styles.xml"), "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"" + code +
                                                 "\"/></numFmts><cellXfs>" +
                                                 QByteArray("<xf numFmtId=\"164\"/>").repeated(65000) +
                                                 "</cellXfs></styleSheet>");
        styles.deflate = true;
        return workbookfiles::xlsxWithParts(
            {styles, workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"),
                                         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"64999\"><v>45000</v>"
                                         "</c></row></sheetData></worksheet>")});
    }, true);

    // One piece of markup of 63 MB, or many just under the cap, around the sheet's cells.
    const auto sheet = [](const QByteArray &before, const QByteArray &unit, qint64 count, const QByteArray &after) {
        return [=] {
            return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
                QStringLiteral("xl/worksheets/sheet1.xml"),
                "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + before,
                [unit](qint64) { return unit; }, count,
                after + "<row r=\"9\"><c r=\"A9\"><v>9</v></c></row></sheetData></worksheet>")});
        };
    };
    const QByteArray megabyte(1024 * 1024, 'a'), blanks(1024 * 1024, ' '), justUnder(1024 * 1024 - 100, 'a');
    const QByteArray inlineText = "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>", inlineEnd = "</t></is></c></row>";
    capped("63 MB comment refused", sheet("<!--", megabyte, 63, "-->"), false);
    capped("63 MB instruction refused", sheet("<?p ", megabyte, 63, "?>"), false);
    capped("63 MB CDATA refused", sheet(inlineText + "<![CDATA[", megabyte, 63, "]]>" + inlineEnd), false);
    capped("63 MB blanks refused", sheet("", blanks, 63, ""), false);
    capped("63 MB cell text refused", sheet(inlineText, megabyte, 63, inlineEnd), false);
    capped("63 MB attribute refused", sheet("<row r=\"2\" spans=\"", megabyte, 63, "\"/>"), false);
    capped("63 MB shared string refused", [=] {
        return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
            QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>", [=](qint64) { return megabyte; }, 63,
            "</t></si></sst>")});
    }, false);
    capped("63 comments of 1 MB refused", sheet("", "<!--" + justUnder + "-->", 63, ""), false);
    capped("cell of 63 CDATA of 1 MB refused", sheet(inlineText, "<![CDATA[" + justUnder + "]]>", 63, inlineEnd),
           false);
    capped("60 texts of 1 MB read", sheet("", "<x>" + justUnder + "</x>", 60, ""), true);
    capped("60 CDATA of 1 MB refused", sheet("", "<![CDATA[" + justUnder + "]]>", 60, ""), false);

    // Workbooks within every part's caps that would cost far more as a whole: five parts each
    // of sixty texts just under the cap written as "&lt;"; sixty number formats just under it;
    // 999,000 shared strings and a sheet naming each; directories of 480 entries of 16 KB
    // extra fields and of 600,000 entries; two cells a million rows apart (read); sixty
    // elements each inside the one before, each declaring a namespace of 1 MB.
    capped("five parts of 60 MB of &lt; refused", [] {
        const QByteArray lessThan = QByteArray("&lt;").repeated((1024 * 1024 - 100) / 4);
        QList<workbookfiles::ZipEntry> fiveParts;
        for (const char *name : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                                 "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"})
            fiveParts.append(workbookfiles::repeatedPart(
                QLatin1String(name), "<r>", [=](qint64) { return "<x>" + lessThan + "</x>"; }, 60, "</r>"));
        return workbookfiles::zipArchive(workbookfiles::xlsxEntries(fiveParts));
    }, false);
    capped("60 formats of 1 MB refused", [] {
        const QByteArray formatCode(1024 * 1024 - 100, '0');
        return workbookfiles::xlsxWithParts({workbookfiles::repeatedPart(
            QStringLiteral("xl/styles.xml"), "<styleSheet><numFmts>",
            [=](qint64 i) {
                return "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"" + formatCode + "\"/>";
            },
            60, "</numFmts></styleSheet>")});
    }, false);
    capped("999,000 strings and cells read", [] {
        return workbookfiles::xlsxWithParts(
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
    }, true);
    const auto archiveOf = [](int count, const QByteArray &extra) {
        return [=] {
            QList<workbookfiles::ZipEntry> entries = workbookfiles::xlsxEntries({});
            for (int i = 0; i < count; ++i) {
                entries.append(workbookfiles::part(QStringLiteral("x/%1").arg(i), QByteArray()));
                entries.last().directoryExtra = extra;
            }
            return workbookfiles::zipArchive(entries);
        };
    };
    capped("480 entries of 16 KB extras refused", archiveOf(480, QByteArray("\xff\xff\0\0", 4).repeated(16383 / 4)),
           false); // empty fields
    capped("600,000 entries refused", archiveOf(600000, {}), false);
    capped("A1 and A1000000 read", [] {
        return workbookfiles::xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1000000\"><c "
                                              "r=\"A1000000\"><v>2</v></c></row>");
    }, true);
    capped("60 namespaces of 1 MB refused", [] {
        QByteArray namespaces = "<worksheet>";
        for (int i = 0; i < 60; ++i)
            namespaces += "<e" + QByteArray::number(i) + " xmlns:n" + QByteArray::number(i) + "=\"" +
                          QByteArray(1024 * 1024 - 100, 'n') + "\">";
        workbookfiles::ZipEntry nested = workbookfiles::part(QStringLiteral("xl/worksheets/sheet1.xml"), namespaces);
        nested.deflate = true;
        return workbookfiles::xlsxWithParts({nested});
    }, false);

    // Small files within every cap whose every step costs more than a cell of an honest one:
    // read or refused, each weighed against the largest honest read.
    costly(".xls shared formula of 2,738 tokens, 1,048,000 cells", [] { return sharedFormulaXls(65500, 2738); });
    costly("1024 x 1024 dates t=\"d\"", [] { return cellsOf(1024, "<c t=\"d\"><v>2026-01-15T10:30:00</v></c>"); });
    costly("1024 x 1024 numbers under a date-time format", [] {
        return cellsOf(1024, "<c s=\"1\"><v>46037.4375</v></c>",
                       "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy hh:mm:ss\"/></numFmts>"
                       "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>");
    });
    costly("218,000 elements of 63 attributes", [] { return plainAttributes(218000); });
    costly(".xls of 7,200,000 hidden sheets", [] { return hiddenSheetsXls(7200000); });
    costly("690 array formulas of 229,000 characters", [] { return arrayFormulas(690, 229000); });
    shapes.last().noRows = true;
    costly(".xls of cells near 1e297 to the text cap", hugeNumbersXls);
    costly(".xlsx of cells near 1e297 to the text cap", hugeNumbersXlsx);
    costly(".xls of 24,000,000 empty CONTINUE records", [] { return emptyContinuesXls(24000000); });
    shapes.last().noRows = true;
    costly("170 KB inflating to 170 MB, past the cap", [] { return inflatingTexts(170); }, Expect::Refused);
    // Honest workbooks LibreOffice reads whose stored bytes hold an end record's signature:
    // in a picture, a part stored as it is, or a comment that goes on past the bytes where a
    // reader looking back from the file's end looks for its end record.
    const auto signatureIn = [](const char *in) {
        return [in] {
            const QByteArray statement = asOfficeOpensIt(envelopefiles::statementXlsx(1000));
            const QByteArray inside = "\x89PNG\r\n\x1a\n" + QByteArray(200, 'p') + signatureBytes() + QByteArray(200, 'p');
            if (std::strcmp(in, "long comment") == 0)
                return withComment(statement, "dibuat oleh " + signatureBytes().left(4) + QByteArray(600, '.'));
            if (std::strcmp(in, "comment") == 0)
                return withComment(statement, "dibuat oleh " + signatureBytes());
            return withEntry(statement, in, inside);
        };
    };
    for (const char *in : {"xl/media/image1.png", "xl/printerSettings/printerSettings1.bin", "long comment"}) {
        costly(std::strcmp(in, "long comment") == 0 ? "statement, a long zip comment holding an end record's signature"
               : std::strstr(in, "media")          ? "statement, its picture holding an end record's signature"
                                                   : "statement, a stored part holding an end record's signature",
               signatureIn(in), Expect::Either);
        shapes.last().officeReads = true;
    }
    // A whole end record in the comment, in the last bytes a reader looking back from the end
    // reads, is one such a reader takes for the archive's: the archive says two things, and
    // is refused.
    costly("statement, a short zip comment holding a whole end record", signatureIn("comment"),
           Expect::Refused);

    if (qEnvironmentVariableIsSet("TARVELO_BENCH_WORKBOOK_ONLY")) {
        const QRegularExpression only(qEnvironmentVariable("TARVELO_BENCH_WORKBOOK_ONLY"));
        shapes.removeIf([&](const Shape &s) { return !only.match(s.what).hasMatch(); });
    }

    // Every workbook, honest or made, and LibreOffice's conversions are timed alike: the
    // quickest of the same number of runs.
    const int runs = std::max(1, qEnvironmentVariableIsSet("TARVELO_BENCH_WORKBOOK_RUNS")
                                     ? qEnvironmentVariableIntValue("TARVELO_BENCH_WORKBOOK_RUNS")
                                     : 2);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const bool officeWanted = qEnvironmentVariable("TARVELO_BENCH_WORKBOOK_OFFICE") != QLatin1String("0");
    std::optional<Office> office;
    QTemporaryDir files; // each honest workbook as a file, for LibreOffice and for our read alone
    QString tiny;        // a workbook of one cell, whose conversion is LibreOffice's start-up
    QList<double> startups;
    long startupPeak = 0;
    const auto startup = [&] {
        const Office::Conversion c = office->convert(tiny, 1, 1);
        if (c.ok) {
            startups.append(c.ms);
            startupPeak = std::max(startupPeak, c.peakMb);
        }
    };
    if (!soffice.isEmpty() && officeWanted) {
        office.emplace(soffice);
        const QByteArray cell =
            asOfficeOpensIt(workbookfiles::xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
        tiny = files.filePath(officeName(cell, "kecil"));
        QFile f(tiny);
        if (f.open(QIODevice::WriteOnly))
            f.write(cell);
        f.close();
        office->convert(tiny, 1, 1); // makes its profile
        startup();
        startup();
    }

    // The honest workbooks first: the made ones are weighed against them.
    bool allAsExpected = true;
    const auto unexpected = [&](const Shape &s) {
        allAsExpected = false;
        std::fprintf(stderr, "bench_workbook: %s was %s\n", qPrintable(s.what),
                     s.expect == Expect::Read ? qPrintable(QStringLiteral("not read: ") + s.refusal)
                                              : "read, not refused");
    };
    // Reads the shape's file, keeping the slowest and the largest of its kind.
    const auto weigh = [&](Shape &s, const QByteArray &file, double stopMs, const Shape *&slowest,
                           const Shape *&largest) {
        measure(s, file, runs, stopMs);
        if (!s.asExpected)
            unexpected(s);
        if (!slowest || s.ms > slowest->ms)
            slowest = &s;
        if (!largest || s.peakMb > largest->peakMb)
            largest = &s;
    };
    const Shape *slowestHonest = nullptr, *largestHonest = nullptr;
    for (Shape &s : shapes) {
        if (s.kind != Kind::Honest)
            continue;
        const QByteArray file = s.make();
        weigh(s, file, 0, slowestHonest, largestHonest);
        if (!office)
            continue;
        const QString path = files.filePath(officeName(file, "buku"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
            continue;
        f.close();
        s.alone = runAlone(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--read"), path, QString::number(s.rows)});
        for (int i = 0; i < runs; ++i) {
            startup(); // beside each conversion, under the same load
            const Office::Conversion c = office->convert(path, s.rows, s.cells);
            if (!s.office) {
                s.office = c;
                continue;
            }
            s.office->ok = s.office->ok && c.ok;
            s.office->ms = std::min(s.office->ms, c.ms);
            s.office->peakMb = std::max(s.office->peakMb, c.peakMb);
            s.office->rows = std::min(s.office->rows, c.rows);
            s.office->cells = std::min(s.office->cells, c.cells);
        }
        QFile::remove(path);
    }

    // The slowest honest read is the anchor every made one is weighed against, measured as
    // they are: read again among them (before the first, after the last, and evenly between),
    // its time the quickest of all its runs, so a run taken while the machine was busiest
    // (the first reads of the run, the files being made) does not flatter the made ones.
    // The program's own export, which the made workbooks of no row data are weighed against,
    // is read again alike.
    Shape *anchor = nullptr, *ownExport = nullptr;
    for (Shape &s : shapes) {
        if (s.kind == Kind::Honest && (!anchor || s.ms > anchor->ms))
            anchor = &s;
        if (s.ownExport)
            ownExport = &s;
    }
    QList<std::pair<Shape *, QByteArray>> weighedAgain; // each with its file
    for (Shape *s : {anchor, ownExport})
        if (s && std::none_of(weighedAgain.cbegin(), weighedAgain.cend(), [s](const auto &w) { return w.first == s; }))
            weighedAgain.append({s, s->make()});
    const qsizetype made = std::count_if(shapes.cbegin(), shapes.cend(), [](const Shape &s) {
        return s.kind != Kind::Honest;
    });
    const int anchorSlices = std::max(3, runs + 1) - 1; // reads among the made ones, after the first
    int anchorRuns = anchor ? runs : 0;
    const auto reweighAnchor = [&] {
        for (auto &[s, file] : weighedAgain) {
            Shape again = *s;
            measure(again, file, 1, 0);
            if (!again.asExpected)
                unexpected(again);
            s->ms = std::min(s->ms, again.ms);
        }
        anchorRuns += anchor ? 1 : 0;
    };

    // The made ones, each stopped once it runs past kStopAt times the anchor's quickest run
    // so far.
    const Shape *slowestMade = nullptr, *largestMade = nullptr;
    if (made > 0)
        reweighAnchor();
    qsizetype weighed = 0;
    for (Shape &s : shapes) {
        if (s.kind == Kind::Honest)
            continue;
        weigh(s, s.make(), anchor ? anchor->ms * kStopAt : 0, slowestMade, largestMade);
        ++weighed;
        if (weighed * anchorSlices / made != (weighed - 1) * anchorSlices / made)
            reweighAnchor();
    }
    // The anchor's own row and every ratio show its quickest run.
    slowestHonest = anchor;

    // LibreOffice's start-up: the least of its conversions of one cell, and never more than a
    // conversion of a workbook, so no conversion is counted as less than nothing.
    double startupMs = startups.isEmpty() ? -1 : *std::min_element(startups.cbegin(), startups.cend());
    for (const Shape &s : shapes)
        if (s.office && s.office->ok && startupMs >= 0)
            startupMs = std::min(startupMs, s.office->ms);

    QTextStream out(stdout);
    const double slowestMs = slowestHonest ? slowestHonest->ms : 0;
    const long largestMb = largestHonest ? std::max(1L, largestHonest->peakMb) : 0;
    const auto ofHonest = [&](double ms) {
        return slowestMs > 0 ? QString::number(ms / slowestMs, 'f', 2) : QStringLiteral("-");
    };
    const auto ofHonestPeak = [&](long mb) {
        return largestMb > 0 ? QString::number(double(mb) / largestMb, 'f', 2) : QStringLiteral("-");
    };
    const auto status = [](const Shape &s) {
        return s.stopped ? QStringLiteral("stopped") : s.read ? QStringLiteral("read   ") : QStringLiteral("refused");
    };
    out << "workbook read (best of " << runs
        << " runs each, under a watch as the window reads; peak: what the read added to this process's resident "
           "memory)\n";
    if (anchor)
        out << QStringLiteral("the made workbooks weighed against the slowest honest read (%1): its quickest of %2 "
                              "runs, %3 of them among the made ones\n")
                   .arg(anchor->what)
                   .arg(anchorRuns)
                   .arg(anchorRuns - runs);
    out << "the envelope's honest workbooks:\n";
    int judged = 0, withinOffice = 0;
    const Shape *furthest = nullptr; // the honest read slowest against LibreOffice's conversion
    double furthestRatio = 0;
    QStringList notJudged;
    for (const Shape &s : shapes) {
        if (s.kind != Kind::Honest)
            continue;
        out << QStringLiteral("  %1 %2 %3 ms (%4 KB), %5 MB, %6 of the slowest honest\n")
                   .arg(status(s))
                   .arg(s.what, -48)
                   .arg(s.ms, 9, 'f', 1)
                   .arg(s.bytes / 1024)
                   .arg(s.peakMb)
                   .arg(ofHonest(s.ms));
        if (!office)
            continue;
        out << "      ";
        if (!s.office) {
            out << "LibreOffice not run: the file could not be written for it\n";
            notJudged << s.what;
            continue;
        }
        if (!s.office->ok) {
            out << QStringLiteral("LibreOffice failed: its output held %1 of %2 rows, %3 of the %4 cells read here")
                       .arg(s.office->rows)
                       .arg(s.rows)
                       .arg(s.office->cells)
                       .arg(s.cells);
            notJudged << s.what;
        } else if (startupMs < 0) {
            out << QStringLiteral("LibreOffice %1 ms, start-up and all (its start-up could not be timed)")
                       .arg(s.office->ms, 0, 'f', 0);
            notJudged << s.what;
        } else {
            const double past = s.office->ms - startupMs;
            const bool within = s.ms <= past;
            const double ratio = past > 0 ? s.ms / past : 1e9;
            ++judged;
            withinOffice += within;
            if (!furthest || ratio > furthestRatio) {
                furthest = &s;
                furthestRatio = ratio;
            }
            out << QStringLiteral("LibreOffice %1 ms, %2 ms past its start-up: ours %3 of it, %4")
                       .arg(s.office->ms, 0, 'f', 0)
                       .arg(past, 0, 'f', 0)
                       .arg(ratio, 0, 'f', 2)
                       .arg(verdict(within));
        }
        out << QStringLiteral("; peak of a process doing only this read: ours %1, LibreOffice %2 MB\n")
                   .arg(s.alone && s.alone->ok ? QString::number(s.alone->peakKb / 1024) + QStringLiteral(" MB")
                                               : QStringLiteral("(not read alone)"))
                   .arg(s.office->peakMb);
    }
    out << "made to cost more than they hold: each shape just under its cap (read *) and past it (refused *), and "
           "the older hostile shapes:\n";
    for (const Shape &s : shapes) {
        if (s.kind != Kind::Capped)
            continue;
        out << QStringLiteral("  %1 %2 %3 ms (%4 KB), %5 MB; time %6, peak %7 of the largest honest\n")
                   .arg(s.stopped  ? QStringLiteral("stopped ")
                        : s.read ? QStringLiteral("read  ") + QChar(u'*') + u' '
                                   : QStringLiteral("refused*"))
                   .arg(s.what, -46)
                   .arg(s.ms, 9, 'f', 1)
                   .arg(s.bytes / 1024)
                   .arg(s.peakMb)
                   .arg(ofHonest(s.ms))
                   .arg(ofHonestPeak(s.peakMb));
    }
    out << "made within every cap, each step costlier than an honest cell's:\n";
    int officeReads = 0, readToo = 0;
    for (const Shape &s : shapes) {
        if (s.kind != Kind::Costly)
            continue;
        if (s.officeReads) {
            ++officeReads;
            readToo += s.read;
        }
        // What a refusal said, past the file's name.
        const QString said = s.refusal.mid(s.refusal.indexOf(QLatin1StringView("Excel: ")) + 7).left(90);
        out << QStringLiteral("  %1 %2 in %3 ms (%4 KB), %5 MB; time %6, peak %7 of the largest honest%8\n")
                   .arg(s.what, -62)
                   .arg(status(s))
                   .arg(s.ms, 9, 'f', 1)
                   .arg(s.bytes / 1024)
                   .arg(s.peakMb)
                   .arg(ofHonest(s.ms))
                   .arg(ofHonestPeak(s.peakMb))
                   .arg(s.refusal.isEmpty() ? QString() : QStringLiteral(" (") + said + u')');
    }

    out << "goals (a verdict informs; none fails the run):\n";
    if (slowestMade && slowestHonest) {
        out << QStringLiteral("  no made workbook, read or refused, slower than the slowest honest read (%1 ms, %2): "
                              "the slowest %3 ms (%4), %5: %6\n")
                   .arg(slowestHonest->ms, 0, 'f', 1)
                   .arg(slowestHonest->what)
                   .arg(slowestMade->ms, 0, 'f', 1)
                   .arg(slowestMade->what)
                   .arg(ofHonest(slowestMade->ms))
                   .arg(verdict(slowestMade->ms <= slowestHonest->ms));
        out << QStringLiteral("  no made workbook with a higher peak than the largest honest read's (%1 MB, %2): the "
                              "highest %3 MB (%4), %5: %6\n")
                   .arg(largestHonest->peakMb)
                   .arg(largestHonest->what)
                   .arg(largestMade->peakMb)
                   .arg(largestMade->what)
                   .arg(ofHonestPeak(largestMade->peakMb))
                   .arg(verdict(largestMade->peakMb <= largestHonest->peakMb));
    } else {
        out << "  made workbooks against the honest reads: not judged, no honest or no made workbook read "
               "(TARVELO_BENCH_WORKBOOK_ONLY)\n";
    }
    const Shape *slowestNoRows = nullptr;
    for (const Shape &s : shapes)
        if (s.noRows && (!slowestNoRows || s.ms > slowestNoRows->ms))
            slowestNoRows = &s;
    if (slowestNoRows && ownExport) {
        const double ratio = ownExport->ms > 0 ? slowestNoRows->ms / ownExport->ms : 1e9;
        out << QStringLiteral("  the made workbooks whose work comes from no row data (formulas, empty records) refused "
                              "within the program's own export of 65,536 rows (%1 ms, its quickest of %2 runs): the "
                              "slowest %3 ms (%4, %5), %6 of it: %7\n")
                   .arg(ownExport->ms, 0, 'f', 1)
                   .arg(anchorRuns)
                   .arg(slowestNoRows->ms, 0, 'f', 1)
                   .arg(slowestNoRows->what, status(*slowestNoRows).trimmed())
                   .arg(ratio, 0, 'f', 2)
                   .arg(verdict(ratio < 1 && !slowestNoRows->read && !slowestNoRows->stopped));
    }
    if (officeReads > 0)
        out << QStringLiteral("  the made workbooks LibreOffice reads read too: %1 of %2: %3\n")
                   .arg(readToo)
                   .arg(officeReads)
                   .arg(verdict(readToo == officeReads));
    const QString withinGoal = QStringLiteral("  every honest workbook read within LibreOffice's conversion of it, its "
                                              "start-up subtracted: ");
    if (soffice.isEmpty()) {
        out << withinGoal << "not judged, LibreOffice (soffice) is not installed\n";
    } else if (!office) {
        out << withinGoal << "not judged, LibreOffice left out (TARVELO_BENCH_WORKBOOK_OFFICE=0, as after the suite)\n";
    } else {
        if (judged == 0)
            out << withinGoal << "not judged, no honest workbook converted";
        else
            out << withinGoal
                << QStringLiteral("%1 of %2, the slowest against it %3 (%4): %5")
                       .arg(withinOffice)
                       .arg(judged)
                       .arg(furthestRatio, 0, 'f', 2)
                       .arg(furthest->what)
                       .arg(verdict(withinOffice == judged));
        if (!notJudged.isEmpty())
            out << "; not judged: " << notJudged.join(QStringLiteral(", ")) << " (said above)";
        out << '\n';
        if (startupMs >= 0)
            out << QStringLiteral("  LibreOffice's start-up, taken off its times: %1 ms, the least of %2 conversions of a "
                                  "workbook of one cell timed beside (from %3 to %4 ms) and of its conversions; its "
                                  "peak %5 MB\n")
                       .arg(startupMs, 0, 'f', 0)
                       .arg(startups.size())
                       .arg(*std::min_element(startups.cbegin(), startups.cend()), 0, 'f', 0)
                       .arg(*std::max_element(startups.cbegin(), startups.cend()), 0, 'f', 0)
                       .arg(startupPeak);
        else
            out << "  LibreOffice's start-up could not be timed: its conversion of a workbook of one cell failed\n";
    }
    out.flush();
    return allAsExpected ? 0 : 1;
}
