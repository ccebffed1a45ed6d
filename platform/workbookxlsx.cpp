// Office Open XML workbooks (.xlsx): the workbook part, its relationships, the shared
// strings, the styles and the sheet shown first, each read through XmlPart.

#include "platform/workbookcells.h"
#include "platform/workbookformula.h"
#include "platform/workbookxml.h"
#include "platform/workbookzip.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace workbook {

namespace {

// "BC12" -> row 11, column 54 (0-based): one to three letters A to Z (either case) and a
// row number of digits only, both within the sheet's limits; false for anything else.
bool xlsxCellRef(QStringView ref, int &row, int &col)
{
    qsizetype i = 0;
    int c = 0;
    for (; i < ref.size() && i < 4; ++i) {
        const char16_t u = ref[i].unicode();
        if (u >= u'a' && u <= u'z')
            c = c * 26 + (u - u'a' + 1);
        else if (u >= u'A' && u <= u'Z')
            c = c * 26 + (u - u'A' + 1);
        else
            break;
    }
    if (i == 0 || c > kSheetCols)
        return false;
    qint64 r = 0;
    const qsizetype digits = ref.size() - i;
    if (digits < 1 || digits > 7)
        return false;
    for (; i < ref.size(); ++i) {
        const char16_t u = ref[i].unicode();
        if (u < u'0' || u > u'9')
            return false;
        r = r * 10 + (u - u'0');
    }
    if (r < 1 || r > kSheetRows)
        return false;
    row = int(r - 1);
    col = c - 1;
    return true;
}

QString xlsxResolve(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// A text of the workbook with its escapes decoded: "_xHHHH_" stands for the character of
// that code (a carriage return is written "_x000D_"), and "_x005F_" for the underscore
// that would otherwise begin one.
QString xlsxText(const QString &text)
{
    if (!text.contains(QLatin1StringView("_x")))
        return text;
    const auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'0' && u <= u'9'   ? u - u'0'
               : u >= u'a' && u <= u'f' ? u - u'a' + 10
               : u >= u'A' && u <= u'F' ? u - u'A' + 10
                                        : -1;
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            for (qsizetype k = i + 2; k < i + 6 && code >= 0; ++k)
                code = hex(text[k]) < 0 ? -1 : code * 16 + hex(text[k]);
            if (code >= 0) {
                out.append(QChar(char16_t(code)));
                i += 6;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

// A number cell's value: a plain decimal of up to 18 characters (digits, a point, a minus
// before them: an amount, a serial date, as every writer writes them) read at once,
// correctly rounded as QString::toDouble() reads it; anything else (an exponent, blanks, a
// sign written "+") read by QString::toDouble().
double numberValue(const QString &value, bool *ok)
{
    char plain[24];
    const qsizetype size = value.size();
    bool simple = size <= 18;
    for (qsizetype i = 0; simple && i < size; ++i) {
        const char16_t u = value[i].unicode();
        simple = (u >= u'0' && u <= u'9') || u == u'.' || (u == u'-' && i == 0);
        plain[i] = char(u);
    }
    if (simple) {
        double v = 0;
        const std::from_chars_result r = std::from_chars(plain, plain + size, v);
        if (r.ec == std::errc() && r.ptr == plain + size) {
            *ok = true;
            return v;
        }
    }
    return value.toDouble(ok);
}

// The string emptied, what it holds kept for what it holds next: the texts of a sheet's cells
// are built one after another in the same few strings.
QString &emptied(QString &s)
{
    if (!s.isEmpty())
        s.resize(0);
    return s;
}

// A shared-string cell's text: its index plain decimal digits naming a string of the table.
QString sharedText(const QString &path, const QString &value, const SharedStrings &shared, int row, int col)
{
    const bool digits = !value.isEmpty() &&
                        std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits)
        refuse(path, QStringLiteral("sel %1: indeks string bersama \"%2\" bukan bilangan bulat")
                         .arg(cellName(row, col), value.left(30)));
    return shared.at(value.size() > 12 ? -1 : value.toLongLong(), row, col, QStringView(value).left(30));
}

[[noreturn]] void refuseLongCell(const QString &path, int row, int col)
{
    refuse(path, QStringLiteral("sel %1 memuat lebih dari %2 karakter, lebih dari yang dapat dimuat sel Excel")
                     .arg(cellName(row, col))
                     .arg(kMaxCellChars));
}

[[noreturn]] void refuseLongString(const QString &path, qsizetype before)
{
    refuse(path, QStringLiteral("bagian xl/sharedStrings.xml: string ke-%1 memuat lebih dari %2 karakter, lebih dari "
                                "yang dapat dimuat sel Excel")
                     .arg(before + 1)
                     .arg(kMaxCellChars));
}

// A text cell's text as the cell holds it, its escapes decoded; longer than a cell holds,
// it refuses the file naming the cell.
QString heldText(const QString &path, const QString &written, int row, int col)
{
    QString text = xlsxText(written);
    if (text.size() > kMaxCellChars)
        refuseLongCell(path, row, col);
    return cellText(std::move(text));
}

// The styles a sheet gives its columns (<cols><col min max style>), for the cells that name
// none of their own, as office software shows them: Gnumeric writes a column's format so,
// and its cells without a style. A column named by more than one takes the last; a sheet
// has one <col> for each column at most.
class ColumnStyles {
public:
    ColumnStyles(QString path, QString part) : path_(std::move(path)), part_(std::move(part)) {}
    void add(QStringView min, QStringView max, QStringView style)
    {
        if (++given_ > kSheetCols)
            refuseCount(path_, part_, QStringLiteral("kolom (<col>)"), kSheetCols);
        bool minOk = false, maxOk = false;
        const int first = min.toInt(&minOk), last = max.toInt(&maxOk);
        if (!minOk || !maxOk || first < 1 || last < first || first > kSheetCols)
            return;
        spans_.push_back({first - 1, std::min(last, kSheetCols) - 1, std::max(style.toInt(), 0)});
    }
    // Once the sheet's columns are all given: each column's style, the last span naming it
    // taken first, every column set once, each a step of the budget (its <col> was charged
    // as the part was looked over).
    void settle(Budget &budget)
    {
        if (spans_.empty())
            return;
        of_.assign(kSheetCols, -1);
        std::vector<int> unset(kSheetCols + 1); // the first column from here not yet set
        std::iota(unset.begin(), unset.end(), 0);
        const auto next = [&](int c) {
            while (unset[c] != c)
                c = unset[c] = unset[unset[c]];
            return c;
        };
        for (auto span = spans_.crbegin(); span != spans_.crend(); ++span)
            for (int c = next(span->first); c <= span->last; c = next(c)) {
                budget.paid();
                of_[c] = span->style;
                unset[c] = c + 1;
            }
        spans_.clear();
        spans_.shrink_to_fit();
    }
    // The style of column `col`; -1 for none.
    int of(int col) const { return of_.empty() ? -1 : of_[size_t(col)]; }

private:
    struct Span {
        int first, last, style;
    };
    QString path_, part_;
    int given_ = 0;
    std::vector<Span> spans_;
    std::vector<int> of_;
};

} // namespace

WorkbookRange readXlsx(const QByteArray &bytes, Budget &budget)
{
    const QString &path = budget.path();
    XlsxArchive zip(bytes, budget);
    if (!zip.has(QStringLiteral("xl/workbook.xml")))
        refuse(path, QStringLiteral("bagian xl/workbook.xml tidak ada"));

    // The sheet office software shows first: the active one (the first when the workbook
    // names none or one it lacks) unless it is hidden, else the first not hidden; and the
    // date system. Only the sheets in question are kept: a workbook may list any number.
    int activeTab = 0, sheetCount = 0;
    bool from1904 = false;
    // A workbook marked to be calculated when it is opened (as programs that do not
    // calculate mark it, and some that do): 0 may stand for a result not calculated.
    bool recalculated = false;
    struct SheetEntry {
        QString name, rid;
        bool hidden = false;
        bool found = false;
    } first, firstVisible, active;
    const auto isTrue = [](QStringView v) { return v == QLatin1StringView("1") || v == QLatin1StringView("true"); };
    {
        XmlPart x(zip, QStringLiteral("xl/workbook.xml"));
        while (x.next()) {
            if (x.isStart(QLatin1StringView("workbookView")) && sheetCount == 0) {
                activeTab = x.attribute(QLatin1StringView("activeTab")).toInt();
            } else if (x.isStart(QLatin1StringView("workbookPr"))) {
                from1904 = isTrue(x.attribute(QLatin1StringView("date1904")));
            } else if (x.isStart(QLatin1StringView("calcPr"))) {
                recalculated = isTrue(x.attribute(QLatin1StringView("fullCalcOnLoad")));
            } else if (x.isStart(QLatin1StringView("sheet"))) {
                const QStringView state = x.attribute(QLatin1StringView("state"));
                SheetEntry entry{x.attribute(QLatin1StringView("name")).toString(), QString(),
                                 state == QLatin1StringView("hidden") || state == QLatin1StringView("veryHidden"),
                                 true};
                for (const QXmlStreamAttribute &a : x.x.attributes())
                    if (a.name() == QLatin1StringView("id"))
                        entry.rid = a.value().toString();
                if (sheetCount == 0)
                    first = entry;
                if (!entry.hidden && !firstVisible.found)
                    firstVisible = entry;
                if (sheetCount == activeTab)
                    active = entry;
                ++sheetCount;
            }
        }
    }
    if (sheetCount == 0)
        refuse(path, QStringLiteral("workbook tidak memiliki sheet"));
    if (!active.found)
        active = first;
    if (active.hidden && firstVisible.found)
        active = firstVisible;

    QString target;
    {
        XmlPart x(zip, QStringLiteral("xl/_rels/workbook.xml.rels"));
        while (x.next())
            if (x.isStart(QLatin1StringView("Relationship")) && x.attribute(QLatin1StringView("Id")) == active.rid)
                target = x.attribute(QLatin1StringView("Target")).toString();
    }
    const QString sheetPart = xlsxResolve(target);
    if (!zip.has(sheetPart))
        refuse(path, QStringLiteral("sheet %1 tidak ada").arg(active.name));

    // Shared strings, their line breaks already as CR LF: a cell only refers to one.
    SharedStrings shared(path, QStringLiteral("xl/sharedStrings.xml"), zip.budget());
    std::optional<XmlPart> strings;
    // The strings and cells counted as their parts are looked over are the workbook's row data.
    qint64 stringsCounted = 0, cellsCounted = 0;
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        // The count the table declares is refused before its strings are looked at.
        static const QRegularExpression declared(
            QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?sst\\b[^>]*?\\suniqueCount\\s*=\\s*[\"'](\\d{1,15})[\"']"));
        strings.emplace(
            zip, QStringLiteral("xl/sharedStrings.xml"), QLatin1StringView("si"),
            [&](QStringView head) {
                const QRegularExpressionMatch m = declared.match(head);
                if (m.hasMatch())
                    shared.expect(m.capturedView(1).toLongLong());
            },
            [&](qint64 counted) {
                zip.budget().rowData(counted - stringsCounted);
                stringsCounted = counted;
                shared.expect(counted);
            });
    }
    // The sheet is looked over before the strings are read: what the two hold together is
    // refused before either is read.
    Cells found(path, zip.budget());
    // The range the sheet declares (its <dimension>, before its cells) is refused before the
    // cells are looked at.
    static const QRegularExpression dimension(
        QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?dimension\\b[^>]*?\\sref\\s*=\\s*[\"']([A-Za-z0-9:$]{1,40})[\"']"));
    XmlPart x(zip, sheetPart, QLatin1StringView("c"), [&](QStringView head) {
        const qsizetype data = head.indexOf(QLatin1StringView("sheetData"));
        const QRegularExpressionMatch m = dimension.match(data < 0 ? head : head.left(data));
        if (!m.hasMatch())
            return;
        const QStringList ends = m.captured(1).remove(u'$').split(u':');
        int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
        if (ends.size() <= 2 && xlsxCellRef(ends.first(), firstRow, firstCol) &&
            xlsxCellRef(ends.last(), lastRow, lastCol))
            found.declare(active.name, firstRow, firstCol, lastRow, lastCol);
    }, [&](qint64 cells) {
        zip.budget().rowData(cells - cellsCounted);
        cellsCounted = cells;
        // Its cells and the shared strings, counted as they are looked over, before any is read.
        zip.budget().expect(Budget::Work, ((strings ? strings->counted() : 0) + cells) * kHeldWork,
                            QStringLiteral("sheet ") + active.name);
    });

    if (strings) {
        XmlPart &x = *strings;
        shared.reserve(x.counted());
        QString current;
        bool inString = false, inPhonetic = false, inText = false;
        int elements = 0; // of the string being read
        while (x.next()) {
            if (inString && x.x.isStartElement() && ++elements > kMaxCellElements)
                refuse(path, QStringLiteral("bagian xl/sharedStrings.xml: string ke-%1 memuat lebih dari %2 unsur, "
                                            "lebih banyak dari yang diperlukan teks mana pun")
                                 .arg(shared.size() + 1)
                                 .arg(kMaxCellElements));
            if (x.isStart(QLatin1StringView("si"))) {
                emptied(current);
                inString = true;
                elements = 1;
            } else if (x.isStart(QLatin1StringView("rPh"))) {
                inPhonetic = true;
            } else if (x.isEnd(QLatin1StringView("rPh"))) {
                inPhonetic = false;
            } else if (x.isStart(QLatin1StringView("t"))) {
                inText = !inPhonetic;
            } else if (x.isEnd(QLatin1StringView("t"))) {
                inText = false;
            } else if (inText && x.x.isCharacters()) {
                if (current.size() + x.x.text().size() > kMaxCellWritten)
                    refuseLongString(path, shared.size());
                current += x.x.text();
            } else if (x.isEnd(QLatin1StringView("si"))) {
                inString = false;
                QString text = xlsxText(current);
                if (text.size() > kMaxCellChars)
                    refuseLongString(path, shared.size());
                shared.append(cellText(std::move(text)));
            }
        }
    }

    // How each cell style shows a number. A format is read once, where it is defined: any
    // number of styles may name one format of any length.
    QList<NumberShape> styleShows;
    if (zip.has(QStringLiteral("xl/styles.xml"))) {
        XmlPart x(zip, QStringLiteral("xl/styles.xml"));
        FormatShows formats(path, QStringLiteral("bagian xl/styles.xml"), zip.budget());
        bool inCellXfs = false;
        while (x.next()) {
            if (x.isStart(QLatin1StringView("numFmt")))
                formats.define(x.attribute(QLatin1StringView("numFmtId")).toInt(),
                               x.attribute(QLatin1StringView("formatCode")).toString());
            else if (x.isStart(QLatin1StringView("cellXfs")))
                inCellXfs = true;
            else if (x.isEnd(QLatin1StringView("cellXfs")))
                inCellXfs = false;
            else if (inCellXfs && x.isStart(QLatin1StringView("xf"))) {
                if (styleShows.size() == kMaxStyles)
                    refuseCount(path, QStringLiteral("bagian xl/styles.xml"), QStringLiteral("gaya sel"), kMaxStyles);
                styleShows.append(formats.shows(x.attribute(QLatin1StringView("numFmtId")).toInt()));
            }
        }
    }

    ShownNumbers shownNumbers(from1904);
    // A cell without a reference follows the one before it in its row.
    int rowOfRow = -1, row = 0, col = -1, style = 0;
    // A cell naming no style of its own takes its row's (one given with customFormat), else
    // its column's.
    int rowStyle = -1;
    ColumnStyles columnStyles(path, QStringLiteral("bagian ") + sheetPart);
    bool inColumns = false, columnsGiven = false;
    QString type, value, inline_;
    bool inCell = false, inValue = false, inText = false, hasFormula = false;
    QString arrayRef, formula; // an array formula's range and text
    bool inFormula = false;
    ArrayFormulas arrays;
    int values = 0, elements = 0;                   // of the cell being read
    std::optional<std::pair<int, int>> emptyResult; // the first formula of an empty value of no type
    bool resultGiven = false;                       // a formula holding a result given to it
    while (x.next()) {
        if (inCell && x.x.isStartElement() && ++elements > kMaxCellElements)
            refuse(path, QStringLiteral("bagian %1: sel %2 memuat lebih dari %3 unsur, lebih banyak dari yang "
                                        "diperlukan sel mana pun")
                             .arg(sheetPart, cellName(row, col))
                             .arg(kMaxCellElements));
        if (x.isStart(QLatin1StringView("cols"))) {
            inColumns = !columnsGiven; // a sheet has one <cols>: what another says is not read
        } else if (x.isEnd(QLatin1StringView("cols"))) {
            if (inColumns)
                columnStyles.settle(budget);
            inColumns = false;
            columnsGiven = true;
        } else if (inColumns && x.isStart(QLatin1StringView("col"))) {
            columnStyles.add(x.attribute(QLatin1StringView("min")), x.attribute(QLatin1StringView("max")),
                             x.attribute(QLatin1StringView("style")));
        } else if (x.isStart(QLatin1StringView("row"))) {
            rowStyle = isTrue(x.attribute(QLatin1StringView("customFormat")))
                           ? std::max(x.attribute(QLatin1StringView("s")).toInt(), 0)
                           : -1;
            const QStringView r = x.attribute(QLatin1StringView("r"));
            bool ok = false;
            const qint64 n = r.toLongLong(&ok);
            if (!r.isEmpty() && (!ok || n < 1 || n > kSheetRows))
                refuse(path, QStringLiteral("%1: nomor baris \"%2\" di luar batas sheet (1.048.576 baris)")
                                 .arg(sheetPart, r.left(20).toString()));
            rowOfRow = r.isEmpty() ? rowOfRow + 1 : int(n - 1);
            col = -1;
        } else if (x.isStart(QLatin1StringView("c"))) {
            const QStringView ref = x.attribute(QLatin1StringView("r"));
            if (ref.isEmpty()) {
                row = std::max(rowOfRow, 0);
                ++col;
            } else if (!xlsxCellRef(ref, row, col)) {
                refuse(path, QStringLiteral("%1: referensi sel \"%2\" tidak sah atau di luar batas sheet "
                                            "(1.048.576 baris, kolom XFD)")
                                 .arg(sheetPart, ref.left(20).toString()));
            }
            inCell = true;
            const QXmlStreamAttributes attributes = x.x.attributes();
            emptied(type).append(XmlPart::valueOf(attributes, QLatin1StringView("t")));
            if (attributes.hasAttribute(QLatin1StringView("s")))
                style = XmlPart::valueOf(attributes, QLatin1StringView("s")).toInt();
            else
                style = rowStyle >= 0 ? rowStyle : std::max(columnStyles.of(col), 0);
            emptied(value);
            emptied(inline_);
            hasFormula = false;
            emptied(arrayRef);
            emptied(formula);
            values = 0;
            elements = 1;
        } else if (inCell && x.isStart(QLatin1StringView("v"))) {
            // A second value would be read joined to the first.
            if (++values > 1)
                refuse(path, QStringLiteral("sel %1 memuat lebih dari satu nilai").arg(cellName(row, col)));
            inValue = true;
        } else if (inCell && x.isEnd(QLatin1StringView("v"))) {
            inValue = false;
        } else if (inCell && x.isStart(QLatin1StringView("f"))) {
            hasFormula = true;
            if (x.attribute(QLatin1StringView("t")) == QLatin1StringView("array"))
                arrayRef = x.attribute(QLatin1StringView("ref")).left(40).toString();
            inFormula = !arrayRef.isEmpty();
        } else if (inCell && x.isEnd(QLatin1StringView("f"))) {
            inFormula = false;
        } else if (inCell && x.isStart(QLatin1StringView("t"))) {
            inText = true;
        } else if (inCell && x.isEnd(QLatin1StringView("t"))) {
            inText = false;
        } else if (inCell && x.x.isCharacters() && (inValue || inText || inFormula)) {
            QString &held = inValue ? value : inText ? inline_ : formula;
            if (held.size() + x.x.text().size() > kMaxCellWritten)
                refuseLongCell(path, row, col);
            held += x.x.text();
        } else if (inCell && x.isEnd(QLatin1StringView("c"))) {
            inCell = false;
            // A formula saved without its result (by a program that does not calculate)
            // would read as an empty cell: no value, or an empty one where only a text may
            // be empty. In a workbook whose results were left for the next opening to
            // calculate, such a program leaves 0 for each (a true 0 cannot be told from it);
            // any other result it holds was given to it, and is true.
            // An empty value of no type is what a program that does not calculate leaves for
            // every formula, and what one that writes each formula's result leaves for a result
            // that is an empty text (=IF(C5=0,"",C5)): when another formula of the sheet holds
            // a result given to it, the empty value is that empty text; when none does, the
            // first such formula is refused once the sheet is read.
            const bool number = type.isEmpty() || type == QLatin1StringView("n");
            bool placeholder = false;
            if (hasFormula && recalculated && number) {
                bool ok = false;
                placeholder = value.toDouble(&ok) == 0 && ok;
            }
            const bool untypedEmpty = hasFormula && values > 0 && value.isEmpty() && type.isEmpty();
            if (hasFormula && !untypedEmpty &&
                (placeholder || values == 0 || (value.isEmpty() && type != QLatin1StringView("str"))))
                refuseFormulaWithoutResult(path, row, col);
            // The cells of an array formula beyond its first hold its results without it (as
            // XlsxWriter writes them, 0 for each): each, and the first, is judged by what the
            // formula gives.
            Gives gives = hasFormula ? Gives::Any : arrays.covering(row, col);
            if (!arrayRef.isEmpty()) {
                gives = formulaTextGives(formula, budget, row, col);
                const QStringList ends = arrayRef.remove(u'$').split(u':');
                int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
                if (ends.size() <= 2 && xlsxCellRef(ends.first(), firstRow, firstCol) &&
                    xlsxCellRef(ends.last(), lastRow, lastCol))
                    arrays.add(firstRow, firstCol, lastRow, lastCol, gives);
            }
            const Gives held = type == QLatin1StringView("s") || type == QLatin1StringView("str") ||
                                       type == QLatin1StringView("inlineStr")
                                   ? Gives::Text
                               : type == QLatin1StringView("b") ? Gives::Boolean
                               : number && !value.isEmpty()     ? Gives::Number
                                                                : Gives::Any;
            // A truth value may be held as a number: LibreOffice Calc writes one so under a
            // number format, and shows it as 1 or 0.
            if (gives != Gives::Any && held != Gives::Any && gives != held &&
                (gives == Gives::Text || held == Gives::Text))
                refuseFormulaWithoutResult(path, row, col);
            if (untypedEmpty && !emptyResult)
                emptyResult = std::make_pair(row, col);
            else if (hasFormula && !untypedEmpty)
                resultGiven = true;
            QString text;
            if (type == QLatin1StringView("s")) {
                text = sharedText(path, value, shared, row, col);
            } else if (type == QLatin1StringView("inlineStr")) {
                text = heldText(path, inline_, row, col);
            } else if (type == QLatin1StringView("str") || type == QLatin1StringView("e")) {
                text = heldText(path, value, row, col);
            } else if (type == QLatin1StringView("b")) {
                if (value != QLatin1StringView("0") && value != QLatin1StringView("1"))
                    refuse(path, QStringLiteral("sel %1: nilai boolean \"%2\" bukan 0 atau 1")
                                     .arg(cellName(row, col), value.left(30)));
                text = value == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1StringView("d")) {
                const IsoDate read = isoDateText(value, &text);
                if (read == IsoDate::OutOfYears)
                    refuse(path, QStringLiteral("sel %1: tanggal di luar tahun 1900-9999").arg(cellName(row, col)));
                if (read == IsoDate::NotIso)
                    text = cellText(value);
            } else if (!number) {
                refuse(path,
                       QStringLiteral("sel %1: jenis sel \"%2\" tidak dikenal").arg(cellName(row, col), type.left(30)));
            } else if (!value.isEmpty()) {
                bool ok = false;
                const double v = numberValue(value, &ok);
                const NumberShape shape = style >= 0 && style < styleShows.size() ? styleShows[style] : NumberShape();
                if (!ok)
                    refuse(path, QStringLiteral("sel %1: nilai \"%2\" bukan bilangan")
                                     .arg(cellName(row, col), value.left(30)));
                else if (!shownNumbers.text(v, shape, &text))
                    refuse(path, QStringLiteral("sel %1: tanggal \"%2\" di luar tahun 1900-9999")
                                     .arg(cellName(row, col), value.left(30)));
            }
            found.put(row, col, std::move(text));
        }
    }
    if (emptyResult && !resultGiven)
        refuseFormulaWithoutResult(path, emptyResult->first, emptyResult->second);
    return found.range(active.name);
}

} // namespace workbook
