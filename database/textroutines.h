#pragma once
// Small shared routines for texts, numbers, flags and dates, and amounts written out in
// Indonesian words for receipts and payment forms. Conversion failures throw
// ConversionError (database/errors.h), which the callers leave to the default error box.
//
// The two routines that read a control take any object with text() or isChecked(), so
// that windows pass their widgets while this library stays free of QtWidgets.

#include <QChar>
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <concepts>

QString ReplaceChar(const QString &text, QChar from, QChar to);
// Every character equal to the one-character text `from` becomes `to`; a `from` of any
// other length matches nothing.
QString ReplaceCharStr(const QString &text, const QString &from, QChar to);

// Rounded half away from zero to a whole amount with "," between thousands
// ("1500000" gives "1,500,000"). Empty text and amounts that round to zero give "0".
// Throws ConversionError for text that is not a number.
QString FormatAmount(const QString &numericText);
QString FormatAmount(qint64 rupiah);
// Drops every "," and "." (a formatted amount back to digits).
QString StripSeparators(const QString &text);

bool IsEditEmpty(const QString &text);
template <class Edit>
    requires requires(const Edit *e) { { e->text() } -> std::convertible_to<QString>; }
bool IsEditEmpty(const Edit *edit)
{
    return IsEditEmpty(edit->text());
}

template <class CheckBox>
    requires requires(const CheckBox *c) { { c->isChecked() } -> std::convertible_to<bool>; }
bool IsChecked(const CheckBox *box)
{
    return box->isChecked();
}

bool IsNonZero(quint8 value);
bool IsOne(quint8 value);
QChar BoolToYT(bool value); // 'Y' or 'T', the database's yes and no flags
bool IsY(const QString &text); // exactly "Y"

// The number of separators in the text plus one.
int CountParts(const QString &text, QChar separator);

// A whole number in decimal digits, optionally signed, blanks before it allowed;
// anything else, or a number outside the 32-bit range, throws ConversionError.
int TextToInt(const QString &text);
// 0 when the trimmed text is empty, otherwise TextToInt of the text as it stands.
int TextToIntDef0(const QString &text);

// 1-based position of the last ",", 0 when there is none.
int LastCommaPos(const QString &text);
// The characters from position first to position last (1-based, inclusive), trimmed.
QString CopyTrim(const QString &text, int first, int last);

// A blank date still has to be sent as a date: empty text becomes "20/12/1899", which
// DateToTextOrBlank reads back as blank (any date in 1899 is).
QString DateTextOrZero(const QString &dateText);
QString DateToTextOrBlank(const QDate &date);

// Conduct grade "B", "C" or "K" (the first character, upper case only) in English
// (language "eng") or Indonesian ("ind"); anything else gives empty text.
QString ConductToWords(const QString &grade, const QString &language);

// An amount of digits with "." between thousands and at most one "," before the
// decimals, in Indonesian words followed by "rupiah " ("1.500" gives
// "seribu lima ratus rupiah "). Characters other than digits give no word.
QString Terbilang(const QString &amount);
// The integer whose digits are given lowest first, `count` of them, in words.
QString IntegerToWords(const QString &reversedDigits, int count);
// "koma " and one word per digit after the last ",", or empty text.
QString FractionToWords(const QString &amount);
