// The group choice on a real main window: the groups offered, the welcome, the menu codes
// in the captions and the commands a group may not use disabled.
#include "tests/login/fixture.h"

#include "app/login/session.h"
#include "app/login/unitLogin.h"
#include "app/login/unitLoginOtorisasi.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using GroupChoice = LoginTest;

TEST_F(GroupChoice, OffersTheAccountsGroupsAndAppliesTheChosenOnesRights)
{
    const int other = addGroup("UJI LAIN", {"9", "9_1"});
    const int lecturers = addGroup("UJI DOSEN", {"MN9", "MN9_2", "9_2_6", "7"});
    addAccount("pilih", "benar123", {other, lecturers});
    // A fixed last login, so the welcome's third line reads a known day and time.
    testdb::exec("update t_password set f_lastlogin = '2020-03-02 08:15' where f_username = 'pilih'");

    QStringList offered;
    // Records the text of every radio button in the rbOtoritas box, then picks rbOtoritas_1, the
    // second group offered, which is lecturers.
    modal.push_back([&](QWidget *w) {
        for (auto *b : w->findChild<QGroupBox *>("rbOtoritas")->findChildren<QRadioButton *>())
            offered << b->text();
        clickButton(w, "rbOtoritas_1");
        clickButton(w, "btnOK");
        return 1;
    });
    attempt(openLogin(), "pilih", "benar123");

    EXPECT_EQ(offered, QStringList({"UJI LAIN", "UJI DOSEN"}));
    EXPECT_EQ(LoginGroupId, lecturers);
    // Four lines joined by CRLF: the account's f_nama, the chosen group, the previous login in
    // words, and a reminder.
    EXPECT_EQ(shownTexts().last(), QStringLiteral("SELAMAT DATANG NAMA PILIH\r\nANDA LOGIN DENGAN OTORITAS UJI DOSEN\r\n"
                                                  "TERAKHIR LOGIN SENIN 02 MARET 2020 08:15\r\n"
                                                  "JANGAN LUPA UNTUK UPDATE PASSWORD ANDA SECARA PERIODIK"));
    EXPECT_TRUE(LoginDone);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(terminated, 0);

    // Depths 2 and 3 carry their codes; the top level keeps its caption and stays enabled.
    QAction *setup = main->menuItem("MN9");
    EXPECT_EQ(setup->text(), "Setup");
    EXPECT_TRUE(setup->isEnabled());
    EXPECT_EQ(main->menuItem("MN9_2_6")->text(), "9.2.6  Setup Jurusan");
    EXPECT_TRUE(main->menuItem("MN9_2_6")->isEnabled());
    EXPECT_TRUE(main->menuItem("MN9_2")->isEnabled());
    EXPECT_EQ(main->menuItem("MN9_1")->text(), "9.1  Ubah Password Anda");
    // Not granted: disabled, never hidden.
    EXPECT_FALSE(main->menuItem("MN9_1")->isEnabled());
    EXPECT_TRUE(main->menuItem("MN9_1")->isVisible());
    // 9_2_5 was never granted.
    EXPECT_FALSE(main->menuItem("MN9_2_5")->isEnabled());
    // Items outside the "MN" names are never touched.
    EXPECT_TRUE(main->menuItem("HMN11_1")->isEnabled());
    EXPECT_EQ(main->menuItem("HMN11_1")->text(), "Kunci Aplikasi");
}

