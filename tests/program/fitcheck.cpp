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

// Empty when every text of the widget shows whole.
QString elided(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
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

QStringList fitFaults(QWidget *window, const QRect &visible)
{
    QStringList faults;
    const QRect screen = visible.intersected(LaptopScreen);
    // A live screen shown maximised or full screen takes the screen by design.
    if (window->isWindow() && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        !LaptopScreen.contains(window->frameGeometry())) {
        const QRect frame = window->frameGeometry();
        faults << QStringLiteral("%1 is larger than the screen or placed off it (%2,%3 %4x%5)")
                      .arg(nameOf(window))
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height());
    }
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->window() != window->window() || insideCompound(w, window))
            continue;
        if (isControl(w)) {
            // An item view's own rectangle is enough; its cells scroll.
            const QString where = cut(w, window, screen);
            if (!where.isEmpty())
                faults << pathOf(w, window) + QLatin1Char(' ') + where;
        }
        // A dialog with room to spare shows every column of its grids.
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && window->isWindow() &&
            view->horizontalScrollBar()->isVisible() && window->frameGeometry().width() < LaptopScreen.width() - 40)
            faults << pathOf(view, window) +
                          QStringLiteral(" hides columns behind a scroll bar in a window %1 px wide").arg(window->width());
        // A photo lies clear of the window's other controls and boxes.
        if (auto *photo = qobject_cast<TPhotoBox *>(w)) {
            const QRect mine(photo->mapTo(window, QPoint(0, 0)), photo->size());
            for (QWidget *o : widgets) {
                if (o == photo || !o->isVisible() || o->window() != window->window() || insideCompound(o, window) ||
                    !(isControl(o) || qobject_cast<QGroupBox *>(o)) || o->isAncestorOf(photo))
                    continue;
                const QRect theirs(o->mapTo(window, QPoint(0, 0)), o->size());
                if (mine.intersected(theirs).width() > Slack && mine.intersected(theirs).height() > Slack)
                    faults << pathOf(photo, window) + QStringLiteral(" lies under ") + pathOf(o, window);
            }
        }
        const QString text = elided(w);
        if (!text.isEmpty())
            faults << pathOf(w, window) + QLatin1Char(' ') + text;
    }
    return faults;
}
