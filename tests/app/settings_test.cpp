// Settings files, Base64 values, the connection profile, the workstation clock and the
// idle input count.
#include "app/startup.h"
#include "database/loginstate.h"
#include "platform/base64.h"
#include "platform/clock.h"
#include "platform/desktopx11.h"
#include "platform/idleinput.h"
#include "platform/inifile.h"
#include "platform/sysinfo.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

TEST(IniFile, WritesBackInFileOrderWithCommentsAndNewKeysLast)
{
    TempProgramFolder folder;
    // The file mixes a leading comment, a comment inside a section, CRLF endings and keys out of
    // numeric order; all of these must survive a rewrite.
    folder.write("library/setting.ini",
                 "; profiles of this workstation\r\n"
                 "[zeta]\r\n1=MTI3LjAuMC4x\r\n6=NTQzMg==\r\n\r\n"
                 "[alpha]\r\n; the test server\r\n2=dXNlcm5hbWU=\r\n1=MTAuMC4wLjE=\r\n\r\n"
                 "[omr]\r\ndaftar=scan1.txt\r\n");
    IniFile ini(folder.path("library/setting.ini"));
    ASSERT_TRUE(ini.fileExists());
    // Sections and keys come back in file order, not sorted, so alpha lists 2 before 1.
    EXPECT_EQ(ini.ReadSections(), QStringList({"zeta", "alpha", "omr"}));
    EXPECT_EQ(ini.ReadSection("alpha"), QStringList({"2", "1"}));

    ini.WriteString("ALPHA", "6", "NTQzMg==");   // names compare without case
    ini.WriteString("beta", "1", "MTI3LjAuMC4x"); // a new section goes last
    // Changing an existing key keeps it in its place.
    ini.WriteString("zeta", "1", "changed");
    // With no argument, UpdateFile writes back to the file the object was loaded from.
    ASSERT_TRUE(ini.UpdateFile());

    IniFile back(folder.path("library/setting.ini"));
    EXPECT_EQ(back.ReadSections(), QStringList({"zeta", "alpha", "omr", "beta"}));
    EXPECT_EQ(back.ReadSection("alpha"), QStringList({"2", "1", "6"}));
    EXPECT_EQ(back.ReadString("zeta", "1", ""), "changed");
    EXPECT_EQ(back.ReadString("zeta", "6", ""), "NTQzMg=="); // "=" inside a value survives
    const QString text = folder.read("library/setting.ini");
    // Comments keep their places: the file comment stays before [zeta], and the section comment
    // stays directly after [alpha].
    EXPECT_TRUE(text.startsWith("; profiles of this workstation\r\n[zeta]\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("[alpha]\r\n; the test server\r\n2=")) << text.toStdString();
}

TEST(IniFile, EraseSectionAndMissingValuesGiveDefaults)
{
    // Made without a file name, the object works only in memory, filled here from text with LF
    // endings.
    IniFile ini;
    ini.loadFromText("[a]\nk=1\n[b]\nk=2\n");
    // Erasing "A" removes section "a", because section names compare without case.
    ini.EraseSection("A");
    EXPECT_EQ(ini.ReadSections(), QStringList({"b"}));
    EXPECT_FALSE(ini.SectionExists("a"));
    EXPECT_EQ(ini.ReadString("a", "k", "default"), "default");
    EXPECT_EQ(ini.ReadString("b", "missing", "d2"), "d2");
    EXPECT_TRUE(ini.ValueExists("B", "K"));
    // DeleteKey removes only that key; the section stays.
    ini.DeleteKey("b", "k");
    EXPECT_FALSE(ini.ValueExists("b", "k"));
}

TEST(IniFile, DamagedOrMissingFileNeverFailsAndKeepsWhatParses)
{
    // A path that does not exist gives an empty object, not an error.
    IniFile missing(QStringLiteral("/nonexistent/folder/setting.ini"));
    EXPECT_FALSE(missing.fileExists());
    EXPECT_TRUE(missing.ReadSections().isEmpty());
    EXPECT_EQ(missing.ReadString("x", "y", "dflt"), "dflt");

    IniFile damaged;
    // The junk holds invalid UTF-8 bytes, a NUL, a key with no name, a key before any section, a
    // run of NULs and a header with no closing bracket.
    QByteArray junk("\xff\xfe");
    junk.append('\0');
    junk += "garbage[[\n=novalue\nkey before any section=1\n[good]\nk = v \n[";
    junk += QByteArray(200, '\0');
    junk += "\n[broken\nx=1\n";
    damaged.loadFromText(QString::fromUtf8(junk));
    EXPECT_EQ(damaged.ReadString("good", "k", "d"), "v"); // blanks around the value trimmed
    // "[broken" lacks its closing bracket, so it opens no section and its x=1 belongs nowhere.
    EXPECT_EQ(damaged.ReadString("broken", "x", "d"), "d");
    EXPECT_EQ(damaged.ReadString("good", "x", "d"), "d"); // not taken into the section before
    // Only the well-formed header counts as a section.
    EXPECT_EQ(damaged.ReadSections(), QStringList({"good"}));
}

TEST(Base64, SettingsValuesRoundTrip)
{
    struct Case { QString plain; QString encoded; };
    const Case cases[] = {
        {"127.0.0.1", "MTI3LjAuMC4x"},
        {"5432", "NTQzMg=="},
        {"username", "dXNlcm5hbWU="},
        {"", ""},
    };
    for (const Case &c : cases) {
        // Each value must encode and decode both ways; the empty string stays empty.
        EXPECT_EQ(EncodeBase64(c.plain), c.encoded);
        EXPECT_EQ(DecodeBase64(c.encoded), c.plain);
    }
    // The settings-password form breaks after 76 output characters.
    const QString longText(60, QLatin1Char('a'));
    const QString mime = EncodeBase64(longText, true);
    // 60 characters encode to 80, so the MIME form needs one break, placed after the 76th
    // character.
    EXPECT_EQ(mime.indexOf("\r\n"), 76);
    EXPECT_EQ(DecodeBase64(mime), longText);
    // A damaged value decodes to whatever remains, without an error.
    EXPECT_EQ(DecodeBase64("NTQz!Mg=="), "5432");
}

TEST(ConnectionProfile, ReadsBase64ValuesOfTheNamedProfileCutToCapacity)
{
    TempProgramFolder folder;
    SetProgramPaths(folder.path());
    // environment.ini selects the profile name. setting.ini also has a lumbra section, which must
    // be ignored once kampus is chosen.
    folder.write("library/environment.ini", "[setting]\r\nprofile=kampus\r\n");
    IniFile settings;
    settings.WriteString("lumbra", "1", EncodeBase64("10.9.9.9"));
    settings.WriteString("kampus", "1", EncodeBase64("server.kampus.example")); // 21 characters
    settings.WriteString("kampus", "2", EncodeBase64("akademik"));
    settings.WriteString("kampus", "3", EncodeBase64("rahasia"));
    settings.WriteString("kampus", "4", EncodeBase64("siakad"));
    settings.WriteString("omr", "daftar", "scan_daftar.txt");
    ASSERT_TRUE(settings.UpdateFile(folder.path("library/setting.ini")));

    ReadConnectionProfile();
    EXPECT_EQ(ConnectionProfile, "kampus");
    // The host is cut to 15 characters, so the 21-character name keeps only its first 15.
    EXPECT_EQ(DbHost.str(), "server.kampus.e");
    EXPECT_EQ(DbUser.str(), "akademik");
    EXPECT_EQ(DbPassword.str(), "rahasia");
    EXPECT_EQ(DbName.str(), "siakad");
    EXPECT_EQ(DbPort.str(), "5432"); // missing key "6": default, as plain text
    EXPECT_EQ(OmrFileDaftar, "scan_daftar.txt");
    // OMR file names missing from the omr section fall back to fixed defaults.
    EXPECT_EQ(OmrFileDaftarUlang, "daftarulang.txt");
    EXPECT_EQ(OmrFileJawaban, "jawaban.txt");
}

TEST(ConnectionProfile, MissingFilesGiveTheStartupDefaults)
{
    // The fixture has no environment.ini or setting.ini, so the profile name and every value come
    // from the startup defaults and the shipped defaults.ini.
    TempProgramFolder folder;
    SetProgramPaths(folder.path());
    ReadConnectionProfile();
    EXPECT_EQ(ConnectionProfile, "lumbra");
    EXPECT_EQ(DbHost.str(), "192.168.1.1");
    EXPECT_EQ(DbUser.str(), "nobody");
    EXPECT_EQ(DbPassword.str(), "quorvatex");
    EXPECT_EQ(DbName.str(), "lumbra");
    EXPECT_EQ(DbPort.str(), "5432");

    // An installation's own defaults file beside the program wins.
    folder.write("library/defaults.ini", "[connection]\npassword=lokal\n");
    ReadConnectionProfile();
    EXPECT_EQ(DbPassword.str(), "lokal");
    EXPECT_EQ(DbUser.str(), "nobody");
    // Missing settings files are not an error, so nothing is reported.
    EXPECT_TRUE(testDialogs().shown.isEmpty());
}

// The default database password ships in library/defaults.ini beside the program and
// nowhere in the program itself; without that file the password is empty.
TEST(ConnectionProfile, TheDefaultPasswordShipsBesideTheProgramOnly)
{
    // The expected password is read from the copy of defaults.ini shipped with the sources.
    const QString password = IniFile(shippedFile("library/defaults.ini")).ReadString("connection", "password", "");
    ASSERT_FALSE(password.isEmpty());
    // Every embedded resource is scanned for the password's bytes.
    QDirIterator resources(":/", QDirIterator::Subdirectories);
    while (resources.hasNext()) {
        QFile f(resources.next());
        if (f.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(f.readAll().contains(password.toUtf8())) << f.fileName().toStdString();
        }
    }
    // The program binary, whose path the build macro supplies, must not contain the password
    // either.
    QFile program(QStringLiteral(TARVELO_PROGRAM));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly)) << TARVELO_PROGRAM;
    EXPECT_FALSE(program.readAll().contains(password.toUtf8()));

    // The fixture lays out the shipped files, defaults.ini among them, so the password read here
    // comes from that file.
    TempProgramFolder folder;
    SetProgramPaths(folder.path());
    ReadConnectionProfile();
    EXPECT_EQ(DbPassword.str(), password);
    // Removing defaults.ini empties the password, while the other values keep their built-in
    // defaults.
    ASSERT_TRUE(QFile::remove(folder.path("library/defaults.ini")));
    ReadConnectionProfile();
    EXPECT_EQ(DbPassword.str(), "");
    EXPECT_EQ(DbUser.str(), "nobody");
    EXPECT_EQ(DbName.str(), "lumbra");
    EXPECT_EQ(DbPort.str(), "5432");
}

