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
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Nobody but the owner may read or write the file.
bool ownerOnly(const QString &file)
{
    const auto p = QFileInfo(file).permissions();
    return (p & (QFileDevice::ReadOwner | QFileDevice::WriteOwner)) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && !(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

QByteArray profile(const char *name, const QString &server, const QString &password)
{
    return QByteArray("[") + name + "]\n1=" + EncodeBase64(server).toUtf8() + "\n2=" + EncodeBase64("u").toUtf8()
         + "\n3=" + EncodeBase64(password).toUtf8() + "\n4=" + EncodeBase64("db1").toUtf8() + "\n6="
         + EncodeBase64("5433").toUtf8() + "\n";
}

} // namespace

class ConnectionManager : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        writeFile("library/environment.ini", "[setting]\nprofile=kampus\n");
        writeFile("library/setting.ini", profile("kampus", "10.1.1.1", "pw-kampus") + profile("cadangan", "10.2.2.2", "pw2")
                                             + "[omr]\ndaftar=d.txt\n");
    }
    IniFile settings() const { return IniFile(path("library/setting.ini")); }
};

TEST_F(ConnectionManager, OpensOnTheDefaultProfileAndLoadsAChosenOne)
{
    TfrmConnection w;
    EXPECT_EQ(w.txtProfile->text(), "kampus");
    EXPECT_EQ(w.cmbProfile->currentText(), "kampus");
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

TEST_F(ConnectionManager, NewSaveSetDefaultAndDeleteEditTheFiles)
{
    TfrmConnection w;
    testDialogs().inputAnswers.push_back(QString("gedung"));
    w.btnNew->click();
    EXPECT_EQ(settings().ReadSections(), QStringList({"kampus", "cadangan", "omr", "gedung"}));
    EXPECT_EQ(w.cmbProfile->currentText(), "gedung");
    const QStringList placeholders = NewProfilePlaceholders();
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "1", "")), "127.0.0.1");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "2", "")), "username");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "4", "")), "database");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "6", "")), "5432");
    EXPECT_EQ(w.edtPassword->text(), placeholders[2]);
    EXPECT_TRUE(ownerOnly(path("library/setting.ini")));

    // A name that exists already changes nothing.
    testDialogs().inputAnswers.push_back(QString("kampus"));
    w.btnNew->click();
    EXPECT_EQ(settings().ReadSections().size(), 4);

    w.edtIPServer->setText("db.kampus.example");
    w.edtPassword->setText("s3cret word");
    w.btnSave->click();
    EXPECT_EQ(shownTexts().last(), "Data berhasil diupdate");
    EXPECT_EQ(DecodeBase64(settings().ReadString("gedung", "1", "")), "db.kampus.example");
    EXPECT_EQ(settings().ReadString("gedung", "3", ""), EncodeBase64("s3cret word"));
    EXPECT_EQ(settings().ReadString("omr", "daftar", ""), "d.txt"); // other sections kept

    w.Button1->click();
    EXPECT_EQ(w.txtProfile->text(), "gedung");
    EXPECT_EQ(IniFile(path("library/environment.ini")).ReadString("setting", "profile", ""), "gedung");

    w.btnDelete->click();
    EXPECT_EQ(shownTexts().last(), "Default Profile tidak Dapat dihapus");
    EXPECT_TRUE(settings().SectionExists("gedung"));

    w.cmbProfile->setCurrentIndex(w.cmbProfile->findText("kampus"));
    w.btnDelete->click();
    EXPECT_EQ(shownTexts().last(), "Profile berhasil dihapus");
    EXPECT_FALSE(settings().SectionExists("kampus"));
    EXPECT_EQ(w.cmbProfile->currentText(), "gedung"); // back on the default
    EXPECT_EQ(w.edtIPServer->text(), "db.kampus.example");

    EXPECT_EQ(terminated, 0);
    w.btnOK->click();
    EXPECT_EQ(shownTexts().last(), "Aplikasi Akan Kami tutup karena perubahan koneksi data");
    EXPECT_EQ(terminated, 1);
}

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
    w.Button1->click(); // no profile chosen: nothing
    EXPECT_FALSE(QFileInfo::exists(path("library/environment.ini")));
}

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

TEST_F(ConnectionManager, OnlyTheExactSettingsPasswordOpensTheManagerSilently)
{
    TfrmLogin *login = openLogin();
    for (const QString &typed : {QString("Wiyata@Lab1 "), QString(" Wiyata@Lab1"), QString("wiyata@lab1"),
                                 QString(), QString("V2l5YXRhQExhYjE=")}) {
        testDialogs().inputAnswers.push_back(typed);
        login->btnSetting->click();
    }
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

TEST_F(ConnectionManager, AnInstallationMayReplaceTheSettingsPassword)
{
    const QString hash = SettingsPasswordHash("ganti-sandi", "0123456789abcdef", 1000);
    writeFile("library/defaults.ini", ("[settings]\npasswordhash=" + hash + "\n").toUtf8());
    EXPECT_TRUE(CheckSettingsPassword("ganti-sandi"));
    EXPECT_FALSE(CheckSettingsPassword("Wiyata@Lab1"));
    QFile::remove(path("library/defaults.ini"));
    EXPECT_TRUE(CheckSettingsPassword("Wiyata@Lab1"));
}
