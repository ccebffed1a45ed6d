#pragma once
// The one start every test case takes: the program-wide operator and hand-over values back
// to what they are before any login, the scripted dialogs emptied, and the tables a suite
// fills for itself emptied. Fixtures call resetSession from SetUp instead of setting those
// values one by one, so no case sees what an earlier one left.

#include "platform/clock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct SessionStart {
    QString user = {};        // LoginUserName; empty: nobody logged in
    QString userId = {};      // LoginUserId: the operator's staff id
    QString computer = {};    // LoginComputer
    int group = 0;            // LoginGroupId (3 is the lecturers' group)
    QString yearA = {};       // ActiveThakadA / ActiveSemesterA
    int semesterA = 0;
    QString yearB = {};       // ActiveThakadB / ActiveSemesterB
    int semesterB = 0;
    QStringList emptied = {}; // tables emptied, their identities restarted
};

void resetSession(const SessionStart &start = {});

// The workstation clock stands still at a known moment while the object lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime &t) { workstationClock().setSource([t] { return t; }); }
    ~FixedClock() { workstationClock().setSource({}); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};