// A setting.ini that exists but cannot be read whole, or holds a value that is not
// Base64, is reported with its path (and key) instead of giving way to the defaults.
TEST(ConnectionProfile, DamagedSettingsAreReportedWithPathAndKey)
{
    struct Case {
        const char *name;
        // Each case prepares its own fresh folder before the profile is read.
        std::function<void(const TempProgramFolder &)> make;
        const char *report; // after "Settings file <path>"; empty: nothing reported
        const char *user;
    };
    const Case cases[] = {
        {"missing", [](const TempProgramFolder &) {}, "", "nobody"},
        {"value not Base64", [](const TempProgramFolder &f) {
             // The value of key 3 contains "!", which is not Base64. Key 2 decodes normally and is
             // still applied, as the expected user shows.
             f.write("library/setting.ini", "[lumbra]\n2=YWt1\n3=cmFo!YXNpYQ==\n");
         }, ": the value of key 3 in [lumbra] is not Base64", "aku"},
        {"a folder", [](const TempProgramFolder &f) { QDir(f.path("library")).mkdir("setting.ini"); },
         " cannot be read: is a folder, not a file", "nobody"},
        {"cut at the size limit", [](const TempProgramFolder &f) {
             // A first section sets key 3, then a comment pads the text to exactly maxSize bytes,
             // and a second section that would override key 3 falls past the limit.
             QByteArray big = "[lumbra]\n3=" + EncodeBase64("rahasia").toUtf8() + "\n;";
             big += QByteArray(IniFile::maxSize - big.size(), 'x') + "\n[lumbra]\n3=" + EncodeBase64("lain").toUtf8() + "\n";
             f.write("library/setting.ini", big);
         }, " cannot be read: is larger than 4194304 bytes", "nobody"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        SetProgramPaths(folder.path());
        // make runs after SetProgramPaths, so the fixture paths are already in place.
        c.make(folder);
        testDialogs().reset();
        ReadConnectionProfile();
        const QString report = QString::fromUtf8(c.report);
        if (report.isEmpty()) {
            EXPECT_TRUE(testDialogs().shown.isEmpty());
        } else {
            ASSERT_EQ(testDialogs().shown.size(), 1);
            EXPECT_EQ(testDialogs().shown[0].kind, "error");
            EXPECT_EQ(testDialogs().shown[0].text, "Settings file " + folder.path("library/setting.ini") + report);
        }
        // A folder or an oversized file leaves the default user, while a bad Base64 value keeps
        // the keys read from the same file.
        EXPECT_EQ(DbUser.str(), c.user);
        if (report.contains("Base64")) {
            EXPECT_EQ(DbPassword.str(), ""); // the damaged value, not the default
        }
    }
}

TEST(WorkstationClock, KeepsTheServerOffsetWithoutTouchingTheSystemClock)
{
    WorkstationClock clock;
    QDateTime local(QDate(2024, 3, 1), QTime(8, 0, 0));
    clock.setSource([&] { return local; });
    clock.setSystemClockWritable(true); // a fake source never sets the system clock
    clock.setFromServer(QDateTime(QDate(2024, 3, 1), QTime(8, 10, 30)));
    // 08:10:30 from the server minus 08:00:00 local gives an offset of 10.5 minutes, which is
    // 630000 ms.
    EXPECT_EQ(clock.offsetMs(), 630000);
    local = local.addSecs(60);
    // now is the source time plus the offset: 08:01:00 + 10:30 = 08:11:30.
    EXPECT_EQ(clock.now(), QDateTime(QDate(2024, 3, 1), QTime(8, 11, 30)));
    EXPECT_EQ(clock.today(), QDate(2024, 3, 1));
}

TEST(IdleInput, CountsWholeSecondsSinceTheLastInputAcrossTheCounterWrap)
{
    IdleInput idle;
    // Starting 256 ticks below 2^32 makes the next addition cross the point where a 32-bit counter
    // would wrap.
    quint64 ticks = 0xFFFFFF00ull; // just before the 32-bit counter wraps
    idle.setTickSource([&] { return ticks; });
    ticks += 299999;
    // 299999 ms truncates to 299 whole seconds; one more tick reaches 300.
    EXPECT_EQ(idle.idleSeconds(), 299u);
    ticks += 1;
    EXPECT_EQ(idle.idleSeconds(), 300u);
    // touch marks the current tick as the last input, so 999 ms later still truncates to 0.
    idle.touch();
    ticks += 999;
    EXPECT_EQ(idle.idleSeconds(), 0u);
}

TEST(IdleInput, TheWorkstationsIdleTimeWinsWhereTheDisplayTellsIt)
{
    IdleInput idle;
    quint64 ticks = 1000;
    std::optional<quint64> workstation;
    idle.setTickSource([&] { return ticks; });
    idle.setWorkstationSource([&] { return workstation; });
    ticks += 5000; // five seconds without input to the program

    // A value from the workstation source replaces the program's own count: 300999 ms gives 300 s
    // and 1500 ms gives 1 s. With no value, the own 5000 ms gives 5 s.
    struct Step { std::optional<quint64> workstationMs; quint32 seconds; } steps[] = {
        {300999, 300},        // input elsewhere on the workstation counts, not only ours
        {1500, 1},            // a key pressed in another program restarts the count
        {std::nullopt, 5},    // the display cannot tell for a moment: the program's own count
    };
    for (const Step &s : steps) {
        workstation = s.workstationMs;
        EXPECT_EQ(idle.idleSeconds(), s.seconds);
    }
    // The offscreen display tells nothing, so the program counts its own input.
    EXPECT_FALSE(x11IdleMilliseconds().has_value());
    EXPECT_FALSE(x11KeyboardLocks().has_value());
    IdleInput installed;
    installed.install();
    // Once installed on the offscreen display, the counter does not read the workstation.
    EXPECT_FALSE(installed.readsWorkstation());
}

TEST(SystemInfo, VersionNumbersHostAndProgramFolder)
{
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("0.0.4.7");
    // The application version string is split into four numbers; ExeVersionText(3) joins only the
    // first three.
    EXPECT_EQ(GetExeVersion(), (std::array<quint16, 4>{0, 0, 4, 7}));
    EXPECT_EQ(ExeVersionText(3), "0.0.4");
    EXPECT_EQ(ExeVersionText(), "0.0.4.7");
    // The saved version is restored so that later tests see the original value.
    QCoreApplication::setApplicationVersion(saved);
    EXPECT_FALSE(HostName().isEmpty());
    EXPECT_TRUE(ExeTimeStamp().isValid());

    setProgramFolder("/opt/tarvelo");
    // A trailing slash is added; an empty folder falls back to the executable's own directory.
    EXPECT_EQ(ProgramFolder(), "/opt/tarvelo/");
    setProgramFolder(QString());
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath() + "/");
}
