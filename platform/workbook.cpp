#include "platform/workbook.h"

#include "database/errors.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <freexl.h>
#include <map>
#include <zip.h>

namespace {

[[noreturn]] void workbookRefuse(const QString &path, const QString &why)
{
    throw TarveloError(QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                           .arg(QFileInfo(path).fileName(), why));
}

QString workbookCellText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString workbookDateText(const QDate &date, int secondsOfDay)
{
    QString text = date.toString(QStringLiteral("dd/MM/yyyy"));
    if (secondsOfDay > 0)
        text += u' ' + QTime(0, 0).addSecs(secondsOfDay).toString(QStringLiteral("HH:mm:ss"));
    return text;
}

// A serial day number of the workbook's date system into a date text.
QString workbookSerialDate(double serial, bool from1904)
{
    const double day = std::floor(serial);
    const int seconds = int(std::lround((serial - day) * 86400.0));
    const QDate base = from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return workbookDateText(base.addDays(qint64(day)), seconds % 86400);
}

// The cells found, keyed by (row, column); the range is their bounding box.
struct WorkbookCells {
    std::map<std::pair<int, int>, QString> cells;
    void put(int row, int col, const QString &text)
    {
        if (!text.isEmpty())
            cells[{row, col}] = text;
    }
    WorkbookRange range(const QString &sheet) const
    {
        WorkbookRange r;
        r.sheet = sheet;
        if (cells.empty())
            return r;
        int firstRow = INT_MAX, firstCol = INT_MAX, lastRow = 0, lastCol = 0;
        for (const auto &[at, text] : cells) {
            firstRow = std::min(firstRow, at.first);
            lastRow = std::max(lastRow, at.first);
            firstCol = std::min(firstCol, at.second);
            lastCol = std::max(lastCol, at.second);
        }
        r.firstRow = firstRow;
        r.firstCol = firstCol;
        const int cols = lastCol - firstCol + 1;
        for (int row = firstRow; row <= lastRow; ++row)
            r.rows.append(QStringList(cols, QString()));
        for (const auto &[at, text] : cells)
            r.rows[at.first - firstRow][at.second - firstCol] = text;
        return r;
    }
};

// ---- BIFF8 (.xls) -------------------------------------------------------------------------

// The sheet active when the workbook was saved: itabCur of the WINDOW1 record in the
// workbook globals, which follow the first BOF record. libfreexl does not report it; the
// globals sit at the start of the workbook stream, so the record is searched for there.
int xlsActiveSheet(const QByteArray &bytes, unsigned sheets)
{
    static const QByteArray bof = QByteArray::fromHex("0908100000060500");
    static const QByteArray window1 = QByteArray::fromHex("3d001200");
    const qsizetype start = bytes.indexOf(bof);
    if (start < 0)
        return 0;
    const qsizetype at = bytes.indexOf(window1, start);
    if (at < 0 || at > start + 8192 || at + 16 > bytes.size())
        return 0;
    const int tab = quint8(bytes[at + 14]) | (quint8(bytes[at + 15]) << 8);
    return unsigned(tab) < sheets ? tab : 0;
}

WorkbookRange readXls(const QString &path, const QByteArray &bytes)
{
    const void *handle = nullptr;
    const QByteArray local = QFile::encodeName(path);
    if (freexl_open(local.constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        workbookRefuse(path, QStringLiteral("file rusak atau bukan format Excel 97-2003"));
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};
    unsigned sheets = 0, dateMode = FREEXL_BIFF_DATEMODE_1900;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    freexl_get_info(handle, FREEXL_BIFF_DATEMODE, &dateMode);
    if (sheets == 0)
        workbookRefuse(path, QStringLiteral("workbook tidak memiliki sheet"));
    const unsigned short active = static_cast<unsigned short>(xlsActiveSheet(bytes, sheets));
    if (freexl_select_active_worksheet(handle, active) != FREEXL_OK)
        workbookRefuse(path, QStringLiteral("sheet aktif tidak dapat dibuka"));
    const char *name = nullptr;
    freexl_get_worksheet_name(handle, active, &name);
    unsigned rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK)
        workbookRefuse(path, QStringLiteral("ukuran sheet tidak terbaca"));
    WorkbookCells found;
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                workbookRefuse(path, QStringLiteral("sel baris %1 kolom %2 rusak").arg(r + 1).arg(c + 1));
            QString text;
            switch (cell.type) {
            case FREEXL_CELL_INT:
                text = QString::number(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = workbookNumberText(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                text = workbookCellText(QString::fromUtf8(cell.value.text_value));
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: {
                // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"
                const QString v = QString::fromUtf8(cell.value.text_value);
                const QDate d = QDate::fromString(v.left(10), Qt::ISODate);
                const QTime t = v.size() > 11 ? QTime::fromString(v.mid(11, 8), QStringLiteral("HH:mm:ss")) : QTime();
                text = d.isValid() ? workbookDateText(d, t.isValid() ? QTime(0, 0).secsTo(t) : 0) : v;
                break;
            }
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(cell.value.text_value);
                break;
            default:
                break;
            }
            found.put(int(r), int(c), text);
        }
    (void)dateMode; // libfreexl gives dates already converted
    return found.range(name ? QString::fromUtf8(name) : QString());
}

// ---- Office Open XML (.xlsx) --------------------------------------------------------------

class XlsxArchive {
public:
    XlsxArchive(const QString &path) : path_(path)
    {
        int error = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        if (!zip_)
            workbookRefuse(path, QStringLiteral("arsip xlsx rusak"));
    }
    ~XlsxArchive() { zip_discard(zip_); }
    XlsxArchive(const XlsxArchive &) = delete;
    XlsxArchive &operator=(const XlsxArchive &) = delete;

    bool has(const QString &name) const { return zip_name_locate(zip_, name.toUtf8().constData(), 0) >= 0; }
    QByteArray read(const QString &name) const
    {
        zip_stat_t st;
        if (zip_stat(zip_, name.toUtf8().constData(), 0, &st) != 0)
            workbookRefuse(path_, QStringLiteral("bagian %1 tidak ada").arg(name));
        zip_file_t *f = zip_fopen(zip_, name.toUtf8().constData(), 0);
        if (!f)
            workbookRefuse(path_, QStringLiteral("bagian %1 tidak terbaca").arg(name));
        QByteArray out(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, out.data(), st.size);
        zip_fclose(f);
        if (n != zip_int64_t(st.size))
            workbookRefuse(path_, QStringLiteral("bagian %1 rusak").arg(name));
        return out;
    }

private:
    QString path_;
    zip_t *zip_ = nullptr;
};

// "BC12" -> row 11, column 54 (0-based); false for anything else.
bool xlsxCellRef(QStringView ref, int &row, int &col)
{
    int i = 0;
    col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok) - 1;
    --col;
    return i > 0 && ok && row >= 0 && col >= 0;
}

bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    if (code.isEmpty())
        return false;
    // Quoted literals and bracketed parts (colours, locales) say nothing about dates.
    QString plain = code;
    plain.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    return plain.contains(QRegularExpression(QStringLiteral("[dDyY]|[mM].*[dDyY]|[dDyY].*[mM]")));
}