// The welcome names the previous login, and says so when there was none.
TEST_F(GroupChoice, TheWelcomeSaysWhenTheAccountNeverLoggedInBefore)
{
    // A null lastLogin sets f_lastlogin to SQL null for that account.
    const struct {
        const char *user;
        const char *lastLogin; // null: never
        const char *told;
    } cases[] = {
        {"pernah", "2021-07-05 13:40", "TERAKHIR LOGIN SENIN 05 JULI 2021 13:40"},
        {"pertama", nullptr, "TERAKHIR LOGIN BELUM PERNAH"},
    };
    const int g = addGroup("UJI SAMBUT", {"9", "9_1"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        addAccount(c.user, "benar123", {g});
        testdb::exec(QStringLiteral("update t_password set f_lastlogin = %1 where f_username = %2")
                         .arg(c.lastLogin ? sqlText(c.lastLogin) : QStringLiteral("null"), sqlText(c.user)));
        // Messages are cleared per case, so the last shown text is this account's welcome.
        testDialogs().reset();
        loginAs(c.user, "benar123");
        ASSERT_FALSE(shownTexts().isEmpty());
        const QStringList lines = shownTexts().last().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 4) << shownTexts().last().toStdString();
        EXPECT_EQ(lines[2], QString::fromLatin1(c.told));
    }
}

TEST_F(GroupChoice, ARightWithdrawnInTheDatabaseDisablesTheItem)
{
    const int g = addGroup("UJI CABUT", {"9", "9_1", "9_4"});
    addAccount("cabut", "benar123", {g});
    // The rights editor registers item names with their "MN"; the rows are the same.
    testdb::exec(QStringLiteral("select fn_menu_edit(%1, 'MN9_4', 0)").arg(g));
    testdb::exec("select fn_updatemenu('MN9_4', 'Periode Vevuzova Aktif')");
    EXPECT_EQ(testdb::value("select count(*) from t_menu where f_kodemenu like 'MN%'"), "0");
    loginAs("cabut", "benar123");
    EXPECT_TRUE(main->menuItem("MN9_1")->isEnabled());
    EXPECT_FALSE(main->menuItem("MN9_4")->isEnabled());
    // The group travels as a parameter, never inside the statement's text.
    EXPECT_TRUE(DM->ZQueryRs->SQL().contains(QStringLiteral(":otoritas")));
    EXPECT_FALSE(DM->ZQueryRs->SQL().contains(QStringLiteral("fn_menu(%1").arg(g)));
}

TEST_F(GroupChoice, EveryDeliveredCommandIsRegisteredAndOpenToTheAdministrators)
{
    // Group 1 should have every command; the loop collects the menu bar's three levels, each
    // tagged with its depth.
    addAccount("semua", "benar123", {1});
    loginAs("semua", "benar123");
    // The three levels of the bar, as the rights editor's reload walks them.
    QList<std::pair<QAction *, int>> items;
    for (QAction *top : main->menuBar()->actions()) {
        items.append({top, 1});
        for (QAction *a : top->menu()->actions()) {
            items.append({a, 2});
            if (a->menu())
                for (QAction *b : a->menu()->actions())
                    items.append({b, 3});
        }
    }
    int checked = 0;
    for (const auto &[a, level] : items) {
        const QString name = a->objectName();
        // Only actions whose objectName starts with MN are checked; the rest are skipped.
        if (!name.startsWith("MN"))
            continue;
        SCOPED_TRACE(name.toStdString());
        ++checked;
        const QString code = name.mid(2);
        // Each MN item needs exactly one t_menu row under its code without MN.
        EXPECT_EQ(testdb::value("select count(*) from t_menu where f_kodemenu = " + sqlText(code)), "1");
        if (level > 1) {
            EXPECT_TRUE(a->isEnabled());
            // Items at depths 2 and 3 must be enabled, with a caption that starts with the code,
            // underscores turned into dots, followed by two spaces.
            EXPECT_TRUE(a->text().startsWith(QString(code).replace('_', '.') + "  "));
        }
    }
    // More than 200 checked, so a walk that found almost nothing still fails.
    EXPECT_GT(checked, 200);
}

