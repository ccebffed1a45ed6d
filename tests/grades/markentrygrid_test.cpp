// The mark-entry grid: the digits editor refuses other keys, the validate hook sees the
// text the cell had when editing began and a refusal puts it back, Enter moves the cursor
// down the column or along the row but never past the last row, a saved row is lime, and
// two-line headers make the header row taller.

#include "platform/markentrygrid.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"

#include "database/errors.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Three students, marks in columns 4 to 6, the flag in column 7.
struct Sheet {
    TMarkEntryGrid grid;
    QStringList seen; // "col:row:old>new" per validation
    bool accept = true;

    Sheet()
    {
        grid.ResetGrid({"NO", "ID", "NIM", "NAMA", "TUGAS", "UTS", "UAS", "FLAG"});
        grid.setRowCount(4);
        for (int r = 1; r <= 3; ++r) {
            grid.setCell(1, r, QString::number(r));
            grid.setCell(2, r, QStringLiteral("N0%1").arg(r));
            grid.setCell(5, r, QStringLiteral("50"));
            grid.setCell(7, r, QStringLiteral("0"));
        }
        for (int c : {4, 5, 6})
            grid.setDigitsEditor(c);
        grid.setEnterMove(true, 4, 6);
        grid.setSavedFlagColumn(7);
        grid.setValidate([this](int col, int row, const QString &old, const QString &now) {
            seen << QStringLiteral("%1:%2:%3>%4").arg(col).arg(row).arg(old, now);
            return accept;
        });
        grid.resize(600, 300);
        grid.show();
    }

    QLineEdit *open(int col, int row)
    {
        grid.setCurrentCell(col, row);
        grid.edit(grid.gridModel()->index(row - 1, col));
        return grid.findChild<QLineEdit *>(QStringLiteral("DigitsEditor"));
    }

    void type(int col, int row, const QString &text)
    {
        QLineEdit *e = open(col, row);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        e->del();
        typeText(e, text);
        pressEnter(e);
        settle();
    }
};

// A minus sign is kept for the commit to refuse: dropped, it would leave the digits of
// another mark.
TEST(MarkEntryGrid, TheDigitsEditorRefusesOtherKeysWithABeep)
{
    Sheet s;
    int refused = 0;
    QObject::connect(&s.grid, &TMarkEntryGrid::keyRefused, [&refused] { ++refused; });
    QLineEdit *e = s.open(4, 1);
    ASSERT_NE(e, nullptr);
    typeText(e, QStringLiteral("8a-5."));
    EXPECT_EQ(e->text(), QStringLiteral("8-5"));
    EXPECT_EQ(refused, 2);
    pressKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(e->text(), QStringLiteral("8-"));
    EXPECT_EQ(refused, 2);
}

TEST(MarkEntryGrid, TheHookSeesTheOldTextAndARefusalPutsItBack)
{
    Sheet s;
    s.type(5, 2, QStringLiteral("75"));
    EXPECT_EQ(s.seen, QStringList({"5:2:50>75"}));
    EXPECT_EQ(s.grid.Cells(5, 2), QStringLiteral("75"));

    s.accept = false;
    s.type(5, 3, QStringLiteral("99"));
    EXPECT_EQ(s.grid.Cells(5, 3), QStringLiteral("50"));
    // A refused value keeps the cursor on its cell.
    EXPECT_EQ(s.grid.Row(), 3);
    EXPECT_EQ(s.grid.Col(), 5);

    // An unchanged value is not validated.
    s.seen.clear();
    s.type(5, 1, QStringLiteral("50"));
    EXPECT_EQ(s.seen, QStringList());

    // An error of the hook is shown and undoes the edit like a refusal.
    testDialogs().reset();
    s.grid.setValidate([](int, int, const QString &, const QString &) -> bool { throw TarveloError(QStringLiteral("DITOLAK")); });
    s.type(4, 1, QStringLiteral("7"));
    EXPECT_EQ(s.grid.Cells(4, 1), QString());
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_TRUE(testDialogs().shown[0].text.contains(QStringLiteral("DITOLAK")));
}

TEST(MarkEntryGrid, EnterMovesDownTheColumnOrAlongTheRowButNeverPastTheLastRow)
{
    struct Case {
        bool byColumn;
        int col, row;
        int toCol, toRow;
    } cases[] = {
        {true, 5, 1, 5, 2},
        {true, 5, 3, 5, 3},  // the last row: the cursor stays
        {false, 4, 1, 5, 1}, // along the row
        {false, 6, 1, 4, 2}, // from the last entry column to the first of the next row
        {false, 6, 3, 4, 3}, // on the last row: back to the first entry column
    };
    for (const Case &c : cases) {
        Sheet s;
        s.grid.setEnterByColumn(c.byColumn);
        s.type(c.col, c.row, QStringLiteral("61"));
        EXPECT_EQ(s.grid.Col(), c.toCol) << c.byColumn << " " << c.col << ":" << c.row;
        EXPECT_EQ(s.grid.Row(), c.toRow) << c.byColumn << " " << c.col << ":" << c.row;
    }
    // Without the move the cursor stays after Enter.
    Sheet s;
    s.grid.setEnterMove(false, 4, 6);
    s.type(5, 1, QStringLiteral("62"));
    EXPECT_EQ(s.grid.Row(), 1);
    EXPECT_EQ(s.grid.Col(), 5);
}

TEST(MarkEntryGrid, ChoicesAreAFixedListAndASavedRowIsLime)
{
    Sheet s;
    s.grid.setChoiceEditor(6, {"1", "2", "3"});
    s.grid.setCurrentCell(6, 2);
    s.grid.edit(s.grid.gridModel()->index(1, 6));
    auto *box = s.grid.findChild<QComboBox *>(QStringLiteral("ChoiceEditor"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->count(), 3);
    box->setCurrentText(QStringLiteral("2"));
    pressEnter(box);
    settle();
    EXPECT_EQ(s.grid.Cells(6, 2), QStringLiteral("2"));
    EXPECT_EQ(s.seen, QStringList({"6:2:>2"}));

    EXPECT_NE(s.grid.CellColor(3, 2), TMarkEntryGrid::savedColor());
    s.grid.MarkRowSaved(2);
    for (int c : {0, 3, 6})
        EXPECT_EQ(s.grid.CellColor(c, 2), TMarkEntryGrid::savedColor()) << c;
    EXPECT_NE(s.grid.CellColor(3, 1), TMarkEntryGrid::savedColor());
}

TEST(MarkEntryGrid, TwoLineHeadersMakeTheHeaderRowTaller)
{
    Sheet s;
    s.grid.FitHeaderRow();
    const int one = s.grid.RowHeights(0);
    s.grid.setCell(5, 0, QStringLiteral("UTS\n30 %"));
    s.grid.FitHeaderRow();
    EXPECT_GT(s.grid.RowHeights(0), one);
}

} // namespace
