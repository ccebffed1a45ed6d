#include "platform/columncombo.h"

#include "database/errors.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyle>
#include <QTreeView>

namespace {
const QColor kRed(255, 0, 0);
constexpr int kTextPadding = 3;
}

TColumnComboBox::TColumnComboBox(QWidget *parent, const QString &name)
    : QComboBox(parent), items_(new QStandardItemModel(this)), popup_(new QTreeView(this))
{
    if (!name.isEmpty())
        setObjectName(name);
    popup_->setRootIsDecorated(false);
    popup_->setItemsExpandable(false);
    popup_->setUniformRowHeights(true);
    popup_->setAllColumnsShowFocus(true);
    popup_->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup_->header()->hide();
    popup_->header()->setStretchLastSection(false);
    popup_->header()->setMinimumSectionSize(0);
    setModel(items_);
    setView(popup_);
    normalPalette_ = palette();

    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        updateMark();
        update();
        Q_EMIT changed(i);
    });
    connect(this, &QComboBox::activated, this, &TColumnComboBox::chosen);
}

void TColumnComboBox::clearColumns()
{
    clearItems();
    columns_.clear();
    items_->setColumnCount(0);
}

void TColumnComboBox::addColumn(int width, Qt::Alignment alignment)
{
    columns_.append({std::max(width, 0), alignment});
    applyColumns();
}

int TColumnComboBox::columnWidth(int col) const
{
    return col >= 0 && col < columns_.size() ? columns_[col].width : 0;
}

void TColumnComboBox::setColumnWidth(int col, int width)
{
    if (col < 0 || col >= columns_.size())
        return;
    columns_[col].width = std::max(width, 0);
    applyColumns();
}

void TColumnComboBox::setColumnAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columns_.size())
        return;
    columns_[col].alignment = alignment;
    applyColumns();
}

void TColumnComboBox::fitColumnToLongest(int col, int pixelsPerChar)
{
    // The characters' count gives the width the screens were laid out for; the font's
    // own measure of each text widens the column where its letters are wider, so no
    // text is cut, in the closed box or in the drop-down.
    const QFontMetrics box = fontMetrics();
    const QFontMetrics list = popup_->fontMetrics();
    int chars = 0, measured = 0;
    for (int i = 0; i < count(); ++i) {
        const QString text = columnText(i, col);
        chars = std::max(chars, int(text.size()));
        measured = std::max({measured, box.horizontalAdvance(text), list.horizontalAdvance(text)});
    }
    // Room for the cell's own padding on both sides, in the box and in the drop-down.
    const int itemMargin = popup_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup_) + 1;
    setColumnWidth(col, std::max(chars * pixelsPerChar, measured + 2 * std::max(kTextPadding, itemMargin)));
}

void TColumnComboBox::applyColumns()
{
    if (items_->columnCount() < columns_.size())
        items_->setColumnCount(int(columns_.size()));
    for (int c = 0; c < columns_.size(); ++c) {
        popup_->setColumnHidden(c, columns_[c].width == 0);
        if (columns_[c].width > 0)
            popup_->header()->resizeSection(c, columns_[c].width);
    }
    // The closed box shows the first visible column's text for accessibility and search.
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].width > 0) {
            setModelColumn(c);
            break;
        }
    for (int r = 0; r < items_->rowCount(); ++r)
        for (int c = 0; c < columns_.size(); ++c)
            if (QStandardItem *it = items_->item(r, c))
                it->setTextAlignment(columns_[c].alignment | Qt::AlignVCenter);
    update();
}

void TColumnComboBox::clearItems()
{
    longest_.clear();
    items_->removeRows(0, items_->rowCount());
    setCurrentIndex(-1);
    updateMark();
}

void TColumnComboBox::addRow(const QStringList &texts)
{
    const int cols = std::max(int(columns_.size()), int(texts.size()));
    if (items_->columnCount() < cols)
        items_->setColumnCount(cols);
    QList<QStandardItem *> row;
    row.reserve(cols);
    if (longest_.size() < cols)
        longest_.resize(cols, 0);
    const QFontMetrics fm = fontMetrics();
    for (int c = 0; c < cols; ++c) {
        if (!texts.value(c).isEmpty())
            longest_[c] = std::max(longest_[c], fm.horizontalAdvance(texts.value(c)) + 2 * kTextPadding + 2);
        auto *it = new QStandardItem(texts.value(c));
        it->setEditable(false);
        if (c < columns_.size())
            it->setTextAlignment(columns_[c].alignment | Qt::AlignVCenter);
        row.append(it);
    }
    items_->appendRow(row);
    // A longer text asks the layout for more room.
    updateGeometry();
}

