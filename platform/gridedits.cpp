/*
 * Remembers which grid rows the operator changed by writing "1" into a hidden flag column whenever
 * a cell outside that column is edited or a check box is clicked, and saves only those rows. save
 * walks the grid inside one NativeTransaction, hands each flagged row to perRow, commits, and only
 * then writes "0" into the flags of the rows it wrote. The amount and mark editors are line edits
 * limited by a pattern; their commits are decided through decideCellEdit, and a refused edit
 * simply never reaches the model.
 */
#include "platform/gridedits.h"

#include "database/dialogs.h"
#include "database/errors.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/transaction.h"
#include "platform/batchwalk.h"
#include "platform/gridcells.h"
#include "platform/stringgrid.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// The one flag value that counts: isChanged compares the text exactly, so "0", an empty cell or
// any other text means unchanged.
const QString kChanged = QStringLiteral("1");

// An editor that takes only the characters of the pattern.
QLineEdit *digitEditor(QWidget *parent, const QString &pattern)
{
    auto *edit = new QLineEdit(parent);
    // The validator is a child of the edit, so it is deleted with the editor; it holds the text to
    // the pattern while it is typed.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

// Writes the text unless the cell already holds it, so an edit that changes nothing
// marks no row.
void commitText(QAbstractItemModel *model, const QModelIndex &index, const QString &text)
{
    if (model->data(index, Qt::EditRole).toString() != text)
        model->setData(index, text, Qt::EditRole);
}

// The edit decided as every grid cell's is, for the grid the editor belongs to.
bool decideEdit(const QObject *editor, const QModelIndex &index, const std::function<bool()> &decide)
{
    // Callers pass the delegate itself, which useAmountEditor and useMarkEditor create with the
    // grid as parent, so the cast finds the grid; a delegate with another parent falls back to
    // runGuarded, whose messages are not held back until the editor closes.
    if (auto *grid = qobject_cast<TStringGrid *>(editor->parent()))
        return decideCellEdit(*grid, index, decide);
    return runGuarded(decide);
}

} // namespace

GridEdits::GridEdits(TStringGrid &grid, int flagColumn) : QObject(&grid), grid_(grid), flagColumn_(flagColumn)
{
    // An edit of the flag column itself marks nothing.
    connect(&grid, &TStringGrid::cellEdited, this, [this](int col, int row) {
        if (col != flagColumn_)
            markRow(row);
    });
    // Any click marks the row, whatever state the box ends in.
    connect(&grid, &TStringGrid::checkBoxClicked, this, [this](int, int row, bool) { markRow(row); });
}

void GridEdits::markRow(int row)
{
    grid_.setCell(flagColumn_, row, kChanged);
}

bool GridEdits::isChanged(int row) const
{
    return grid_.Cells(flagColumn_, row) == kChanged;
}

QList<int> GridEdits::changedRows() const
{
    QList<int> out;
    // The walk starts at row 1, so row 0 is never reported.
    for (int r = 1; r < grid_.RowCount(); ++r)
        if (isChanged(r))
            out.append(r);
    return out;
}

int GridEdits::save(const std::function<void(int row)> &perRow, const QString &waitText)
{
    // With nothing flagged, no transaction is opened and no walk is shown.
    if (changedRows().isEmpty())
        return 0;
    NativeTransaction tx;
    BatchWalk walk;
    walk.waitText = waitText;
    walk.requireId = false;
    QList<int> written;
    walkRows(grid_, walk, [&](int row) {
        // The walk visits every row, so the flag is checked again here.
        if (!isChanged(row))
            return;
        perRow(row);
        written.append(row);
    });
    tx.commit();
    // The flags are reset only after the commit: if perRow throws, execution never gets this far,
    // and every flag is kept.
    for (int row : written)
        grid_.setCell(flagColumn_, row, QStringLiteral("0"));
    return int(written.size());
}

QWidget *AmountEditor::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return digitEditor(parent, QStringLiteral("[0-9.,]{0,26}"));
}

void AmountEditor::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text();
    // The answer is not needed: a refusal just leaves commitText uncalled, so the cell keeps its
    // text.
    decideEdit(this, index, [&] {
        try {
            const Money m = Money::parse(text);
            // A negative amount goes the same way as unparsable text, with the same message path.
            if (m.isNegative())
                throw ConversionError(QStringLiteral("'%1' is not a valid amount").arg(text));
            commitText(model, index, m.format());
            return true;
        } catch (const ConversionError &e) {
            ShowMsg(e.message(), 0);
            return false;
        }
    });
}

QWidget *MarkEditor::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return digitEditor(parent, QStringLiteral("[0-9]{0,3}"));
}

void MarkEditor::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text().trimmed();
    // An empty mark closes the editor without a message, and the cell keeps its old value.
    if (text.isEmpty())
        return;
    decideEdit(this, index, [&] {
        // At most three digits can be typed, so the value ranges from 0 to 999: "150" is refused,
        // "100" accepted.
        if (text.toInt() > 100) {
            ShowMsg(QStringLiteral("Nilai Tidak Boleh Lebih Besar Dari 100"), 0);
            return false;
        }
        // Writing the number drops leading zeros: "007" is stored as "7".
        commitText(model, index, QString::number(text.toInt()));
        return true;
    });
}

void useAmountEditor(TStringGrid &grid, int column)
{
    // The grid owns the delegate, which is also how decideEdit finds it.
    grid.setItemDelegateForColumn(column, new AmountEditor(&grid));
    grid.setColEditable(column, true);
}

void useMarkEditor(TStringGrid &grid, int column)
{
    grid.setItemDelegateForColumn(column, new MarkEditor(&grid));
    grid.setColEditable(column, true);
}