TEST_F(GroupChoice, MenuUpdateKeepsPlainCaptionsWhileRightsApply)
{
    const int g = addGroup("UJI POLOS", {"9", "9_4"});
    addAccount("polos", "benar123", {g});
    // The group choice's cekMenu box is hidden, yet once checked the captions stay without codes
    // while rights still apply: the granted 9_4 stays enabled and 9_1 does not.
    modal.push_back([](QWidget *w) {
        auto *cek = w->findChild<QCheckBox *>("cekMenu");
        EXPECT_TRUE(cek->isHidden());
        cek->setChecked(true);
        clickButton(w, "btnOK");
        return 1;
    });
    attempt(openLogin(), "polos", "benar123");
    EXPECT_EQ(main->menuItem("MN9_4")->text(), "Periode Vevuzova Aktif");
    EXPECT_TRUE(main->menuItem("MN9_4")->isEnabled());
    EXPECT_FALSE(main->menuItem("MN9_1")->isEnabled());
}

// With no group the login refuses, ends the program, opens no group choice, and leaves the main
// window hidden.
TEST_F(GroupChoice, AnAccountWithoutGroupsIsRefused)
{
    addAccount("tanpagrup", "benar123", {});
    attempt(openLogin(), "tanpagrup", "benar123");
    EXPECT_EQ(shownTexts().last(), "ANDA TIDAK MEMILIKI HAK AKSES DALAM SISTEM INI \r\n SILAHKAN HUBUNGI ZEZERA "
                                   "UNTUK OTORISASI");
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(modalShown.isEmpty());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(GroupChoice, CancelEndsTheProgram)
{
    addAccount("batal", "benar123", {2});
    // Cancel in the group choice ends the program without showing the main window.
    modal.push_back([](QWidget *w) {
        clickButton(w, "btnCancel");
        return 0;
    });
    attempt(openLogin(), "batal", "benar123");
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(main->isVisible());
}

// The window opens on the group list: Down chooses the next group and Enter logs in with
// it; from OK, Down would reach Cancel and Enter end the program.
TEST_F(GroupChoice, OpensOnTheGroupListSoDownAndEnterLogInWithTheNextGroup)
{
    const int first = addGroup("UJI PERTAMA", {"9", "9_1"});
    const int second = addGroup("UJI KEDUA", {"9", "9_1"});
    addAccount("panah", "benar123", {first, second});
    QString opened = QStringLiteral("(none)");
    // The window is shown for real and must become active before keys are sent. The focus widget's
    // name is recorded, then Down and Return go to whichever widget has focus. The step returns 0
    // if the window is still visible, otherwise 1.
    modal.push_back([&](QWidget *w) {
        w->show();
        if (!QTest::qWaitForWindowActive(w)) {
            ADD_FAILURE() << "the group choice never became the active window";
            return 0;
        }
        if (QWidget *f = QApplication::focusWidget())
            opened = f->objectName();
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return})
            if (QWidget *f = QApplication::focusWidget())
                QTest::keyClick(f, key);
        return w->isVisible() ? 0 : 1;
    });
    attempt(openLogin(), "panah", "benar123");
    // Focus starts on the first group, so Down reaches the second and Return logs in with it.
    EXPECT_EQ(opened, QStringLiteral("rbOtoritas_0"));
    EXPECT_EQ(LoginGroupId, second);
    EXPECT_TRUE(LoginDone);
    EXPECT_EQ(terminated, 0);
}

TEST_F(GroupChoice, AMenuCodeWithoutItemChangesNothing)
{
    // A menu bar built by hand with one top-level menu and one item, independent of the main
    // window.
    QMenuBar bar;
    QMenu *top = bar.addMenu("Setup");
    top->menuAction()->setObjectName("MN9");
    QAction *item = top->addAction("Ubah");
    item->setObjectName("MN9_1");
    EXPECT_TRUE(MenuItemsForCode(&bar, "9_99").isEmpty());
    EXPECT_TRUE(MenuItemsForCode(&bar, "9").isEmpty()); // the top level is never among them
    // Blanks around the code are ignored, and only the item at depth 2 is returned.
    EXPECT_EQ(MenuItemsForCode(&bar, " 9_1 "), QList<QAction *>({item}));
}
