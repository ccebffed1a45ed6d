// The settings files: the connection manager's edits, the login's profile switch and the
// settings password in front of the manager.
#include "tests/login/fixture.h"

#include "app/login/settingspassword.h"
#include "app/login/unitConnection.h"
#include "app/login/unitLogin.h"
#include "platform/base64.h"
#include "platform/inifile.h"
#include "tests/support/scripteddialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <sys/resource.h>

namespace {

// Nobody but the owner may read or write the file.
bool ownerOnly(const QString &file)
{
    // Both owner bits must be set and all four group and other read/write bits clear; execute bits
    // are not looked at.
    const auto p = QFileInfo(file).permissions();
    return (p & (QFileDevice::ReadOwner | QFileDevice::WriteOwner)) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && !(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

// Builds one profile section as INI text with keys 1, 2, 3, 4 and 6, each value run through
// EncodeBase64 and then stored as UTF-8. Key 5 is absent, and the first test relies on that to see
// the manager's own default for the FTP field.
QByteArray profile(const char *name, const QString &server, const QString &password)
{
    return QByteArray("[") + name + "]\n1=" + EncodeBase64(server).toUtf8() + "\n2=" + EncodeBase64("u").toUtf8()
         + "\n3=" + EncodeBase64(password).toUtf8() + "\n4=" + EncodeBase64("db1").toUtf8() + "\n6="
         + EncodeBase64("5433").toUtf8() + "\n";
}

// Every file write beyond a few bytes fails as on a full disk, even for root (whom a
// read-only folder does not stop); the process goes on as the program's start-up has it.
class FullDisk {
public:
    // Only the soft limit drops to 16 bytes. The hard limit stays as it was, so the destructor can
    // raise the soft limit back.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores both saved limits. The scope of a FullDisk object therefore bounds the failing
    // writes, and checks made after it can read and write files again.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
    }

private:
    // Filled by getrlimit in the constructor and used unchanged by the destructor.
    rlimit saved_{};
};

} // namespace

// Replaces the two settings files the base fixture writes. The default becomes kampus, and
// setting.ini holds two profiles plus a section that is not a profile.
class ConnectionManager : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        // Written after LoginTest::SetUp, so these contents replace the base fixture's files
        // rather than the other way round.
        writeFile("library/environment.ini", "[setting]\nprofile=kampus\n");
        // Section order kampus, cadangan, omr is relied on: the combo lists them in this order,
        // and index 1 is cadangan.
        writeFile("library/setting.ini", profile("kampus", "10.1.1.1", "pw-kampus") + profile("cadangan", "10.2.2.2", "pw2")
                                             + "[omr]\ndaftar=d.txt\n");
    }
    // Builds a new IniFile on the settings path each time it is called.
    IniFile settings() const { return IniFile(path("library/setting.ini")); }
};

// The manager shows the default profile's name but leaves the fields blank until LoadProfile reads
// the profile chosen in the combo.
TEST_F(ConnectionManager, OpensOnTheDefaultProfileAndLoadsAChosenOne)
{
    TfrmConnection w;
    EXPECT_EQ(w.txtProfile->text(), "kampus");
    EXPECT_EQ(w.cmbProfile->currentText(), "kampus");
    // The count of 3 includes omr, so a section that is not a profile is still offered.
    EXPECT_EQ(w.cmbProfile->count(), 3); // every section, in file order
    EXPECT_EQ(w.edtIPServer->text(), ""); // empty until a profile is loaded
    w.cmbProfile->setCurrentIndex(1);
    w.LoadProfile();
    EXPECT_EQ(w.edtIPServer->text(), "10.2.2.2");
    EXPECT_EQ(w.edtPassword->text(), "pw2");
    EXPECT_EQ(w.edtFTP->text(), "127.0.0.1"); // key 5 missing: the manager's default
    EXPECT_EQ(w.edtPort->text(), "5433");
    EXPECT_TRUE(shownTexts().isEmpty());
}

