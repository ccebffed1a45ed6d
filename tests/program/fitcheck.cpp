#include "tests/program/fitcheck.h"

#include "platform/columncombo.h"
#include "platform/photobox.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// Slack for the style's rounding of frames and margins.
constexpr int Slack = 1;

QString nameOf(const QWidget *w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        return w->objectName() + QStringLiteral(" (") + cls + QLatin1Char(')');
    if (auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
        return QStringLiteral("\"%1\" (%2)").arg(l->text().left(40), cls);
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        return QStringLiteral("\"%1\" (%2)").arg(b->text().left(40), cls);
    if (auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().isEmpty())
        return QStringLiteral("\"%1\" (%2)").arg(g->title().left(40), cls);
    return cls;
}

// Where in the window the widget sits, for the message: its nearest named ancestors.
QString pathOf(const QWidget *w, const QWidget *window)
{
    QStringList names{nameOf(w)};
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
    return names.join(QLatin1Char('/'));
}

// Parts of compound controls are checked as their control.
bool insideCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QTabBar *>(p) || qobject_cast<const QScrollBar *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QCalendarWidget *>(p) ||
            qobject_cast<const QToolBar *>(p) || (p->windowFlags() & Qt::Window))
            return true;
    return false;
}

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const TPhotoBox *>(w);
}

// A label that shows something: a text or a picture.
bool isShownLabel(const QWidget *w)
{
    auto *l = qobject_cast<const QLabel *>(w);
    return l && (!l->text().isEmpty() || !l->pixmap().isNull());
}

// What the operator reads or uses: controls, labels and the boxes that group them.
bool isItem(const QWidget *w)
{
    return isControl(w) || isShownLabel(w) || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabBar *>(w);
}

// The scroll area whose viewport p is: its content scrolls, so whatever lies in it can
// be brought into view as long as the area itself can.
const QAbstractScrollArea *scrollAreaOfViewport(const QWidget *p)
{
    auto *area = qobject_cast<const QAbstractScrollArea *>(p ? p->parentWidget() : nullptr);
    return area && area->viewport() == p ? area : nullptr;
}

// Empty when the operator can bring the whole widget into view; else what cuts it.
QString cut(const QWidget *w, const QWidget *window, const QRect &visible)
{
    QRect r = w->rect();
    const QWidget *cur = w;
    while (cur != window) {
        const QWidget *p = cur->parentWidget();
        if (!p)
            break;
        r.translate(cur->pos());
        if (const QAbstractScrollArea *area = scrollAreaOfViewport(p)) {
            r = area->rect();
            cur = area;
            continue;
        }
        if (!p->rect().adjusted(-Slack, -Slack, Slack, Slack).contains(r))
            return QStringLiteral("lies outside %1 (%2,%3 %4x%5 in %6x%7)")
                .arg(nameOf(p))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(p->width())
                .arg(p->height());
        cur = p;
    }
    const QRect global(window->mapToGlobal(r.topLeft()), r.size());
    if (!visible.adjusted(-Slack, -Slack, Slack, Slack).contains(global))
        return QStringLiteral("lies outside the screen (%1,%2 %3x%4)")
            .arg(global.x())
            .arg(global.y())
            .arg(global.width())
            .arg(global.height());
    return {};
}

// The part of the widget the window shows, in the window's coordinates: a widget in a
// scroll area is seen only through its viewport.
QRect shownRect(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (scrollAreaOfViewport(p))
            r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r;
}

QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString tooNarrow(const QString &text, int needed, int width)
{
    return QStringLiteral("cuts \"%1\" (needs %2 px, has %3)").arg(text).arg(needed).arg(width);
}

// The header sections of an item view show their texts whole; a table's cells in view
// show theirs whole too, as far as the rows shown reach (a cell with a check box or an
// editor of its own is drawn otherwise).
QStringList viewTexts(const QAbstractItemView *view)
{
    QStringList faults;
    auto *table = qobject_cast<const QTableView *>(view);
    const QHeaderView *header = table ? table->horizontalHeader() : nullptr;
    const QAbstractItemModel *model = view->model();
    if (!header || !model || !header->isVisible())
        return faults;
    const QFontMetrics hfm = header->fontMetrics();
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int col = 0; col < model->columnCount(); ++col) {
        const int width = header->sectionSize(col);
        if (header->isSectionHidden(col) || width == 0)
            continue;
        const QString text = model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
            continue;
        const int need = widestLine(hfm, text) + headerMargin;
        if (need > width + Slack)
            faults << QStringLiteral("header of column %1 ").arg(col) + tooNarrow(text, need, width);
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        if (lines > 1 && lines * hfm.lineSpacing() > header->height() + Slack)
            faults << QStringLiteral("header of column %1 cuts the lines of \"%2\" (needs %3 px high, has %4)")
                          .arg(col)
                          .arg(text)
                          .arg(lines * hfm.lineSpacing())
                          .arg(header->height());
    }
    // The rows a list holds scroll into view; the first hundred stand for the rest.
    const QFontMetrics fm = view->fontMetrics();
    const int cellMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int row = 0; row < std::min(model->rowCount(), 100); ++row) {
        if (table->isRowHidden(row) || table->rowHeight(row) == 0)
            continue;
        for (int col = 0; col < model->columnCount(); ++col) {
            const int width = header->sectionSize(col);
            if (header->isSectionHidden(col) || width == 0)
                continue;
            const QModelIndex index = model->index(row, col);
            if (model->data(index, Qt::CheckStateRole).isValid() || view->indexWidget(index))
                continue;
            const QString text = model->data(index, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const int need = widestLine(fm, text) + cellMargin;
            if (need > width + Slack)
                faults << QStringLiteral("cell %1,%2 ").arg(col).arg(row + 1) + tooNarrow(text, need, width);
        }
    }
    return faults;
}

