/*
 * Cell editors for a grid's columns and the gate their checks pass through. decideCellEdit runs a
 * check with the program's dialogs swapped for a holder that keeps messages and error boxes. Once
 * the editor has closed, it closes a refused cell's still-open editor without commit, returns the
 * operator to that cell and shows what was held. The number and date delegates run their checks
 * through it; a refusing check runs before any write, except in the write-then-save mode, which
 * writes first and only reports. RadioGroupCells draws radio buttons in one column and stores the
 * chosen value in another.
 */
#include "platform/gridcells.h"

#include "database/dialogs.h"
#include "database/messages.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/datepicker.h"
#include "platform/mdi.h"
#include "platform/qtdialogs.h"
#include "platform/stringgrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QSpinBox>

namespace {

// The messages and error boxes of a cell's check, held to be shown once its editor has
// closed; questions need their answer now and are asked at once.
class HeldMessages : public Dialogs {
public:
    // One held box: error marks an errorBox, which has no caption and always the error icon.
    struct Held {
        bool error;
        QString text;
        QString caption;
        MessageIcon icon;
    };

    // next_ is the dialogs in place before, referenced and not owned; it must outlive the holder.
    explicit HeldMessages(Dialogs &next) : next_(next) {}
    void message(const QString &text, const QString &caption, MessageIcon icon) override
    {
        held.append({false, text, caption, icon});
    }
    void errorBox(const QString &text) override { held.append({true, text, QString(), MessageIcon::Error}); }
    // A confirmation or question is passed straight on, since the check cannot go on without its
    // answer.
    bool confirm(const QString &text, const QString &caption) override { return next_.confirm(text, caption); }
    bool question(const QString &text, const QString &caption) override { return next_.question(text, caption); }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &initial,
                                 bool password) override
    {
        return next_.input(caption, prompt, initial, password);
    }
    QString openFile(const QString &caption, const QString &dir, const QString &filter) override
    {
        return next_.openFile(caption, dir, filter);
    }
    QString saveFile(const QString &caption, const QString &dir, const QString &filter) override
    {
        return next_.saveFile(caption, dir, filter);
    }
    std::optional<QString> chooseFont(const QString &initial) override { return next_.chooseFont(initial); }

    QList<Held> held;

private:
    Dialogs &next_;
};

// The working window a control stands in: the MDI child, or the dialog or window.
QWidget *workingWindowOf(QWidget *control)
{
    // Stops at a window, or at the widget that is the content of an MDI sub-window; only a null
    // control gives null.
    for (QWidget *w = control; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            return w;
    return nullptr;
}

void holdCell(TStringGrid &grid, int col, int row, bool refused)
{
    // A window closed meanwhile has no place left to hold.
    if (!grid.isVisible())
        return;
    // Only a refused cell moves the current cell back, and only when it lies in range; row 0 is
    // the header row and is never chosen.
    if (refused && row >= 1 && row < grid.RowCount() && col >= 0 && col < grid.ColCount())
        grid.setCurrentCell(col, row);
    holdOperatorsPlace(&grid);
}

} // namespace

