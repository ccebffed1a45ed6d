// Grid edits: the rows the operator changed are the rows a save writes, in one
// transaction; the amount and mark editors refuse what is not one.
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/money.h"
#include "platform/gridedits.h"
#include "platform/stringgrid.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Columns: 0 NO, 1 id, 2 name, 3 amount, 4 mark, 5 the hidden changed-row flag.
constexpr int kAmount = 3, kMark = 4, kFlag = 5;

// Fixture shared by the three tests: the table is created once per suite, and before each test the
// grid is refilled with three data rows below the header row 0, with the amount and mark editors
// installed.
class GridEditsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // The check f_jumlah < 5000000 is the server-side limit that makes the 9,000,000 edit in
        // the second test fail on save; f_nilai holds the mark column.
        testdb::exec(QStringLiteral("drop table if exists edit_test; create table edit_test ("
                                    " f_id integer primary key, f_jumlah numeric(14,2) not null check (f_jumlah < 5000000),"
                                    " f_nilai smallint not null)"));
    }
    void SetUp() override
    {
        resetSession({.emptied = {"edit_test"}});
        // These three rows match grid rows 1-3 by id, amount and mark, so saveRow's updates by
        // f_id reach them and untouched rows can be compared afterwards.
        testdb::exec(QStringLiteral("insert into edit_test values (1, 100000, 50), (2, 200000, 60), (3, 300000, 70)"));
        grid.ResetGrid({"NO", "ID", "NAMA", "JUMLAH", "NILAI", "FLAG"});
        // Row 0 is the header, so four rows give data rows 1-3; setCell and Cells take the column
        // first and the row second, and column 0 (NO) is left empty.
        grid.setRowCount(4);
        const QStringList rows[] = {{"1", "ANDI", "100,000", "50", "0"},
                                    {"2", "BUDI", "200,000", "60", "0"},
                                    {"3", "CITRA", "300,000", "70", "0"}};
        // Each source row has five values for columns 1-5, so the last value sets the hidden flag
        // column to "0" (unchanged).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.setCell(c + 1, r + 1, rows[r][c]);
        // type() reaches these delegates through itemDelegateForColumn, so only the amount and
        // mark columns get the reformatting and refusals the tests check.
        useAmountEditor(grid, kAmount);
        useMarkEditor(grid, kMark);
    }

    // What the operator's editor commits into a cell.
    void type(int col, int row, const QString &text)
    {
        QLineEdit editor;
        editor.setText(text);
        // Maps grid row r to model row r-1 while keeping the column, the same offset the 1-based
        // Cells calls use.
        const QModelIndex index = grid.gridModel()->index(row - 1, col);
        // setModelData is the delegate's commit step, so whatever it does there (reformatting,
        // refusing, warning, marking the row) runs as it would after real typing.
        grid.itemDelegateForColumn(col)->setModelData(&editor, grid.gridModel(), index);
    }

    // Writes one grid row back by id through the shared query: the amount is parsed from the
    // grid's grouped display text ("1,250,000") and bound as money, while the mark and id go in as
    // strings; ExecSQL is where a check violation surfaces.
    void saveRow(int row)
    {
        TZQuery *q = DM->ZQueryRe;
        q->setSQL(QStringLiteral("update edit_test set f_jumlah = :jumlah, f_nilai = :nilai where f_id = :id"));
        Money::parse(grid.Cells(kAmount, row)).bind(q->ParamByName(QStringLiteral("jumlah")));
        q->ParamByName(QStringLiteral("nilai")).setAsString(grid.Cells(kMark, row));
        q->ParamByName(QStringLiteral("id")).setAsString(grid.Cells(1, row));
        q->ExecSQL();
    }

    TStringGrid grid;
};

