#include "platform/workbook.h"

#include "database/errors.h"
#include "platform/readwatch.h"
#include "platform/workbookcells.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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

// The first `count` significant digits of |value| printed with `precision` digits after the
// point ("d.ddd…e±XX", rounded correctly), and the power of ten of the first.
bool printedDigits(double value, int precision, char *digits, int count, int *exponent)
{
    char held[64]; // the digits of every number but a near tie's
    std::string long_;
    const size_t size = size_t(precision) + 32;
    if (size > sizeof held)
        long_.resize(size);
    char *printed = size > sizeof held ? long_.data() : held;
    const int length = std::snprintf(printed, size, "%.*e", precision, std::fabs(value));
    if (length <= 0 || size_t(length) >= size)
        return false;
    const char *e = static_cast<const char *>(std::memchr(printed, 'e', size_t(length)));
    if (!e)
        return false;
    *exponent = std::atoi(e + 1);
    int taken = 0;
    for (const char *p = printed; p < e && taken < count; ++p)
        if (*p >= '0' && *p <= '9')
            digits[taken++] = *p;
    return taken == count;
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
    // A whole number the double holds exactly, digit for digit (-0 is 0).
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    // Its fifteen significant digits, as a workbook keeps them, and the power of ten of the
    // first. Office software rounds at the sixteenth half away from zero (100000000000000.5
    // shows as 100000000000001) where the C library rounds a tie to even, so the digits are
    // printed further and rounded here: 21 of them, rounded correctly, tell on which side of
    // a tie the number lies unless they end in a 5 and five zeros, which a tie and a number
    // just past or short of one all print as; then its whole expansion does (a double's
    // decimal expansion ends within 770 significant digits).
    char digits[21];
    int exponent = 0;
    if (!workbook::printedDigits(value, 20, digits, 21, &exponent))
        return QString();
    if (digits[15] == '5' && std::all_of(digits + 16, digits + 21, [](char d) { return d == '0'; }) &&
        !workbook::printedDigits(value, 800, digits, 16, &exponent))
        return QString();
    int count = 15;
    if (digits[15] >= '5') {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else { // 9.99…95 rounds up to ten: a digit more before the point
            digits[0] = '1';
            ++exponent;
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;
    // Written out where that takes no more than fifteen places on either side of the point,
    // as LibreOffice Calc does; else the digits with their exponent, as it shows them in a
    // General cell (1.2345678901234E+297).
    char16_t text[40];
    char16_t *at = text;
    if (value < 0)
        *at++ = u'-';
    if (exponent <= -15 || exponent >= 15) {
        *at++ = char16_t(digits[0]);
        if (count > 1) {
            *at++ = u'.';
            for (int i = 1; i < count; ++i)
                *at++ = char16_t(digits[i]);
        }
        *at++ = u'E';
        *at++ = exponent < 0 ? u'-' : u'+';
        const int power = std::abs(exponent);
        if (power >= 100)
            *at++ = char16_t(u'0' + power / 100);
        *at++ = char16_t(u'0' + power / 10 % 10);
        *at++ = char16_t(u'0' + power % 10);
    } else if (exponent < 0) {
        *at++ = u'0';
        *at++ = u'.';
        for (int i = 1; i < -exponent; ++i)
            *at++ = u'0';
        for (int i = 0; i < count; ++i)
            *at++ = char16_t(digits[i]);
    } else {
        for (int i = 0; i <= exponent; ++i)
            *at++ = i < count ? char16_t(digits[i]) : u'0';
        if (count > exponent + 1) {
            *at++ = u'.';
            for (int i = exponent + 1; i < count; ++i)
                *at++ = char16_t(digits[i]);
        }
    }
    return QString(reinterpret_cast<const QChar *>(text), at - text);
}

WorkbookRange readWorkbook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        workbook::refuse(path, QStringLiteral("file tidak dapat dibuka"));
    if (file.size() > workbook::kMaxFileBytes)
        workbook::refuseFileSize(path);
    // Read to the cap and a byte more, a piece at a time, each looked at: a file on a slow
    // share is cancelled as it comes in, and one that grows meanwhile is refused as well.
    workbook::Budget budget(path);
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(file.size(), workbook::kMaxFileBytes) + 1));
    constexpr qint64 kPiece = 1024 * 1024;
    while (true) {
        const QByteArray read = file.read(std::min<qint64>(kPiece, workbook::kMaxFileBytes + 1 - bytes.size()));
        if (read.isEmpty())
            break;
        bytes += read;
        budget.paid(read.size());
        if (bytes.size() > workbook::kMaxFileBytes)
            workbook::refuseFileSize(path);
    }
    file.close();
    return workbook::readWorkbookBytes(bytes, budget);
}

WorkbookRange readWorkbookBytes(const QByteArray &bytes, const QString &path)
{
    workbook::Budget budget(path);
    return workbook::readWorkbookBytes(bytes, budget);
}

namespace workbook {

WorkbookRange readWorkbookBytes(const QByteArray &bytes, Budget &budget)
{
    static const QByteArray ole = QByteArray::fromHex("d0cf11e0a1b11ae1");
    const QString &path = budget.path();
    budget.paid(0); // the first look, before anything is read of it
    if (bytes.size() > kMaxFileBytes)
        refuseFileSize(path);
    if (bytes.startsWith(ole))
        return readBiff(bytes, budget);
    if (bytes.startsWith("PK\x03\x04"))
        return readXlsx(bytes, budget);
    if (const QString opens = officeOpens(bytes); !opens.isEmpty())
        refuse(path, opens);
    refuse(path, QStringLiteral("isi file bukan workbook Excel (.xls atau .xlsx)"));
}

} // namespace workbook
