#pragma once
// What an X11 display tells about the whole workstation: how long no key or mouse input
// has reached it, and the keyboard's lock lights. Both are empty where the program runs
// on another display (offscreen, Wayland), on a server without the extension, or in a
// build without the X11 libraries; callers then keep their own, in-program answer.

#include <QtGlobal>
#include <optional>

// Milliseconds since the last input anywhere on the workstation (the X screen-saver
// extension's idle time).
std::optional<quint64> x11IdleMilliseconds();

struct KeyboardLocks {
    bool numLock = false;
    bool capsLock = false;
};
// The keyboard's Num Lock and Caps Lock lights.
std::optional<KeyboardLocks> x11KeyboardLocks();