// Empty when every text of the widget shows whole.
QString elided(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        // A picture shows whole in the box it is drawn in.
        if (!l->pixmap().isNull() && !l->hasScaledContents()) {
            const QSize picture = l->pixmap().deviceIndependentSize().toSize();
            const QSize room = l->contentsRect().size();
            return picture.width() > room.width() + Slack || picture.height() > room.height() + Slack
                       ? QStringLiteral("cuts its picture (%1x%2 in %3x%4)")
                             .arg(picture.width())
                             .arg(picture.height())
                             .arg(room.width())
                             .arg(room.height())
                       : QString();
        }
        if (l->text().isEmpty())
            return {};
        if (l->wordWrap()) {
            const int h = l->heightForWidth(l->width());
            return h > l->height() + Slack ? QStringLiteral("cuts the lines of \"%1\" (needs %2 px high, has %3)")
                                                 .arg(l->text())
                                                 .arg(h)
                                                 .arg(l->height())
                                           : QString();
        }
        const QSize need = l->sizeHint();
        if (need.width() > l->width() + Slack)
            return tooNarrow(l->text(), need.width(), l->width());
        if (need.height() > l->height() + Slack)
            return QStringLiteral("cuts \"%1\" (needs %2 px high, has %3)").arg(l->text()).arg(need.height()).arg(l->height());
        return {};
    }
    if (auto *b = qobject_cast<const QCheckBox *>(w); b || qobject_cast<const QRadioButton *>(w)) {
        auto *button = qobject_cast<const QAbstractButton *>(w);
        if (button->text().isEmpty())
            return {};
        const int need = button->sizeHint().width();
        return need > button->width() + Slack ? tooNarrow(plain(button->text()), need, button->width()) : QString();
    }
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        const QString text = plain(b->text());
        if (text.isEmpty())
            return {};
        // The label is drawn inside the button's frame.
        const int need = widestLine(fm, text) + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return need > b->width() + Slack ? tooNarrow(text, need, b->width()) : QString();
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        const QString text = plain(g->title());
        if (text.isEmpty())
            return {};
        const int need = fm.horizontalAdvance(text) + 12 + (g->isCheckable() ? 20 : 0);
        return need > g->width() + Slack ? tooNarrow(text, need, g->width()) : QString();
    }
    if (auto *t = qobject_cast<const QTabBar *>(w)) {
        // Every tab shows its whole text, and all of them fit the bar without scrolling.
        // The text of a tab on the side of its pages runs along the tab's height.
        const bool upright = t->shape() == QTabBar::RoundedEast || t->shape() == QTabBar::RoundedWest ||
                             t->shape() == QTabBar::TriangularEast || t->shape() == QTabBar::TriangularWest;
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            const QRect tab = t->tabRect(i);
            const int length = upright ? tab.height() : tab.width();
            const int need = t->fontMetrics().horizontalAdvance(plain(t->tabText(i))) +
                             t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
            if (need > length + Slack)
                return QStringLiteral("tab %1 ").arg(i) + tooNarrow(plain(t->tabText(i)), need, length);
            if (!t->rect().adjusted(-Slack, -Slack, Slack, Slack).contains(tab))
                return QStringLiteral("tab %1 \"%2\" lies beyond the bar (%3..%4 of %5 px)")
                    .arg(i)
                    .arg(plain(t->tabText(i)))
                    .arg(tab.left())
                    .arg(tab.right())
                    .arg(t->width());
        }
        return {};
    }
    if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        // A field for a few characters stretched over the window reads as a text field.
        if (e->maxLength() <= 4 && e->width() > 200)
            return QStringLiteral("stretches a field of %1 characters %2 px wide").arg(e->maxLength()).arg(e->width());
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return {};
        const int need = fm.horizontalAdvance(e->text()) + 8;
        return need > e->width() + Slack ? tooNarrow(e->text(), need, e->width()) : QString();
    }
    if (auto *c = qobject_cast<const TColumnComboBox *>(w)) {
        // Every visible column holds its longest text in the drop-down, and the closed
        // box shows the chosen item's columns whole, the last one in the rest of the box.
        const QFontMetrics list = c->view()->fontMetrics();
        int last = -1;
        for (int col = 0; col < c->columnCount(); ++col) {
            if (c->columnWidth(col) == 0)
                continue;
            last = col;
            for (int i = 0; i < c->count(); ++i) {
                const QString text = c->columnText(i, col);
                const int need = std::max(fm.horizontalAdvance(text), list.horizontalAdvance(text)) + 6;
                if (need > c->shownColumnWidth(col) + Slack)
                    return QStringLiteral("column %1 ").arg(col) + tooNarrow(text, need, c->shownColumnWidth(col));
            }
        }
        if (c->currentIndex() < 0 || last < 0)
            return {};
        int sum = fm.horizontalAdvance(c->columnText(c->currentIndex(), last)) + 6;
        for (int col = 0; col < last; ++col)
            sum += c->shownColumnWidth(col);
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const int field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
        return sum > field + Slack ? QStringLiteral("shows its chosen item in %1 px of the %2 it needs").arg(field).arg(sum)
                                   : QString();
    }
    if (auto *c = qobject_cast<const QComboBox *>(w)) {
        const QString text = c->currentText();
        if (text.isEmpty())
            return {};
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const int field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
        const int need = fm.horizontalAdvance(text) + 4;
        return need > field + Slack ? tooNarrow(text, need, field) : QString();
    }
    if (auto *d = qobject_cast<const QDateTimeEdit *>(w)) {
        const int need = d->sizeHint().width();
        return need > d->width() + Slack ? tooNarrow(d->text(), need, d->width()) : QString();
    }
    return {};
}

} // namespace

