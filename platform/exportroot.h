#pragma once
// The folder that stands for the root of drive C: where a screen proposes a file to save
// there (an exported list, say). The setting ExportRoot of section [export]: the value in
// library/setting.ini in the program's folder when it holds one, else the program's defaults
// file (platform/resources/defaults.ini, built into the program: "export", the program's
// export/ folder, where the report preview proposes its exports too). An empty value is
// the user's home folder; a relative folder is taken from the program's folder.

#include <QString>

QString ExportRoot();
// fileName inside ExportRoot().
QString ExportRootFile(const QString &fileName);
