#include "tests/fuzz/targets.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "database/textroutines.h"
#include "platform/base64.h"
#include "platform/inifile.h"
#include "platform/linefile.h"
#include "platform/resultlines.h"
#include "platform/scanlines.h"
#include "platform/workbook.h"
#include "platform/workbookcells.h"
#include "platform/report/biffwriter.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportexpr.h"
#include "tests/fuzz/workbookfiles.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace {

std::function<void(const char *)> &failureHandler()
{
    static std::function<void(const char *)> h = [](const char *what) {
        fprintf(stderr, "property broken: %s\n", what);
        abort();
    };
    return h;
}

void check(bool ok, const char *what)
{
    if (!ok)
        failureHandler()(what);
}

QString text(QByteArrayView data) { return QString::fromUtf8(data); }

// Names read as their own text, numbers where the name is one; aggregates evaluate their
// argument once, as over a range of one row.
class EchoContext : public report::EvalContext {
public:
    report::Value name(const QString &n) override
    {
        bool ok = false;
        const double v = n.toDouble(&ok);
        return ok ? report::Value::number(v) : report::Value::string(n);
    }
    report::Value aggregate(const QString &, const report::Expr *argument) override
    {
        return argument ? report::evaluate(*argument, *this) : report::Value::number(1);
    }
};

void reportExpression(QByteArrayView data)
{
    try {
        const report::TextTemplate t = report::parseTextTemplate(text(data), QStringLiteral("fuzz.frf:1:1"));
        EchoContext ctx;
        report::evaluateText(t, ctx);
        report::evaluateText(t, ctx, QStringLiteral("#,##0.00"));
    } catch (const ReportError &) {
    }
}

void snapshot(QByteArrayView data)
{
    Dataset ds;
    try {
        ds.fromSnapshot(data.toByteArray(), QStringLiteral("fuzz.cds"));
    } catch (const SnapshotError &) {
        check(ds.RecordCount() == 0 && ds.fieldCount() == 0, "a refused snapshot left something loaded");
        return;
    }
    // A snapshot that loads is whole: every cell reads, and saving gives it back.
    const int rows = qMin(ds.RecordCount(), 1000);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < ds.fieldCount(); ++c) {
            int len = 0;
            const char *p = ds.rawData(r, c, &len);
            displayText(ds.fields()[c].type, p, len);
        }
    if (ds.RecordCount() <= 1000) {
        Dataset back;
        back.fromSnapshot(ds.toSnapshot());
        check(back.sameContent(ds), "a loaded snapshot does not save back to itself");
    }
}

// The first byte chooses the routine; a "|" splits the rest into a pattern and a value.
void textRoutines(QByteArrayView data)
{
    if (data.isEmpty())
        return;
    const unsigned char which = static_cast<unsigned char>(data[0]);
    const QByteArrayView rest = data.sliced(1);
    const QString s = text(rest);
    const qsizetype bar = s.indexOf(u'|');
    const QString a = bar < 0 ? s : s.left(bar), b = bar < 0 ? QString() : s.mid(bar + 1);
    try {
        switch (which % 10) {
        case 0: FormatAmount(s); break;
        case 1: TextToInt(s); break;
        case 2: Terbilang(s); break;
        case 3: FormatFloat(a, b); break;
        case 4: FormatFloat(a, b.toDouble()); break;
        case 5: FormatDateTime(a, QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7, 120))); break;
        case 6: StrToDate(s); break;
        case 7: CopyTrim(a, b.left(4).toInt(), b.mid(4).toInt()); break;
        case 8: TextToIntDef0(s); break;
        case 9: {
            // Every column type reads the stored text as the server would have sent it.
            const QByteArray raw = rest.toByteArray();
            for (int t = int(FieldType::String); t <= int(FieldType::Blob); ++t) {
                displayText(FieldType(t), raw.constData(), int(raw.size()));
                Dataset ds({{QStringLiteral("x"), FieldType(t)}});
                ds.setRaw(ds.appendRow(), 0, raw);
                ds.First();
                try {
                    ds.Fields(0).asDateTime();
                } catch (const ConversionError &) {
                }
            }
            break;
        }
        }
    } catch (const ConversionError &) {
    }
}

void ini(QByteArrayView data)
{
    IniFile first;
    first.loadFromText(text(data));
    // What the reader keeps writes out and reads back unchanged.
    const QString written = first.toText();
    IniFile second;
    second.loadFromText(written);
    check(second.toText() == written, "an INI text does not read back as written");
    check(second.ReadSections() == first.ReadSections(), "INI sections change on a round trip");
}

void base64(QByteArrayView data)
{
    const QString plain = text(data);
    for (bool lineBreaks : {false, true}) {
        const QString encoded = EncodeBase64(plain, lineBreaks);
        check(DecodeBase64(encoded) == plain, "Base64 does not decode what it encoded");
    }
    const std::optional<QString> strict = DecodeBase64Strict(EncodeBase64(plain));
    check(strict && *strict == plain, "strict Base64 refuses what it encoded");
    DecodeBase64(QString::fromLatin1(data));
    DecodeBase64Strict(QString::fromLatin1(data));
}

