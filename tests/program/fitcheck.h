#pragma once
// What an operator on a 1366×768 laptop can reach and read in a window: every visible
// button, input and label lies inside its parent and on the screen (a scroll area's
// content counts as reachable, since it scrolls), no two of them lie on each other, and
// no caption, label, field text, combo column, grid header or cell, or tab text is cut.

#include <QRect>
#include <QStringList>

class QWidget;

// The laptop's screen; the part of it the desktop leaves to windows, under its panel (the
// suite's offscreen screen is that part, see screen-1366x768.json); and the client area of
// a window that fills it, under the window's title bar. Every window, the main window and
// each dialog alike, shows its content in at most that client area.
inline constexpr QRect LaptopScreen(0, 0, 1366, 768);
inline constexpr QRect LaptopWorkArea(0, 40, 1366, 728);
inline constexpr int LaptopTitleBar = 30;
inline constexpr QRect LaptopMainWindow(0, 70, 1366, 698);

// The faults of the window as it stands (shown), one line each; `visible` is the part of
// the screen the window's content is seen in (the MDI area's viewport for an MDI child).
QStringList fitFaults(QWidget *window, const QRect &visible);

// The faults of a top-level window's place: with its title bar it lies in the work area.
QStringList placeFaults(QWidget *window);
