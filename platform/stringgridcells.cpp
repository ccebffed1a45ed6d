// Multi-line rows and the code editor of the string grid.

#include "platform/stringgrid.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Writes the text unless the cell already holds it, so an edit that changes nothing
// reports no change.
void commitCellText(QAbstractItemModel *model, const QModelIndex &index, const QString &text)
{
    if (model->data(index, Qt::EditRole).toString() != text)
        model->setData(index, text, Qt::EditRole);
}

// Column delegate that edits a cell through a combo box holding a fixed list of codes.
class CodeEditor : public QStyledItemDelegate {
public:
    CodeEditor(const QStringList &codes, QObject *parent) : QStyledItemDelegate(parent), codes_(codes)
    {
        // The empty entry added last lets the user pick a blank value for the cell.
        codes_.append(QString());
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(codes_);
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *combo = static_cast<QComboBox *>(editor);
        // findText returns -1 for a value not in the list, and max turns that into the first code.
        // For codes {"A","B",""} and a cell holding "Z", the combo opens on "A".
        combo->setCurrentIndex(std::max(0, combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly)));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Choosing the empty last entry writes an empty string.
        commitCellText(model, index, static_cast<QComboBox *>(editor)->currentText());
    }

private:
    QStringList codes_;
};

} // namespace

void TStringGrid::setCodeEditor(int col, const QStringList &codes)
{
    // deleteLater postpones deleting the replaced delegate until control returns to the event
    // loop.
    if (QAbstractItemDelegate *old = itemDelegateForColumn(col))
        old->deleteLater();
    // The grid is the parent, so it owns the new delegate.
    setItemDelegateForColumn(col, new CodeEditor(codes, this));
    // The model marks the column's cells editable only when this flag is on, so without it the
    // combo would never open.
    setColEditable(col, true);
}

void TStringGrid::AutoSizeRows(int margin)
{
    // Rows only ever grow here: each one is raised to fit its visible cell with the most lines.
    if (IsEmptyList())
        return;
    const int line = QFontMetrics(font()).lineSpacing();
    QString scratch;
    // Grid row r shows data row r - 1, because row 0 is the header.
    for (int r = 1; r < RowCount(); ++r) {
        const int height = RowHeights(r);
        // Rows of height 0 are hidden, and they stay hidden.
        if (height == 0)
            continue;
        qsizetype lines = 1;
        for (int c = 0; c < ColCount(); ++c)
            if (colWidths_[size_t(c)] != 0)
                lines = std::max(lines, model_->cellView(c, r - 1, scratch).count(u'\n') + 1);
        // With a line spacing of 16, a margin of 4 and a cell holding two newlines, 3 lines need
        // 52 pixels.
        const int needed = int(lines) * line + margin;
        if (needed > height)
            setRowHeight(r, needed);
    }
}
