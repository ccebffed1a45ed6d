#pragma once
// What the program sets up before any window works: the locale of the run, the folders
// beside the program and the connection profile from the settings files.

#include <QString>

class IniFile;

// Number formatting with "." as decimal mark and "," between thousands, whatever the
// workstation's settings; dates and names go through the program's own formatter.
void ApplyProgramLocale();

// PathLibrary, PathCds, ... : the program's folder followed by each fixed part.
void SetProgramPaths(const QString &programFolder);

// The connection profile in force: its name and where the program connects.
struct ConnectionSettings {
    QString profile;
    QString host;
    QString user;
    QString password;
    QString database;
    QString port;
};

// Reads library/environment.ini and library/setting.ini: the connection profile, returned
// and kept in ConnectionProfile, DbHost, DbUser, DbPassword, DbName and DbPort (cut to
// their capacities in both) for the code that still reads those, and the scanner file
// names. Missing files and keys give the start-up defaults (library/defaults.ini beside
// the program; without it the program's own values and an empty password).
ConnectionSettings ReadConnectionProfile();

// A start-up default: section and key of the defaults file.
QString StartupDefault(const QString &section, const QString &key);

// Reads a settings file beside the program. A file that exists but cannot be read whole
// (a folder, no permission, too large) is shown with its path in the default error box
// and reads as empty; *readable then turns false, so that nobody writes it back.
IniFile ReadSettingsFile(const QString &path, bool *readable = nullptr);
// The plain text of a Base64 value of setting.ini; def when the key is missing. A value
// that is not Base64 is shown with the file's path, its section and key in the default
// error box and reads as empty text, never as the default.
QString ReadBase64Setting(const IniFile &ini, const QString &section, const QString &key, const QString &def);
