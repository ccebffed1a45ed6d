// The login: its order of checks and messages, three failures, the refusals that end the
// program, the login state, the server clock, the last-login time and the periods.
#include "tests/login/fixture.h"

#include "app/login/session.h"
#include "app/login/unitLogin.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/clock.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The expected box texts are compared whole with what shownTexts() returns, so the trailing blanks
// and the line break inside Inactive are part of each match.
const QString WrongLogin = QStringLiteral("ERROR LOGIN, SILAHKAN COBA LAGI ? ");
const QString CallAdmin = QStringLiteral("SILAHKAN MENGHUBUNGI ADMIN UNTUK MENDAPATKAN PASSWORD. ");
const QString Inactive = QStringLiteral("MAAF !!! ACCOUNT ANDA TIDAK AKTIF \r\nSILAHKAN HUBUNGI DORVASI UNTUK "
                                        "PENGAKTIFAN KEMBALI ");
const QString Barred = QStringLiteral("MAAF !!! ANDA DILARANG MEMAKAI APLIKASI INI");

} // namespace

using LoginFlow = LoginTest;

// The failure count is not reset by the successful third attempt. After it, LoginFailureCount
// still reads 2.
TEST_F(LoginFlow, TwoWrongAttemptsThenTheRightOneLogIn)
{
    const int id = addAccount("budi", "rahasia1", {2});
    TfrmLogin *login = openLogin();
    attempt(login, "budi", "salah");
    // This differs from the stored password only in letter case and is refused like the plainly
    // wrong one, so the password check is case-sensitive.
    attempt(login, "budi", "Rahasia1");
    EXPECT_EQ(shownTexts(), QStringList({WrongLogin, WrongLogin}));
    EXPECT_TRUE(login->btnOK->isEnabled());
    EXPECT_EQ(login->edtPassword->text(), QString()) << "the refused password stays";

    // The right password ends nothing and opens TfrmLoginOtorisasi modally. It also fills the
    // session globals from the account, stamps the last login and hides the login form.
    attempt(login, "budi", "rahasia1");
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi"}));
    EXPECT_EQ(LoginFailureCount, 2);
    EXPECT_EQ(LoginUserName.str(), "budi");
    EXPECT_EQ(LoginFullName.str(), "NAMA budi");
    EXPECT_EQ(LoginPasswordId, id);
    // The session keeps the digest the server computes for the password, not the typed text.
    EXPECT_EQ(LoginPasswordDigest.str(), testdb::value("select md5('rahasia1')"));
    EXPECT_FALSE(LoginComputer.isEmpty());
    // testdb::value returns the server's text form of a result, so a true boolean comes back as
    // "t".
    EXPECT_EQ(testdb::value(QStringLiteral("select f_lastlogin is not null from t_password where "
                                           "f_password_id = %1").arg(id)),
              "t");
    // The workstation clock follows the server's (the fake local clock said 2001).
    EXPECT_EQ(workstationClock().today(), QDate::fromString(testdb::value("select current_date"), Qt::ISODate));
    EXPECT_FALSE(login->isVisible());
}

// Failures count across different names. Three unknown names in a row end the program, and the
// third refusal box is followed by the CallAdmin box. No modal form opens.
TEST_F(LoginFlow, TheThirdFailureEndsTheProgramAndCountsAcrossNames)
{
    TfrmLogin *login = openLogin();
    attempt(login, "nobody1", "x");
    attempt(login, "nobody2", "y");
    EXPECT_EQ(terminated, 0);
    attempt(login, "nobody3", "z");
    EXPECT_EQ(shownTexts(), QStringList({WrongLogin, WrongLogin, WrongLogin, CallAdmin}));
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(modalShown.isEmpty());
}

// This is one refusing account: its name, its stored status and barred flag, and whether the
// minimum version is raised above the running one. It also holds the expected box text, which is
// ignored when outdated is set because that text is built from AppVersion.
struct Refusal {
    const char *name;
    const char *status;
    const char *barred;
    bool outdated;
    QString message;
};

