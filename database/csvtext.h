#pragma once
// One cell of the CSV files the program writes (grids, report exports) and reads back.
//
// A text that begins with "=", "+", "-" or "@" would be taken for a formula by a
// spreadsheet, so it is written after an apostrophe; a cell that reads wholly as a number
// ("-5", "-1.500,00", "+2.5") is written as it stands. A text that already begins with
// apostrophes before such a character gets one more, so reading removes exactly one and
// every text comes back as it was written.

#include <QString>
#include <QStringView>

// The cell as written: apostrophe where needed, quoted when it holds the delimiter, a
// quote or a line break.
QString csvField(const QString &text, QChar delimiter);
// The text of a cell as read (already unquoted): the apostrophe csvField added removed.
QString csvFieldText(const QString &cell);
// True when the whole text is a number: an optional sign, digits, "." and "," between them.
bool csvNumber(QStringView text);
