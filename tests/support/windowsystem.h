#pragma once
// What the window system does to the window in front, for the tests of the operator's
// place. The focus tests run on a virtual X display with a window manager (scripts/test),
// where a window is activated and handed back after a box by the window manager itself, a
// moment later; offscreen nothing does either, so there the test does it as a window
// manager would.

#include <QApplication>
#include <QGuiApplication>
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
// is made so at once. Gives up after ten seconds, leaving the check that follows to fail.
void awaitActive(QWidget *window);

// Waits until the window is the active one and the focus is in the control: after a box,
// the window manager hands the window back and Qt then gives the focus in events of their
// own, a moment apart and later still on a loaded machine, so a check made when the window
// is active may still find no focus. Offscreen the window is made active at once. Gives up
// after ten seconds, so a place that is never restored fails the checks that follow in
// seconds.
void awaitPlace(QWidget *window, QWidget *control);

// Shows a top-level window and waits until it is the active one.
inline void showActive(QWidget *window)
{
    window->show();
    awaitActive(window);
}
