#pragma once
// Cell kinds of the list grid beyond text and check boxes: a row of radio buttons that
// writes its choice into another column, a whole-number editor whose committed value
// passes a validate hook first, and a date editor with a hook after a date is accepted.

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class TStringGrid;

// Decides over a committed edit of cell (col, row) whose text changes to value: true lets
// the value into the cell, false undoes the edit (the cell keeps its text). The hook may
// store the value first; a hook that throws undoes the edit too, after the error box.
using CellValidate = std::function<bool(int col, int row, const QString &value)>;

// The radio buttons of one column, side by side in every data row. The cell shows the
// option whose value is the first character of valueColumn's text (none for an empty
// text or an unknown one); a click on an option writes its value into valueColumn and
// emits chosen. The values live only in valueColumn, so they follow the rows through a
// sort and a refill.
class RadioGroupCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    RadioGroupCells(TStringGrid &grid, int column, QStringList options, int valueColumn, QStringList values);

    int selected(int row) const; // the option shown in a data row, -1 for none
    void choose(int row, int option);
    // Where option n is painted in the cell's rectangle.
    QRect optionRect(const QRect &cell, int option) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void chosen(int row, int option);

private:
    TStringGrid &grid_;
    int column_;
    QStringList options_;
    int valueColumn_;
    QStringList values_;
};

// A whole number that is not negative, at most maxDigits digits. An unchanged value is
// not committed (and not validated).
class WholeNumberEditor : public QStyledItemDelegate {
public:
    WholeNumberEditor(QObject *parent, int maxDigits, CellValidate validate = {});
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    int maxDigits_;
    CellValidate validate_;
};

RadioGroupCells *useRadioGroupCells(TStringGrid &grid, int column, const QStringList &options, int valueColumn,
                                    const QStringList &values);
// Makes the column editable with a whole-number editor and the hook.
void useWholeNumberEditor(TStringGrid &grid, int column, int maxDigits = 9, CellValidate validate = {});

// A date typed or stepped as "dd/MM/yyyy" (an empty cell starts on today). The accepted
// date is written as "dd/MM/yyyy", then `accepted` runs for the cell, also when the date
// did not change.
using CellAccepted = std::function<void(int col, int row)>;
void useDateEditor(TStringGrid &grid, int column, CellAccepted accepted = {});
