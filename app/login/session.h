#pragma once
// What the login windows share: the flag that tells whether the login is done, the
// failure count of the run, the one way the program ends from these windows, the
// database's md5 of a typed password, and the settings files beside the program.

#include "database/passwords.h"
#include "platform/settingsfile.h"

#include <QString>
#include <functional>

class IniFile;

// While false, closing the login window or the group choice ends the program.
inline bool LoginDone = false;
// Failed login attempts of the whole run; never reset by the program.
inline int LoginFailureCount = 0;

// Ends the program: the application leaves its event loops. Every refusal, cancel and
// profile change goes through here, so tests can observe it without exiting.
void TerminateApplication();
using TerminateHandler = std::function<void()>;
// Replaces what TerminateApplication does; an empty handler restores the real exit.
void setTerminateHandler(TerminateHandler handler);


// The settings folder as the login and the connection manager name it.
QString SettingsFolder();
// Shows "File <folder><name> tidak diketemukan" when the file is missing; true when it
// exists.
bool CheckSettingsFile(const QString &name);