// The static set guards against a second decision on the same grid while one runs, which returns
// false. The Restore destructor puts the previous dialogs back and clears the guard even when
// decide leaves by an exception.
bool decideCellEdit(TStringGrid &grid, const QModelIndex &index, const std::function<bool()> &decide)
{
    static QSet<const TStringGrid *> deciding;
    if (deciding.contains(&grid))
        return false;
    Dialogs &shown = dialogs();
    HeldMessages held(shown);
    bool ok = false;
    {
        deciding.insert(&grid);
        setDialogs(&held);
        struct Restore {
            TStringGrid *grid;
            Dialogs *shown;
            ~Restore()
            {
                setDialogs(shown);
                deciding.remove(grid);
            }
        } restore{&grid, &shown};
        ok = runGuarded(decide);
    }
    // A check that passed and said nothing needs no settling afterwards.
    if (ok && held.held.isEmpty())
        return ok;
    const bool refused = !ok;
    // The QPointer turns a grid deleted before the queued call into null. The messages are copied
    // because the holder is gone by then, and the row becomes the grid's 1-based numbering.
    const auto settle = [grid = QPointer<TStringGrid>(&grid), col = index.column(), row = index.row() + 1, refused,
                         messages = held.held] {
        // An editor still open over the refused cell (its commit did not close it) would
        // commit the refused text again as the grid takes the focus back: it closes
        // without a commit, as a refused edit's editor does.
        if (grid && refused)
            if (QWidget *open = grid->indexWidget(grid->model()->index(row - 1, col)))
                QMetaObject::invokeMethod(grid.data(), "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, open),
                                          Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        // The cell is held once before the boxes and once after they close, since showing them can
        // move the focus away from the grid.
        if (grid)
            holdCell(*grid, col, row, refused);
        {
            // The box stands over the grid's window while that is open; a window closed
            // with the refused text in its editor leaves it to the active window.
            BoxOwner owner(grid && grid->isVisible() ? workingWindowOf(grid) : nullptr);
            for (const HeldMessages::Held &m : messages)
                if (m.error)
                    dialogs().errorBox(m.text);
                else
                    dialogs().message(m.text, m.caption, m.icon);
        }
        if (grid)
            holdCell(*grid, col, row, refused);
    };
    // The editor closes right after its commit, in the same event: what follows waits
    // for the next turn of the event loop.
    if (grid.indexWidget(index))
        QMetaObject::invokeMethod(qApp, settle, Qt::QueuedConnection);
    else
        settle();
    return ok;
}

RadioGroupCells::RadioGroupCells(TStringGrid &grid, int column, QStringList options, int valueColumn,
                                 QStringList values)
    : QStyledItemDelegate(&grid), grid_(grid), column_(column), options_(std::move(options)),
      valueColumn_(valueColumn), values_(std::move(values))
{
}

// The first character of the value column is looked up in values_, e.g. values ["A","B"] and cell
// "B2" give 1; an empty cell or an unknown character gives -1.
int RadioGroupCells::selected(int row) const
{
    const QString text = grid_.Cells(valueColumn_, row);
    if (text.isEmpty())
        return -1;
    return int(values_.indexOf(text.left(1)));
}

// Out-of-range options or rows, including the header row 0, are ignored. The value is stored in
// the value column, but the option column's cell is the one reported changed, so that it repaints.
void RadioGroupCells::choose(int row, int option)
{
    if (option < 0 || option >= values_.size() || row < 1 || row >= grid_.RowCount())
        return;
    grid_.setCell(valueColumn_, row, values_[option]);
    grid_.gridModel()->cellsChanged(row, row, column_, column_);
    Q_EMIT chosen(row, option);
}

// Options share the cell width equally by integer division, e.g. width 150 and 3 options give 50
// pixels each, option 2 starting at left + 100; n is at least 1, so no options does not divide by
// zero.
QRect RadioGroupCells::optionRect(const QRect &cell, int option) const
{
    const int n = std::max<int>(1, int(options_.size()));
    const int w = cell.width() / n;
    return QRect(cell.left() + option * w, cell.top(), w, cell.height());
}

// The item background is drawn with its text removed, then one radio button per slice, the stored
// option drawn checked.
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

// A left-button release inside a slice chooses that option and consumes the event; anything else
// is left to the view.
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
    // The width grows with the number of options, and the height stays the default one.
    s.setWidth(int(options_.size()) * (option.fontMetrics.horizontalAdvance(QStringLiteral("M-")) + 28));
    return s;
}

RadioGroupCells *useRadioGroupCells(TStringGrid &grid, int column, const QStringList &options, int valueColumn,
                                    const QStringList &values)
{
    // The delegate is parented to the grid, which owns it; it is returned so a caller can connect
    // chosen.
    auto *cells = new RadioGroupCells(grid, column, options, valueColumn, values);
    grid.setItemDelegateForColumn(column, cells);
    return cells;
}

