#include "tests/support/windowsystem.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// The X window that has the keyboard focus, as the X server says (a round trip, so every
// event the server sent before it is queued by then); 0 offscreen.
xcb_window_t xFocus()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return 0;
    xcb_connection_t *c = x11->connection();
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply)
        return 0;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    return focus;
}

// Qt's X platform can lose a hand-over on a loaded machine: the window manager gives the
// keyboard focus back to the window after a box, and Qt, which dropped the box's focus a
// moment later, is left with no active window while the X server and the window manager
// have the window in front. Once every event the server sent has run, the window is
// handed to Qt as the X server has it; the focus then goes where the window last had it,
// so a place the program did not keep still fails.
void handOverMissedActivation(QWidget *window)
{
    if (QApplication::activeWindow() || xFocus() != xcb_window_t(window->winId()))
        return;
    settleWindows();
    if (!QApplication::activeWindow() && xFocus() == xcb_window_t(window->winId()))
        QApplication::setActiveWindow(window);
}

void waitATurn()
{
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
}

} // namespace

void awaitActive(QWidget *window)
{
    if (!onRealWindowSystem()) {
        QApplication::setActiveWindow(window);
        settleWindows();
        return;
    }
    const QDeadlineTimer deadline(10000);
    while (QApplication::activeWindow() != window && !deadline.hasExpired()) {
        handOverMissedActivation(window);
        waitATurn();
    }
    settleWindows();
}

void awaitPlace(QWidget *window, QWidget *control)
{
    if (!onRealWindowSystem()) {
        QApplication::setActiveWindow(window);
        settleWindows();
        return;
    }
    const auto there = [&] {
        return QApplication::activeWindow() == window && QApplication::focusWidget() == control;
    };
    const QDeadlineTimer deadline(10000);
    for (;;) {
        settleWindows();
        // What is already queued runs before the place counts as reached.
        if (there()) {
            settleWindows();
            if (there())
                return;
        }
        if (deadline.hasExpired())
            return;
        handOverMissedActivation(window);
        waitATurn();
    }
}
