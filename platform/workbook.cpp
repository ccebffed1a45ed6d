#include "platform/workbook.h"

#include "database/errors.h"
#include "platform/workbookcells.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <zip.h>

namespace workbook {

void refuse(const QString &path, const QString &why)
{
    throw TarveloError(QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                           .arg(QFileInfo(path).fileName(), why));
}

QString cellName(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(qint64(row) + 1);
}

QString cellText(QString text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

namespace {

QString dateText(const QDate &date, int secondsOfDay)
{
    QString text = date.toString(QStringLiteral("dd/MM/yyyy"));
    if (secondsOfDay > 0)
        text += u' ' + QTime(0, 0).addSecs(secondsOfDay).toString(QStringLiteral("HH:mm:ss"));
    return text;
}

} // namespace

bool serialDateText(double serial, bool from1904, QString *text)
{
    // Far beyond 9999 in either system; the bound keeps the arithmetic below exact.
    if (!(serial >= 0 && serial < 3000000))
        return false;
    const qint64 total = std::llround(serial * 86400.0);
    const qint64 day = total / 86400;
    const int seconds = int(total % 86400);
    if (day == 0) {
        *text = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
        return true;
    }
    // The 1900 system counts a 29 February 1900 that never was: its serials from 61 on
    // are days since 30 December 1899, the ones before since 31 December 1899.
    const QDate base = from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, day < 61 ? 31 : 30);
    const QDate date = base.addDays(day);
    if (date.year() < 1900 || date.year() > 9999)
        return false;
    *text = dateText(date, seconds);
    return true;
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

void Cells::put(int row, int col, const QString &text)
{
    if (row < 0 || row >= kSheetRows || col < 0 || col >= kSheetCols)
        refuse(path_, QStringLiteral("sel baris %1 kolom %2 di luar batas sheet (1.048.576 baris, kolom XFD)")
                          .arg(qint64(row) + 1)
                          .arg(qint64(col) + 1));
    if (text.isEmpty())
        return;
    const int firstRow = lastRow_ < 0 ? row : std::min(firstRow_, row);
    const int lastRow = std::max(lastRow_, row);
    const int firstCol = lastCol_ < 0 ? col : std::min(firstCol_, col);
    const int lastCol = std::max(lastCol_, col);
    if (qint64(lastRow - firstRow + 1) * (lastCol - firstCol + 1) > kMaxRangeCells)
        refuse(path_, QStringLiteral("sel %1 membuat rentang data lebih dari %2 sel, lebih dari yang dapat dimuat "
                                     "sebuah rekening koran")
                          .arg(cellName(row, col))
                          .arg(kMaxRangeCells));
    chars_ += text.size();
    if (chars_ > kMaxTextChars)
        refuse(path_, QStringLiteral("isi sel sampai %1 melebihi %2 karakter").arg(cellName(row, col)).arg(kMaxTextChars));
    firstRow_ = firstRow, lastRow_ = lastRow, firstCol_ = firstCol, lastCol_ = lastCol;
    cells_[{row, col}] = text;
}

WorkbookRange Cells::range(const QString &sheet) const
{
    WorkbookRange r;
    r.sheet = sheet;
    if (cells_.empty())
        return r;
    r.firstRow = firstRow_;
    r.firstCol = firstCol_;
    const int cols = lastCol_ - firstCol_ + 1;
    r.rows.reserve(lastRow_ - firstRow_ + 1);
    for (int row = firstRow_; row <= lastRow_; ++row)
        r.rows.append(QStringList(cols, QString()));
    for (const auto &[at, text] : cells_)
        r.rows[at.first - firstRow_][at.second - firstCol_] = text;
    return r;
}

} // namespace workbook

using namespace workbook;

namespace {

// ---- Office Open XML (.xlsx) --------------------------------------------------------------

class XlsxArchive {
public:
    XlsxArchive(const QString &path, const QByteArray &bytes) : path_(path)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        if (source)
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (source && !zip_)
            zip_source_free(source);
        zip_error_fini(&error);
        if (!zip_)
            refuse(path, QStringLiteral("arsip xlsx rusak"));
    }
    ~XlsxArchive() { zip_discard(zip_); }
    XlsxArchive(const XlsxArchive &) = delete;
    XlsxArchive &operator=(const XlsxArchive &) = delete;

    bool has(const QString &name) const { return zip_name_locate(zip_, name.toUtf8().constData(), 0) >= 0; }

