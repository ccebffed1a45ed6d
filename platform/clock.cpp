/*
 * Keeps the program's time as the local clock plus an offset to the server: setFromServer either
 * sets the system clock and zeroes the offset, or stores the difference that now() adds.
 */
#include "platform/clock.h"

#include <ctime>

QDateTime WorkstationClock::local() const
{
    return source_ ? source_() : QDateTime::currentDateTime();
}

QDateTime WorkstationClock::now() const
{
    return local().addMSecs(offsetMs_);
}

void WorkstationClock::setFromServer(const QDateTime &serverNow)
{
    if (!serverNow.isValid())
        return;
    if (systemWritable_ && !source_ && trySetSystemClock(serverNow)) {
        offsetMs_ = 0;
        return;
    }
    // Example: local 10:00:00.000 and server 10:00:02.500 give an offset of 2500 ms, so now()
    // reads the server's time.
    offsetMs_ = local().msecsTo(serverNow);
}

bool WorkstationClock::trySetSystemClock(const QDateTime &t)
{
    timespec ts{};
    const qint64 ms = t.toMSecsSinceEpoch();
    ts.tv_sec = time_t(ms / 1000);
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
}

WorkstationClock &workstationClock()
{
    static WorkstationClock clock;
    return clock;
}

QDateTime Now()
{
    return workstationClock().now();
}
