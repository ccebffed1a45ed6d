#pragma once
// The hourglass while the server works: set on construction, restored when the guard goes
// out of scope, whatever way the work ends (a return, a refusal, an exception).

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
