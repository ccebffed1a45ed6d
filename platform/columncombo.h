#pragma once
// A drop-down list whose items have several columns (key, code, name ...). A column of
// width 0 is hidden: screens keep database keys there and read them with columnText.
// The closed box shows the chosen item's visible columns side by side; the drop-down
// shows every visible column at the given drop-down width.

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
    // Widens a column to pixelsPerChar times the length of its longest text.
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

    int DropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int width) { dropDownWidth_ = width; }

    // From now on the box is red while no item is chosen and in the window colour
    // otherwise; applied at once.
    void MarkUnselected();
    bool isMarkedRed() const { return red_; }

    void showPopup() override;
    QSize sizeHint() const override;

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
    int dropDownWidth_ = 0;
    bool marking_ = false;
    bool red_ = false;
    QPalette normalPalette_;
};