// A workbook that reads is a rectangle within the caps; any other ends in the reader's
// refusal (an exception of another kind, or a crash, is a fault).
void workbookRead(const QByteArray &bytes, const QString &name)
{
    WorkbookRange r;
    try {
        r = readWorkbookBytes(bytes, name);
    } catch (const TarveloError &) {
        return;
    }
    const qsizetype cols = r.columnCount();
    check(qint64(r.rows.size()) * cols <= workbook::kMaxRangeCells, "a workbook range past the cap was read");
    check(r.firstRow >= 0 && r.firstRow < workbook::kSheetRows && r.firstCol >= 0 && r.firstCol < workbook::kSheetCols,
          "a workbook range starts past the sheet's limits");
    qint64 chars = 0;
    for (const QStringList &row : r.rows) {
        check(row.size() == cols, "a workbook row of another width than the range");
        for (const QString &cell : row)
            chars += cell.size();
    }
    check(chars <= workbook::kMaxTextChars, "workbook texts past the cap were read");
}

// An .xlsx, or else the XML of a part of one: the sheet, and the shared strings and the
// styles, which the reader bounds alike (the archive's checksums would stop most
// mutations of a whole file before a part is read).
void xlsx(QByteArrayView data)
{
    const QByteArray bytes = data.toByteArray();
    if (bytes.startsWith("PK")) {
        workbookRead(bytes, QStringLiteral("fuzz.xlsx"));
        return;
    }
    workbookRead(workbookfiles::xlsxAroundSheet(bytes), QStringLiteral("fuzz.xlsx"));
    for (const char *name : {"xl/sharedStrings.xml", "xl/styles.xml"})
        workbookRead(workbookfiles::xlsxWithParts({workbookfiles::part(QLatin1String(name), bytes)}),
                     QStringLiteral("fuzz.xlsx"));
}

// Texts written by the .xls writer read back whole: the data's texts one per row, and all
// of them again in one long text, so that the shared-string table goes on in CONTINUE
// records and splits texts at places the data decides.
void xlsWritten(QByteArrayView data)
{
    QStringList texts;
    for (const QString &t : QString::fromUtf8(data).split(QChar(0)))
        if (!t.isEmpty())
            texts.append(t);
    QString all = texts.join(QString());
    while (!all.isEmpty() && all.size() < 6000)
        all += all;
    if (!all.isEmpty())
        texts.append(all.left(report::BiffWorkbook::kMaxTextChars));
    report::BiffWorkbook book;
    QList<QStringList> expected;
    for (qsizetype i = 0; i < texts.size() && i < report::BiffWorkbook::kMaxRows; ++i) {
        book.setText(int(i), 0, texts[i]);
        expected.append({workbook::cellText(texts[i])});
    }
    WorkbookRange r;
    try {
        r = readWorkbookBytes(book.toBytes(), QStringLiteral("fuzz.xls"));
    } catch (const TarveloError &) {
        check(false, "a written .xls is refused by the reader");
        return;
    }
    check(r.rows == expected, "a written .xls reads back other texts than were written");
}

// An .xls, or else the BIFF8 records of the sheet of one; and the data as texts written.
void xls(QByteArrayView data)
{
    const QByteArray bytes = data.toByteArray();
    workbookRead(bytes.startsWith("\xD0\xCF\x11\xE0")
                     ? bytes
                     : workbookfiles::compoundFile(workbookfiles::biffWorkbook(bytes)),
                 QStringLiteral("fuzz.xls"));
    xlsWritten(data);
}

// Result lines, read for the narrower of the banks' layouts: none wider than it, none
// holding a line break or a NUL, no more than the line cap.
void resultLines(QByteArrayView data)
{
    ResultLines r;
    try {
        r = ResultLines::fromBytes(data.toByteArray(), QStringLiteral("fuzz.csv"), kMandiriResultLineWidth);
    } catch (const LineFileError &) {
        return;
    }
    check(r.lines.size() <= kLineFileMaxLines, "a result file past the line cap was read");
    for (const QString &line : r.lines) {
        check(!line.contains(u'\n') && !line.contains(u'\r') && !line.contains(QChar(0)),
              "a result line holds a line break or a NUL");
        check(line.size() <= kMandiriResultLineWidth, "a result line wider than its layout was read");
    }
}

// Answer-sheet lines: what may go to the database holds no NUL and no line break, and is
// blank or one whole sheet, no shorter and no longer.
void answerLines(QByteArrayView data)
{
    constexpr int sheet = 115;
    LineFile f;
    try {
        f = LineFile::fromBytes(data.toByteArray(), QStringLiteral("fuzz.txt"));
    } catch (const LineFileError &) {
        return;
    }
    check(f.lines.size() <= kLineFileMaxLines, "an answer file past the line cap was read");
    for (qsizetype i = 0; i < f.lines.size(); ++i) {
        const QString &line = f.lines[i];
        check(!line.contains(u'\n') && !line.contains(u'\r'), "a scanned line holds a line break");
        const QString fault = scanLineFault(line, int(i) + 1, sheet);
        if (fault.isEmpty())
            check(!line.contains(QChar(0)) && line.size() <= sheet &&
                      (line.size() == sheet || line.trimmed().isEmpty()),
                  "a cut, joined or NUL-holding answer line would be sent");
        else
            check(fault.startsWith(QStringLiteral("Baris %1 ").arg(i + 1)), "a refused answer line is not named");
    }
}

const Target all[] = {
    {"reportexpr", reportExpression},
    {"snapshot", snapshot},
    {"textroutines", textRoutines},
    {"ini", ini},
    {"base64", base64},
    {"xlsx", xlsx},
    {"xls", xls},
    {"resultlines", resultLines},
    {"answerlines", answerLines},
};

} // namespace

const Target *targets(int *count)
{
    *count = int(std::size(all));
    return all;
}

const Target *target(const char *name)
{
    for (const Target &t : all)
        if (std::strcmp(t.name, name) == 0)
            return &t;
    return nullptr;
}

void setFailureHandler(std::function<void(const char *)> handler)
{
    failureHandler() = std::move(handler);
}

} // namespace fuzz
