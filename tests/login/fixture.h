#pragma once
// A program folder of the test's own, a main window in it with the login hook bypassed,
// the data module on the suite's database, the program's end and modal windows observed.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/unitUtama.h"
#include "tests/support/gui.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
class TfrmLogin;

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString &relative) const;
    void writeFile(const QString &relative, const QByteArray &bytes) const;
    QString readFile(const QString &relative) const;

    // Opens the login window as start-up does.
    TfrmLogin *openLogin();
    // Types the name and password and presses OK.
    void attempt(TfrmLogin *login, const QString &user, const QString &password);
    // Logs in and picks the group at that position in the group choice.
    void loginAs(const QString &user, const QString &password, int group = 0);

    // Modal windows: each is handed to the next scripted step (none left: result 0).
    ModalScripts modals_{ModalScripts::Unscripted::Close};
    std::deque<std::function<int(QWidget *)>> &modal = modals_.steps;
    QStringList &modalShown = modals_.opened; // class names, in order
    int terminated = 0;

    std::unique_ptr<TfrmUtama> main;

private:
    std::unique_ptr<TempProgramFolder> folder_;
};

// A new account; returns its f_password_id. groups: ids of t_otoritas.
int addAccount(const QString &user, const QString &password, const QList<int> &groups = {2},
               const QString &status = QStringLiteral("1"), const QString &barred = QStringLiteral("T"));
// A new group with the given commands granted; returns its id.
int addGroup(const QString &name, const QStringList &commands);
QString sqlText(const QString &s); // a quoted literal for fixture SQL
QStringList shownTexts();
