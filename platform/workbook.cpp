#include "platform/workbook.h"

#include "database/errors.h"
#include "platform/readwatch.h"
#include "platform/workbookcells.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace workbook {

namespace {

// What a file office software opens as a workbook though it is none is, by its first
// kilobytes (in their encoding, UTF-8 unless a byte-order mark or a first "<" of UTF-16
// says otherwise, and lowered): an Excel 2003 XML workbook (SpreadsheetML), or a web
// page (a bank's "Excel" download is often a table of one); nothing for any other.
QString officeOpens(const QByteArray &bytes)
{
    const QByteArray first = bytes.left(4096);
    const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(first, u'<');
    QStringDecoder decoder(e ? *e : QStringConverter::Utf8);
    const QString head = QString(decoder.decode(first)).trimmed().toLower();
    // Not as .xls: LibreOffice Calc saves a text formula's results there as 0 when it shares
    // the formula among cells.
    const QString saveAs = QStringLiteral("; buka file itu di LibreOffice Calc lalu simpan ulang sebagai Excel "
                                          "2007-365 (.xlsx) dan pilih file yang disimpan");
    if (head.contains(QLatin1StringView("urn:schemas-microsoft-com:office:spreadsheet")) ||
        head.contains(QLatin1StringView("progid=\"excel.sheet\"")))
        return QStringLiteral("isinya XML Spreadsheet 2003 (Excel 2003 XML), bukan workbook Excel") + saveAs;
    static const QRegularExpression html(QStringLiteral("^(?:\\x{feff})?(?:<\\?xml[^>]*>\\s*)?(?:<!--.*?-->\\s*)*"
                                                        "(?:<!doctype\\s+html|<html|<head|<body|<table|<meta|<style)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    if (html.match(head).hasMatch())
        return QStringLiteral("isinya halaman web (HTML), bukan workbook Excel") + saveAs;
    return QString();
}

[[noreturn]] void refuseFileSize(const QString &path)
{
    refuse(path, QStringLiteral("file lebih dari %1 MB").arg(kMaxFileBytes / (1024 * 1024)) + splitAdvice());
}

} // namespace

} // namespace workbook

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
        workbook::refuse(path, QStringLiteral("file tidak dapat dibuka"));
    if (file.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    // Read to the cap and a byte more: a file that grows meanwhile is refused as well.
    const QByteArray bytes = file.read(workbook::kMaxFileBytes + 1);
    file.close();
    if (bytes.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    return readWorkbookBytes(bytes, path);
}

WorkbookRange readWorkbookBytes(const QByteArray &bytes, const QString &path)
{
    static const QByteArray ole = QByteArray::fromHex("d0cf11e0a1b11ae1");
    if (ReadWatch *watch = currentReadWatch())
        watch->look(0);
    if (bytes.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    if (bytes.startsWith(ole))
        return workbook::readBiff(path, bytes);
    if (bytes.startsWith("PK\x03\x04"))
        return workbook::readXlsx(path, bytes);
    if (const QString opens = workbook::officeOpens(bytes); !opens.isEmpty())
        workbook::refuse(path, opens);
    workbook::refuse(path, QStringLiteral("isi file bukan workbook Excel (.xls atau .xlsx)"));
}