QString TColumnComboBox::columnText(int item, int col) const
{
    if (item < 0 || item >= items_->rowCount() || col < 0 || col >= items_->columnCount())
        return QString();
    const QStandardItem *it = items_->item(item, col);
    return it ? it->text() : QString();
}

void TColumnComboBox::setItemIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

int TColumnComboBox::selectByColumn(int col, const QString &text)
{
    for (int i = 0; i < count(); ++i)
        if (columnText(i, col) == text) {
            setCurrentIndex(i);
            return i;
        }
    setCurrentIndex(-1);
    return -1;
}

void TColumnComboBox::MarkUnselected()
{
    marking_ = true;
    updateMark();
}

void TColumnComboBox::updateMark()
{
    if (!marking_)
        return;
    const bool red = currentIndex() < 0;
    if (red == red_)
        return;
    red_ = red;
    if (red) {
        QPalette p = normalPalette_;
        p.setColor(QPalette::Base, kRed);
        p.setColor(QPalette::Button, kRed);
        p.setColor(QPalette::Window, kRed);
        setPalette(p);
        setAutoFillBackground(true);
    } else {
        setPalette(normalPalette_);
        setAutoFillBackground(false);
    }
    update();
}

int TColumnComboBox::shownColumnWidth(int col) const
{
    if (col < 0 || col >= columns_.size() || columns_[col].width == 0)
        return 0;
    return std::max(columns_[col].width, longest_.value(col));
}

void TColumnComboBox::showPopup()
{
    int width = 0;
    for (int c = 0; c < columns_.size(); ++c) {
        if (const int w = shownColumnWidth(c)) {
            popup_->header()->resizeSection(c, w);
            width += w;
        }
    }
    // The list's frame and, when it has more items than it shows, its scroll bar take their
    // room beside the columns, not out of the last one (a right-aligned code would hide
    // under the bar).
    int beside = 2 * popup_->frameWidth();
    if (count() > maxVisibleItems())
        beside += popup_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup_);
    width = std::max({width + beside, dropDownWidth_, this->width()});
    popup_->setMinimumWidth(width);
    QComboBox::showPopup();
}

QSize TColumnComboBox::sizeHint() const
{
    QSize s = QComboBox::sizeHint();
    int width = 0;
    for (int c = 0; c < columns_.size(); ++c)
        width += shownColumnWidth(c);
    // Beside the columns: what the style keeps round the text field (the frame and the
    // arrow), measured on a box of some width.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(0, 0, 1000, s.height());
    const int beside = 1000 -
                       style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
    return QSize(std::max(s.width(), width + std::max(beside, 24)), s.height());
}

// A layout with little room squeezes the box rather than push its neighbours off the
// window: the drop-down still shows every column whole.
QSize TColumnComboBox::minimumSizeHint() const
{
    const QSize s = QComboBox::minimumSizeHint();
    return QSize(std::min(s.width(), fontMetrics().horizontalAdvance(QString(8, QLatin1Char('W'))) + 24), s.height());
}

void TColumnComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);

    const int item = currentIndex();
    if (item < 0)
        return;
    QRect area = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(area);
    int last = -1;
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].width > 0)
            last = c;
    int x = area.left();
    for (int c = 0; c < columns_.size() && x < area.right(); ++c) {
        if (columns_[c].width == 0)
            continue;
        // The last column has the rest of the box, its text aligned within what shows: a
        // right-aligned code ends at the box's edge, not past it.
        const int width = c == last ? area.right() + 1 - x : shownColumnWidth(c);
        const QRect cell(x + kTextPadding, area.top(), width - 2 * kTextPadding, area.height());
        painter.drawText(cell, int(columns_[c].alignment | Qt::AlignVCenter), columnText(item, c));
        x += width;
    }
}

QString TColumnComboBox::chosenText(int col) const
{
    if (ItemIndex() < 0)
        throw TarveloError(QStringLiteral("Belum ada pilihan pada %1").arg(objectName()));
    return selectedText(col);
}