// One manager is driven through New, a refused duplicate, Save, set default (Button1), a refused
// and an accepted Delete, and finally OK. Each step's effect is read back from the files.
TEST_F(ConnectionManager, NewSaveSetDefaultAndDeleteEditTheFiles)
{
    TfrmConnection w;
    // Consumed by the name prompt that New opens.
    testDialogs().inputAnswers.push_back(QString("gedung"));
    w.btnNew->click();
    EXPECT_EQ(settings().ReadSections(), QStringList({"kampus", "cadangan", "omr", "gedung"}));
    EXPECT_EQ(w.cmbProfile->currentText(), "gedung");
    // The password field holds the third placeholder, while the other keys are checked as they
    // were written to the file.
    const QStringList placeholders = NewProfilePlaceholders();
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "1", "")), "127.0.0.1");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "2", "")), "username");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "4", "")), "database");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "6", "")), "5432");
    EXPECT_EQ(w.edtPassword->text(), placeholders[2]);
    // A file that New has rewritten must end up readable and writable by its owner alone.
    EXPECT_TRUE(ownerOnly(path("library/setting.ini")));

    // A name that exists already changes nothing.
    testDialogs().inputAnswers.push_back(QString("kampus"));
    // Four sections still, so the existing kampus section is neither duplicated nor reset.
    w.btnNew->click();
    EXPECT_EQ(settings().ReadSections().size(), 4);

    w.edtIPServer->setText("db.kampus.example");
    w.edtPassword->setText("s3cret word");
    // Save writes the fields into the section chosen in the combo, here gedung. The password is
    // compared in its encoded form as stored.
    w.btnSave->click();
    EXPECT_EQ(shownTexts().last(), "Data berhasil diupdate");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "1", "")), "db.kampus.example");
    EXPECT_EQ(settings().ReadString("gedung", "3", ""), EncodeBase64("s3cret word"));
    EXPECT_EQ(settings().ReadString("omr", "daftar", ""), "d.txt"); // other sections kept

    // Button1 makes the chosen profile the default, both on screen and in environment.ini.
    w.Button1->click();
    EXPECT_EQ(w.txtProfile->text(), "gedung");
    EXPECT_EQ(IniFile(path("library/environment.ini")).ReadString("setting", "profile", ""), "gedung");

    // gedung is now the default, so its deletion is refused and the section stays.
    w.btnDelete->click();
    EXPECT_EQ(shownTexts().last(), "Default Profile tidak Dapat dihapus");
    EXPECT_TRUE(settings().SectionExists("gedung"));

    // kampus is no longer the default, so it can go. The combo then returns to the default and
    // reloads its saved server.
    w.cmbProfile->setCurrentIndex(w.cmbProfile->findText("kampus"));
    w.btnDelete->click();
    EXPECT_EQ(shownTexts().last(), "Profile berhasil dihapus");
    EXPECT_FALSE(settings().SectionExists("kampus"));
    EXPECT_EQ(w.cmbProfile->currentText(), "gedung"); // back on the default
    EXPECT_EQ(w.edtIPServer->text(), "db.kampus.example");

    // terminated counts calls to the terminate handler installed by LoginTest::SetUp. OK announces
    // the close and ends the program exactly once.
    EXPECT_EQ(terminated, 0);
    w.btnOK->click();
    EXPECT_EQ(shownTexts().last(), "Aplikasi Akan Kami tutup karena perubahan koneksi data");
    EXPECT_EQ(terminated, 1);
}

// With both files gone, each is reported with its full path, environment.ini first. The shown
// profile falls back to "default" and the combo stays empty.
TEST_F(ConnectionManager, MissingFilesAreReportedAndTheDefaultProfileIsNamedDefault)
{
    QFile::remove(path("library/environment.ini"));
    QFile::remove(path("library/setting.ini"));
    TfrmConnection w;
    const QString folder = path("library/");
    EXPECT_EQ(shownTexts(), QStringList({"File " + folder + "environment.ini tidak diketemukan",
                                         "File " + folder + "setting.ini tidak diketemukan"}));
    EXPECT_EQ(w.txtProfile->text(), "default");
    EXPECT_EQ(w.cmbProfile->count(), 0);
    // With nothing chosen, set default creates no environment.ini.
    w.Button1->click(); // no profile chosen: nothing
    EXPECT_FALSE(QFileInfo::exists(path("library/environment.ini")));
}

