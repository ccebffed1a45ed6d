#pragma once
// Edits in a list grid: which rows the operator changed, the save that writes only those
// rows, and the cell editors for amounts and marks.
//
// The changed rows are remembered in a hidden flag column of the grid ("1" changed, "0"
// or empty not), so the mark follows its row through sorting and a refill (GridFill's
// flagColumn) clears it.

#include <QObject>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class TStringGrid;

class GridEdits : public QObject {
    Q_OBJECT
public:
    // Marks a row when the operator commits a cell edit in it or ticks one of its boxes.
    GridEdits(TStringGrid &grid, int flagColumn);

    void markRow(int row); // for a change the window makes on the operator's behalf
    bool isChanged(int row) const;
    QList<int> changedRows() const;

    // Hands each changed row to perRow inside one NativeTransaction, with the batch walk's
    // progress and cursor, and clears the marks once committed; returns the number of
    // rows written. A refusal rolls every row back, keeps the marks (the operator mends
    // the row and saves again) and is rethrown for the default error box.
    int save(const std::function<void(int row)> &perRow, const QString &waitText = QString());

private:
    TStringGrid &grid_;
    int flagColumn_;
};

// Cell editor for a whole amount of rupiah that is not negative: digits, with "." or ","
// between thousands. The cell receives the amount as "#,##0" shows it; text that is no
// such amount is refused with a message and the cell keeps its value.
class AmountEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// Cell editor for a mark from 0 to 100: digits only. An empty mark is refused silently,
// one above 100 with "Nilai Tidak Boleh Lebih Besar Dari 100"; the cell keeps its value.
class MarkEditor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// Makes the column editable with that editor.
void useAmountEditor(TStringGrid &grid, int column);
void useMarkEditor(TStringGrid &grid, int column);
