#pragma once
// The hourglass while the server works: set on construction, restored when the guard goes
// out of scope, whatever way the work ends (a return, a refusal, an exception). And the
// screen brought up to date before such work.

#include <QApplication>

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Gives the cursor back early, before a modal box the operator must answer; the scope's
    // end then restores nothing more, so an hourglass set outside this guard stays.
    void release()
    {
        if (held_)
            QApplication::restoreOverrideCursor();
        held_ = false;
    }

private:
    bool held_ = true;
};

// Shows what is pending (a list just emptied or filled, a field set, the status bar) before a
// slow step of a handler: the layouts and paints the window's code asked for are done now,
// and nothing else runs meanwhile. No event loop turns under the handler, so a click or a
// key that came since, the close of the window among them, waits for the handler's end, and
// the window the handler runs in is there until it returns. A window's code calls this, never
// processEvents(), in which a close would delete the window under it (nor processEvents with
// ExcludeUserInputEvents, after which the event loop can leave the operator's input queued
// unhandled); a long walk goes through platform/batchwalk.h, whose stop and close the
// operator can use while it runs.
inline void showPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
