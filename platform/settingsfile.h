#pragma once
// Writing the settings files beside the program (setting.ini, environment files).

#include <QString>

class IniFile;

// Writes a settings file readable and writable by its owner only: setting.ini holds the
// database password. A write that fails (read-only folder, full disk) is shown with the
// file's path in the default error box and gives false; the file is then as it was.
bool SaveSettingsFile(const IniFile &ini, const QString &path);
