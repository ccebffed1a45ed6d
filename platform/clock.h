#pragma once
// The workstation clock: every "now" of the program reads it. The login sets it from the
// server clock. The system clock itself is set only where that was switched on
// explicitly (the program does, tests never do); the offset to the server is kept in
// any case, so the program's "today" is the server's even where the system clock cannot
// be set.

#include <QDateTime>
#include <functional>

class WorkstationClock {
public:
    // The current local date and time as the program sees it.
    QDateTime now() const;
    QDate today() const { return now().date(); }

    // Takes the server's time: keeps its offset to the local clock and, when enabled,
    // tries to set the system clock (a refusal is ignored).
    void setFromServer(const QDateTime &serverNow);
    qint64 offsetMs() const { return offsetMs_; }

    // Off by default; the program's start-up switches it on.
    void setSystemClockWritable(bool on) { systemWritable_ = on; }
    bool systemClockWritable() const { return systemWritable_; }

    // Tests replace the source of local time (nullptr restores the system clock).
    void setSource(std::function<QDateTime()> source) { source_ = std::move(source); }

private:
    QDateTime local() const;
    bool trySetSystemClock(const QDateTime &t);

    std::function<QDateTime()> source_;
    qint64 offsetMs_ = 0;
    bool systemWritable_ = false;
};

// The one program-wide clock.
WorkstationClock &workstationClock();
// Shorthand for workstationClock().now().
QDateTime Now();
