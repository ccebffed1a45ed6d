// A report total over amounts equals the sum of its printed lines, however many lines and
// however large the amounts.
#include "database/dataset.h"
#include "database/money.h"
#include "platform/report/report.h"

#include <gtest/gtest.h>

namespace {

// The master band prints each f_jumlah, and the summary band prints "TOTAL " followed by the sum,
// both grouped as #,##0.
const char *kTemplate =
    "<report><band type=\"master\" dataset=\"cdsClient\" height=\"5\">"
    "<text w=\"80\" format=\"#,##0\">[f_jumlah]</text></band>"
    "<band type=\"summary\" height=\"5\"><text w=\"80\" format=\"#,##0\">TOTAL [SUM([f_jumlah])]</text></band>"
    "</report>";

// This builds a one-column Numeric dataset from raw server texts and prepares the report. It
// returns what follows "TOTAL " in the first item that starts with it, or an empty string if no
// page has one.
QString printedTotal(const QList<QByteArray> &amounts)
{
    Dataset ds({{QStringLiteral("f_jumlah"), FieldType::Numeric}});
    for (const QByteArray &a : amounts)
        ds.setRaw(ds.appendRow(), 0, a);
    report::Report r;
    r.loadFromXml(QByteArray(kTemplate), QStringLiteral("total.frf"));
    r.setDataset(QStringLiteral("cdsClient"), &ds);
    r.PrepareReport();
    for (const auto &page : r.prepared().pages)
        for (const auto &item : page.items)
            if (item.text().startsWith(QStringLiteral("TOTAL ")))
                return item.text().mid(6);
    return QString();
}

// Three lines of 4503599627370497 sum to 13510798882111491, past 2^53. Ten thousand lines of
// 900719925474101 sum to 9007199254741010000. The negative case gives -1500000 + 250000 - 1 =
// -1250001.
TEST(ReportSum, TotalOfAmountsIsExact)
{
    struct Case {
        const char *name;
        QList<QByteArray> lines;
        const char *total;
    };
    const Case cases[] = {
        {"three lines past 2^53", {"4503599627370497", "4503599627370497", "4503599627370497.00"}, "13,510,798,882,111,491"},
        {"ten thousand lines", QList<QByteArray>(10000, "900719925474101"), "9,007,199,254,741,010,000"},
        {"negative lines", {"-1500000", "250000.00", "-1"}, "-1,250,001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printedTotal(c.lines), QString::fromLatin1(c.total));
    }
}

} // namespace
