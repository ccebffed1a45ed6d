#pragma once
// The time of the last keyboard or mouse input anywhere in the program: an
// application-wide event filter records it (what the workstation's last-input query gave
// on the old platform). The idle lock reads the idle seconds from it.

#include <QObject>
#include <functional>

class IdleInput : public QObject {
public:
    // Milliseconds of a steady clock; tests inject their own.
    using TickSource = std::function<quint64()>;

    // Installs the filter on the application (once).
    void install();
    void setTickSource(TickSource source);

    // Whole seconds since the last input (or since install), unsigned 32-bit arithmetic
    // as the old tick counter, remainder dropped.
    quint32 idleSeconds() const;
    quint64 ticks() const;
    // Records an input now; the filter calls it, tests may too.
    void touch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TickSource source_;
    quint64 lastInput_ = 0;
    bool installed_ = false;
};

IdleInput &idleInput();
// The old routine's name: seconds since the last input.
inline quint32 GetIdleSeconds() { return idleInput().idleSeconds(); }