TEST_F(GridEditsTest, SavesOnlyTheChangedRowsAndFollowsThemThroughSorting)
{
    // Created after SetUp has filled the grid, so the initial contents do not count as changes.
    GridEdits edits(grid, kFlag);
    type(kAmount, 1, QStringLiteral("1.250.000"));
    type(kMark, 3, QStringLiteral("85"));
    // "200.000" parses to the same amount as the existing "200,000", so row 2 stays unmarked.
    type(kAmount, 2, QStringLiteral("200.000")); // the same amount: no change
    EXPECT_EQ(grid.Cells(kAmount, 1), QStringLiteral("1,250,000"));
    EXPECT_EQ(edits.changedRows(), QList<int>({1, 3}));

    // Sorting descending by name moves CITRA from row 3 to row 1 and ANDI from row 1 to row 3; the
    // marked rows still read 1 and 3 because the flag column moves with each row.
    grid.SortByColumn(2, false); // CITRA, BUDI, ANDI
    EXPECT_EQ(edits.changedRows(), QList<int>({1, 3}));
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("CITRA"));

    QStringList walked;
    // save hands each marked row, in current grid order, to the callback and returns how many it
    // handed on; the walked names show it follows rows after the sort.
    const int saved = edits.save([&](int row) {
        walked.append(grid.Cells(2, row));
        saveRow(row);
    });
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(walked, QStringList({"CITRA", "ANDI"}));
    // Only id 1's amount and id 3's mark differ from the inserted values; id 2 is untouched.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_id, f_jumlah, f_nilai from edit_test order by 1")),
              QStringList({"1|1250000.00|50", "2|200000.00|60", "3|300000.00|85"}));
    EXPECT_TRUE(edits.changedRows().isEmpty());
}

TEST_F(GridEditsTest, ARefusedRowRollsBackEveryRowAndKeepsTheMarks)
{
    // Row 1's update is valid, row 2's breaks the table's check, so the save must fail after one
    // good statement has already run.
    GridEdits edits(grid, kFlag);
    type(kAmount, 1, QStringLiteral("400.000"));
    type(kAmount, 2, QStringLiteral("9.000.000")); // above what the table allows
    EXPECT_THROW(edits.save([&](int row) { saveRow(row); }), DatabaseError);
    // Unchanged amounts show the row-1 update was rolled back together with the failing one.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_jumlah from edit_test order by f_id")),
              QStringList({"100000.00", "200000.00", "300000.00"}));
    // The marks survive the failed save, so the same rows can be saved again.
    EXPECT_EQ(edits.changedRows(), QList<int>({1, 2}));
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(GridEditsTest, EditorsRefuseWhatIsNoAmountOrMark)
{
    GridEdits edits(grid, kFlag);
    struct Case {
        int column;
        const char *typed, *cell, *message; // cell after the edit; the warning shown, if any
    };
    // All cases type into row 1 in this order, so a refused edit leaves the previous case's value:
    // "1.50" leaves "2,500,000" and "101" leaves "100"; an empty amount becomes "0" while an empty
    // mark is refused without a warning.
    const Case cases[] = {
        {kAmount, "2,500,000", "2,500,000", nullptr},
        {kAmount, "1.50", "2,500,000", "'1.50' IS NOT A VALID AMOUNT"},
        {kAmount, "", "0", nullptr},
        {kMark, "100", "100", nullptr},
        {kMark, "101", "100", "NILAI TIDAK BOLEH LEBIH BESAR DARI 100"},
        {kMark, "", "100", nullptr}, // refused without a word
        {kMark, "007", "7", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears earlier warnings so each case sees only its own.
        testDialogs().reset();
        type(c.column, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(grid.Cells(c.column, 1), QString::fromLatin1(c.cell));
        EXPECT_EQ(testDialogs().texts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
    }
    // The editors take nothing but digits (and separators for amounts).
    const QStyleOptionViewItem option;
    // Editors are built with an empty index and the grid as parent; the test deletes them itself
    // at the end.
    auto *amount = qobject_cast<QLineEdit *>(grid.itemDelegateForColumn(kAmount)->createEditor(&grid, option, {}));
    auto *mark = qobject_cast<QLineEdit *>(grid.itemDelegateForColumn(kMark)->createEditor(&grid, option, {}));
    QString text = QStringLiteral("-12a");
    int pos = 0;
    EXPECT_EQ(amount->validator()->validate(text, pos), QValidator::Invalid);
    text = QStringLiteral("1.500,000");
    // EXPECT_NE rather than Invalid: the grouped text only has to fall short of Acceptable for a
    // mark; pos is reused from the amount check.
    EXPECT_NE(mark->validator()->validate(text, pos), QValidator::Acceptable);
    delete amount;
    delete mark;
}

} // namespace
