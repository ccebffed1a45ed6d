#include "app/startup.h"

#include "database/loginstate.h"
#include "platform/base64.h"
#include "platform/inifile.h"
#include "platform/sysinfo.h"

#include <QFileInfo>
#include <QLocale>

void ApplyProgramLocale()
{
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(locale);
}

void SetProgramPaths(const QString &programFolder)
{
    QString root = programFolder;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    PathLibrary = root + QStringLiteral("library/");
    PathCds = root + QStringLiteral("cds/");
    PathData = root + QStringLiteral("data/");
    PathFoto = root + QStringLiteral("foto/");
    PathFastReport = root + QStringLiteral("report/fastreport/");
    PathRepMand = root + QStringLiteral("report/repmand/");
}

QString StartupDefault(const QString &section, const QString &key)
{
    // The default password is a setting, not part of the program's code: it is read from
    // the defaults file, which an installation may replace beside the program.
    const QString local = PathLibrary + QStringLiteral("defaults.ini");
    if (QFileInfo::exists(local)) {
        const IniFile beside(local);
        if (beside.ValueExists(section, key))
            return beside.ReadString(section, key, QString());
    }
    // Read each time: the built-in file is there only once the resources are initialised.
    return IniFile(QStringLiteral(":/tarvelo/defaults.ini")).ReadString(section, key, QString());
}

void ReadConnectionProfile()
{
    const IniFile environment(PathLibrary + QStringLiteral("environment.ini"));
    ConnectionProfile = environment.ReadString(QStringLiteral("setting"), QStringLiteral("profile"),
                                               StartupDefault(QStringLiteral("setting"), QStringLiteral("profile")));

    const IniFile settings(PathLibrary + QStringLiteral("setting.ini"));
    // Values in the file are Base64; a default is plain text.
    auto read = [&](const char *key, const char *defaultKey) {
        const QString k = QLatin1String(key);
        if (settings.ValueExists(ConnectionProfile, k))
            return DecodeBase64(settings.ReadString(ConnectionProfile, k, QString()));
        return StartupDefault(QStringLiteral("connection"), QLatin1String(defaultKey));
    };
    DbHost = read("1", "server");
    DbUser = read("2", "user");
    DbPassword = read("3", "password");
    DbName = read("4", "database");
    DbPort = read("6", "port");

    const QString omr = QStringLiteral("omr");
    auto omrValue = [&](const char *key) {
        const QString k = QLatin1String(key);
        return settings.ReadString(omr, k, StartupDefault(omr, k));
    };
    OmrFileDaftar = omrValue("daftar");
    OmrFileDaftarUlang = omrValue("daftarulang");
    OmrFileJawaban = omrValue("jawaban");
}
