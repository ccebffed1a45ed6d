/*
 * Drives the grid widget through its public calls and simulated keys and clicks, reading row 0 as
 * the header, column 0 as the running number and column 1 as a record's id. Each test gets a fresh
 * session and its own shown 600 by 400 grid, fills it through fillRows, whose rows start at column
 * 1, or through Fill from a Dataset, then checks cells, sizes, colours and the signals raised.
 * Questions the grid asks go to testDialogs: its confirmAnswers queue scripts the answers and its
 * shown list records every box.
 */
#include "tests/support/gui.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GridTest : public ::testing::Test {
protected:
    // Showing the grid gives its cells on-screen rectangles, which the click tests aim at through
    // visualRect.
    void SetUp() override
    {
        resetSession();
        grid.resize(600, 400);
        grid.show();
    }

    // Skips row 0, the header, so two data rows give a grid of RowCount 3 and a list of two texts.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid.RowCount(); ++r)
            out.append(grid.Cells(col, r));
        return out;
    }

    // gtest builds a new fixture for each test, so no grid state carries over between tests.
    TStringGrid grid;
};

TEST_F(GridTest, EmptyListShowsNoDataRowAndIgnoresEnterDoubleClickAndDelete)
{
    grid.ResetGrid({"NO", "ID", "KODE", "NAMA"});
    int enters = 0, dbls = 0, deletes = 0;
    QObject::connect(&grid, &TStringGrid::enterKey, [&](int) { ++enters; });
    QObject::connect(&grid, &TStringGrid::dblClickRow, [&](int) { ++dbls; });
    QObject::connect(&grid, &TStringGrid::deleteConfirmed, [&](int) { ++deletes; });

    // ResetGrid leaves the header row and one placeholder row; the placeholder is squeezed to
    // height 0, and row 0 reports hidden while its height stays 30.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.RowHeights(0), 30);
    EXPECT_EQ(grid.RowHeights(1), 0);
    EXPECT_TRUE(grid.isRowHidden(0));
    // The id column is kept at width 0.
    EXPECT_EQ(grid.ColWidths(1), 0);
    EXPECT_TRUE(grid.IsEmptyList());
    EXPECT_EQ(grid.Cells(0, 1), "");

    grid.setFocus();
    pressKey(grid, Qt::Key_Return);
    pressKey(grid, Qt::Key_Delete);
    // Aims at the top of the viewport, where the only data row has no height, so no record lies
    // under the click.
    doubleClickAt(grid, QPoint(20, 8));
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(dbls, 0);
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(testDialogs().shown.isEmpty()); // no confirmation asked either
}

TEST_F(GridTest, EnterAndDoubleClickReportTheRowOfARecord)
{
    // Rows 1 and 2 hold ids 11 and 12; setCurrentCell and doubleClickCell take the column first,
    // then the row.
    fillRows(grid, {"NO", "ID", "KODE"}, {{"11", "A"}, {"12", "B"}});
    QList<int> enters, dbls;
    QObject::connect(&grid, &TStringGrid::enterKey, [&](int r) { enters.append(r); });
    QObject::connect(&grid, &TStringGrid::dblClickRow, [&](int r) { dbls.append(r); });

    grid.setCurrentCell(2, 2);
    pressKey(grid, Qt::Key_Enter);
    doubleClickCell(grid, 2, 1);
    // Both signals carry the grid's row number, counted with the header as row 0.
    EXPECT_EQ(enters, QList<int>{2});
    EXPECT_EQ(dbls, QList<int>{1});

    // A row without id (column 1 empty) is not a record.
    grid.setCell(1, 2, QString());
    grid.setCurrentCell(2, 2);
    pressKey(grid, Qt::Key_Return);
    // After its id is cleared, row 2 no longer raises enterKey; the list still holds only the
    // earlier 2.
    EXPECT_EQ(enters, QList<int>{2});
}

