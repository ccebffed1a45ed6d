// The positive-number cell editor of the string grid.

#include "platform/stringgrid.h"

#include "database/statements.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

// Delegate for one column: a right-aligned line edit that takes only digits and, after each
// commit, hands a non-empty text to the column's callback.
class PositiveNumberEditor : public QStyledItemDelegate {
public:
    PositiveNumberEditor(std::function<void(int, int, const QString &)> validate, QObject *parent)
        : QStyledItemDelegate(parent), validate_(std::move(validate))
    {
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("PositiveNumberEditor"));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setMaxLength(15);
        // The pattern admits only 0-9, so no sign, separator or decimal point can be typed; with
        // the 15-character cap the text is a whole number of at most 15 digits.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString().trimmed());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QLineEdit *>(editor)->text().trimmed();
        // The trimmed text is stored before the callback runs, an empty text included, which
        // clears the cell without calling the callback.
        model->setData(index, text, Qt::EditRole);
        if (text.isEmpty() || !validate_)
            return;
        // The model's rows start under the header row of the grid.
        const int col = index.column();
        const int row = index.row() + 1;
        guarded([&] { validate_(col, row, text); });
    }

private:
    std::function<void(int, int, const QString &)> validate_;
};

} // namespace

void TStringGrid::setPositiveNumberEditor(int col, std::function<void(int, int, const QString &)> validate)
{
    // deleteLater puts off deleting the delegate already on the column until the event loop runs;
    // the grid, as parent, owns the new one.
    if (QAbstractItemDelegate *old = itemDelegateForColumn(col))
        old->deleteLater();
    setItemDelegateForColumn(col, new PositiveNumberEditor(std::move(validate), this));
    setColEditable(col, true);
}
