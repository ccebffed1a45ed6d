#pragma once
// What the program sets up before any window works: the locale of the run, the folders
// beside the program and the connection profile from the settings files.

#include <QString>

// Number formatting with "." as decimal mark and "," between thousands, whatever the
// workstation's settings; dates and names go through the program's own formatter.
void ApplyProgramLocale();

// PathLibrary, PathCds, ... : the program's folder followed by each fixed part.
void SetProgramPaths(const QString &programFolder);

// Reads library/environment.ini and library/setting.ini into ConnectionProfile, DbHost,
// DbUser, DbPassword, DbName, DbPort and the scanner file names. Missing files and keys
// give the start-up defaults (library/defaults.ini beside the program, else the built-in
// defaults file).
void ReadConnectionProfile();

// A start-up default: section and key of the defaults file.
QString StartupDefault(const QString &section, const QString &key);
