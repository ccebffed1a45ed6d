/*
 * Turns a string grid into a mark-entry sheet: each chosen column gets a delegate whose editor is
 * a digits line edit or a choice combo box, and every edit runs through the grid's beginCellEdit
 * and commitCellEdit, which write the new text, ask the validate hook and restore the old text
 * when it is refused. The delegate reports Enter so that closeEditor can move the cursor after an
 * accepted edit, across firstCol to lastCol and then down, or straight down when byColumn_ is set.
 * Saved rows carry "1" in a flag column that a colour hook paints.
 */
#include "platform/markentrygrid.h"

#include "database/dialogs.h"
#include "platform/gridcells.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Swallows every key of the digits editor that types something other than a digit or a
// minus sign; Backspace, Tab and Enter pass. The sign stays in the text, so that the
// commit refuses a negative mark instead of keeping its digits as another one.
class MarkDigitsFilter : public QObject {
public:
    MarkDigitsFilter(TMarkEntryGrid *grid, QObject *parent) : QObject(parent), grid_(grid) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Empty text covers keys that type nothing, such as arrows and modifiers, so navigation is
        // never swallowed.
        if (text.isEmpty() || text.at(0).isDigit() || text == u"-" || text == u"\b" || text == u"\t"
            || text == u"\r" || text == u"\n")
            return false;
        // A refused key beeps, emits keyRefused and returns true, so the editor never receives it.
        QApplication::beep();
        Q_EMIT grid_->keyRefused();
        return true;
    }

private:
    TMarkEntryGrid *grid_;
};

class MarkEntryDelegate : public QStyledItemDelegate {
public:
    MarkEntryDelegate(TMarkEntryGrid *grid, QStringList choices)
        : QStyledItemDelegate(grid), grid_(grid), choices_(std::move(choices))
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // Each new editor records the cell's old text and clears the refused text, so one editor
        // lifetime is one edit.
        grid_->beginCellEdit(index);
        if (!choices_.isEmpty()) {
            auto *box = new QComboBox(parent);
            box->setObjectName(QStringLiteral("ChoiceEditor"));
            box->addItems(choices_);
            return box;
        }
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("DigitsEditor"));
        edit->setAlignment(Qt::AlignCenter);
        // The filter is parented to the editor, so it is deleted with it.
        edit->installEventFilter(new MarkDigitsFilter(grid_, edit));
        return edit;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *box = qobject_cast<QComboBox *>(editor))
            box->setCurrentIndex(box->findText(text.trimmed()));
        else
            static_cast<QLineEdit *>(editor)->setText(text);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        const QString text = qobject_cast<QComboBox *>(editor) ? static_cast<QComboBox *>(editor)->currentText()
                                                                : static_cast<QLineEdit *>(editor)->text();
        // The model argument is ignored; the commit goes through the grid so that validation and
        // reverting apply.
        grid_->commitCellEdit(index, text);
    }

protected:
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // noteEnter marks that the edit ended with Enter; closeEditor reads and clears that
            // mark.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                grid_->noteEnter();
        }
        // The event is still passed on, so the base delegate commits and closes the editor as
        // usual.
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    TMarkEntryGrid *grid_;
    QStringList choices_;
};

} // namespace

TMarkEntryGrid::TMarkEntryGrid(QWidget *parent, const QString &name) : TStringGrid(parent, name)
{
    // Sorting on a header click is off, so rows keep their order while marks are typed in.
    setSortOnClick(false);
}

void TMarkEntryGrid::setDigitsEditor(int col)
{
    // Each call creates a new delegate parented to the grid.
    setItemDelegateForColumn(col, new MarkEntryDelegate(this, {}));
    setColEditable(col, true);
}

void TMarkEntryGrid::setChoiceEditor(int col, const QStringList &choices)
{
    setItemDelegateForColumn(col, new MarkEntryDelegate(this, choices));
    setColEditable(col, true);
}

void TMarkEntryGrid::setEnterMove(bool moveAfterEnter, int firstCol, int lastCol)
{
    moveAfterEnter_ = moveAfterEnter;
    firstCol_ = firstCol;
    lastCol_ = lastCol;
}

