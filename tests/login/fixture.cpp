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
#include "tests/support/scripteddialogs.h"
#include "tests/support/shipped.h"
#include "tests/support/testdb.h"

#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

static void initResourcesOutsideNamespace()
{
    Q_INIT_RESOURCE(resources);
}

void LoginTest::SetUp()
{
    static bool resources = (initResourcesOutsideNamespace(), true);
    (void)resources;
    dir_ = std::make_unique<QTemporaryDir>();
    QDir(dir_->path()).mkpath(QStringLiteral("library"));
    QDir(dir_->path()).mkpath(QStringLiteral("bitmap"));
    layOutShippedFiles(dir_->path());
    setProgramFolder(dir_->path());
    writeFile("library/environment.ini", "[setting]\nprofile=lumbra\n");
    writeFile("library/setting.ini", "[lumbra]\n1=MTI3LjAuMC4x\n6=NTQzMg==\n");

    testDialogs().reset();
    LoginFailureCount = 0;
    LoginDone = false;
    LoginUserName = QString();
    LoginPasswordDigest = QString();
    LoginPasswordId = 0;
    LoginGroupId = 0;
    ActiveThakadA = QString();
    ActiveSemesterA = 0;
    ActiveThakadB = QString();
    ActiveSemesterB = 0;

    if (!DM)
        DM = new TDM;
    TfrmUtama::showLogin = nullptr;
    main = std::make_unique<TfrmUtama>();
    frmUtama = main.get();
    main->Timer1->stop(); // ticks are driven by the tests
    testdb::connectDataModule();
    registerLoginWindows();

    terminated = 0;
    setTerminateHandler([this] { ++terminated; });
    // Never the system clock: a fake local time the server's time replaces.
    workstationClock().setSystemClockWritable(false);
    const QDateTime fakeLocal(QDate(2001, 2, 3), QTime(4, 5, 6));
    workstationClock().setSource([fakeLocal] { return fakeLocal; });
    workstationClock().setFromServer(fakeLocal); // no offset left from an earlier login
}

void LoginTest::TearDown()
{
    delete loginWindow();
    DM->ZQueryRs->Close();
    CloseAdoConnection();
    main.reset();
    frmUtama = nullptr;
    setTerminateHandler({});
    workstationClock().setSource(nullptr);
    setProgramFolder(QString());
    dir_.reset();
}

QString LoginTest::path(const QString &relative) const
{
    return dir_->path() + QLatin1Char('/') + relative;
}

void LoginTest::writeFile(const QString &relative, const QByteArray &bytes) const
{
    QFile f(path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString LoginTest::readFile(const QString &relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

TfrmLogin *LoginTest::openLogin()
{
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
    modal.push_back([group](QWidget *w) {
        auto *choice = static_cast<QDialog *>(w);
        auto *radio = w->findChild<QAbstractButton *>(QStringLiteral("rbOtoritas_%1").arg(group));
        if (radio)
            radio->click();
        w->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        return choice->result();
    });
    attempt(login, user, password);
}

QString sqlText(const QString &s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

int addAccount(const QString &user, const QString &password, const QList<int> &groups, const QString &status,
               const QString &barred)
{
    const QString id = testdb::value(
        QStringLiteral("insert into t_password (f_username, f_password, f_nama, f_statusaktif, f_blokir) "
                       "values (%1, upper(md5(%2)), %3, %4, %5) returning f_password_id")
            .arg(sqlText(user), sqlText(password), sqlText(QStringLiteral("NAMA ") + user), sqlText(status),
                 sqlText(barred)));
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
