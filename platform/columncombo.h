#pragma once
// A drop-down list whose items have several columns (key, code, name ...). A column of
// width 0 is hidden: screens keep database keys there and read them with columnText.
// The closed box shows the chosen item's visible columns side by side, the last one in
// the rest of the box; the drop-down shows every visible column at the given drop-down
// width. A visible column is never shown narrower than its longest text, whatever width
// the screen gave it, and the box may be squeezed by its layout (the columns then show
// whole in the drop-down).

#include <QComboBox>
#include <QList>
#include <QStringList>

class QStandardItemModel;
class QTreeView;

struct ComboColumn {
    int width = 100;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class TColumnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColumnComboBox(QWidget *parent = nullptr, const QString &name = QString());

    // Columns. Clearing the columns clears the items too.
    void clearColumns();
    void addColumn(int width, Qt::Alignment alignment = Qt::AlignLeft);
    int columnCount() const { return int(columns_.size()); }
    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    void setColumnAlignment(int col, Qt::Alignment alignment);
    // Sizes a column to pixelsPerChar times the length of its longest text, or wider
    // where the font needs more room to show every text whole.
    void fitColumnToLongest(int col, int pixelsPerChar);

    // Items: one text per column (missing ones are empty).
    void clearItems();
    void addRow(const QStringList &texts);
    int ItemCount() const { return count(); }
    QString columnText(int item, int col) const;
    // The chosen item's text in a column; empty while nothing is chosen.
    QString selectedText(int col) const { return columnText(ItemIndex(), col); }
    // The same for a value about to be stored: with no item chosen it throws TarveloError
    // naming the box, so a save stops before anything is sent instead of storing "".
    QString chosenText(int col) const;

    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int index);
    // Chooses the first item whose column 0 (or the given column) equals the text exactly;
    // chooses none (-1) when no item does. Returns the index chosen.
    int selectByKey(const QString &key) { return selectByColumn(0, key); }
    int selectByColumn(int col, const QString &text);

    // A visible column as the box and the drop-down show it: its width, or its longest
    // text's where that is wider; 0 for a hidden column.
    int shownColumnWidth(int col) const;
    int DropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int width) { dropDownWidth_ = width; }

    // From now on the box is red while no item is chosen and in the window colour
    // otherwise; applied at once.
    void MarkUnselected();
    bool isMarkedRed() const { return red_; }

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The chosen item changed, by the operator or by the program.
    void changed(int index);
    // The operator chose an item in the drop-down.
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void applyColumns();
    void updateMark();

    QStandardItemModel *items_;
    QTreeView *popup_;
    QList<ComboColumn> columns_;
    QList<int> longest_; // per column, the widest text's width with its padding
    int dropDownWidth_ = 0;
    bool marking_ = false;
    bool red_ = false;
    QPalette normalPalette_;
};