QColor TMarkEntryGrid::savedColor()
{
    return QColor(0, 255, 0);
}

void TMarkEntryGrid::setSavedFlagColumn(int col, const QColor &colour)
{
    flagCol_ = col;
    setColorHook([this, colour](int, int row, const QString &) {
        // flagCol_ is read when a cell is coloured, not when the hook is set; rows without "1" get
        // an invalid QColor.
        return flagCol_ >= 0 && Cells(flagCol_, row) == u"1" ? colour : QColor();
    });
}

void TMarkEntryGrid::MarkRowSaved(int row)
{
    setCell(flagCol_, row, QStringLiteral("1"));
    // The model has no header row, so grid row r is model row r - 1, matching the + 1 in
    // commitCellEdit; the whole row is repainted so every cell takes the colour.
    gridModel()->cellsChanged(row - 1, row - 1, 0, ColCount() - 1);
}

void TMarkEntryGrid::FitHeaderRow()
{
    int lines = 1;
    for (int c = 0; c < ColCount(); ++c)
        lines = std::max(lines, int(Cells(c, 0).count(u'\n')) + 1);
    // Example: a header "Nilai\nUTS" holds one newline, so 2 lines, and the height is the larger
    // of 30 and twice the line spacing plus 12.
    setRowHeight(0, std::max(30, lines * horizontalHeader()->fontMetrics().lineSpacing() + 12));
}

void TMarkEntryGrid::beginCellEdit(const QModelIndex &index)
{
    oldText_ = index.data(Qt::EditRole).toString();
    lastAccepted_ = false;
    refused_.reset();
}

bool TMarkEntryGrid::commitCellEdit(const QModelIndex &index, const QString &text)
{
    const int col = index.column();
    const int row = index.row() + 1;
    // Unchanged text is accepted without asking the hook.
    if (text == oldText_) {
        lastAccepted_ = true;
        return true;
    }
    // The same text committed again in the same edit (the editor closing after the commit
    // that refused it, or the operator leaving the cell) is the edit already refused.
    if (refused_ == text)
        return false;
    bool decided = false;
    // decided tells whether decideCellEdit ran this lambda at all; a refusal without running it is
    // not remembered as refused text.
    const bool ok = decideCellEdit(*this, index, [&] {
        decided = true;
        // The new text is written before the hook is asked, so the hook reads the grid with the
        // new value in place.
        setCell(col, row, text);
        bool accepted = false;
        // The old text comes back however the hook refuses, by its answer or by an error.
        struct Revert {
            TMarkEntryGrid *grid;
            int col, row;
            const bool &accepted;
            const QString &oldText;
            // The destructor runs on a normal return and when the hook throws, so a refused or
            // failed edit always puts oldText back.
            ~Revert()
            {
                if (!accepted)
                    grid->setCell(col, row, oldText);
            }
        } revert{this, col, row, accepted, oldText_};
        // Without a hook every edit is accepted; the hook gets column, grid row, old text and new
        // text.
        accepted = !validate_ || validate_(col, row, oldText_, text);
        return accepted;
    });
    if (decided && !ok)
        refused_ = text;
    lastAccepted_ = ok;
    return ok;
}

void TMarkEntryGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base close runs first, and with it the commit that sets lastAccepted_, before the Enter
    // mark is read.
    TStringGrid::closeEditor(editor, hint);
    const bool enter = enterPending_;
    // The mark is always cleared, so a later close by Tab or a click does not move the cursor.
    enterPending_ = false;
    if (enter && lastAccepted_ && moveAfterEnter_)
        moveAfterEnter();
}

void TMarkEntryGrid::moveAfterEnter()
{
    const int col = Col();
    const int row = Row();
    const bool last = row >= RowCount() - 1;
    if (byColumn_) {
        if (!last)
            setCurrentCell(col, row + 1);
    } else if (col >= lastCol_) {
        // At or past lastCol the cursor wraps to firstCol on the next row, or on the same row when
        // it is the last one.
        setCurrentCell(firstCol_, last ? row : row + 1);
    } else {
        setCurrentCell(col + 1, row);
    }
}
