#include "database/csvtext.h"

#include <gtest/gtest.h>

namespace {

struct CsvCase {
    const char *text;
    const char *written; // with ";" as the delimiter
};

// A text a spreadsheet would run as a formula gets an apostrophe; numbers stay numbers.
TEST(CsvField, FormulaTextGetsAnApostropheNumbersStayAsTheyAre)
{
    const CsvCase cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+62 812 555", "'+62 812 555"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-", "'-"},
        {"=A1;B1", "\"'=A1;B1\""},
        {"-5", "-5"},
        {"+5", "+5"},
        {"-1.500,00", "-1.500,00"},
        {"-1,250,001", "-1,250,001"},
        {"-2.5", "-2.5"},
        {"-1..5", "'-1..5"},
        {"-5.", "'-5."},
        {"BUDI O'NEIL", "BUDI O'NEIL"},
        {"1,250,001", "1,250,001"},
        {"", ""},
        // Apostrophes already there: one more, so reading gives back the text.
        {"'=A1", "''=A1"},
        {"'-5", "'-5"},
        {"'BUDI", "'BUDI"},
    };
    for (const CsvCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString written = csvField(text, u';');
        EXPECT_EQ(written, QString::fromUtf8(c.written)) << c.text;
        // Reading removes what writing added (the cell already unquoted).
        QString cell = written;
        if (cell.startsWith(u'"'))
            cell = cell.mid(1, cell.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        EXPECT_EQ(csvFieldText(cell), text) << c.text;
    }
}

} // namespace
