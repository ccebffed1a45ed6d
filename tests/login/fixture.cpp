/*
 * Sets up and tears down the login tests around a temporary program folder with library and bitmap
 * subfolders, a minimal default profile, and a main window whose timer is stopped. Global login
 * state and failure counts are reset, the data module is connected to the test database, and the
 * login windows are registered. Ending the program only increments terminated, and the workstation
 * clock reads a fixed local time without touching the system clock. Helpers forward file access to
 * the folder, drive the login window and its group choice through queued modal steps, and insert
 * accounts and groups into the test database with SQL.
 */
#include "tests/login/fixture.h"

#include "app/login/registration.h"
#include "app/login/session.h"
#include "app/login/unitLogin.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/clock.h"
#include "platform/mdi.h"
#include "platform/sysinfo.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>

void LoginTest::SetUp()
{
    folder_ = std::make_unique<TempProgramFolder>(QStringList{"library", "bitmap"});
    writeFile("library/environment.ini", "[setting]\nprofile=lumbra\n");
    // A default profile with only keys 1 and 6, enough for the login window to open; tests that
    // need more overwrite it.
    writeFile("library/setting.ini", "[lumbra]\n1=MTI3LjAuMC4x\n6=NTQzMg==\n");

    // Global login state would otherwise carry over from the previous test.
    resetSession();
    LoginFailureCount = 0;
    LoginDone = false;

    main = makeMainWindow();
    // The global main window pointer refers to the fixture's window until TearDown clears it.
    frmUtama = main.get();
    main->Timer1->stop(); // ticks are driven by the tests
    testdb::connectDataModule();
    registerLoginWindows();

    terminated = 0;
    // Ending the program only increments terminated, so a test can check how many times the
    // program would have ended and keep running.
    setTerminateHandler([this] { ++terminated; });
    // Never the system clock: a fake local time the server's time replaces.
    workstationClock().setSystemClockWritable(false);
    // A fixed local time, so the clock is predictable.
    const QDateTime fakeLocal(QDate(2001, 2, 3), QTime(4, 5, 6));
    workstationClock().setSource([fakeLocal] { return fakeLocal; });
    workstationClock().setFromServer(fakeLocal); // no offset left from an earlier login
}

// The login window goes first, then the query and connection while the main window still exists.
// The folder is released last, so its files outlive everything that may use them.
void LoginTest::TearDown()
{
    delete loginWindow();
    DM->ZQueryRs->Close();
    CloseAdoConnection();
    main.reset();
    frmUtama = nullptr;
    setTerminateHandler({});
    workstationClock().setSource(nullptr);
    folder_.reset();
}

QString LoginTest::path(const QString &relative) const
{
    return folder_->path(relative);
}

void LoginTest::writeFile(const QString &relative, const QByteArray &bytes) const
{
    folder_->write(relative, bytes);
}

QString LoginTest::readFile(const QString &relative) const
{
    return folder_->read(relative);
}

TfrmLogin *LoginTest::openLogin()
{
    // Any earlier login window is deleted, so each call returns a freshly built one.
    delete loginWindow();
    ShowLoginWindow(main.get());
    return loginWindow();
}

void LoginTest::attempt(TfrmLogin *login, const QString &user, const QString &password)
{
    login->edtUsername->setText(user);
    login->edtPassword->setText(password);
    login->btnOK->click();
}

void LoginTest::loginAs(const QString &user, const QString &password, int group)
{
    TfrmLogin *login = openLogin();
    // Queued before the attempt, so it handles the group choice the login opens. It clicks
    // rbOtoritas_<group> if that button exists, then OK, and returns the dialog's result. Without
    // the button, OK goes with the preselected group.
    modal.push_back([group](QWidget *w) {
        auto *choice = static_cast<QDialog *>(w);
        auto *radio = w->findChild<QAbstractButton *>(QStringLiteral("rbOtoritas_%1").arg(group));
        if (radio)
            radio->click();
        clickButton(w, "btnOK");
        return choice->result();
    });
    attempt(login, user, password);
}

QString sqlText(const QString &s)
{
    // Doubles every single quote and wraps the text: O'b becomes 'O''b'.
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

int addAccount(const QString &user, const QString &password, const QList<int> &groups, const QString &status,
               const QString &barred)
{
    // The stored password is upper(md5(...)) computed by the server, and the name is "NAMA " plus
    // the user. The new f_password_id comes back through returning.
    const QString id = testdb::value(
        QStringLiteral("insert into t_password (f_username, f_password, f_nama, f_statusaktif, f_blokir) "
                       "values (%1, upper(md5(%2)), %3, %4, %5) returning f_password_id")
            .arg(sqlText(user), sqlText(password), sqlText(QStringLiteral("NAMA ") + user), sqlText(status),
                 sqlText(barred)));
    // One t_otoritasuser row per group id; an empty list leaves the account with no group.
    for (int g : groups)
        testdb::exec(QStringLiteral("insert into t_otoritasuser values (%1, %2)").arg(id).arg(g));
    return id.toInt();
}

int addGroup(const QString &name, const QStringList &commands)
{
    const QString id = testdb::value(
        QStringLiteral("insert into t_otoritas (f_otoritas) values (%1) returning f_otoritas_id").arg(sqlText(name)));
    for (const QString &c : commands)
        testdb::exec(QStringLiteral("select fn_menu_edit(%1, %2, 1)").arg(id, sqlText(c)));
    return id.toInt();
}

QStringList shownTexts()
{
    return testDialogs().texts();
}
