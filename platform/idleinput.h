#pragma once
// How long the workstation has had no keyboard or mouse input, for the idle lock. On an
// X11 display the screen-saver extension tells it for the whole workstation; where the
// display cannot tell (offscreen, Wayland, a server without the extension), an
// application-wide event filter records the input that reaches the program instead.

#include <QObject>
#include <functional>
#include <optional>

class IdleInput : public QObject {
public:
    // Milliseconds of a steady clock; tests inject their own.
    using TickSource = std::function<quint64()>;
    // Milliseconds since the last input anywhere on the workstation; nothing when it
    // cannot be told at the moment.
    using WorkstationSource = std::function<std::optional<quint64>()>;

    // Installs the filter on the application (once) and reads the workstation's idle
    // time from the display when it offers it.
    void install();
    // A clock of the caller's own drives the count alone: the workstation is no longer read.
    void setTickSource(TickSource source);
    void setWorkstationSource(WorkstationSource source);
    bool readsWorkstation() const { return bool(workstation_); }

    // Whole seconds since the last input (or since install), unsigned 32-bit arithmetic
    // as the tick counter, remainder dropped.
    quint32 idleSeconds() const;
    quint64 ticks() const;
    // Records an input now; the filter calls it, tests may too.
    void touch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TickSource source_;
    WorkstationSource workstation_;
    quint64 lastInput_ = 0;
    bool installed_ = false;
};

IdleInput &idleInput();
// Seconds since the last input on the workstation.
inline quint32 GetIdleSeconds() { return idleInput().idleSeconds(); }
