#include "platform/columncombo.h"

#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The department selector's shape: hidden id, code, name, hidden programme type.
class ColumnComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo.addColumn(0);
        combo.addColumn(30, Qt::AlignCenter);
        combo.addColumn(60);
        combo.addColumn(0);
        combo.setDropDownWidth(400);
        combo.addRow({"11", "TE", "Teknik Elektro", "A"});
        combo.addRow({"12", "TM", "Teknik Mesin", "B"});
        combo.addRow({"13", "AK", "Akuntansi", "A"});
    }
    TColumnComboBox combo{nullptr, "cmbJurusan"};
};

TEST_F(ColumnComboTest, SelectByKeyFindsColumn0AndChoosesNoneWhenAbsent)
{
    EXPECT_EQ(combo.selectByKey("12"), 1);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.selectedText(2), "Teknik Mesin");
    EXPECT_EQ(combo.selectedText(3), "B");

    EXPECT_EQ(combo.selectByKey("TE"), -1); // a code is not a key
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.selectedText(0), "");

    EXPECT_EQ(combo.selectByColumn(1, "AK"), 2);
    EXPECT_EQ(combo.columnText(2, 0), "13");
}

TEST_F(ColumnComboTest, RedWhileNothingIsChosen)
{
    combo.setItemIndex(0);
    combo.MarkUnselected();
    EXPECT_FALSE(combo.isMarkedRed());
    combo.selectByKey("99");
    EXPECT_TRUE(combo.isMarkedRed());
    EXPECT_EQ(combo.palette().color(QPalette::Button), QColor(255, 0, 0));
    combo.setItemIndex(2);
    EXPECT_FALSE(combo.isMarkedRed());
    EXPECT_NE(combo.palette().color(QPalette::Button), QColor(255, 0, 0));
}

TEST_F(ColumnComboTest, ZeroWidthColumnsAreHiddenInTheDropDown)
{
    auto *view = qobject_cast<QTreeView *>(combo.view());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_FALSE(view->isColumnHidden(1));
    EXPECT_TRUE(view->isColumnHidden(3));
}

TEST_F(ColumnComboTest, ColumnsSizedByCharactersShowTheirLongestTextWhole)
{
    // Capitals and the class times are wider than the characters' count allows.
    struct Case { const char *text; int col; int perChar; } cases[] = {
        {"ADMINISTRASI NIAGA", 2, 5},
        {"TEKNIK INFORMATIKA", 2, 5},
        {"MALAM", 3, 7},
        {"Akuntansi", 2, 5},
    };
    combo.addColumn(80);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QStringList row = {"20", "XX", "", "", "A"};
        row[c.col] = QString::fromUtf8(c.text);
        combo.addRow(row);
        combo.fitColumnToLongest(c.col, c.perChar);
        const int need = std::max(combo.fontMetrics().horizontalAdvance(row[c.col]),
                                  combo.view()->fontMetrics().horizontalAdvance(row[c.col]));
        EXPECT_GT(combo.columnWidth(c.col), need);
        // Never narrower than the characters' count.
        int longest = 0;
        for (int i = 0; i < combo.ItemCount(); ++i)
            longest = std::max(longest, int(combo.columnText(i, c.col).size()));
        EXPECT_GE(combo.columnWidth(c.col), longest * c.perChar);
        combo.clearItems();
    }
}

// A programme list of more items than the drop-down shows at once: its right-aligned last
// column lies whole beside the scroll bar, as it does in a short list.
TEST_F(ColumnComboTest, TheLastColumnLiesWholeBesideTheDropDownsScrollBar)
{
    for (const int items : {3, 30}) {
        SCOPED_TRACE(items);
        TColumnComboBox programmes(nullptr, "cmbProgdi");
        programmes.addColumn(0);
        programmes.addColumn(50, Qt::AlignCenter);
        programmes.addColumn(100);
        programmes.addColumn(100, Qt::AlignRight);
        programmes.setDropDownWidth(300);
        for (int i = 0; i < items; ++i)
            programmes.addRow({QString::number(i), "KS", "KONSTRUKSI SIPIL NOMOR " + QString::number(i), "K"});
        programmes.fitColumnToLongest(2, 7);
        programmes.show();
        programmes.showPopup();
        auto *view = qobject_cast<QTreeView *>(programmes.view());
        ASSERT_NE(view, nullptr);
        const int right = view->header()->sectionViewportPosition(3) + view->header()->sectionSize(3);
        EXPECT_LE(right, view->viewport()->width());
        programmes.hidePopup();
    }
}

// The closed box shows its last column in the rest of the box: a right-aligned code ends
// at the text field's edge and shows whole, at the box's own width and where a layout left
// it narrower than its columns.
TEST_F(ColumnComboTest, TheClosedBoxShowsARightAlignedCodeWhole)
{
    TColumnComboBox programmes(nullptr, "cmbProgdi");
    programmes.addColumn(0);
    programmes.addColumn(50, Qt::AlignCenter);
    programmes.addColumn(100);
    programmes.addColumn(100, Qt::AlignRight);
    programmes.addRow({"1", "", "", "KS"});
    programmes.setItemIndex(0);
    const int code = programmes.fontMetrics().boundingRect(QStringLiteral("KS")).width();
    for (const int width : {programmes.sizeHint().width(), programmes.sizeHint().width() - 60}) {
        SCOPED_TRACE(width);
        programmes.resize(width, programmes.sizeHint().height());
        QStyleOptionComboBox opt;
        opt.initFrom(&programmes);
        const QRect field = programmes.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                                               &programmes);
        const QImage image = programmes.grab().toImage();
        // The code's ink: the dark pixels in the text field.
        int left = field.right() + 1;
        int right = field.left() - 1;
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.left(); x <= field.right(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LE(left, right) << "the code does not show";
        EXPECT_GE(right - left + 1, code - 2);
    }
}

TEST_F(ColumnComboTest, ChangedFiresForEveryNewChoiceAndClearingChoosesNothing)
{
    QList<int> changes;
    QObject::connect(&combo, &TColumnComboBox::changed, [&](int i) { changes.append(i); });
    combo.setItemIndex(2);
    combo.setItemIndex(2);
    combo.setItemIndex(7); // out of range: nothing chosen
    EXPECT_EQ(changes, QList<int>({2, -1}));
    combo.clearColumns();
    EXPECT_EQ(combo.ItemCount(), 0);
    EXPECT_EQ(combo.ItemIndex(), -1);
}

} // namespace
