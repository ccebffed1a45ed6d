#include "platform/mdi.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVariant>

#include <cmath>

namespace {
MainShell *g_shell = nullptr;
ModalRunner g_runner;

QHash<QString, WindowFactory> &factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}

// Closing the window inside a subwindow closes the subwindow, so a window that calls
// close() on itself (its "&Tutup" button) is freed as a whole and leaves no empty frame.
class CloseFollower : public QObject {
public:
    CloseFollower(QWidget *inner, QMdiSubWindow *sub) : QObject(inner), sub_(sub) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && event->isAccepted() && sub_ && !closing_) {
            closing_ = true;
            QMetaObject::invokeMethod(sub_.data(), &QWidget::close, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QMdiSubWindow> sub_;
    bool closing_ = false;
};
} // namespace

MainShell *mainShell() { return g_shell; }
void setMainShell(MainShell *shell) { g_shell = shell; }

namespace {
int g_lockHolders = 0;
constexpr const char *kHoldsIdleLock = "tarveloHoldsIdleLock";
} // namespace

void suspendIdleLock()
{
    ++g_lockHolders;
    if (mainShell())
        mainShell()->setTimer1Enabled(false);
}

void resumeIdleLock()
{
    if (g_lockHolders > 0)
        --g_lockHolders;
    if (g_lockHolders == 0 && mainShell())
        mainShell()->setTimer1Enabled(true);
}

void suspendIdleLockWhileOpen(QWidget *window)
{
    if (!window || window->property(kHoldsIdleLock).toBool())
        return;
    window->setProperty(kHoldsIdleLock, true);
    suspendIdleLock();
    QObject::connect(window, &QObject::destroyed, [] { resumeIdleLock(); });
}

void registerWindow(const QString &className, WindowFactory factory)
{
    factories().insert(className, std::move(factory));
}

void unregisterWindow(const QString &className)
{
    factories().remove(className);
}

bool isWindowRegistered(const QString &className)
{
    return factories().contains(className);
}

QWidget *createRegisteredWindow(const QString &className, QWidget *parent)
{
    const auto it = factories().constFind(className);
    return it == factories().constEnd() ? nullptr : (*it)(parent);
}

namespace {
StandInFactory &standInFactory()
{
    static StandInFactory factory;
    return factory;
}
} // namespace

void setStandInFactory(StandInFactory factory)
{
    standInFactory() = std::move(factory);
}

QWidget *createWindowOrStandIn(const QString &className, QWidget *parent)
{
    if (QWidget *w = createRegisteredWindow(className, parent))
        return w;
    return standInFactory() ? standInFactory()(className, parent) : nullptr;
}

QStringList registeredWindows()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

QString windowNameOf(const QString &className)
{
    return className.startsWith(QLatin1Char('T')) ? className.mid(1) : className;
}

QMdiArea *mdiAreaOf(QWidget *main)
{
    if (!main)
        return nullptr;
    if (auto *area = qobject_cast<QMdiArea *>(main))
        return area;
    if (auto *mw = qobject_cast<QMainWindow *>(main))
        if (auto *area = qobject_cast<QMdiArea *>(mw->centralWidget()))
            return area;
    return main->findChild<QMdiArea *>();
}

QWidget *findMDIChild(QWidget *main, const QString &name)
{
    QMdiArea *area = mdiAreaOf(main);
    if (!area)
        return nullptr;
    const QString wanted = name.trimmed();
    const QList<QMdiSubWindow *> subs = area->subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = subs.size() - 1; i >= 0; --i) {
        QMdiSubWindow *sub = subs[i];
        QWidget *w = sub->widget();
        // A closed child waits for deletion; it is no longer open.
        if (!w || sub->isHidden())
            continue;
        if (w->objectName().trimmed() == wanted)
            return w;
    }
    return nullptr;
}

bool IsMDIChildOpen(QWidget *main, const QString &name)
{
    return findMDIChild(main, name) != nullptr;
}

namespace {
// Where the operator types first in a new working window: the control the window gave
// the focus to itself, else its student number (the windows that work on one student
// start from it), else the window.
QWidget *firstField(QWidget *window)
{
    if (QWidget *chosen = window->focusWidget(); chosen && chosen != window)
        return chosen;
    for (auto *nim : window->findChildren<QLineEdit *>(QStringLiteral("edtNIM")))
        if (nim->isVisibleTo(window) && nim->isEnabled() && !nim->isReadOnly())
            return nim;
    return window;
}
} // namespace

