#pragma once
// What an operator on a 1366×768 screen can reach and read in a window: every visible
// button and input lies inside the screen (a scroll area's content counts as reachable,
// since it scrolls), and no caption, label, field text or combo column is cut.

#include <QRect>
#include <QStringList>

class QWidget;

// The screen of the office laptop the windows are laid out for, and the main window's
// client area on it (a desktop panel and the title bar take their share).
inline constexpr QRect LaptopScreen(0, 0, 1366, 768);
inline constexpr QRect LaptopMainWindow(0, 70, 1366, 698);

// The faults of the window as it stands (shown), one line each; `visible` is the part of
// the screen the window's content is seen in (the MDI area's viewport for an MDI child).
QStringList fitFaults(QWidget *window, const QRect &visible);
