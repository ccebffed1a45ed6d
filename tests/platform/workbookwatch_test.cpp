// The workbook reader under a watch, as the statement windows read off their thread: every
// step that costs it (judging an array formula's text, walking records of nothing, parsing
// a part's tokens, reading the file in) is looked at as it goes, every few thousand units of
// the budget, so a cancel stops the read there, wherever it is. Told by the looks the read
// makes at its watch, not by time: a read cancelled at a look throws ReadCancelled there.
#include "database/errors.h"
#include "platform/readwatch.h"
#include "platform/workbook.h"
#include "platform/workbookcells.h"
#include "platform/workbookxml.h"
#include "platform/workbookzip.h"
#include "tests/fuzz/workbookfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workbookfiles;

namespace {

// How a read under a watch went: the looks it made, and how it ended ("read",
// "cancelled", or its refusal).
struct Watched {
    qint64 looks = 0;
    QString ended;
};

// Reads `bytes` under a watch that cancels the read at its `cancelAt`th look (none when 0).
Watched watched(const QByteArray &bytes, qint64 cancelAt = 0)
{
    ReadWatch watch;
    Watched w;
    watch.onLook = [&](ReadWatch &looked) {
        if (++w.looks == cancelAt)
            looked.cancel();
    };
    const ReadWatchScope scope(&watch);
    try {
        readWorkbookBytes(bytes, QStringLiteral("diawasi.xlsx"));
        w.ended = QStringLiteral("read");
    } catch (const ReadCancelled &) {
        w.ended = QStringLiteral("cancelled");
    } catch (const TarveloError &e) {
        w.ended = e.message();
    }
    return w;
}

// "1+1+…+1", `chars` characters long.
QByteArray sum(qsizetype chars)
{
    QByteArray text;
    text.reserve(chars + 1);
    while (text.size() + 2 <= chars)
        text += "1+";
    return text + "1";
}

} // namespace

// Each costly step beside the same file without it: the step adds looks as it goes (one
// for every few thousand units of the budget it is charged), so a read cancelled at a look
// inside it stops there, its look the last. The array formula was judged, and the records
// walked, without a look in between (a cancel waited for 100 seconds).
TEST(WorkbookWatch, EveryCostlyStepIsLookedAtAsItGoesAndACancelStopsItThere)
{
    const QByteArray formula = sum(229000);
    // Empty CONTINUE records after a formula's text, and records no reader reads; beside the
    // same bytes in few records (the sectors they are read from cost alike).
    QByteArray continues, unread, few;
    for (int i = 0; i < 300000; ++i) {
        continues += biffRecord(0x003C, QByteArray());
        unread += biffRecord(0x00EB, QByteArray());
    }
    while (few.size() < continues.size())
        few += biffRecord(0x00EB, QByteArray(8220, 'x'));
    const QByteArray text = biffTextFormula(0, 0) + biffString(QStringLiteral("a"));
    const struct {
        const char *step;
        QByteArray costly, plain;
        qint64 looks; // at least, more than the plain file's
    } cases[] = {
        // The same formula, not an array one: its text is not judged.
        {"an array formula's text judged",
         xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><f t=\"array\" ref=\"A1\">" + formula + "</f><v>1</v></c></row>"),
         xlsxAroundSheet("<row r=\"1\"><c r=\"A1\"><f t=\"normal\" si=\"A1\">" + formula + "</f><v>1</v></c></row>"),
         20},
        {"empty CONTINUE records walked", compoundFile(biffWorkbook(text + continues)),
         compoundFile(biffWorkbook(text + few)), 50},
        {"records of nothing walked", compoundFile(biffWorkbook(text + unread)), compoundFile(biffWorkbook(text + few)),
         50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        const Watched costly = watched(c.costly), plain = watched(c.plain);
        EXPECT_EQ(costly.ended, QStringLiteral("read"));
        EXPECT_EQ(plain.ended, QStringLiteral("read"));
        EXPECT_GE(costly.looks - plain.looks, c.looks);
        const qint64 inside = plain.looks + (costly.looks - plain.looks) / 2;
        const Watched cancelled = watched(c.costly, inside);
        EXPECT_EQ(cancelled.ended, QStringLiteral("cancelled"));
        EXPECT_EQ(cancelled.looks, inside);
    }
}

