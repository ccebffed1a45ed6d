#pragma once
// Facts about the workstation and the program file: host name, the four version numbers,
// the program file's time stamp, and the program's folder, beside which the settings,
// snapshots, photos and report templates live.

#include <QDateTime>
#include <QString>
#include <array>

// The workstation's host name, as passed with audited writes.
QString HostName();

// The four version numbers (major, minor, release, build) of the program, taken from the
// application version that start-up sets from the build's project version.
std::array<quint16, 4> GetExeVersion();
// The first three joined by "." (the release text), and all four.
QString ExeVersionText(int parts = 4);

// Last modification time of the program file (local time).
QDateTime ExeTimeStamp();

// The program's folder, ending with "/": the executable's folder unless a test set
// another one.
QString ProgramFolder();
void setProgramFolder(const QString &folder); // empty restores the executable's folder
// The program file's path (for the help file name beside it).
QString ProgramFile();
