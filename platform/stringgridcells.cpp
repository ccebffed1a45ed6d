// Multi-line rows and the code and number editors of the string grid.

#include "platform/stringgrid.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QSpinBox>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Writes the text unless the cell already holds it, so an edit that changes nothing
// reports no change.
void commitText(QAbstractItemModel *model, const QModelIndex &index, const QString &text)
{
    if (model->data(index, Qt::EditRole).toString() != text)
        model->setData(index, text, Qt::EditRole);
}

class CodeEditor : public QStyledItemDelegate {
public:
    CodeEditor(const QStringList &codes, QObject *parent) : QStyledItemDelegate(parent), codes_(codes)
    {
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
        combo->setCurrentIndex(std::max(0, combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly)));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        commitText(model, index, static_cast<QComboBox *>(editor)->currentText());
    }

private:
    QStringList codes_;
};

class SpinEditor : public QStyledItemDelegate {
public:
    SpinEditor(int min, int max, QObject *parent) : QStyledItemDelegate(parent), min_(min), max_(max) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *spin = new QSpinBox(parent);
        spin->setRange(min_, max_);
        return spin;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        bool ok = false;
        const int v = index.data(Qt::EditRole).toString().trimmed().toInt(&ok);
        static_cast<QSpinBox *>(editor)->setValue(ok ? v : min_);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *spin = static_cast<QSpinBox *>(editor);
        spin->interpretText();
        commitText(model, index, QString::number(spin->value()));
    }

private:
    int min_;
    int max_;
};

} // namespace

void TStringGrid::setCodeEditor(int col, const QStringList &codes)
{
    if (QAbstractItemDelegate *old = itemDelegateForColumn(col))
        old->deleteLater();
    setItemDelegateForColumn(col, new CodeEditor(codes, this));
    setColEditable(col, true);
}

void TStringGrid::setSpinEditor(int col, int min, int max)
{
    if (QAbstractItemDelegate *old = itemDelegateForColumn(col))
        old->deleteLater();
    setItemDelegateForColumn(col, new SpinEditor(min, max, this));
    setColEditable(col, true);
}

void TStringGrid::AutoSizeRows(int margin)
{
    if (IsEmptyList())
        return;
    const int line = QFontMetrics(font()).lineSpacing();
    QString scratch;
    for (int r = 1; r < RowCount(); ++r) {
        const int height = RowHeights(r);
        if (height == 0)
            continue;
        qsizetype lines = 1;
        for (int c = 0; c < ColCount(); ++c)
            if (colWidths_[size_t(c)] != 0)
                lines = std::max(lines, model_->cellView(c, r - 1, scratch).count(u'\n') + 1);
        const int needed = int(lines) * line + margin;
        if (needed > height)
            setRowHeight(r, needed);
    }
}