TEST_F(GridTest, DeleteRunsOnlyWhenTheConfirmationIsAnsweredOk)
{
    fillRows(grid, {"NO", "ID", "KODE"}, {{"11", "A"}, {"12", "B"}});
    QList<int> deleted;
    QObject::connect(&grid, &TStringGrid::deleteConfirmed, [&](int r) { deleted.append(r); });
    grid.setCurrentCell(2, 2);

    // The first Delete takes the queued false and emits nothing; the second takes true and emits
    // row 2. Both times a confirmation is recorded, hence two shown boxes.
    testDialogs().confirmAnswers.push_back(false);
    pressKey(grid, Qt::Key_Delete);
    EXPECT_TRUE(deleted.isEmpty());

    testDialogs().confirmAnswers.push_back(true);
    pressKey(grid, Qt::Key_Delete);
    EXPECT_EQ(deleted, QList<int>{2});

    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[0].kind, "confirm");
    EXPECT_EQ(testDialogs().shown[0].text, "ANDA YAKIN RECORD INI AKAN DIHAPUS ? ");
}

// Nothing is connected to deleteConfirmed here, and Delete shows no confirmation at all.
TEST_F(GridTest, DeleteAsksNothingOnAGridWithoutDelete)
{
    fillRows(grid, {"NO", "ID", "KODE"}, {{"11", "A"}});
    grid.setCurrentCell(2, 1);
    pressKey(grid, Qt::Key_Delete);
    EXPECT_TRUE(testDialogs().shown.isEmpty());
}

TEST_F(GridTest, FillFromDatasetWritesIdFieldsChecksAndNumbers)
{
    Dataset ds({{"f_id", FieldType::Integer}, {"f_kode", FieldType::String},
                {"f_tanggal", FieldType::Date}, {"fn_menu", FieldType::Integer}});
    const QList<QVariantList> values = {{7, "K-07", QDate(2009, 2, 1), 1},
                                        {3, QVariant(), QDate(2008, 12, 31), 0}};
    for (const QVariantList &v : values) {
        const int r = ds.appendRow();
        for (int c = 0; c < v.size(); ++c)
            ds.setValue(r, c, v[c]);
    }

    // Fields map a dataset field to a grid column; checkField turns fn_menu into a box in
    // checkColumn, 1 checked and 0 unchecked but still present.
    GridFill fill;
    fill.idField = "f_id";
    fill.fields = {{"f_kode", 3}, {"f_tanggal", 4}};
    fill.checkColumn = 2;
    fill.checkField = "fn_menu";
    fill.flagColumn = 5;
    grid.Fill({"NO", "ID", "CHECK", "KODE", "TANGGAL", "FLAG"}, ds, fill);

    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(column(1), QStringList({"7", "3"}));
    EXPECT_EQ(column(3), QStringList({"K-07", ""})); // NULL shows as empty text
    // Dates come out as dd/MM/yyyy: QDate(2009, 2, 1) reads 01/02/2009.
    EXPECT_EQ(column(4), QStringList({"01/02/2009", "31/12/2008"}));
    // The flag column gets "0" on every filled row and, like the id column, width 0.
    EXPECT_EQ(column(5), QStringList({"0", "0"}));
    EXPECT_TRUE(grid.GetCheckBoxState(2, 1));
    EXPECT_FALSE(grid.GetCheckBoxState(2, 2));
    EXPECT_TRUE(grid.HasCheckBox(2, 2));
    EXPECT_EQ(grid.ColWidths(1), 0);
    EXPECT_EQ(grid.ColWidths(5), 0);
    EXPECT_GT(grid.ColWidths(3), 30);
    // Filled rows are 25 high, where the empty list's placeholder was 0.
    EXPECT_EQ(grid.RowHeights(1), 25);
    EXPECT_FALSE(grid.isRowHidden(0));

    // A wrong field name is refused before the list is touched.
    fill.fields = {{"f_nosuch", 3}};
    EXPECT_THROW(grid.Fill({"NO", "ID", "X"}, ds, fill), DatasetError);
    EXPECT_EQ(column(1), QStringList({"7", "3"}));

    // An empty result is the empty list again.
    Dataset none({{"f_id", FieldType::Integer}, {"f_kode", FieldType::String}});
    GridFill plain;
    plain.idField = "f_id";
    plain.fields = {{"f_kode", 2}};
    // An empty dataset returns the grid to the empty list, placeholder height 0 again.
    grid.Fill({"NO", "ID", "KODE"}, none, plain);
    EXPECT_TRUE(grid.IsEmptyList());
    EXPECT_EQ(grid.RowHeights(1), 0);
}

