#include "platform/desktopx11.h"

#ifdef TARVELO_WITH_X11

#include <QGuiApplication>

// The X11 headers define short macro names (None, Bool, KeyPress ...) that clash with Qt's;
// this file is compiled on its own and includes them last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {
Display *x11Display()
{
    auto *app = qGuiApp;
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

bool hasScreenSaverExtension(Display *dpy)
{
    // Asked once per display: a server either has the extension or has not.
    static Display *asked = nullptr;
    static bool has = false;
    if (dpy != asked) {
        int event = 0, error = 0;
        has = XScreenSaverQueryExtension(dpy, &event, &error);
        asked = dpy;
    }
    return has;
}
} // namespace

std::optional<quint64> x11IdleMilliseconds()
{
    Display *dpy = x11Display();
    if (!dpy || !hasScreenSaverExtension(dpy))
        return std::nullopt;
    XScreenSaverInfo info{};
    if (!XScreenSaverQueryInfo(dpy, DefaultRootWindow(dpy), &info))
        return std::nullopt;
    return quint64(info.idle);
}

std::optional<KeyboardLocks> x11KeyboardLocks()
{
    Display *dpy = x11Display();
    if (!dpy)
        return std::nullopt;
    KeyboardLocks locks;
    const std::pair<const char *, bool *> lights[] = {{"Num Lock", &locks.numLock}, {"Caps Lock", &locks.capsLock}};
    for (const auto &[name, on] : lights) {
        const Atom atom = XInternAtom(dpy, name, True);
        Bool state = False;
        if (atom == 0 || !XkbGetNamedIndicator(dpy, atom, nullptr, &state, nullptr, nullptr))
            return std::nullopt;
        *on = state;
    }
    return locks;
}

#else

std::optional<quint64> x11IdleMilliseconds() { return std::nullopt; }
std::optional<KeyboardLocks> x11KeyboardLocks() { return std::nullopt; }

#endif