    // The part inflated in pieces, whatever size its entry declares, and refused once it
    // grows past the cap.
    QByteArray read(const QString &name) const
    {
        zip_file_t *f = zip_fopen(zip_, name.toUtf8().constData(), 0);
        if (!f)
            refuse(path_, QStringLiteral("bagian %1 tidak ada atau tidak terbaca").arg(name));
        struct Closer {
            zip_file_t *f;
            ~Closer() { zip_fclose(f); }
        } closer{f};
        QByteArray out;
        constexpr qsizetype piece = 64 * 1024;
        while (true) {
            const qsizetype at = out.size();
            out.resize(at + piece);
            const zip_int64_t n = zip_fread(f, out.data() + at, zip_uint64_t(piece));
            if (n < 0)
                refuse(path_, QStringLiteral("bagian %1 rusak").arg(name));
            out.resize(at + qsizetype(n));
            if (n == 0)
                return out;
            if (out.size() > kMaxPartBytes)
                refuse(path_, QStringLiteral("bagian %1 lebih dari %2 MB setelah diekstrak")
                                  .arg(name)
                                  .arg(kMaxPartBytes / (1024 * 1024)));
        }
    }

private:
    QString path_;
    zip_t *zip_ = nullptr;
};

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

WorkbookRange readXlsx(const QString &path, const QByteArray &bytes)
{
    XlsxArchive zip(path, bytes);
    if (!zip.has(QStringLiteral("xl/workbook.xml")))
        refuse(path, QStringLiteral("bagian xl/workbook.xml tidak ada"));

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
            refuse(path, QStringLiteral("xl/workbook.xml rusak: ") + x.errorString());
    }
    if (sheets.isEmpty())
        refuse(path, QStringLiteral("workbook tidak memiliki sheet"));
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
            refuse(path, QStringLiteral("xl/_rels/workbook.xml.rels rusak: ") + x.errorString());
    }
    const QString sheetPart = xlsxResolve(targets.value(sheets[activeTab].second));
    if (!zip.has(sheetPart))
        refuse(path, QStringLiteral("sheet %1 tidak ada").arg(sheets[activeTab].first));

    // Shared strings, their line breaks already as CR LF: a cell only refers to one.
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
                shared.append(cellText(current));
        }
        if (x.hasError())
            refuse(path, QStringLiteral("xl/sharedStrings.xml rusak: ") + x.errorString());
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
            refuse(path, QStringLiteral("xl/styles.xml rusak: ") + x.errorString());
    }

    Cells found(path);
    QXmlStreamReader x(zip.read(sheetPart));
    // A cell without a reference follows the one before it in its row.
    int rowOfRow = -1, row = 0, col = -1, style = 0;
    QString type, value, inline_;
    bool inCell = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) {
            const QStringView r = x.attributes().value(QStringLiteral("r"));
            bool ok = false;
            const qint64 n = r.toLongLong(&ok);
            if (!r.isEmpty() && (!ok || n < 1 || n > kSheetRows))
                refuse(path, QStringLiteral("%1: nomor baris \"%2\" di luar batas sheet (1.048.576 baris)")
                                 .arg(sheetPart, r.left(20).toString()));
            rowOfRow = r.isEmpty() ? rowOfRow + 1 : int(n - 1);
            col = -1;
        } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
            const QStringView ref = x.attributes().value(QStringLiteral("r"));
            if (ref.isEmpty()) {
                row = std::max(rowOfRow, 0);
                ++col;
            } else if (!xlsxCellRef(ref, row, col)) {
                refuse(path, QStringLiteral("%1: referensi sel \"%2\" tidak sah atau di luar batas sheet "
                                            "(1.048.576 baris, kolom XFD)")
                                 .arg(sheetPart, ref.left(20).toString()));
            }
            inCell = true;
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
                text = cellText(inline_);
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                text = cellText(value);
            } else if (type == QLatin1String("b")) {
                text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("d")) {
                const QDateTime dt = QDateTime::fromString(value, Qt::ISODate);
                if (dt.isValid() && (dt.date().year() < 1900 || dt.date().year() > 9999))
                    refuse(path, QStringLiteral("sel %1: tanggal di luar tahun 1900-9999").arg(cellName(row, col)));
                text = dt.isValid() ? dateText(dt.date(), dt.time().msecsSinceStartOfDay() / 1000) : cellText(value);
            } else if (!value.isEmpty()) {
                bool ok = false;
                const double v = value.toDouble(&ok);
                if (!ok)
                    text = type.isEmpty() || type == QLatin1String("n") ? value : cellText(value);
                else if (style >= 0 && style < dateStyles.size() && dateStyles[style]) {
                    if (!serialDateText(v, from1904, &text))
                        refuse(path, QStringLiteral("sel %1: tanggal \"%2\" di luar tahun 1900-9999")
                                         .arg(cellName(row, col), value.left(30)));
                } else
                    text = workbookNumberText(v);
            }
            found.put(row, col, text);
        }
    }
    if (x.hasError())
        refuse(path, sheetPart + QStringLiteral(" rusak: ") + x.errorString());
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
        refuse(path, QStringLiteral("file tidak dapat dibuka"));
    if (file.size() > kMaxFileBytes)
        refuse(path, QStringLiteral("file lebih dari %1 MB, lebih besar dari rekening koran mana pun")
                         .arg(kMaxFileBytes / (1024 * 1024)));
    // Read to the cap and a byte more: a file that grows meanwhile is refused as well.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    file.close();
    if (bytes.size() > kMaxFileBytes)
        refuse(path, QStringLiteral("file lebih dari %1 MB, lebih besar dari rekening koran mana pun")
                         .arg(kMaxFileBytes / (1024 * 1024)));
    return readWorkbookBytes(bytes, path);
}

WorkbookRange readWorkbookBytes(const QByteArray &bytes, const QString &path)
{
    static const QByteArray ole = QByteArray::fromHex("d0cf11e0a1b11ae1");
    if (bytes.size() > kMaxFileBytes)
        refuse(path, QStringLiteral("file lebih dari %1 MB, lebih besar dari rekening koran mana pun")
                         .arg(kMaxFileBytes / (1024 * 1024)));
    if (bytes.startsWith(ole))
        return readBiff(path, bytes);
    if (bytes.startsWith("PK\x03\x04"))
        return readXlsx(path, bytes);
    refuse(path, QStringLiteral("isi file bukan workbook Excel (.xls atau .xlsx)"));
}
