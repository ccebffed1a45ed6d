#pragma once
// What the window system does to the window in front, for the tests of the operator's
// place. The focus tests run on a virtual X display with a window manager (scripts/test),
// where a window is activated and handed back after a box by the window manager itself, a
// moment later; offscreen nothing does either, so there the test does it as a window
// manager would.

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

inline bool onRealWindowSystem()
{
    return QGuiApplication::platformName() != u"offscreen";
}

// Lets the events of the window system in, and the posted deletes.
inline void settleWindows()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Waits until the window is the active one, as the window manager makes it; offscreen it
// is made so at once. Gives up after a few seconds, leaving the check that follows to fail.
inline void awaitActive(QWidget *window)
{
    if (!onRealWindowSystem()) {
        QApplication::setActiveWindow(window);
        settleWindows();
        return;
    }
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != window && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The focus follows the activation in events of its own.
    const QDeadlineTimer focus(100);
    while (!focus.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    settleWindows();
}

// Shows a top-level window and waits until it is the active one.
inline void showActive(QWidget *window)
{
    window->show();
    awaitActive(window);
}