QMdiSubWindow *addMDIChild(QWidget *main, QWidget *window)
{
    QMdiArea *area = mdiAreaOf(main);
    if (!area || !window)
        return nullptr;
    QMdiSubWindow *sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(window->objectName());
    sub->setWindowTitle(window->windowTitle());
    QObject::connect(window, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    window->installEventFilter(new CloseFollower(window, sub));
    sub->showMaximized();
    area->setActiveSubWindow(sub);
    window->show();
    firstField(window)->setFocus();
    return sub;
}

void holdOperatorsPlace(QWidget *control)
{
    const auto hold = [](QWidget *w) {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *sub = qobject_cast<QMdiSubWindow *>(p)) {
                if (QMdiArea *area = sub->mdiArea(); area && area->activeSubWindow() != sub)
                    area->setActiveSubWindow(sub);
                break;
            }
        w->setFocus(Qt::OtherFocusReason);
    };
    hold(control);
    QTimer::singleShot(0, control, [control, hold] { hold(control); });
}

void tileMDIChildren(QMdiArea *area)
{
    QList<QMdiSubWindow *> subs;
    for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isHidden() && !sub->isMinimized())
            subs.append(sub);
    if (subs.isEmpty())
        return;
    for (QMdiSubWindow *sub : subs)
        if (sub->isMaximized())
            sub->showNormal();
    const QRect room = area->viewport()->rect();
    const int n = int(subs.size());
    const int cols = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        const int row = i / cols, col = i % cols;
        // The last row's tiles share the whole width.
        const int inRow = row == rows - 1 ? n - row * cols : cols;
        const int left = room.left() + room.width() * col / inRow;
        const int top = room.top() + room.height() * row / rows;
        QSize size(room.left() + room.width() * (col + 1) / inRow - left,
                   room.top() + room.height() * (row + 1) / rows - top);
        size = size.expandedTo(subs[i]->minimumSizeHint()).expandedTo(subs[i]->minimumSize()).boundedTo(room.size());
        const int x = std::max(room.left(), std::min(left, room.right() + 1 - size.width()));
        const int y = std::max(room.top(), std::min(top, room.bottom() + 1 - size.height()));
        subs[i]->setGeometry(QRect(QPoint(x, y), size));
    }
}

OpenedWindow openMDIChild(QWidget *main, const QString &name,
                          const std::function<QWidget *()> &create,
                          const std::function<void(QWidget *)> &preset)
{
    if (QWidget *open = findMDIChild(main, name)) {
        QMdiArea *area = mdiAreaOf(main);
        auto *sub = qobject_cast<QMdiSubWindow *>(open->parentWidget());
        if (sub) {
            sub->show();
            area->setActiveSubWindow(sub);
            sub->raise();
        }
        open->setFocus();
        return {open, false};
    }
    QWidget *w = create();
    if (!w)
        return {};
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    if (preset)
        preset(w);
    addMDIChild(main, w);
    return {w, true};
}

namespace {
// The room of the screen a window's frame may take, and what the frame adds to the window
// (before it is shown the window system has not said: a title bar's height is assumed).
QRect screenRoom(QWidget *w)
{
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// What a title bar takes beside the caption: the window's icon and its three buttons.
constexpr int TitleBarExtra = 140;

// What the window system adds round a window: its own measure once it has framed the
// window, before that a frame of 2 pixels and a title bar of 30, so that a window placed
// before it is shown lies on the screen with its borders, not 2 pixels past its edge.
QSize frameExtra(QWidget *w)
{
    const QSize extra = w->frameGeometry().size() - w->size();
    return w->isVisible() || !extra.isEmpty() ? extra : QSize(4, 34);
}

// A field opens wide enough for the text it holds where the room allows: at most half the
// room's width, so that two fields side by side still fit. Short fields keep their width.
// Says whether a field grew.
bool widenFieldsToText(QWidget *w, const QRect &room)
{
    bool widened = false;
    // A window of a fixed size was laid out for what it holds.
    if (w->minimumSize() == w->maximumSize())
        return widened;
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
        if (e->window() != w || e->isHidden() || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal ||
            e->parentWidget()->inherits("QAbstractSpinBox") || e->parentWidget()->inherits("QComboBox"))
            continue;
        const int need = std::min(e->fontMetrics().horizontalAdvance(e->text()) + 12, room.width() / 2);
        if (need > e->sizeHint().width() && need > e->minimumWidth() && need <= e->maximumWidth()) {
            e->setMinimumWidth(need);
            widened = true;
        }
    }
    return widened;
}

// A window holding a table opens wide enough to show all of the table's columns where the
// room allows; it grows by what the widest table lacks. The layout is laid out first, so
// that each table's width is the one the window gives it.
void widenToShowColumns(QWidget *w, const QRect &room)
{
    if (QLayout *l = w->layout())
        l->activate();
    int lacking = 0;
    for (QTableView *view : w->findChildren<QTableView *>()) {
        if (view->window() != w || view->isHidden() || view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
            view->parentWidget()->inherits("QCalendarWidget"))
            continue;
        const int need = view->horizontalHeader()->length() + 2 * view->frameWidth() +
                         view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        lacking = std::max(lacking, need - view->width());
    }
    const int width = std::min(w->width() + lacking, room.width() - frameExtra(w).width());
    if (width > w->width())
        w->resize(width, w->height());
}

void boundToRoom(QWidget *w, const QRect &room)
{
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QSize size = w->size();
    // The title bar shows the caption whole, beside the window system's icon and buttons.
    QFont title = w->font();
    title.setBold(true);
    size.setWidth(std::max(size.width(), QFontMetrics(title).horizontalAdvance(w->windowTitle()) + TitleBarExtra));
    // A window that scrolls its content opens as large as the content wants.
    for (auto *body : w->findChildren<QWidget *>(QStringLiteral("ScrollBody")))
        if (body->window() == w) {
            size = size.expandedTo(w->sizeHint());
            break;
        }
    size = size.boundedTo(room.size() - frameExtra(w));
    if (size != w->size())
        w->resize(size);
}

// A scroll body's size follows its content, which its window's layout (not shown yet, so
// not told) has to ask again.
void askScrollBodiesAgain(QWidget *w)
{
    const auto bodies = w->findChildren<QWidget *>(QStringLiteral("ScrollBody"));
    if (bodies.isEmpty())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *body : bodies)
        body->updateGeometry();
    for (QLayout *l : w->findChildren<QLayout *>())
        l->invalidate();
}