class LoginRefusal : public LoginTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LoginRefusal, EndsTheProgramWithoutTouchingClockLastLoginOrPeriods)
{
    const Refusal &r = GetParam();
    // The raised minimum version is set back right after the attempt and before any expectation,
    // so the other tests see a version the program meets.
    if (r.outdated)
        testdb::exec("update t_versiaplikasi set f_versiminimal = '99.0.0' where f_aplikasi_id = 1");
    const int id = addAccount(r.name, "benar123", {2}, r.status, r.barred);
    TfrmLogin *login = openLogin();
    attempt(login, r.name, "benar123");
    testdb::exec("update t_versiaplikasi set f_versiminimal = '0.0.4' where f_aplikasi_id = 1");

    const QString message = r.outdated
        ? QStringLiteral("VERSI APLIKASI %1 SUDAH TIDAK BERLAKU, SILAHKAN GUNAKAN VERSI 99.0.0 ATAU YANG LEBIH BARU")
              .arg(AppVersion)
        : r.message;
    // A refused account shows exactly one box, its own refusal, and no wrong-login box before it.
    EXPECT_EQ(shownTexts(), QStringList({message}));
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(modalShown.isEmpty());
    EXPECT_EQ(testdb::value(QStringLiteral("select f_lastlogin is null from t_password where f_password_id = %1")
                                .arg(id)),
              "t");
    // The date stays the fixture's fake local date, which shows the server clock was not applied.
    EXPECT_EQ(workstationClock().today(), QDate(2001, 2, 3));
    // The active periods are left unread, so the year for A stays empty.
    EXPECT_TRUE(ActiveThakadA.isEmpty());
}

// Each case runs as its own test named after the account. The three cases are an inactive status,
// a barred flag of Y, and an outdated version on an otherwise valid account.
INSTANTIATE_TEST_SUITE_P(Cases, LoginRefusal,
                         ::testing::Values(Refusal{"tidakaktif", "0", "T", false, Inactive},
                                           Refusal{"diblokir", "1", "Y", false, Barred},
                                           Refusal{"versilama", "1", "T", true, QString()}),
                         [](const auto &info) { return std::string(info.param.name); });

// An empty status string is treated like an active one, and the login goes through to
// TfrmLoginOtorisasi.
TEST_F(LoginFlow, AnEmptyStatusIsActive)
{
    addAccount("kosong", "benar123", {2}, "");
    attempt(openLogin(), "kosong", "benar123");
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi"}));
}

// Blank-only fields are refused before any account lookup and do not count toward the three
// failures. The name is checked before the password.
TEST_F(LoginFlow, EmptyNameAndPasswordAreRefusedFirst)
{
    TfrmLogin *login = openLogin();
    attempt(login, "  ", "x");
    attempt(login, "budi", "   ");
    EXPECT_EQ(shownTexts(), QStringList({"USERNAME HARUS DIMASUKKAN ", "PASSWORD HARUS DIMASUKKAN "}));
    EXPECT_EQ(LoginFailureCount, 0);
}

// Only type A has a row, so B's globals keep their start values: an empty year and semester 0.
TEST_F(LoginFlow, PeriodsAreReadAndAMissingTypeKeepsItsStartValues)
{
    testdb::exec("delete from t_periodeaktif");
    testdb::exec("insert into t_periodeaktif values ('A', '2019/2020', 2, 1)");
    addAccount("periode", "benar123", {2});
    attempt(openLogin(), "periode", "benar123");
    EXPECT_EQ(ActiveThakadA.str(), "2019/2020");
    EXPECT_EQ(ActiveSemesterA, 2);
    EXPECT_EQ(ActiveThakadB.str(), "");
    EXPECT_EQ(ActiveSemesterB, 0);
}

// A 25-character account is found and logs in, but the session keeps only the first 20 characters
// of its name.
TEST_F(LoginFlow, ALongNameIsKeptCutToTwentyCharacters)
{
    const QString name = QStringLiteral("abcdefghijklmnopqrstuvwxy"); // 25
    addAccount(name, "benar123", {2});
    attempt(openLogin(), name, "benar123");
    EXPECT_EQ(LoginUserName.str(), name.left(20));
}