QStringList placeFaults(QWidget *window)
{
    QStringList faults;
    // A live screen shown full screen takes the screen by design.
    if (!window->isWindow() || (window->windowState() & Qt::WindowFullScreen))
        return faults;
    // A window is placed by its frame, the title bar on top. The offscreen screen gives a
    // window a frame of a few pixels round it but no title bar, so the frame starts where
    // the title bar would, and the title bar adds its height below.
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry().adjusted(0, 0, 0, LaptopTitleBar);
    if (client.width() > LaptopMainWindow.width() || client.height() > LaptopMainWindow.height())
        faults << QStringLiteral("%1 is larger than a window's room on the screen (%2x%3 of %4x%5)")
                      .arg(nameOf(window))
                      .arg(client.width())
                      .arg(client.height())
                      .arg(LaptopMainWindow.width())
                      .arg(LaptopMainWindow.height());
    else if (!LaptopWorkArea.contains(frame))
        faults << QStringLiteral("%1 with its title bar lies off the screen's room for windows (%2,%3 %4x%5)")
                      .arg(nameOf(window))
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height());
    return faults;
}

QStringList fitFaults(QWidget *window, const QRect &visible)
{
    QStringList faults;
    const QRect screen = visible.intersected(LaptopScreen);
    QList<QWidget *> items;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window->window() || insideCompound(w, window))
            continue;
        if (isControl(w) || isShownLabel(w) || qobject_cast<QGroupBox *>(w)) {
            // An item view's own rectangle is enough; its cells scroll.
            const QString where = cut(w, window, screen);
            if (!where.isEmpty())
                faults << pathOf(w, window) + QLatin1Char(' ') + where;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            // A dialog with room to spare shows every column of its grids.
            if (window->isWindow() && view->horizontalScrollBar()->isVisible() &&
                window->frameGeometry().width() < LaptopScreen.width() - 40)
                faults << pathOf(view, window) +
                              QStringLiteral(" hides columns behind a scroll bar in a window %1 px wide")
                                  .arg(window->width());
            for (const QString &f : viewTexts(view))
                faults << pathOf(view, window) + QLatin1Char(' ') + f;
        }
        const QString text = elided(w);
        if (!text.isEmpty())
            faults << pathOf(w, window) + QLatin1Char(' ') + text;
        if (isItem(w))
            items << w;
    }
    // No control, label or box lies on another, unless one holds the other.
    QList<QRect> rects;
    for (QWidget *w : items)
        rects << shownRect(w, window);
    for (qsizetype i = 0; i < items.size(); ++i)
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            const QRect both = rects[i] & rects[j];
            if (both.width() <= Slack || both.height() <= Slack || items[i]->isAncestorOf(items[j]) ||
                items[j]->isAncestorOf(items[i]))
                continue;
            faults << pathOf(items[i], window) + QStringLiteral(" and ") + pathOf(items[j], window) +
                          QStringLiteral(" lie on each other (%1x%2 px)").arg(both.width()).arg(both.height());
        }
    return faults;
}
