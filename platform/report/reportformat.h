#pragma once
// Display formats of template objects ("#,##0", "#,##0.00", "dd/mm/yyyy", "dd mmmm yyyy")
// and the quoting helper for report variables.

#include <QDateTime>
#include <QString>

namespace report {

// Adapters over the program's formatter (FormatFloat, FormatDateTime); a NULL date
// formats as empty text.
QString formatNumber(const QString &pattern, double value);
// The same number with the decimal text it came from: formatted from the text, exactly,
// when the text is plain decimal digits (a database amount, an exact SUM).
QString formatNumber(const QString &pattern, double value, const QString &text);
QString formatDate(const QString &pattern, const QDateTime &value);

} // namespace report

// The report-language literal of a text: between single quotes, every apostrophe doubled,
// so "JUM'AT" becomes "'JUM''AT'" and prints as typed.
QString QuotedStr(const QString &text);