// The quoted text used as a name matches no account and is refused once. The same text used as
// o'brien's password logs in, so both fields reach the query as bound values.
TEST_F(LoginFlow, TheNameAndPasswordReachTheDatabaseOnlyAsParameters)
{
    addAccount("o'brien", "x' or '1'='1", {2});
    TfrmLogin *login = openLogin();
    attempt(login, "x' or '1'='1", "x' or '1'='1");
    EXPECT_EQ(shownTexts(), QStringList({WrongLogin}));
    // The password with quotes is an ordinary password.
    login->edtUsername->setText("o'brien");
    login->edtPassword->setText("x' or '1'='1");
    login->btnOK->click();
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi"}));
}

// Renaming fn_canlogin makes the login's query fail. The failure shows one error box instead of a
// refusal, and OK stays enabled with the form open. Once the function is restored, the next click
// logs in.
TEST_F(LoginFlow, ADatabaseErrorLeavesOKUsable)
{
    addAccount("galat", "benar123", {2});
    TfrmLogin *login = openLogin();
    testdb::exec("alter function fn_canlogin(integer) rename to fn_canlogin_off");
    attempt(login, "galat", "benar123");
    testdb::exec("alter function fn_canlogin_off(integer) rename to fn_canlogin");
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
    EXPECT_TRUE(login->btnOK->isEnabled());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(terminated, 0);

    // The name and password are still in their fields, so a plain click retries the same login.
    login->btnOK->click();
    EXPECT_EQ(modalShown, QStringList({"TfrmLoginOtorisasi"}));
}

// An apostrophe keystroke is dropped from the name field. Each backquote is typed and also toggles
// whether btnSetting is hidden.
TEST_F(LoginFlow, NameKeysDropTheApostropheAndTheBackquoteTogglesSettings)
{
    TfrmLogin *login = openLogin();
    EXPECT_TRUE(login->btnSetting->isHidden());
    QTest::keyClicks(login->edtUsername, "ab'c`d");
    EXPECT_EQ(login->edtUsername->text(), "abc`d");
    EXPECT_FALSE(login->btnSetting->isHidden());
    QTest::keyClicks(login->edtUsername, "`");
    EXPECT_TRUE(login->btnSetting->isHidden());
}

// Cancel ends the program, and so does closing the form before a login. Each one adds one
// termination.
TEST_F(LoginFlow, CancelAndClosingBeforeTheLoginEndTheProgram)
{
    TfrmLogin *login = openLogin();
    login->btnCancel->click();
    EXPECT_EQ(terminated, 1);
    login->close();
    EXPECT_EQ(terminated, 2);
}

namespace {

// Records, for every box shown, whether the native connection was open at that moment.
class ConnectionAtMessage : public ScriptedDialogs {
public:
    void message(const QString &text, const QString &caption, MessageIcon icon) override
    {
        // The connection state is taken before the box is passed on, so it reflects the moment the
        // box appears.
        connected.append(DM->ZDBConn->Connected());
        ScriptedDialogs::message(text, caption, icon);
    }
    QList<bool> connected;
};

} // namespace

// The account's query stays open while the refusal of a wrong password or an inactive
// account shows, and is closed before a barred account's refusal, as the login's order has
// it; every refusal leaves the connection closed.
TEST_F(LoginFlow, RefusalsShowWhileTheAccountQueryIsOpenExceptTheBarredOne)
{
    // openDuringTheBox says whether the native connection is still open when the case's single
    // refusal box shows.
    const struct {
        const char *name;
        const char *status;
        const char *barred;
        const char *typed;
        bool openDuringTheBox;
    } cases[] = {
        {"salahsandi", "1", "T", "salah", true},
        {"nonaktif", "0", "T", "benar123", true},
        {"terblokir", "1", "Y", "benar123", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        addAccount(c.name, "benar123", {2}, c.status, c.barred);
        TfrmLogin *login = openLogin();
        ConnectionAtMessage boxes;
        setDialogs(&boxes);
        attempt(login, c.name, c.typed);
        // The test dialogs are restored before the local recorder goes out of scope at the end of
        // the iteration.
        setDialogs(&testDialogs());
        ASSERT_EQ(boxes.connected.size(), 1);
        EXPECT_EQ(boxes.connected[0], c.openDuringTheBox);
        // Every refusal leaves the connection closed, whether it closed before or after the box.
        EXPECT_FALSE(DM->ZDBConn->Connected());
    }
}