// A part is looked over whole, its elements charged, before the XML reader parses it; the
// parse is looked at too, each token a step: cancelled once the parse has begun, it stops
// within the tokens between two looks, not at the part's end.
TEST(WorkbookWatch, APartLookedOverIsLookedAtAsItIsParsed)
{
    const QByteArray file = xlsxWithParts({repeatedPart(
        QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData/><extLst>",
        [](qint64) { return QByteArray("<x/>"); }, 200000, "</extLst></worksheet>")});
    ReadWatch watch;
    bool cancelling = false;
    watch.onLook = [&](ReadWatch &looked) {
        if (cancelling)
            looked.cancel();
    };
    const ReadWatchScope scope(&watch);
    workbook::Budget budget(QStringLiteral("token.xlsx"));
    const workbook::XlsxArchive zip(file, budget);
    workbook::XmlPart part(zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    // Its first token, and with it the part's first megabyte handed to the XML reader.
    ASSERT_TRUE(part.next());
    cancelling = true;
    qint64 tokens = 0;
    EXPECT_THROW(
        while (part.next()) {
            ++tokens;
        },
        ReadCancelled);
    EXPECT_LT(tokens, 8192) << "of 400,000";
}

// A workbook is read in from its file a piece at a time, each looked at: a file of 40 MB
// makes a look for every megabyte before it is told apart, and a cancel at the fifth stops
// it there.
TEST(WorkbookWatch, AFileIsLookedAtAsItIsReadIn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("besar.xls"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(40 * 1024 * 1024, 'x'));
    }
    for (const qint64 cancelAt : {qint64(0), qint64(5)}) {
        ReadWatch watch;
        qint64 looks = 0;
        watch.onLook = [&](ReadWatch &looked) {
            if (++looks == cancelAt)
                looked.cancel();
        };
        const ReadWatchScope scope(&watch);
        if (cancelAt == 0) {
            EXPECT_THROW(readWorkbook(path), TarveloError);
            EXPECT_GE(looks, 40);
        } else {
            EXPECT_THROW(readWorkbook(path), ReadCancelled);
            EXPECT_EQ(looks, cancelAt);
        }
    }
}

// Cancelled at any of its looks, in the archive's directory, a part's look-over, its parse,
// the records of a compound file or the laying out of the cells, a read stops at that look
// and holds nothing open after (the sanitizers' build finds what it would leave).
TEST(WorkbookWatch, AReadCancelledAtAnyOfItsLooksStopsThere)
{
    QByteArray sheet, records;
    for (int row = 0; row < 3000; ++row) {
        sheet += "<row r=\"" + QByteArray::number(row + 1) + "\"><c r=\"A" + QByteArray::number(row + 1) +
                 "\" t=\"s\"><v>" + QByteArray::number(row % 2) + "</v></c><c r=\"B" + QByteArray::number(row + 1) +
                 "\"><v>" + QByteArray::number(row * 1000) + "</v></c></row>";
        records += biffLabel(row, 0, QStringLiteral("SETORAN %1").arg(row)) + biffNumber(row, 1, 0, row * 1000);
    }
    for (const QByteArray &file : {xlsxAroundSheet(sheet), compoundFile(biffWorkbook(records))}) {
        const Watched whole = watched(file);
        ASSERT_EQ(whole.ended, QStringLiteral("read"));
        ASSERT_GT(whole.looks, 10);
        for (qint64 at = 1; at <= whole.looks; ++at) {
            const Watched cancelled = watched(file, at);
            EXPECT_EQ(cancelled.ended, QStringLiteral("cancelled")) << "at look " << at;
            EXPECT_EQ(cancelled.looks, at);
        }
    }
}
