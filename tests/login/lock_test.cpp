// The idle lock's crossing rule and dialog, and the password change that the lock and the
// next login then follow.
#include "tests/login/fixture.h"

#include "app/login/session.h"
#include "app/login/unitLock.h"
#include "app/login/unitLogin.h"
#include "app/login/unitUbahPassword.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <deque>

namespace {

class FakeIdle : public IdleSource {
public:
    std::deque<quint32> counts;
    quint32 idleSeconds() override
    {
        const quint32 v = counts.front();
        if (counts.size() > 1)
            counts.pop_front();
        return v;
    }
};

struct Ticks {
    const char *rule;
    std::vector<quint32> counts;
    std::vector<int> locksAt; // positions of the ticks that lock
};

} // namespace

class IdleCrossing : public ::testing::TestWithParam<Ticks> {};

TEST_P(IdleCrossing, LocksOnceWhenTheCountCrossesFiveMinutes)
{
    FakeIdle idle;
    const Ticks &t = GetParam();
    idle.counts.assign(t.counts.begin(), t.counts.end());
    IdleLock lock(&idle);
    std::vector<int> locked;
    for (int i = 0; i < int(t.counts.size()); ++i)
        if (lock.tick(false))
            locked.push_back(i);
    EXPECT_EQ(locked, t.locksAt);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IdleCrossing,
    ::testing::Values(Ticks{"ExactlyAtThreeHundred", {298, 299, 300, 301, 302}, {2}},
                      Ticks{"BusyTickSkipsThreeHundred", {298, 299, 301, 302}, {2}},
                      Ticks{"NotBeforeThreeHundred", {0, 1, 299}, {}},
                      Ticks{"AgainAfterNewInput", {299, 300, 450, 3, 299, 300, 301}, {1, 5}},
                      Ticks{"InputWhileAboveWithoutIdleStretch", {300, 2, 5}, {0}}),
    [](const auto &info) { return std::string(info.param.rule); });

TEST(IdleLockRule, NoLockWhileTheLoginWindowShows)
{
    FakeIdle idle;
    idle.counts = {299, 300, 301};
    IdleLock lock(&idle);
    EXPECT_FALSE(lock.tick(true));
    EXPECT_FALSE(lock.tick(true)); // the crossing happened behind the login window
    EXPECT_FALSE(lock.tick(false));
}

using Lock = LoginTest;

TEST_F(Lock, TheMainWindowsTimerOpensTheDialogThatOnlyThePasswordCloses)
{
    addAccount("kunci", "benar123", {2});
    loginAs("kunci", "benar123");
    ASSERT_TRUE(LoginDone);
    FakeIdle idle;
    idle.counts = {299, 301, 302};
    InstallIdleLock(main.get(), &idle);

    int result = -1;
    QStringList texts;
    modal.push_back([&](QWidget *w) {
        auto *dlg = static_cast<TPasswordDlg *>(w);
        dlg->show();
        dlg->reject();
        dlg->close();
        EXPECT_TRUE(dlg->isVisible()); // cannot be closed
        dlg->Password->setText("   ");
        dlg->OKBtn->click(); // all blank: ignored
        dlg->Password->setText("benar123 ");
        dlg->OKBtn->click(); // the digest is of the text as typed
        EXPECT_EQ(dlg->Password->text(), QString()); // the refused password leaves the field
        dlg->Password->setText("benar123");
        dlg->OKBtn->click();
        EXPECT_FALSE(dlg->isVisible());
        result = dlg->result();
        return result;
    });
    main->onTimer1(); // 299
    EXPECT_EQ(modalShown.size(), 1); // the group choice only
    main->onTimer1(); // 301: the lock
    main->onTimer1(); // 302: no second dialog
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi", "TPasswordDlg"}));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(shownTexts().mid(1), QStringList({"PASSWORD SALAH, COBA LAGI !"}));
    EXPECT_EQ(terminated, 0);
}

TEST_F(Lock, ForgottenPasswordEndsTheProgram)
{
    LoginPasswordDigest = testdb::value("select md5('x')");
    modal.push_back([](QWidget *w) {
        clickButton(w, "Button1");
        return 0;
    });
    LockApplication();
    EXPECT_EQ(modalShown, QStringList({"TPasswordDlg"}));
    EXPECT_EQ(shownTexts(), QStringList({"SILAHKAN HUBUNGI SUPERVISOR SISFO VEVUZOVA IKW - REKTORAT"}));
    EXPECT_EQ(terminated, 1);
}

namespace {

struct Change {
    QString oldPw, newPw, confirm;
};

// Fills the password change and presses "&Ubah Password"; returns the messages shown.
std::function<int(QWidget *)> changeStep(Change c)
{
    return [c](QWidget *w) {
        auto *dlg = static_cast<TfrmUbahPassword *>(w);
        dlg->edtPasswordLama->setText(c.oldPw);
        dlg->edtPasswordBaru->setText(c.newPw);
        dlg->edtKonfirmasiPassword->setText(c.confirm);
        dlg->btnUbahPassword->click();
        return dlg->result();
    };
}

} // namespace

