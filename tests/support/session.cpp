/*
 * Puts the program-wide login and hand-over globals back to a known start before each case: the
 * scripted dialogs are reset, the listed tables emptied, the login values taken from start or
 * cleared, and the values passed between windows set to zero or empty.
 */
#include "tests/support/session.h"

#include "database/loginstate.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

void resetSession(const SessionStart &start)
{
    testDialogs().reset();
    // An empty list skips emptyTables, whose truncate would then name no table.
    if (!start.emptied.isEmpty())
        testdb::emptyTables(start.emptied);

    LoginUserName = start.user;
    LoginUserId = start.userId;
    LoginFullName = QString();
    LoginComputer = start.computer;
    LoginLastTime = QString();
    LoginPasswordDigest = QString();
    LoginPasswordId = 0;
    LoginGroupId = quint8(start.group);
    ActiveThakadA = start.yearA;
    ActiveSemesterA = quint8(start.semesterA);
    ActiveThakadB = start.yearB;
    ActiveSemesterB = quint8(start.semesterB);

    EditMode = 0;
    CallerCode = 0;
    CodeTableName = QString();
    CodeTableTitle = QString();
    CodeTableKey = QString();
    ReportFile = QString();
    CdsFile = QString();
}