// A plain fill shows the dataset's rows without copying their texts: what the grid shows
// must not follow later changes of the dataset filled from, and every grid operation
// must work on such rows as on rows written cell by cell.
TEST_F(GridTest, RowsShownFromADatasetStayAsFilledAndTakeEveryChange)
{
    // Builds a dataset of id, name and date, writing each row's values by column index in field
    // order.
    auto dataset = [](const QList<QVariantList> &values) {
        Dataset ds({{"f_id", FieldType::Integer}, {"f_nama", FieldType::String}, {"f_tgl", FieldType::Date}});
        for (const QVariantList &v : values) {
            const int r = ds.appendRow();
            for (int c = 0; c < v.size(); ++c)
                ds.setValue(r, c, v[c]);
        }
        return ds;
    };
    GridFill fill;
    fill.idField = "f_id";
    fill.fields = {{"f_nama", 2}, {"f_tgl", 3}};
    fill.flagColumn = 4;
    auto ds = std::make_unique<Dataset>(dataset({{7, "BUDI", QDate(2009, 2, 1)}, {3, QVariant(), QDate(2008, 12, 31)}}));
    grid.Fill({"NO", "ID", "NAMA", "TANGGAL", "FLAG"}, *ds, fill);
    // Changing and then destroying the dataset before the grid is read proves the shown rows no
    // longer depend on it.
    ds->setValue(0, 1, QStringLiteral("GANTI"));
    ds.reset();
    EXPECT_EQ(grid.Rows(1), QStringList({"1", "7", "BUDI", "01/02/2009", "0"}));
    EXPECT_EQ(grid.Rows(2), QStringList({"2", "3", "", "31/12/2008", "0"}));
    EXPECT_FALSE(grid.IsEmptyList());

    // Appended rows continue the numbering in column 0, here with 3.
    grid.AppendRows(dataset({{5, "ANI", QDate(2010, 1, 5)}}), fill);
    EXPECT_EQ(column(1), QStringList({"7", "3", "5"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));

    grid.setCell(2, 2, QStringLiteral("CICI"));
    // Before the sort, row 3 is ANI; its colour and the box on BUDI's row 1 must travel with their
    // rows.
    grid.setRowColor(3, Qt::red);
    grid.AddCheckBox(4, 1, true);
    EXPECT_EQ(grid.Rows(2), QStringList({"2", "3", "CICI", "31/12/2008", "0"}));
    EXPECT_EQ(grid.Rows(3), QStringList({"3", "5", "ANI", "05/01/2010", "0"}));
    EXPECT_EQ(grid.CellColor(2, 3), QColor(Qt::red));
    EXPECT_TRUE(grid.GetCheckBoxState(4, 1));

    // Sorting by name gives ANI, BUDI, CICI: column 0 is renumbered from the top, while ids,
    // colour and box follow their rows, red to row 1 and the box to row 2.
    grid.SortByColumn(2, true);
    EXPECT_EQ(column(2), QStringList({"ANI", "BUDI", "CICI"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(1), QStringList({"5", "7", "3"}));
    EXPECT_EQ(grid.CellColor(2, 1), QColor(Qt::red));
    EXPECT_TRUE(grid.GetCheckBoxState(4, 2));
    grid.setCurrentCell(2, 1);
    // FindNext ignores case by default and lands on CICI's row 3.
    EXPECT_TRUE(grid.FindNext(QStringLiteral("cici"), GridFindOptions()));
    EXPECT_EQ(grid.Row(), 3);

    // RemoveRows takes a first row and a count; removing the last two rows leaves the empty list.
    grid.RemoveRows(1, 1);
    EXPECT_EQ(column(1), QStringList({"7", "3"}));
    grid.RemoveRows(1, 2);
    EXPECT_TRUE(grid.IsEmptyList());
}

// Rows shown from a dataset are measured from their stored bytes where those are their
// text: every column comes out as wide as when the same texts are written cell by cell.
TEST_F(GridTest, ColumnsFitTheirWidestTextAlikeWhetherShownFromADatasetOrWritten)
{
    // Mixes types and awkward texts: a memo of two lines, non-ASCII letters, NULLs, a 64-bit
    // integer and an empty string.
    Dataset ds({{"f_id", FieldType::Integer}, {"f_kode", FieldType::String}, {"f_ket", FieldType::Memo},
                {"f_tgl", FieldType::Date}, {"f_jumlah", FieldType::Numeric}, {"f_besar", FieldType::LargeInt}});
    const QList<QVariantList> values = {
        {7, "K-07", "WWWWWWWWWWWWWWWW\nWWWWWWWWWWWWWWWW", QDate(2009, 2, 1), "1500.50", 12},
        {123456, QStringLiteral("\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9 \u03a9"), "BARIS SATU",
         QDate(2010, 12, 31), "2.00", QVariant()},
        {3, QVariant(), "iiiiiiiiiiiiiiiiiiiiiiii", QVariant(), QVariant(), 9876543210LL},
        {4, "MMMMMMMM", "", QDate(2011, 1, 1), "0", 0},
    };
    for (const QVariantList &v : values) {
        const int r = ds.appendRow();
        for (int c = 0; c < v.size(); ++c)
            ds.setValue(r, c, v[c]);
    }
    const QStringList headers = {"NO", "ID", "KODE", "KETERANGAN", "TANGGAL", "JUMLAH", "BESAR"};
    GridFill fill;
    fill.idField = "f_id";
    fill.fields = {{"f_kode", 2}, {"f_ket", 3}, {"f_tgl", 4}, {"f_jumlah", 5}, {"f_besar", 6}};
    // Showing the id column lets its width be compared as well.
    grid.setIdColumnHidden(false);
    grid.Fill(headers, ds, fill);

    TStringGrid written;
    written.setIdColumnHidden(false);
    written.ResetGrid(headers);
    // The second grid gets the same texts in columns 1 onward through setCell, then is sized with
    // the same margin Fill used.
    written.setRowCount(grid.RowCount());
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColCount(); ++c)
            written.setCell(c, r, grid.Cells(c, r));
    written.AutoSizeColumns(fill.margin);
    // Every column, 0 included, must match the grid filled from the dataset.
    for (int c = 0; c < grid.ColCount(); ++c)
        EXPECT_EQ(grid.ColWidths(c), written.ColWidths(c)) << "column " << c;
    // A text of two lines is as wide as its wider line.
    const QFontMetrics fm(grid.font());
    // The memo column's wider line is 16 W; 24 W bounds it from above, less than the 32 W both
    // lines would take side by side, and wider than the 24 narrow i of the third row.
    EXPECT_GT(grid.ColWidths(3), fm.horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWW")));
    EXPECT_LT(grid.ColWidths(3), fm.horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW")));
}

TEST_F(GridTest, HeaderClickSortsByValueAndKeepsColumn0NumberedFromTheTop)
{
    // Values sorted as text would give 10, 100, 2, 9; by value they give 2, 9, 10, 100, and the
    // ids d, b, a, c follow them.
    fillRows(grid, {"NO", "ID", "NILAI"}, {{"a", "10"}, {"b", "9"}, {"c", "100"}, {"d", "2"}});
    clickHeader(grid, 2);
    EXPECT_EQ(column(2), QStringList({"2", "9", "10", "100"}));
    EXPECT_EQ(column(1), QStringList({"d", "b", "a", "c"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4"}));

    clickHeader(grid, 2); // second click: the other direction
    EXPECT_EQ(column(2), QStringList({"100", "10", "9", "2"}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4"}));
}

// One sorting rule: its label for the failure message, the column's texts in order and their
// expected ascending order.
struct SortCase {
    const char *rule;
    QStringList input;
    QStringList ascending;
};

class GridSortTest : public GridTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(GridSortTest, Ascending)
{
    QList<QStringList> rows;
    // Each row gets id i + 1 and its input text in column 2.
    for (int i = 0; i < GetParam().input.size(); ++i)
        rows.append({QString::number(i + 1), GetParam().input[i]});
    fillRows(grid, {"NO", "ID", "X"}, rows);
    grid.SortByColumn(2, true);
    EXPECT_EQ(column(2), GetParam().ascending) << GetParam().rule;
}

// Names come from the index as case0 to case4, since gtest test names cannot hold the spaces of
// the labels.
INSTANTIATE_TEST_SUITE_P(
    Rules, GridSortTest,
    ::testing::Values(
        SortCase{"amounts with thousands separators by value",
                 {"1,250,000", "950,000", "75,000"}, {"75,000", "950,000", "1,250,000"}},
        SortCase{"dates dd/mm/yyyy by date, not by day",
                 {"02/01/2009", "31/12/2008", "15/06/2008"}, {"15/06/2008", "31/12/2008", "02/01/2009"}},
        SortCase{"codes with numbers in natural order", {"A10", "a2", "A1"}, {"A1", "a2", "A10"}},
        SortCase{"empty cells first, then numbers, then text", {"abc", "", "5"}, {"", "5", "abc"}},
        SortCase{"equal keys keep their order", {"x", "X", "x"}, {"x", "X", "x"}}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(GridTest, CheckAllSetsEveryBoxAndClicksAreReported)
{
    fillRows(grid, {"NO", "ID", "CHECK"}, {{"1"}, {"2"}, {"3"}});
    // SetAllCheckBoxes touches only cells that have a box; row 3 gains none.
    for (int r = 1; r <= 2; ++r) // row 3 has no box
        grid.AddCheckBox(2, r, false);
    grid.SetAllCheckBoxes(2, true);
    EXPECT_EQ(grid.CheckedRows(2), QList<int>({1, 2}));
    EXPECT_FALSE(grid.HasCheckBox(2, 3));

    QList<std::pair<int, bool>> clicks; // row, state
    QObject::connect(&grid, &TStringGrid::checkBoxClicked,
                     [&](int, int row, bool on) { clicks.append({row, on}); });
    // Model row 1 is grid row 2: the model counts from the first data row, with the header outside
    // it.
    const QModelIndex cell = grid.gridModel()->index(1, 2);
    mouseAt(grid.viewport(), QEvent::MouseButtonPress, grid.visualRect(cell).center());
    mouseAt(grid.viewport(), QEvent::MouseButtonRelease, grid.visualRect(cell).center());
    EXPECT_FALSE(grid.GetCheckBoxState(2, 2));
    ASSERT_EQ(clicks.size(), 1);
    // The signal gives column, row and new state; only row and state are kept, and row 2 was
    // turned off.
    EXPECT_EQ(clicks[0], std::make_pair(2, false));

    grid.SetAllCheckBoxes(2, false);
    EXPECT_TRUE(grid.CheckedRows(2).isEmpty());
    EXPECT_EQ(clicks.size(), 1); // the program's changes are not clicks
}

// A row locked by its flag cell keeps its box and cells against clicks, keys and edits,
// also after a sort has moved it; the program still sets it.
TEST_F(GridTest, LockedRowsKeepTheirBoxesAndCellsWhereverTheyAreSorted)
{
    // Row 1 (id 1, name B, flag 1) is locked and checked; row 2 (id 2, name A, flag 0) is open and
    // unchecked.
    fillRows(grid, {"NO", "ID", "CHECK", "NAMA", "FLAG"}, {{"1", "", "B", "1"}, {"2", "", "A", "0"}});
    for (int r = 1; r <= 2; ++r)
        grid.AddCheckBox(2, r, r == 1);
    grid.setColEditable(3, true);
    // The hook reads the flag cell of whatever row it is asked about, so the lock follows the row
    // after a sort.
    grid.setRowLockHook([this](int row) { return grid.Cells(4, row) == QStringLiteral("1"); });
    // Sorting by name puts A first, so the locked, checked row moves to row 2.
    grid.SortByColumn(3, true); // the locked row is row 2 now

    const auto click = [this](int row) {
        const QPoint at = grid.visualRect(grid.gridModel()->index(row - 1, 2)).center();
        mouseAt(grid.viewport(), QEvent::MouseButtonPress, at);
        mouseAt(grid.viewport(), QEvent::MouseButtonRelease, at);
    };
    // A click on the locked row 2 changes nothing; a click on the open row 1 turns its box on.
    click(2);
    click(1);
    EXPECT_TRUE(grid.RowLocked(2));
    EXPECT_TRUE(grid.GetCheckBoxState(2, 2));
    EXPECT_TRUE(grid.GetCheckBoxState(2, 1)); // the open row toggles
    // Model index (1, 3) is the locked row's name cell: setData is refused and the cell is not
    // editable, while row 1's name cell (0, 3) accepts an edit.
    EXPECT_FALSE(grid.gridModel()->setData(grid.gridModel()->index(1, 3), QStringLiteral("X"), Qt::EditRole));
    EXPECT_FALSE(grid.gridModel()->flags(grid.gridModel()->index(1, 3)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.Cells(3, 2), QStringLiteral("B"));
    EXPECT_TRUE(grid.gridModel()->setData(grid.gridModel()->index(0, 3), QStringLiteral("Y"), Qt::EditRole));

    // SetCheckBoxState from the program still changes a locked row.
    grid.SetCheckBoxState(2, 2, false);
    EXPECT_FALSE(grid.GetCheckBoxState(2, 2));
}

TEST_F(GridTest, DataRowsAreBandedCreamAndWhite)
{
    fillRows(grid, {"NO", "ID", "X"}, {{"1", "a"}, {"2", "b"}, {"3", "S"}});
    // Odd data rows are cream and even rows white; column 0 takes the palette's button colour.
    EXPECT_EQ(grid.CellColor(2, 1), QColor(255, 251, 240));
    EXPECT_EQ(grid.CellColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(grid.CellColor(0, 2), grid.palette().color(QPalette::Button));
    grid.setRowColor(2, Qt::green);
    EXPECT_EQ(grid.CellColor(2, 2), QColor(Qt::green));
    // The hook returns yellow only for the text S, in row 3; setRowColor had already turned row 2
    // green.
    grid.setColorHook([](int, int, const QString &t) { return t == "S" ? QColor(Qt::yellow) : QColor(); });
    EXPECT_EQ(grid.CellColor(2, 3), QColor(Qt::yellow));
}

TEST_F(GridTest, CellsKeepTheirTextWhenNeighboursChangeLength)
{
    grid.ResetGrid({"NO", "ID", "A", "B"});
    grid.setRowCount(3);
    // Cells are written out of column order and shortened and lengthened in turn; each keeps only
    // its own text.
    grid.setCell(3, 1, "ddd");
    grid.setCell(1, 1, "x");
    grid.setCell(2, 1, "a much longer text");
    grid.setCell(1, 1, "");
    grid.setCell(2, 2, "row two");
    // Column 0 stays empty here since no row was numbered by a fill.
    EXPECT_EQ(grid.Rows(1), QStringList({"", "", "a much longer text", "ddd"}));
    grid.setCell(2, 1, "s");
    EXPECT_EQ(grid.Rows(1), QStringList({"", "", "s", "ddd"}));

    // Shrinking drops only the last column; growing adds empty cells after the kept ones.
    grid.setColCount(3); // the last column goes, the others stay
    EXPECT_EQ(grid.Rows(1), QStringList({"", "", "s"}));
    grid.setColCount(5);
    EXPECT_EQ(grid.Rows(1), QStringList({"", "", "s", "", ""}));
    grid.setCell(4, 1, "e");
    EXPECT_EQ(grid.Rows(1), QStringList({"", "", "s", "", "e"}));
    EXPECT_EQ(grid.Rows(2), QStringList({"", "", "row two", "", ""}));
}

TEST_F(GridTest, RemovingTheLastRowLeavesTheEmptyList)
{
    fillRows(grid, {"NO", "ID", "X"}, {{"1", "a"}, {"2", "b"}});
    grid.RemoveRows(1, 1);
    EXPECT_EQ(grid.RowCount(), 2);
    // After removing row 1, the second record's id 2 moves up to row 1.
    EXPECT_EQ(grid.Cells(1, 1), "2");
    grid.RemoveRows(1, 1);
    EXPECT_TRUE(grid.IsEmptyList());
    EXPECT_EQ(grid.RowHeights(1), 0);
}

TEST_F(GridTest, FindMovesToTheNextMatchingCell)
{
    fillRows(grid, {"NO", "ID", "NAMA"}, {{"1", "Budi"}, {"2", "Ani"}, {"3", "budiman"}});
    // The search starts after the current cell, column 0 of row 1, so the match in column 2 of row
    // 1 is found first.
    grid.setCurrentCell(0, 1);
    EXPECT_TRUE(grid.FindNext("budi", {}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.FindNext("budi", {}));
    // A match is a case-insensitive substring by default, so budiman in row 3 is next; after it
    // FindNext returns false rather than starting again from the top.
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_FALSE(grid.FindNext("budi", {}));
    grid.setCurrentCell(0, 1);
    GridFindOptions whole;
    whole.wholeCell = true;
    whole.caseSensitive = true;
    // Whole cell and exact case reject both Budi and budiman.
    EXPECT_FALSE(grid.FindNext("budi", whole));
    grid.ShowFindDialog();
    auto *dlg = grid.findChild<QDialog *>("AdvGridFindDialog1");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Cari Data");
    dlg->close();
}

TEST_F(GridTest, CsvRoundTripKeepsDelimitersQuotesAndLineBreaks)
{
    // One text holds the semicolon delimiter and quotes, the other a line break.
    fillRows(grid, {"NO", "ID", "NAMA"}, {{"1", "Jl. A; No \"5\""}, {"2", "dua\nbaris"}});
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    grid.SaveToCSV(path);

    TStringGrid other;
    other.LoadFromCSV(path);
    // Loading yields the header as row 0 plus both data rows, with the saved numbers in column 0.
    EXPECT_EQ(other.RowCount(), 3);
    EXPECT_EQ(other.Rows(0), QStringList({"NO", "ID", "NAMA"}));
    EXPECT_EQ(other.Rows(1), QStringList({"1", "1", "Jl. A; No \"5\""}));
    EXPECT_EQ(other.Rows(2), QStringList({"2", "2", "dua\nbaris"}));

    grid.ResetGrid({"NO", "ID", "NAMA"});
    grid.SaveToCSV(path);
    other.LoadFromCSV(path);
    EXPECT_TRUE(other.IsEmptyList());
    // A missing file raises TarveloError rather than leaving an empty grid.
    EXPECT_THROW(other.LoadFromCSV(path + ".missing"), TarveloError);
}

// A stored name must not become a spreadsheet formula in the saved file; numbers stay
// numbers, and loading the file gives back the texts as the grid held them.
TEST_F(GridTest, CsvWritesFormulaTextAfterAnApostropheAndReadsItBack)
{
    // Texts starting with =, @ or + and a lone - are saved after an apostrophe; -1.500,00 and -5
    // are numbers and are saved as they are.
    fillRows(grid, {"NO", "ID", "NAMA", "SALDO"},
             {{"1", "=HYPERLINK(\"http://x\";\"klik\")", "-1.500,00"}, {"2", "@BUDI", "-5"}, {"3", "+62 812", "-"}});
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    grid.SaveToCSV(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // A field holding the delimiter or quotes is quoted, its quotes doubled, and the apostrophe
    // goes inside the quotes; rows end in CR LF.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n1;1;\"'=HYPERLINK(\"\"http://x\"\";\"\"klik\"\")\";-1.500,00\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n2;2;'@BUDI;-5\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n3;3;'+62 812;'-\r\n"))) << text.toStdString();

    TStringGrid other;
    other.LoadFromCSV(path);
    // Loading strips the apostrophes again, so each row, header included, reads as the grid held
    // it.
    for (int r = 0; r < grid.RowCount(); ++r)
        EXPECT_EQ(other.Rows(r), grid.Rows(r)) << r;
}

// A header of two lines gets a header row high enough for both, and its column is as
// wide as its longer line, not as both lines side by side.
TEST_F(GridTest, AHeaderOfTwoLinesShowsBothLines)
{
    grid.ResetGrid({"NO", "ID", "AMOUNT_1\nBKKFM"});
    const QFontMetrics fm(grid.horizontalHeader()->font());
    // The header row grows to at least two line spacings and returns to 30 once the headers have a
    // single line again.
    EXPECT_GE(grid.RowHeights(0), 2 * fm.lineSpacing());
    EXPECT_LT(grid.ColWidths(2), fm.horizontalAdvance(QStringLiteral("AMOUNT_1 BKKFM")));
    EXPECT_GE(grid.ColWidths(2), fm.horizontalAdvance(QStringLiteral("AMOUNT_1")));
    grid.ResetGrid({"NO", "ID", "KODE"});
    EXPECT_EQ(grid.RowHeights(0), 30);
}

// With copy on click, a click copies the selected cells: cells by tabs, rows by line
// breaks, hidden columns left out.
TEST_F(GridTest, AClickCopiesTheSelectedCellsToTheClipboard)
{
    // The id column, here 11 and 12, is hidden and is left out of the copied text.
    fillRows(grid, {"NO", "ID", "KODE", "NAMA"}, {{"11", "A", "ANI"}, {"12", "B", "BAYU"}});
    grid.setCopyOnClick(true);
    QApplication::clipboard()->clear();
    grid.selectAll();
    EXPECT_EQ(grid.SelectedCellsText(), QStringLiteral("1\tA\tANI\n2\tB\tBAYU"));
    // Model index (1, 3) is grid row 2, column 3: the click selects that one cell and copies BAYU.
    const QRect cell = grid.visualRect(grid.model()->index(1, 3));
    mouseAt(grid.viewport(), QEvent::MouseButtonPress, cell.center());
    mouseAt(grid.viewport(), QEvent::MouseButtonRelease, cell.center());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("BAYU"));
}

} // namespace