namespace {

void replaceDelegate(TStringGrid &grid, int column, QAbstractItemDelegate *delegate)
{
    // The old delegate is deleted later rather than at once, so one still handling an event is not
    // destroyed under it.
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
        // A stepped cell gets a spin box bounded by min and max; any other cell gets a
        // right-aligned line edit.
        if (how_.spin) {
            auto *spin = new QSpinBox(parent);
            spin->setRange(how_.min, how_.max);
            return spin;
        }
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("NumberCellEditor"));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // An amount is typed whole, sign and all: what the cell cannot take is refused at
        // the commit. Another count keeps to its digits, its sign kept for the commit to
        // refuse.
        edit->setValidator(digitsKeepingSign(edit, how_.amount ? -1 : how_.maxDigits));
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString().trimmed();
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            bool ok = false;
            const int v = text.toInt(&ok);
            // Text that is no integer, an empty cell included, starts the spin box at its minimum.
            spin->setValue(ok ? v : how_.min);
        } else {
            static_cast<QLineEdit *>(editor)->setText(text);
        }
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        QString text;
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            // Takes in text typed into the spin box but not yet applied to its value.
            spin->interpretText();
            text = QString::number(spin->value());
        } else {
            text = static_cast<QLineEdit *>(editor)->text().trimmed();
        }
        // The model's rows start under the header row of the grid.
        const int col = index.column();
        const int row = index.row() + 1;
        // An empty text skips the number check. A refused number writes nothing, and
        // decideCellEdit holds the message until the editor closes.
        if (!text.isEmpty())
            if (const QString refusal = countRefusal(col, row, text); !refusal.isEmpty()) {
                decideCellEdit(grid(), index, [&] {
                    ShowMsg(refusal, 0);
                    return false;
                });
                return;
            }
        // Write-then-save stores the text first; validate then runs only to report, its result
        // ignored.
        if (how_.commit == NumberCells::Commit::WriteThenSave) {
            model->setData(index, text, Qt::EditRole);
            if (!text.isEmpty() && how_.validate)
                decideCellEdit(grid(), index, [&] {
                    how_.validate(col, row, text);
                    return true;
                });
            return;
        }
        // An unchanged text is not checked again; otherwise validate may refuse before anything is
        // written.
        if (model->data(index, Qt::EditRole).toString() == text)
            return;
        decideCellEdit(grid(), index, [&] {
            if (how_.validate && !how_.validate(col, row, text))
                return false;
            model->setData(index, text, Qt::EditRole);
            return true;
        });
    }

private:
    // The delegate's parent is the grid it was made for in useNumberEditor.
    TStringGrid &grid() const { return *static_cast<TStringGrid *>(parent()); }

    // What is wrong with a number typed into the cell, named (a count that is no amount by
    // its column's heading); empty when the cell takes it. A stepped one always fits.
    QString countRefusal(int col, int row, const QString &text) const
    {
        if (how_.spin)
            return QString();
        // A count that is not an amount is named by its column's header cell in row 0. An amount
        // takes its name and upper bound from optional callbacks, and either one may be absent.
        if (!how_.amount)
            return ::countRefusal(grid().Cells(col, 0).trimmed(), text, {.maxDigits = how_.maxDigits});
        const QString name = how_.amount->name ? how_.amount->name(col, row) : QString();
        const std::optional<qint64> most = how_.amount->most ? how_.amount->most(col, row) : std::nullopt;
        return ::countRefusal(name, text, {.maxDigits = how_.maxDigits, .most = most, .amount = true});
    }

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
        // A cell has no room for the calendar pop-up.
        edit->setCalendarPopup(false);
        // The cell's commit refuses an incomplete date, once, as the editor closes.
        edit->setRefusedByOwner(true);
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A cell whose text is not a dd/MM/yyyy date, an empty one included, opens on today.
        const QDate d = QDate::fromString(index.data(Qt::EditRole).toString().trimmed(), QStringLiteral("dd/MM/yyyy"));
        static_cast<QDateEdit *>(editor)->setDate(d.isValid() ? d : Now().date());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QDateEdit *>(editor);
        // The incomplete check comes first, before interpretText could turn the half-typed text
        // into a date.
        decideCellEdit(*static_cast<TStringGrid *>(parent()), index, [&] {
            // A date typed incomplete is not written: the cell keeps its date and the
            // operator is told.
            if (const auto *picker = qobject_cast<const TDatePicker *>(editor); picker && picker->isIncomplete()) {
                ShowMsg(picker->incompleteMessage(), 0);
                return false;
            }
            edit->interpretText();
            // Cells hold dates as dd/MM/yyyy text; accepted is told the 1-based grid row of the
            // written cell.
            model->setData(index, edit->date().toString(QStringLiteral("dd/MM/yyyy")), Qt::EditRole);
            if (accepted_)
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
    // The grid parents the new delegate, and the column is made editable.
    replaceDelegate(grid, column, new NumberCellEditor(&grid, std::move(how)));
}

void useDateEditor(TStringGrid &grid, int column, CellAccepted accepted)
{
    replaceDelegate(grid, column, new DateCellEditor(&grid, std::move(accepted)));
}