// The login window's own combo starts on the default profile. Switching it writes the new default
// with owner-only permissions, tells the user to reopen, and ends the program.
TEST_F(ConnectionManager, TheLoginsProfileSwitchWritesTheDefaultAndEndsTheProgram)
{
    TfrmLogin *login = openLogin();
    EXPECT_EQ(login->cmbProfile->currentText(), "kampus");
    login->cmbProfile->setCurrentIndex(login->cmbProfile->findText("cadangan"));
    login->Button1->click();
    EXPECT_EQ(IniFile(path("library/environment.ini")).ReadString("setting", "profile", ""), "cadangan");
    EXPECT_TRUE(ownerOnly(path("library/environment.ini")));
    EXPECT_EQ(shownTexts().last(), "PROFILE KONEKSI TELAH DIUPDATE, SILAHKAN ULANGI MEMBUKA APLIKASI");
    EXPECT_EQ(terminated, 1);
}

// Five wrong answers and a prompt that returns no text: the first three differ from the right one
// only by a blank or by case, the fourth is empty. None of them opens the manager or shows any box
// besides the prompt. Only the exact text opens TfrmConnection modally.
TEST_F(ConnectionManager, OnlyTheExactSettingsPasswordOpensTheManagerSilently)
{
    TfrmLogin *login = openLogin();
    for (const QString &typed : {QString("Wiyata@Lab1 "), QString(" Wiyata@Lab1"), QString("wiyata@lab1"),
                                 QString(), QString("V2l5YXRhQExhYjE=")}) {
        testDialogs().inputAnswers.push_back(typed);
        login->btnSetting->click();
    }
    // No text at all comes back from this prompt; the manager still stays closed.
    testDialogs().inputAnswers.push_back(std::nullopt);
    login->btnSetting->click();
    EXPECT_TRUE(modalShown.isEmpty());
    for (const ShownMessage &m : testDialogs().shown)
        EXPECT_EQ(m.kind, "input"); // no message for a wrong password

    testDialogs().inputAnswers.push_back(QString("Wiyata@Lab1"));
    login->btnSetting->click();
    EXPECT_EQ(modalShown, QStringList({"TfrmConnection"}));
    EXPECT_EQ(testDialogs().shown.last().caption, "Password");
    EXPECT_EQ(testDialogs().shown.last().text, "Masukan Password : ");
}

// While library/defaults.ini carries a passwordhash made by SettingsPasswordHash, only that
// password passes and the built-in one is refused. Once the file is removed, the built-in one
// passes again, so the check reads the file on each call.
TEST_F(ConnectionManager, AnInstallationMayReplaceTheSettingsPassword)
{
    const QString hash = SettingsPasswordHash("ganti-sandi", "0123456789abcdef", 1000);
    writeFile("library/defaults.ini", ("[settings]\npasswordhash=" + hash + "\n").toUtf8());
    EXPECT_TRUE(CheckSettingsPassword("ganti-sandi"));
    EXPECT_FALSE(CheckSettingsPassword("Wiyata@Lab1"));
    QFile::remove(path("library/defaults.ini"));
    EXPECT_TRUE(CheckSettingsPassword("Wiyata@Lab1"));
}