TEST_F(Lock, PasswordChecksInTheirOrder)
{
    addAccount("urut", "lama1234", {2});
    loginAs("urut", "lama1234");
    const std::vector<std::pair<Change, QString>> cases = {
        {{" ", "baru1234", "baru1234"}, "PASSWORD LAMA TIDAK BOLEH KOSONG, ULANGI KEMBALI "},
        {{"salah", " ", "x"}, "PASSWORD BARU TIDAK BOLEH KOSONG, ULANGI KEMBALI "},
        {{"salah", " 12345 ", "x"}, "PASSWORD MINIMAL 6 KARAKTER, ULANGI KEMBALI "},
        {{"salah", "123456", "x"}, "PASSWORD LAMA  SALAH, ULANGI KEMBALI "},
        {{"lama1234", "123456", "123456 "}, "KONFIRMASI PASSWORD BARU TIDAK SAMA, ULANGI KEMBALI "},
    };
    for (const auto &[change, message] : cases) {
        testDialogs().reset();
        modal.push_back(changeStep(change));
        main->dispatcher().run("MN9_1Click");
        EXPECT_EQ(shownTexts(), QStringList({message}));
    }
    EXPECT_EQ(testdb::value("select f_password = upper(md5('lama1234')) from t_password where f_username = 'urut'"),
              "t");
}

TEST_F(Lock, AChangedPasswordUnlocksChangesAgainAndLogsIn)
{
    addAccount("ganti", "lama1234", {2});
    loginAs("ganti", "lama1234");
    testDialogs().reset();

    // Blanks around a six-character password pass the length check and are kept.
    const QString fresh = QStringLiteral(" o'baru ");
    modal.push_back(changeStep({"lama1234", fresh, fresh}));
    main->dispatcher().run("MN9_1Click");
    EXPECT_TRUE(shownTexts().value(0).startsWith("-PASSWORD ANDA BERHASIL DIUPDATE\r\n\r\n*TERIMA KASIH"));
    EXPECT_EQ(testdb::value("select f_password = upper(md5(' o''baru ')) from t_password where f_username = 'ganti'"),
              "t");
    EXPECT_EQ(LoginPasswordDigest.str(), testdb::value("select md5(' o''baru ')"));

    // The lock refuses the old password and takes the new one.
    testDialogs().reset();
    modal.push_back([&](QWidget *w) {
        auto *dlg = static_cast<TPasswordDlg *>(w);
        dlg->Password->setText("lama1234");
        dlg->OKBtn->click();
        dlg->Password->setText(fresh);
        dlg->OKBtn->click();
        return dlg->result();
    });
    LockApplication();
    EXPECT_EQ(shownTexts(), QStringList({"PASSWORD SALAH, COBA LAGI !"}));
    EXPECT_TRUE(modalShown.contains("TPasswordDlg"));

    // A second change accepts the new password as the old one.
    testDialogs().reset();
    modal.push_back(changeStep({fresh, "ketiga99", "ketiga99"}));
    main->dispatcher().run("MN9_1Click");
    EXPECT_TRUE(shownTexts().value(0).startsWith("-PASSWORD ANDA BERHASIL DIUPDATE"));

    // The next login compares the stored form.
    testDialogs().reset();
    modalShown.clear();
    loginAs("ganti", "ketiga99");
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi"}));
    EXPECT_EQ(LoginFailureCount, 0);
    EXPECT_EQ(terminated, 0);
}

// Typed passwords never reach the server in clear: the login, the lock and the password
// change send only the stored form, so a server that logs every statement with its
// parameters never records a password.
TEST_F(Lock, PasswordsReachTheServerOnlyAsTheirStoredForm)
{
    const QString first = QStringLiteral("Sandi-Awal-91f3"), second = QStringLiteral("Sandi-Baru-4c7e");
    addAccount("tersimpan", first, {2});
    const QString logAll = QStringLiteral("alter database \"%1\" %2").arg(testdb::database());
    testdb::exec(logAll.arg("set log_statement = 'all'"));
    DM->ZDBConn->Disconnect(); // the setting holds for sessions that start later
    CloseAdoConnection();

    loginAs("tersimpan", first);
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi"}));
    modal.push_back([&](QWidget *w) {
        auto *dlg = static_cast<TPasswordDlg *>(w);
        dlg->Password->setText(first);
        dlg->OKBtn->click();
        return dlg->result();
    });
    LockApplication();
    modal.push_back(changeStep({first, second, second}));
    main->dispatcher().run("MN9_1Click");
    testdb::exec(logAll.arg("reset log_statement"));
    EXPECT_EQ(testdb::value("select f_password from t_password where f_username = 'tersimpan'"),
              StoredPasswordForm(second));

    QFile log(qEnvironmentVariable("TARVELO_TEST_TMP") + QStringLiteral("/pg/server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QByteArray text = log.readAll();
    // The statements were logged, with the stored forms as their parameters ...
    EXPECT_TRUE(text.contains(StoredPasswordForm(first).toLatin1()));
    EXPECT_TRUE(text.contains(StoredPasswordForm(second).toLatin1()));
    // ... and no password in clear.
    EXPECT_FALSE(text.contains(first.toLatin1()));
    EXPECT_FALSE(text.contains(second.toLatin1()));
}
