#pragma once
// The program's own date and number formatting. Screens, reports and file names write their
// formats in the program's own syntax ("dd/mm/yyyy", "DDDD DD MMMM YYYY HH:mm", "#,##0"), so
// these routines read that syntax, never Qt's, and always use the program's locale:
// Indonesian day and month names, "/" between date parts, "." as decimal mark and ","
// between thousands, whatever the workstation's own settings are.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <concepts>

// The program's names, Sunday first (index 0) and January first (index 0).
const QStringList &LongDayNames();   // "Minggu" .. "Sabtu"
const QStringList &ShortDayNames();  // "Min" .. "Sab"
const QStringList &LongMonthNames(); // "Januari" .. "Desember", with "Nopember"
const QStringList &ShortMonthNames(); // "Jan" .. "Des", with "Agust", "Sept", "Nop"

// The program's date and time formats.
inline const QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
inline const QString LongDateFormat = QStringLiteral("dd mmmm, yyyy");
inline const QString ShortTimeFormat = QStringLiteral("HH:mm");
inline const QString LongTimeFormat = QStringLiteral("HH:mm:ss");

// Specifiers, in either case:
//   d dd        day of the month (without/with leading zero)
//   ddd dddd    short/long day name;  ddddd short date;  dddddd long date
//   m mm        month number; right after an h/hh specifier they mean minutes ("HH:mm")
//   mmm mmmm    short/long month name
//   yy yyyy     two-digit / four-digit year (three or more y's give four digits)
//   h hh  n nn  s ss  z zzz   hour, minute, second, millisecond
//   t tt        short/long time;  c  short date and, unless midnight, long time
//   am/pm a/p ampm   12-hour clock for the preceding h, with its marker
//   / :         date and time separators
//   '...' "..." literal text
// Any other character is copied. An invalid date-time (a NULL field) is formatted as the
// zero date 30/12/1899 00:00, which callers recognise by its year 1899.
QString FormatDateTime(const QString &format, const QDateTime &value);
QString FormatDateTime(const QString &format, const QDate &value);

// Number patterns: "0" digit or zero, "#" digit or nothing, "." decimal mark (the first
// one), "," anywhere asks for thousands separators, '...' "..." literal text, ";" separates
// the positive;negative;zero sections. Rounds half away from zero. A value that rounds to
// zero under a pattern without "0" placeholders gives empty text ("#," of 0 is "").
// An empty pattern gives the plain decimal form.
QString FormatFloat(const QString &format, double value);
QString FormatFloat(const QString &format, qint64 value);
template <std::integral T>
QString FormatFloat(const QString &format, T value) { return FormatFloat(format, qint64(value)); }
// Exact form for amounts held as decimal text ("1234567.5", "-12", " 3.25 "); throws
// ConversionError when the text is not a number.
QString FormatFloat(const QString &format, const QString &decimalText);

// "dd/MM/yyyy"; an invalid date gives empty text.
QString DateToStr(const QDate &date);
// Reads "dd/MM/yyyy" (one- or two-digit day and month, four-digit year, blanks around it
// allowed); throws ConversionError for anything else, including dates that do not exist.
QDate StrToDate(const QString &text);
// The short date, and the long time unless the time is midnight.
QString DateTimeToStr(const QDateTime &value);