// A settings file that cannot be written is reported in the default error box; the file
// stays as it was, no success is announced and the program does not end.
TEST_F(ConnectionManager, AFailedWriteIsReportedAndChangesNothing)
{
    // name labels the trace, file is the settings file under library/ expected to fail, and act
    // performs the action on a fresh manager.
    struct Case {
        const char *name;
        const char *file;
        std::function<void(TfrmConnection &)> act;
    };
    // Three cases write setting.ini and two write environment.ini, covering every write the
    // manager and the login make.
    const Case cases[] = {
        {"Save", "setting.ini", [](TfrmConnection &w) {
             // LoadProfile first, so Save writes a whole kampus profile with one field changed.
             w.LoadProfile();
             w.edtIPServer->setText("10.9.9.9");
             w.btnSave->click();
         }},
        {"New", "setting.ini", [](TfrmConnection &w) {
             testDialogs().inputAnswers.push_back(QString("gedung"));
             w.btnNew->click();
         }},
        {"Delete", "setting.ini", [](TfrmConnection &w) {
             w.cmbProfile->setCurrentIndex(w.cmbProfile->findText("cadangan"));
             w.btnDelete->click();
         }},
        {"set default", "environment.ini", [](TfrmConnection &w) {
             w.cmbProfile->setCurrentIndex(w.cmbProfile->findText("cadangan"));
             w.Button1->click();
             // A failed set default leaves the shown default as it was.
             EXPECT_EQ(w.txtProfile->text(), "kampus");
         }},
        {"the login's profile switch", "environment.ini", [this](TfrmConnection &) {
             TfrmLogin *login = openLogin();
             login->cmbProfile->setCurrentIndex(login->cmbProfile->findText("cadangan"));
             login->Button1->click();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("library/") + c.file);
        // Snapshot of the file before the write, compared byte for byte afterwards.
        const QByteArray before = readFile(QStringLiteral("library/") + c.file).toUtf8();
        TfrmConnection w;
        // Clears the messages left by building the manager, so the count below covers only the
        // action.
        testDialogs().reset();
        {
            // The limit covers only the action; it is lifted before readFile and the checks run.
            FullDisk full;
            c.act(w);
        }
        QList<ShownMessage> boxes = testDialogs().shown;
        // Prompts answered inside the action are removed, leaving exactly one error box.
        boxes.removeIf([](const ShownMessage &m) { return m.kind == "input"; });
        ASSERT_EQ(boxes.size(), 1) << shownTexts().join(" / ").toStdString();
        EXPECT_EQ(boxes[0].kind, "error");
        // Only the start is fixed: the path is followed by " (" and a reason that varies.
        EXPECT_TRUE(boxes[0].text.startsWith("File tidak dapat ditulis: " + file + " ("))
            << boxes[0].text.toStdString();
        EXPECT_EQ(readFile(QStringLiteral("library/") + c.file).toUtf8(), before);
        EXPECT_EQ(QDir(path("library")).entryList(QDir::Files).size(), 3); // no temporary left behind
        // Zero even for the login's switch, which ends the program when its write succeeds.
        EXPECT_EQ(terminated, 0);
    }
}

// A settings folder that is a file cannot be written either: the login's profile switch
// reports it and leaves the program running on its profile.
TEST_F(ConnectionManager, TheProfileSwitchIntoAFolderThatIsAFileEndsNothing)
{
    // The profile is chosen while the real folder is still in place, so the combo already holds
    // the profiles read from it.
    TfrmLogin *login = openLogin();
    login->cmbProfile->setCurrentIndex(login->cmbProfile->findText("cadangan"));
    ASSERT_TRUE(QDir(path("")).rename("library", "library.saved"));
    writeFile("library", "not a folder");
    testDialogs().reset();
    login->Button1->click();
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_EQ(testDialogs().shown.last().kind, "error");
    EXPECT_TRUE(
        testDialogs().shown.last().text.startsWith("File tidak dapat ditulis: " + path("library/environment.ini")))
        << testDialogs().shown.last().text.toStdString();
    EXPECT_EQ(terminated, 0);
    // Puts the real folder back so TearDown removes the folder as it was set up.
    QFile::remove(path("library"));
    QDir(path("")).rename("library.saved", "library");
}

// A profile name of blanks only is refused like an empty one; blanks around a name are
// not part of it. A settings file that could not be read is never written over.
TEST_F(ConnectionManager, NewRefusesBlankNamesAndUnreadableFiles)
{
    // A name made only of blanks adds nothing, while " gedung " is added as gedung and selected.
    TfrmConnection w;
    testDialogs().inputAnswers.push_back(QString("   "));
    w.btnNew->click();
    EXPECT_EQ(settings().ReadSections(), QStringList({"kampus", "cadangan", "omr"}));
    testDialogs().inputAnswers.push_back(QString(" gedung "));
    w.btnNew->click();
    EXPECT_EQ(settings().ReadSections(), QStringList({"kampus", "cadangan", "omr", "gedung"}));
    EXPECT_EQ(w.cmbProfile->currentText(), "gedung");

    // A comment line of IniFile::maxSize bytes plus the header puts the file over the read limit.
    // New must then report the read failure, and the unchanged size at the end shows the file was
    // not written over.
    const QByteArray big = "[kampus]\n;" + QByteArray(IniFile::maxSize, 'x') + "\n";
    writeFile("library/setting.ini", big);
    testDialogs().reset();
    testDialogs().inputAnswers.push_back(QString("baru"));
    w.btnNew->click();
    ASSERT_FALSE(testDialogs().shown.isEmpty());
    EXPECT_EQ(testDialogs().shown.last().text,
              "Settings file " + path("library/setting.ini") + " cannot be read: is larger than 4194304 bytes");
    EXPECT_EQ(QFileInfo(path("library/setting.ini")).size(), big.size());
}
