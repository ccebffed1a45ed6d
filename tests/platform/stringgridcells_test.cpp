// The grid of lists entered from their last row: the entry row that stays below the
// records, multi-line cells with rows grown to fit, and the code and number editors.

#include "tests/support/gui.h"

#include "database/dataset.h"
#include "platform/gridcells.h"
#include "tests/support/scripteddialogs.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

Dataset codes(const QStringList &ids, const QStringList &texts)
{
    Dataset ds({{"f_id", FieldType::Integer}, {"f_teks", FieldType::String}});
    for (int i = 0; i < ids.size(); ++i) {
        const int r = ds.appendRow();
        ds.setValue(r, 0, ids[i].toInt());
        ds.setValue(r, 1, texts[i]);
    }
    return ds;
}

class EntryGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        testDialogs().reset();
        grid.setEmptyLastRow(true);
        grid.resize(600, 400);
        grid.show();
        fill.idField = "f_id";
        fill.fields = {{"f_teks", 2}};
    }
    QStringList col(int c) const
    {
        QStringList out;
        for (int r = 1; r < grid.RowCount(); ++r)
            out << grid.Cells(c, r);
        return out;
    }

    TStringGrid grid;
    GridFill fill;
    const QStringList headers{"NO", "ID", "TEKS"};
};

TEST_F(EntryGrid, AnEmptyListShowsItsEntryRowAndDoubleClickingItReportsTheCellOnly)
{
    grid.ResetGrid(headers);
    EXPECT_TRUE(grid.IsEmptyList());
    EXPECT_TRUE(grid.IsEntryRow(1));
    EXPECT_EQ(grid.RowHeights(1), 25);
    EXPECT_FALSE(grid.isRowHidden(0));

    QList<std::pair<int, int>> cells;
    int rows = 0;
    QObject::connect(&grid, &TStringGrid::dblClickCell, [&](int c, int r) { cells.append({c, r}); });
    QObject::connect(&grid, &TStringGrid::dblClickRow, [&](int) { ++rows; });
    doubleClickCell(grid, 2, 1);
    EXPECT_EQ(cells, (QList<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(EntryGrid, FillsKeepOneEntryRowLastThroughAppendAndSort)
{
    grid.Fill(headers, codes({"1", "2"}, {"b", "c"}), fill);
    EXPECT_EQ(col(2), QStringList({"b", "c", ""}));
    EXPECT_EQ(col(0), QStringList({"1", "2", ""})); // the entry row has no number
    EXPECT_TRUE(grid.IsEntryRow(3));
    EXPECT_FALSE(grid.IsEntryRow(2));

    grid.AppendRows(codes({"3"}, {"a"}), fill);
    EXPECT_EQ(col(2), QStringList({"b", "c", "a", ""}));

    grid.SortByColumn(2, true);
    EXPECT_EQ(col(2), QStringList({"a", "b", "c", ""}));
    grid.SortByColumn(2, false);
    EXPECT_EQ(col(2), QStringList({"c", "b", "a", ""}));
    EXPECT_EQ(col(0), QStringList({"1", "2", "3", ""}));
}

TEST_F(EntryGrid, MultiLineCellsGrowTheirRowAndSizeTheColumnByTheWidestLine)
{
    grid.Fill(headers, codes({"1", "2"}, {"SENIN\nRABU\nJUMAT", "SELASA"}), fill);
    grid.AutoSizeColumns(30);
    const int line = QFontMetrics(grid.font()).lineSpacing();
    const int oneLine = QFontMetrics(grid.font()).horizontalAdvance("SENIN RABU JUMAT");
    EXPECT_LT(grid.ColWidths(2), oneLine + 30); // not the lines side by side

    grid.AutoSizeRows(10);
    EXPECT_EQ(grid.RowHeights(1), std::max(25, 3 * line + 10));
    EXPECT_EQ(grid.RowHeights(2), std::max(25, line + 10)); // one line: never shrinks below 25
    EXPECT_GE(grid.rowHeight(0), 3 * line + 10);           // the view shows the grown row
}

// Edits a cell through its editor as the operator does: open it, change it, press Enter.
template <class Editor>
void editCell(TStringGrid &grid, int col, int row, const std::function<void(Editor *)> &change)
{
    grid.setCurrentCell(col, row);
    grid.edit(grid.gridModel()->index(row - 1, col));
    auto *editor = grid.viewport()->findChild<Editor *>();
    ASSERT_NE(editor, nullptr);
    change(editor);
    pressKey(editor, Qt::Key_Return, QStringLiteral("\r"));
    // The delegate commits on the next turn of the event loop; the editor then goes.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GridEditors, TheCodeListEndsWithAnEmptyEntryAndTheSpinBoxTakesWholeNumbers)
{
    TStringGrid grid;
    grid.resize(600, 300);
    grid.show();
    fillRows(grid, {"NO", "ID", "STATUS", "JAM"}, {{"7", "", ""}, {"8", "H", "2"}});
    grid.setCodeEditor(2, {"H", "I", "S"});
    useNumberEditor(grid, 3, {.spin = true, .min = 0, .max = 99});
    QList<std::pair<int, int>> edited;
    QObject::connect(&grid, &TStringGrid::cellEdited, [&](int c, int r) { edited.append({c, r}); });

    QStringList offered;
    editCell<QComboBox>(grid, 2, 1, [&](QComboBox *c) {
        for (int i = 0; i < c->count(); ++i)
            offered << c->itemText(i);
        EXPECT_EQ(c->currentText(), ""); // an empty cell opens on the empty entry
        c->setCurrentIndex(c->findText("S"));
    });
    EXPECT_EQ(offered, QStringList({"H", "I", "S", ""}));
    EXPECT_EQ(grid.Cells(2, 1), "S");

    editCell<QComboBox>(grid, 2, 2, [](QComboBox *c) {
        EXPECT_EQ(c->currentText(), "H");
        c->setCurrentIndex(c->count() - 1);
    });
    EXPECT_EQ(grid.Cells(2, 2), ""); // the empty entry clears the cell

    editCell<QSpinBox>(grid, 3, 1, [](QSpinBox *s) {
        EXPECT_EQ(s->value(), 0); // an empty cell starts at the minimum
        s->setValue(4);
    });
    editCell<QSpinBox>(grid, 3, 2, [](QSpinBox *s) { EXPECT_EQ(s->value(), 2); });
    EXPECT_EQ(grid.Cells(3, 1), "4");
    EXPECT_EQ(grid.Cells(3, 2), "2");
    // An edit that leaves the text as it was reports nothing.
    EXPECT_EQ(edited, (QList<std::pair<int, int>>{{2, 1}, {2, 2}, {3, 1}}));
}

} // namespace