QString xlsxResolve(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

WorkbookRange readXlsx(const QString &path)
{
    XlsxArchive zip(path);
    if (!zip.has(QStringLiteral("xl/workbook.xml")))
        workbookRefuse(path, QStringLiteral("bagian xl/workbook.xml tidak ada"));

    // Sheets, the active one, the date system.
    int activeTab = 0;
    bool from1904 = false;
    QList<std::pair<QString, QString>> sheets; // name, relationship id
    {
        QXmlStreamReader x(zip.read(QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            if (x.name() == QLatin1String("workbookView"))
                activeTab = x.attributes().value(QStringLiteral("activeTab")).toInt();
            else if (x.name() == QLatin1String("workbookPr"))
                from1904 = x.attributes().value(QStringLiteral("date1904")) == QLatin1String("1") ||
                           x.attributes().value(QStringLiteral("date1904")) == QLatin1String("true");
            else if (x.name() == QLatin1String("sheet")) {
                QString rid;
                for (const QXmlStreamAttribute &a : x.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                sheets.append({x.attributes().value(QStringLiteral("name")).toString(), rid});
            }
        }
        if (x.hasError())
            workbookRefuse(path, QStringLiteral("xl/workbook.xml rusak: ") + x.errorString());
    }
    if (sheets.isEmpty())
        workbookRefuse(path, QStringLiteral("workbook tidak memiliki sheet"));
    if (activeTab < 0 || activeTab >= sheets.size())
        activeTab = 0;

    QHash<QString, QString> targets;
    {
        QXmlStreamReader x(zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship"))
                targets.insert(x.attributes().value(QStringLiteral("Id")).toString(),
                               x.attributes().value(QStringLiteral("Target")).toString());
        }
        if (x.hasError())
            workbookRefuse(path, QStringLiteral("xl/_rels/workbook.xml.rels rusak: ") + x.errorString());
    }
    const QString sheetPart = xlsxResolve(targets.value(sheets[activeTab].second));
    if (!zip.has(sheetPart))
        workbookRefuse(path, QStringLiteral("sheet %1 tidak ada").arg(sheets[activeTab].first));

    QStringList shared;
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        QXmlStreamReader x(zip.read(QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        bool inPhonetic = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                current.clear();
            else if (x.isStartElement() && x.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (x.isEndElement() && x.name() == QLatin1String("rPh"))
                inPhonetic = false;
            else if (x.isStartElement() && x.name() == QLatin1String("t") && !inPhonetic)
                current += x.readElementText();
            else if (x.isEndElement() && x.name() == QLatin1String("si"))
                shared.append(current);
        }
        if (x.hasError())
            workbookRefuse(path, QStringLiteral("xl/sharedStrings.xml rusak: ") + x.errorString());
    }

    // Which cell styles show a date.
    QList<bool> dateStyles;
    if (zip.has(QStringLiteral("xl/styles.xml"))) {
        QXmlStreamReader x(zip.read(QStringLiteral("xl/styles.xml")));
        QHash<int, QString> codes;
        bool inCellXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
                codes.insert(x.attributes().value(QStringLiteral("numFmtId")).toInt(),
                             x.attributes().value(QStringLiteral("formatCode")).toString());
            else if (x.isStartElement() && x.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (x.isEndElement() && x.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            else if (inCellXfs && x.isStartElement() && x.name() == QLatin1String("xf")) {
                const int id = x.attributes().value(QStringLiteral("numFmtId")).toInt();
                dateStyles.append(isDateFormat(id, codes.value(id)));
            }
        }
        if (x.hasError())
            workbookRefuse(path, QStringLiteral("xl/styles.xml rusak: ") + x.errorString());
    }

    WorkbookCells found;
    QXmlStreamReader x(zip.read(sheetPart));
    int row = 0, col = 0, style = 0;
    QString type, value, inline_;
    bool inCell = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            inCell = xlsxCellRef(x.attributes().value(QStringLiteral("r")), row, col);
            type = x.attributes().value(QStringLiteral("t")).toString();
            style = x.attributes().value(QStringLiteral("s")).toInt();
            value.clear();
            inline_.clear();
        } else if (inCell && x.isStartElement() && x.name() == QLatin1String("v")) {
            value = x.readElementText();
        } else if (inCell && x.isStartElement() && x.name() == QLatin1String("t")) {
            inline_ += x.readElementText();
        } else if (inCell && x.isEndElement() && x.name() == QLatin1String("c")) {
            inCell = false;
            QString text;
            if (type == QLatin1String("s")) {
                const int k = value.toInt();
                text = k >= 0 && k < shared.size() ? shared[k] : QString();
            } else if (type == QLatin1String("inlineStr")) {
                text = inline_;
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                text = value;
            } else if (type == QLatin1String("b")) {
                text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("d")) {
                const QDateTime dt = QDateTime::fromString(value, Qt::ISODate);
                text = dt.isValid() ? workbookDateText(dt.date(), dt.time().msecsSinceStartOfDay() / 1000) : value;
            } else if (!value.isEmpty()) {
                bool ok = false;
                const double v = value.toDouble(&ok);
                if (!ok)
                    text = value;
                else if (style >= 0 && style < dateStyles.size() && dateStyles[style])
                    text = workbookSerialDate(v, from1904);
                else
                    text = workbookNumberText(v);
            }
            if (type != QLatin1String("d") && type != QLatin1String("n") && !type.isEmpty())
                text = workbookCellText(text);
            found.put(row, col, text);
        }
    }
    if (x.hasError())
        workbookRefuse(path, sheetPart + QStringLiteral(" rusak: ") + x.errorString());
    return found.range(sheets[activeTab].first);
}

} // namespace

QString workbookNumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Fifteen significant digits, as a workbook keeps them, written out without exponent.
    QString text = QString::number(value, 'f', std::max(0, 14 - int(std::floor(std::log10(std::fabs(value))))));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

WorkbookRange readWorkbook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        workbookRefuse(path, QStringLiteral("file tidak dapat dibuka"));
    const QByteArray bytes = file.readAll();
    file.close();
    static const QByteArray ole = QByteArray::fromHex("d0cf11e0a1b11ae1");
    if (bytes.startsWith(ole))
        return readXls(path, bytes);
    if (bytes.startsWith("PK\x03\x04"))
        return readXlsx(path);
    workbookRefuse(path, QStringLiteral("isi file bukan workbook Excel (.xls atau .xlsx)"));
}
