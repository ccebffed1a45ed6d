/*
 * The start-up settings of the program: the number locale, the fixed folders below the program
 * folder, and the reading of the connection profile and scanner file names from the settings
 * files. StartupDefault and ReadConnectionProfile build their paths from PathLibrary, so
 * SetProgramPaths has to run before either of them. Unreadable files and bad Base64 values are
 * reported in the default error box and read as empty, not as defaults.
 */
#include "app/startup.h"

#include "database/dialogs.h"
#include "database/loginstate.h"
#include "platform/base64.h"
#include "platform/inifile.h"
#include "platform/sysinfo.h"

#include <QFileInfo>
#include <QLocale>

void ApplyProgramLocale()
{
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    // The default number options keep the thousands separator, which the locale's number
    // formatting then uses.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(locale);
}

void SetProgramPaths(const QString &programFolder)
{
    QString root = programFolder;
    // The separator is added only when it is missing, so both "prog" and "prog/" give
    // "prog/library/".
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
    // The defaults file ships beside the program (library/defaults.ini), so the default
    // database password is no part of the program's code. Without the file the values
    // the program cannot do without come from here; the password stays empty.
    const QString local = PathLibrary + QStringLiteral("defaults.ini");
    if (QFileInfo::exists(local)) {
        const IniFile beside(local);
        // A key present in defaults.ini wins even when its value is empty; the built-in table is
        // consulted only when the key is absent or the file does not exist.
        if (beside.ValueExists(section, key))
            return beside.ReadString(section, key, QString());
    }
    // Sections and keys are matched without regard to case. The table has no password entry, so
    // without defaults.ini the password default falls through to the empty string.
    static const struct { const char *section, *key, *value; } builtIn[] = {
        {"setting", "profile", "lumbra"},       {"connection", "server", "192.168.1.1"},
        {"connection", "user", "nobody"},       {"connection", "database", "lumbra"},
        {"connection", "port", "5432"},         {"omr", "daftar", "daftar.txt"},
        {"omr", "daftarulang", "daftarulang.txt"}, {"omr", "jawaban", "jawaban.txt"},
    };
    for (const auto &d : builtIn)
        if (section.compare(QLatin1String(d.section), Qt::CaseInsensitive) == 0
            && key.compare(QLatin1String(d.key), Qt::CaseInsensitive) == 0)
            return QLatin1String(d.value);
    return QString();
}

IniFile ReadSettingsFile(const QString &path, bool *readable)
{
    IniFile ini(path);
    // The readable pointer may be null. The IniFile is returned even when its problem text is set.
    if (readable)
        *readable = ini.problem().isEmpty();
    if (!ini.problem().isEmpty())
        dialogs().errorBox(QStringLiteral("Settings file %1 cannot be read: %2").arg(path, ini.problem()));
    return ini;
}

QString ReadBase64Setting(const IniFile &ini, const QString &section, const QString &key, const QString &def)
{
    if (!ini.ValueExists(section, key))
        return def;
    // A value that fails strict decoding does not fall back to def.
    const std::optional<QString> plain = DecodeBase64Strict(ini.ReadString(section, key, QString()));
    if (plain)
        return *plain;
    dialogs().errorBox(QStringLiteral("Settings file %1: the value of key %2 in [%3] is not Base64")
                           .arg(ini.fileName(), key, section));
    return QString();
}

ConnectionSettings ReadConnectionProfile()
{
    const IniFile environment = ReadSettingsFile(PathLibrary + QStringLiteral("environment.ini"));
    // The profile name read here is the section of setting.ini from which the connection keys are
    // then read.
    ConnectionProfile = environment.ReadString(QStringLiteral("setting"), QStringLiteral("profile"),
                                               StartupDefault(QStringLiteral("setting"), QStringLiteral("profile")));

    const IniFile settings = ReadSettingsFile(PathLibrary + QStringLiteral("setting.ini"));
    // Values in the file are Base64; a default is plain text.
    auto read = [&](const char *key, const char *defaultKey) {
        return ReadBase64Setting(settings, ConnectionProfile, QLatin1String(key),
                                 StartupDefault(QStringLiteral("connection"), QLatin1String(defaultKey)));
    };
    DbHost = read("1", "server");
    DbUser = read("2", "user");
    DbPassword = read("3", "password");
    DbName = read("4", "database");
    DbPort = read("6", "port");

    const QString omr = QStringLiteral("omr");
    // The scanner file names are read as plain text from the [omr] section of setting.ini, not as
    // Base64.
    auto omrValue = [&](const char *key) {
        const QString k = QLatin1String(key);
        return settings.ReadString(omr, k, StartupDefault(omr, k));
    };
    OmrFileDaftar = omrValue("daftar");
    OmrFileDaftarUlang = omrValue("daftarulang");
    OmrFileJawaban = omrValue("jawaban");
    return {ConnectionProfile, DbHost, DbUser, DbPassword, DbName, DbPort};
}
