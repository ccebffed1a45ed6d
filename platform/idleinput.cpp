/*
 * Measures how long input has been absent, taken either from a workstation source (the X11 reading
 * set up by install, or one the caller sets) or from the time since the last spontaneous input
 * event the application-wide filter saw, on a steady clock or an injected tick source. One shared
 * instance is kept by idleInput().
 */
#include "platform/idleinput.h"

#include "platform/desktopx11.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace {
quint64 steadyMs()
{
    // The clock starts on its first use, so ticks count from then.
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return quint64(timer.elapsed());
}
} // namespace

void IdleInput::install()
{
    if (installed_ || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    installed_ = true;
    touch();
    // The X11 reading is used only when no tick source was injected and the display answers at
    // install time.
    if (!source_ && x11IdleMilliseconds())
        workstation_ = [] { return x11IdleMilliseconds(); };
}

void IdleInput::setTickSource(TickSource source)
{
    source_ = std::move(source);
    workstation_ = {};
    touch();
}

void IdleInput::setWorkstationSource(WorkstationSource source)
{
    workstation_ = std::move(source);
}

quint64 IdleInput::ticks() const
{
    return source_ ? source_() : steadyMs();
}

void IdleInput::touch()
{
    lastInput_ = ticks();
}

quint32 IdleInput::idleSeconds() const
{
    // A workstation source that has no answer at the moment falls back to the filter's count.
    if (workstation_)
        if (const std::optional<quint64> ms = workstation_())
            return quint32(*ms / 1000u);
    // Both values are cut to 32 bits before subtracting, so a wrap still gives the right gap:
    // lastInput 4294967000 and ticks 4294968296 (1000 once cut) give 1296 ms, that is 1 second.
    return (quint32(ticks()) - quint32(lastInput_)) / 1000u;
}

bool IdleInput::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        // Every widget in the chain sees the same event; only spontaneous ones are the
        // operator's, synthetic ones come from the program.
        if (event->spontaneous())
            touch();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

IdleInput &idleInput()
{
    static IdleInput instance;
    return instance;
}
