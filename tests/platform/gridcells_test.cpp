// The grid's own cell kinds: the radio-group cell, the number editor with its validate
// hook and the date editor with its hook after a date is accepted.
#include "tests/support/gui.h"
#include "tests/support/printto.h"

#include "database/errors.h"
#include "platform/gridcells.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QDateEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts from a reset session and a shown grid with two data rows.
class GridCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        // The values of each row start at column 1, so row 1 holds 5 in column 4 and row 2 holds
        // 7, while columns 2 and 3 start empty.
        fillRows(grid, {"NO", "ID", "LETTER", "CHOICE", "NUMBER"}, {{"1", "", "", "5"}, {"2", "", "", "7"}});
        grid.resize(600, 300);
        grid.show();
    }
    // Commits typed text into a cell as the editor does when the cell is left.
    void commit(int col, int row, const QString &text)
    {
        // The delegate reads the typed text from the editor. Grid row 1 is model row 0, which is
        // why the index uses row - 1.
        QLineEdit editor;
        editor.setText(text);
        grid.itemDelegateForColumn(col)->setModelData(&editor, grid.model(), grid.model()->index(row - 1, col));
    }
    TStringGrid grid;
};

TEST_F(GridCells, ARadioCellShowsTheOptionOfItsValueColumnAndWritesThere)
{
    // Column 3 draws the options and column 2 holds their values. Per the cases, an empty or
    // unknown value selects no option (-1), and "Bx" still selects B.
    RadioGroupCells *cells = useRadioGroupCells(grid, 3, {"A", "B", "- "}, 2, {"A", "B", " "});
    const struct {
        const char *value;
        int option;
    } cases[] = {{"", -1}, {"A", 0}, {"B", 1}, {" ", 2}, {"Bx", 1}, {"X", -1}};
    for (const auto &c : cases) {
        grid.setCell(2, 1, QLatin1String(c.value));
        EXPECT_EQ(cells->selected(1), c.option) << c.value;
    }
    QList<std::pair<int, int>> chosen;
    QObject::connect(cells, &RadioGroupCells::chosen, [&](int row, int option) { chosen.append({row, option}); });
    // Model row 1 is grid row 2. A click on option 2 there writes " " into column 2 and reports
    // the 1-based grid row, which gives chosen(2, 2).
    const QRect cell = grid.visualRect(grid.gridModel()->index(1, 3));
    mouseAt(grid.viewport(), QEvent::MouseButtonPress, cells->optionRect(cell, 2).center());
    mouseAt(grid.viewport(), QEvent::MouseButtonRelease, cells->optionRect(cell, 2).center());
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral(" "));
    EXPECT_EQ(chosen, (QList<std::pair<int, int>>{{2, 2}}));
}

TEST_F(GridCells, TheValidateHookDecidesOverEveryChangedWholeNumber)
{
    QStringList asked;
    // The hook receives column, row and the new text. A false return and a thrown TarveloError
    // both leave the cell as it was. Traced: 8 is written, 8 again is unchanged and asks nothing,
    // 99 is refused and 13 throws so 8 stays, then 0 is taken.
    useNumberEditor(grid, 4, {.maxDigits = 3, .validate = [&](int col, int row, const QString &value) {
                                   asked << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(value);
                                   if (value == u"13")
                                       throw TarveloError(QStringLiteral("refused by the store"));
                                   return value != u"99";
                               }});
    const struct {
        const char *typed, *cell;
    } cases[] = {{"8", "8"}, {"8", "8"}, {"99", "8"}, {"13", "8"}, {"0", "0"}};
    for (const auto &c : cases) {
        commit(4, 1, QLatin1String(c.typed));
        EXPECT_EQ(grid.Cells(4, 1), QLatin1String(c.cell)) << c.typed;
    }
    // The unchanged 8 asks nothing; the hook that threw showed the error box.
    EXPECT_EQ(asked, (QStringList{"4,1:8", "4,1:99", "4,1:13", "4,1:0"}));
    // The hook's exception surfaces as an error box and does not leave the test.
    EXPECT_EQ(testDialogs().shown.last().kind, QStringLiteral("error"));
    EXPECT_TRUE(grid.gridModel()->colEditable(4));
}

TEST_F(GridCells, TheDateEditorWritesTheDateAndRunsTheHookAfterEveryAcceptedDate)
{
    FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    QStringList accepted;
    useDateEditor(grid, 2, [&](int col, int row) { accepted << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(grid.Cells(col, row)); });
    const QModelIndex index = grid.model()->index(0, 2);
    QAbstractItemDelegate *d = grid.itemDelegateForColumn(2);
    // The test owns the editor because no view opened it.
    std::unique_ptr<QWidget> editor(d->createEditor(&grid, {}, index));
    auto *edit = qobject_cast<QDateEdit *>(editor.get());
    ASSERT_NE(edit, nullptr);
    // The empty cell starts on the FixedClock's day, 2 March 2026.
    d->setEditorData(edit, index); // an empty cell starts on today
    EXPECT_EQ(edit->date(), QDate(2026, 3, 2));
    // Accepting the untouched editor writes today's date as 02/03/2026 and runs the hook once.
    d->setModelData(edit, grid.model(), index);
    edit->setDate(QDate(2011, 9, 21));
    d->setModelData(edit, grid.model(), index);
    d->setEditorData(edit, index);
    EXPECT_EQ(edit->date(), QDate(2011, 9, 21));
    // Unlike the number editor, the date hook runs again for an unchanged date.
    d->setModelData(edit, grid.model(), index); // unchanged, accepted again
    EXPECT_EQ(accepted, (QStringList{"2,1:02/03/2026", "2,1:21/09/2011", "2,1:21/09/2011"}));
    EXPECT_TRUE(grid.gridModel()->colEditable(2));

    // A date typed into the cell; one typed incomplete is not written and is said.
    typeText(edit, QStringLiteral("05092023"));
    d->setModelData(edit, grid.model(), index);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("05/09/2023"));
    // "0110" gives only a day and a month, so the date is incomplete. The cell keeps 05/09/2023
    // and the incomplete-date message is shown once.
    typeText(edit, QStringLiteral("0110"));
    d->setModelData(edit, grid.model(), index);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("05/09/2023"));
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/\u2060MM/\u2060YYYY")});
    // Four accepted dates: the three above and 05/09/2023. The incomplete date adds none.
    EXPECT_EQ(accepted.size(), 4);
}

} // namespace