void moveIntoRoom(QWidget *w, const QRect &room)
{
    const QRect frame(w->pos(), w->size() + frameExtra(w));
    const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        w->move(x, y);
}
} // namespace

void centreOnScreen(QWidget *w)
{
    const QRect avail = screenRoom(w);
    if (avail.isEmpty())
        return;
    // A window not sized by its maker takes its layout's size before it is placed.
    if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        askScrollBodiesAgain(w);
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
    boundToRoom(w, avail);
    // Centred on the frame the window system has given it so far; only a window too tall
    // for the room with a title bar is moved further, so that its title bar stays on it.
    const QSize size = w->frameGeometry().size();
    w->move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    moveIntoRoom(w, avail);
}

void centreAtFixedSize(QWidget *w)
{
    centreOnScreen(w);
    w->setFixedSize(w->size());
}

void fitToScreen(QWidget *w)
{
    const QRect avail = screenRoom(w);
    if (avail.isEmpty() || !w->isWindow())
        return;
    const bool widened = widenFieldsToText(w, avail);
    // A maximised window takes the screen as it is.
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (!w->testAttribute(Qt::WA_Resized)) {
        centreOnScreen(w);
    } else {
        // A window sized by its maker grows by what its wider fields ask.
        if (widened) {
            askScrollBodiesAgain(w);
            w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
        }
        boundToRoom(w, avail);
        // A window its maker sized but did not place opens centred, as every other does,
        // not at the room's corner over the main window's menu.
        if (!w->testAttribute(Qt::WA_Moved)) {
            const QSize size = w->size() + frameExtra(w);
            w->move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
        }
        moveIntoRoom(w, avail);
    }
    const int width = w->width();
    widenToShowColumns(w, avail);
    if (w->width() != width) {
        w->move(w->x() - (w->width() - width) / 2, w->y());
        moveIntoRoom(w, avail);
    }
}

void setModalRunner(ModalRunner runner)
{
    g_runner = std::move(runner);
}

int showModalAndFree(QWidget *w)
{
    if (!w)
        return 0;
    QPointer<QWidget> guard(w);
    const int result = runModal(w);
    if (guard)
        delete guard.data();
    return result;
}

int runModal(QWidget *w)
{
    if (!w)
        return 0;
    QPointer<QWidget> guard(w);
    int result = 0;
    fitToScreen(w);
    if (g_runner) {
        result = g_runner(w);
    } else if (auto *dlg = qobject_cast<QDialog *>(w)) {
        result = dlg->exec();
    } else {
        // A plain window shown modally: wait until it is closed or destroyed.
        w->setWindowModality(Qt::ApplicationModal);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QEventLoop loop;
        QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        class HideWatcher : public QObject {
        public:
            explicit HideWatcher(QEventLoop *l) : loop_(l) {}
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Hide)
                    loop_->quit();
                return QObject::eventFilter(o, e);
            }
            QEventLoop *loop_;
        } watcher(&loop);
        w->installEventFilter(&watcher);
        w->show();
        loop.exec();
        if (guard)
            w->removeEventFilter(&watcher);
    }
    return result;
}
