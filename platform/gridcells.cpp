#include "platform/gridcells.h"

#include "database/dialogs.h"
#include "database/messages.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/stringgrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>

RadioGroupCells::RadioGroupCells(TStringGrid &grid, int column, QStringList options, int valueColumn,
                                 QStringList values)
    : QStyledItemDelegate(&grid), grid_(grid), column_(column), options_(std::move(options)),
      valueColumn_(valueColumn), values_(std::move(values))
{
}

int RadioGroupCells::selected(int row) const
{
    const QString text = grid_.Cells(valueColumn_, row);
    if (text.isEmpty())
        return -1;
    return int(values_.indexOf(text.left(1)));
}

void RadioGroupCells::choose(int row, int option)
{
    if (option < 0 || option >= values_.size() || row < 1 || row >= grid_.RowCount())
        return;
    grid_.setCell(valueColumn_, row, values_[option]);
    grid_.gridModel()->cellsChanged(row, row, column_, column_);
    Q_EMIT chosen(row, option);
}

QRect RadioGroupCells::optionRect(const QRect &cell, int option) const
{
    const int n = std::max<int>(1, int(options_.size()));
    const int w = cell.width() / n;
    return QRect(cell.left() + option * w, cell.top(), w, cell.height());
}

void RadioGroupCells::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    const int chosenOption = selected(index.row() + 1);
    for (int i = 0; i < options_.size(); ++i) {
        QStyleOptionButton button;
        button.rect = optionRect(option.rect, i).adjusted(2, 0, 0, 0);
        button.text = options_[i];
        button.state = QStyle::State_Enabled | (i == chosenOption ? QStyle::State_On : QStyle::State_Off);
        style->drawControl(QStyle::CE_RadioButton, &button, painter, option.widget);
    }
}

bool RadioGroupCells::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    for (int i = 0; i < options_.size(); ++i)
        if (optionRect(option.rect, i).contains(mouse->position().toPoint())) {
            choose(index.row() + 1, i);
            return true;
        }
    return false;
}

QSize RadioGroupCells::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setWidth(int(options_.size()) * (option.fontMetrics.horizontalAdvance(QStringLiteral("M-")) + 28));
    return s;
}

RadioGroupCells *useRadioGroupCells(TStringGrid &grid, int column, const QStringList &options, int valueColumn,
                                    const QStringList &values)
{
    auto *cells = new RadioGroupCells(grid, column, options, valueColumn, values);
    grid.setItemDelegateForColumn(column, cells);
    return cells;
}

namespace {

void replaceDelegate(TStringGrid &grid, int column, QAbstractItemDelegate *delegate)
{
    if (QAbstractItemDelegate *old = grid.itemDelegateForColumn(column))
        old->deleteLater();
    grid.setItemDelegateForColumn(column, delegate);
    grid.setColEditable(column, true);
}

class NumberCellEditor : public QStyledItemDelegate {
public:
    NumberCellEditor(QObject *parent, NumberCells how) : QStyledItemDelegate(parent), how_(std::move(how)) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        if (how_.spin) {
            auto *spin = new QSpinBox(parent);
            spin->setRange(how_.min, how_.max);
            return spin;
        }
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("NumberCellEditor"));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setMaxLength(how_.maxDigits);
        const QRegularExpression digits(QStringLiteral("[0-9]{0,%1}").arg(how_.maxDigits));
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString().trimmed();
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            bool ok = false;
            const int v = text.toInt(&ok);
            spin->setValue(ok ? v : how_.min);
        } else {
            static_cast<QLineEdit *>(editor)->setText(text);
        }
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        QString text;
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            spin->interpretText();
            text = QString::number(spin->value());
        } else {
            text = static_cast<QLineEdit *>(editor)->text().trimmed();
        }
        // The model's rows start under the header row of the grid.
        const int col = index.column();
        const int row = index.row() + 1;
        if (how_.commit == NumberCells::Commit::WriteThenSave) {
            model->setData(index, text, Qt::EditRole);
            if (!text.isEmpty() && how_.validate)
                runGuarded([&] {
                    how_.validate(col, row, text);
                    return true;
                });
            return;
        }
        if (model->data(index, Qt::EditRole).toString() == text)
            return;
        if (how_.validate && !runGuarded([&] { return how_.validate(col, row, text); }))
            return;
        model->setData(index, text, Qt::EditRole);
    }

private:
    NumberCells how_;
};

class DateCellEditor : public QStyledItemDelegate {
public:
    DateCellEditor(QObject *parent, CellAccepted accepted) : QStyledItemDelegate(parent), accepted_(std::move(accepted))
    {
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *edit = new TDatePicker(parent, QStringLiteral("DateCellEditor"));
        edit->setCalendarPopup(false);
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QDate d = QDate::fromString(index.data(Qt::EditRole).toString().trimmed(), QStringLiteral("dd/MM/yyyy"));
        static_cast<QDateEdit *>(editor)->setDate(d.isValid() ? d : Now().date());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QDateEdit *>(editor);
        // A date typed incomplete is not written: the cell keeps its date and the
        // operator is told.
        if (const auto *picker = qobject_cast<const TDatePicker *>(editor); picker && picker->isIncomplete()) {
            ShowMsg(picker->incompleteMessage(), 0);
            return;
        }
        edit->interpretText();
        model->setData(index, edit->date().toString(QStringLiteral("dd/MM/yyyy")), Qt::EditRole);
        if (accepted_)
            runGuarded([&] {
                accepted_(index.column(), index.row() + 1);
                return true;
            });
    }

private:
    CellAccepted accepted_;
};

} // namespace

void useNumberEditor(TStringGrid &grid, int column, NumberCells how)
{
    replaceDelegate(grid, column, new NumberCellEditor(&grid, std::move(how)));
}

void useDateEditor(TStringGrid &grid, int column, CellAccepted accepted)
{
    replaceDelegate(grid, column, new DateCellEditor(&grid, std::move(accepted)));
}
