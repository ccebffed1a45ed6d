// Every command of the main window opens its window by the opening rules.
#include "app/commands.h"
#include "app/registration.h"
#include "app/unitAbout.h"
#include "app/unitUtama.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace {

// One record is kept for each modal window the script catches. centred holds when the frame's
// centre lies within 2 pixels (Manhattan distance) of the centre of the screen's available area.
struct ShownModal {
    QString name;
    QString placeholderClass;
    QString title;
    bool frameless = false;
    bool maximised = false;
    QVariant codeMaxLength;
    QString qtClass;
    bool centred = false;
};

class CommandsTest : public ::testing::Test {
protected:
    // Shell windows are registered before the main window is built. Every modal is recorded and
    // then closed with result 0, and the session runs as group 3, which lecturer-only commands
    // accept.
    void SetUp() override
    {
        registerShellWindows();
        main = makeMainWindow();
        scripts.emplace(ModalScripts::Unscripted::Close);
        scripts->onEvery([this](QWidget *w) {
            modals.append({w->objectName(), w->property(PlaceholderProperty).toString(), w->windowTitle(),
                           bool(w->windowFlags() & Qt::FramelessWindowHint),
                           bool(w->windowState() & Qt::WindowMaximized), w->property("CodeMaxLength"),
                           QString::fromLatin1(w->metaObject()->className()),
                           (w->frameGeometry().center() - w->screen()->availableGeometry().center())
                                   .manhattanLength() <= 2});
            return 0;
        });
        resetSession({.group = 3});
    }
    // The scripts are dropped first so that closing windows records nothing more; then the windows
    // are closed and the session is reset.
    void TearDown() override
    {
        scripts.reset();
        closeAll();
        resetSession();
    }
    // Deferred deletes are flushed after closing, so counts and look-ups that follow no longer see
    // the closed windows.
    void closeAll()
    {
        main->mdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // Only visible sub-windows whose widget carries the name are counted; hidden frames are
    // skipped.
    int openCount(const QString &name) const
    {
        int n = 0;
        for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
            if (!sub->isHidden() && sub->widget() && sub->widget()->objectName() == name)
                ++n;
        return n;
    }

    TempProgramFolder folder;
    std::unique_ptr<TfrmUtama> main;
    QList<ShownModal> modals;
    // Modal windows are recorded and closed; none while a case lets them run for real.
    std::optional<ModalScripts> scripts;
};

// A stand-in for the re-registration desk: its two selectors and change handler.
class FakeDaftarUlang : public QWidget {
    Q_OBJECT
public:
    // Each selector gets four items, so the presets 1 and 2 of the re-registration command have an
    // index to land on.
    explicit FakeDaftarUlang(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName("frmDaftarUlang");
        setWindowTitle("Daftar Ulang");
        for (const char *name : {"cmbKelompokStudi", "cmbJalurMasuk"}) {
            auto *c = new QComboBox(this);
            c->setObjectName(name);
            c->addItems({"0", "1", "2", "3"});
        }
    }
    // Counts calls of the edtNomorChange slot; opening the desk is expected to call it exactly
    // once.
    int changes = 0;
    int item(const char *combo) const { return findChild<QComboBox *>(combo)->currentIndex(); }
public Q_SLOTS:
    void edtNomorChange() { ++changes; }
};

} // namespace

TEST_F(CommandsTest, EveryCommandOpensItsWindowOrMarkedPlaceholder)
{
    for (const Command &cmd : commandTable()) {
        SCOPED_TRACE(cmd.handler.toStdString());
        closeAll();
        modals.clear();
        // The timer is switched on and CallerCode is set to the sentinel 99. A command whose
        // callerCodeValue is negative must leave 99 in place.
        main->setTimer1Enabled(true);
        CallerCode = 99;
        QWidget *w = main->dispatcher().run(cmd.handler);

        EXPECT_EQ(CallerCode, cmd.callerCodeValue >= 0 ? cmd.callerCodeValue : 99);
        // The lock stays off while a window that switched it off is open; a dialog has
        // closed again by now.
        const bool stillOpen = cmd.kind == OpenKind::Mdi || cmd.kind == OpenKind::Modeless;
        // The lock is expected off only when the command switches it off and its window is still
        // open; Mdi and Modeless windows remain open here.
        EXPECT_EQ(main->timer1Enabled(), !(cmd.switchesTimer1Off && stillOpen));

        switch (cmd.kind) {
        case OpenKind::Action:
            EXPECT_EQ(w, nullptr);
            EXPECT_TRUE(modals.isEmpty());
            break;
        case OpenKind::Mdi: {
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->objectName(), cmd.instance);
            EXPECT_TRUE(IsMDIChildOpen(main.get(), cmd.instance));
            // Mdi windows open maximised inside their QMdiSubWindow frame.
            EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->isMaximized());
            // A placeholder carries the expected class name in PlaceholderProperty, while a built
            // window must be of that class itself.
            if (!CommandDispatcher::isBuilt(cmd)) {
                EXPECT_EQ(w->property(PlaceholderProperty).toString(), cmd.windowClass);
            } else {
                EXPECT_EQ(QString(w->metaObject()->className()), cmd.windowClass);
            }
            // A preset caption always wins; the menu caption is checked only on placeholders.
            if (!cmd.captionPreset.isEmpty()) {
                EXPECT_EQ(w->windowTitle(), cmd.captionPreset);
            } else if (!cmd.menuCaption.isEmpty() && !CommandDispatcher::isBuilt(cmd)) {
                EXPECT_EQ(w->windowTitle(), cmd.menuCaption);
            }
            if (!CommandDispatcher::isBuilt(cmd)) {
                // Placeholders record each selector preset as a "preset_<combo>" property, so the
                // presets can be checked without a real combo box.
                for (const ComboPreset &p : cmd.combos)
                    EXPECT_EQ(w->property(("preset_" + p.combo).toLatin1()).toInt(), p.item);
            }
            // The same command again keeps the one window.
            QWidget *again = main->dispatcher().run(cmd.handler);
            EXPECT_EQ(again, w);
            EXPECT_EQ(openCount(cmd.instance), 1);
            break;
        }
        // Modal and code-table commands return nullptr because their window has already run and
        // been closed by the script.
        case OpenKind::Modal:
        case OpenKind::CodeTable: {
            EXPECT_EQ(w, nullptr);
            ASSERT_EQ(modals.size(), 1);
            const ShownModal &m = modals.first();
            EXPECT_EQ(m.name, cmd.instance);
            if (CommandDispatcher::isBuilt(cmd)) {
                EXPECT_EQ(m.qtClass, cmd.windowClass);
            } else {
                EXPECT_EQ(m.placeholderClass, cmd.windowClass);
            }
            EXPECT_EQ(m.frameless, cmd.borderlessWindow);
            EXPECT_EQ(m.maximised, cmd.maximisedWindow);
            // Dialogs stand at the screen centre; the code-table editor keeps its own place.
            if (cmd.kind == OpenKind::Modal && !cmd.maximisedWindow) {
                EXPECT_TRUE(m.centred);
            }
            // Every code-table command opens frmTabelKopertis with the table name and title set in
            // globals. Only k_jurusansmu sets CodeMaxLength.
            if (cmd.kind == OpenKind::CodeTable) {
                EXPECT_EQ(m.name, "frmTabelKopertis");
                EXPECT_EQ(CodeTableName, cmd.codeTableName);
                EXPECT_EQ(CodeTableTitle, cmd.codeTableTitle);
                EXPECT_EQ(m.codeMaxLength.isValid(), cmd.codeTableName == "k_jurusansmu");
            }
            // Dialogs are new each time.
            main->dispatcher().run(cmd.handler);
            EXPECT_EQ(modals.size(), 2);
            EXPECT_EQ(openCount(cmd.instance), 0);
            break;
        }
        case OpenKind::Modeless:
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isWindow());
            EXPECT_EQ(w->objectName(), cmd.instance);
            EXPECT_FALSE(IsMDIChildOpen(main.get(), cmd.instance));
            EXPECT_EQ(w->isMaximized(), cmd.maximisedWindow);
            // A modeless window is not owned by the MDI area, so the test deletes it itself.
            delete w;
            break;
        }
    }
}

TEST_F(CommandsTest, ListsTheCommandsWhoseWindowIsNotBuiltYet)
{
    const QStringList pending = CommandDispatcher::notYetBuilt();
    std::string text;
    for (const QString &h : pending) {
        // Each handler listed as not yet built is taken to have a table entry.
        const Command *c = findCommand(h);
        text += "  " + h.toStdString() + " -> " + c->windowClass.toStdString() + "\n";
    }
    std::printf("Commands whose window is not built yet: %lld of %lld\n%s", (long long)pending.size(),
                (long long)commandTable().size(), text.c_str());
    EXPECT_FALSE(pending.contains("HMN11_3Click")); // the about box is built
}

TEST_F(CommandsTest, PresetsReachOnlyANewWindowWhileHandOverValuesAlwaysChange)
{
    // This command sets CallerCode to 1 and the title when the window is created.
    QWidget *w = main->dispatcher().run("MN1_4_1Click");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmEditCamaru");
    EXPECT_EQ(w->windowTitle(), "Browse Data Calon Mahasiswa Baru");
    EXPECT_EQ(CallerCode, 1);

    // The title is changed by hand to show that a later command does not preset the open window
    // again.
    w->setWindowTitle("dipakai");
    // The second command shares the window and sets only CallerCode, to 0.
    QWidget *again = main->dispatcher().run("MN1_4_2Click"); // same window, CallerCode 0
    EXPECT_EQ(again, w);
    EXPECT_EQ(CallerCode, 0);
    again = main->dispatcher().run("MN1_4_1Click");
    EXPECT_EQ(again, w);
    EXPECT_EQ(CallerCode, 1);
    EXPECT_EQ(w->windowTitle(), "dipakai");
}

TEST_F(CommandsTest, RegisteredClassReplacesThePlaceholderAndGetsItsSelectorPresets)
{
    // The registered factory replaces the placeholder, so the dispatcher's selector presets and
    // change call reach the fake desk.
    registerWindow("TfrmDaftarUlang", [](QWidget *parent) { return new FakeDaftarUlang(parent); });
    auto *w = qobject_cast<FakeDaftarUlang *>(main->dispatcher().run("MN1_11_6Click"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->item("cmbKelompokStudi"), 1);
    EXPECT_EQ(w->item("cmbJalurMasuk"), 2);
    EXPECT_EQ(w->changes, 1);

    // Another track's command brings the open desk forward unchanged.
    EXPECT_EQ(main->dispatcher().run("MN1_11_1Click"), w);
    EXPECT_EQ(w->item("cmbKelompokStudi"), 1);
    EXPECT_EQ(w->item("cmbJalurMasuk"), 2);
    EXPECT_EQ(w->changes, 1);
    EXPECT_EQ(openCount("frmDaftarUlang"), 1);
    // The class is unregistered while the window is still open; the open window is not affected.
    unregisterWindow("TfrmDaftarUlang");

    // Closed by itself, it is no longer open and the next command creates a new one.
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsMDIChildOpen(main.get(), "frmDaftarUlang"));
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(CommandsTest, LecturerOnlyCommandsRefuseOtherGroups)
{
    // Group 1 is refused with one warning, and no window opens.
    LoginGroupId = 1;
    EXPECT_EQ(main->dispatcher().run("MN7_1_1Click"), nullptr);
    EXPECT_FALSE(IsMDIChildOpen(main.get(), "frmInputNilaiUTS"));
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].text, "HANYA DOSEN YANG BERHAK MENGISI NILAI");
    EXPECT_EQ(testDialogs().shown[0].caption, "Warning");

    // Group 3 gets the window, and no dialog is added.
    LoginGroupId = 3;
    QWidget *w = main->dispatcher().run("MN7_1_2Click");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmInputNilaiUAS");
    EXPECT_EQ(testDialogs().shown.size(), 1);
}

TEST_F(CommandsTest, MenuItemsOpenWindowsAndTheWindowMenuListsThem)
{
    main->menuItem("MN9_2_6")->trigger();
    // Triggering the same menu item twice still leaves one frmJurusan.
    main->menuItem("MN9_2_6")->trigger();
    EXPECT_EQ(openCount("frmJurusan"), 1);
    main->menuItem("MN9_2_7")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget()->objectName(), "frmProgdi");

    // "Setup Jurusan" again brings its window to the front.
    main->menuItem("MN9_2_6")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget()->objectName(), "frmJurusan");

    // Emitting aboutToShow rebuilds the Window menu. The entries after the "N2" separator list the
    // open windows, numbered in opening order.
    Q_EMIT main->Window1->aboutToShow();
    QStringList listed;
    bool after = false;
    for (QAction *a : main->Window1->actions()) {
        if (after)
            listed << a->text();
        if (a->objectName() == "N2")
            after = true;
    }
    EXPECT_EQ(listed, QStringList({"&1 Setup Jurusan", "&2 Setup Program Studi"}));

    // The about box runs as a modal and is caught by the recording script.
    main->menuItem("HMN11_3")->trigger();
    ASSERT_EQ(modals.size(), 1);
    EXPECT_EQ(modals[0].qtClass, "TAboutBox");
    EXPECT_EQ(modals[0].name, "AboutBox");
}

TEST_F(CommandsTest, DialogsRunModallyCentredAndAreFreedWhenClosed)
{
    // With the scripts gone, dialogs run their real modal loop. TfrmOMR is registered as a plain
    // QWidget to check that a non-dialog is also run modally.
    scripts.reset();
    registerWindow("TfrmOMR", [](QWidget *parent) { return new QWidget(parent); }); // not a QDialog
    for (const char *handler : {"MN9_2_5Click", "MN9_3_4Click"}) {
        SCOPED_TRACE(handler);
        const QString name = findCommand(handler)->instance;
        QPointer<QWidget> shown;
        bool modal = false;
        // Closes the dialog from inside the modal loop it runs in.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == name && w->isVisible()) {
                    shown = w;
                    modal = w->isModal();
                    w->close();
                }
        });
        main->dispatcher().run(handler);
        EXPECT_TRUE(modal);
        // The QPointer turns null once the closed dialog is deleted.
        EXPECT_TRUE(shown.isNull()); // freed after closing
    }
    unregisterWindow("TfrmOMR");
}

TEST_F(CommandsTest, TheIdleLockComesBackWhenTheLastWindowThatSwitchedItOffCloses)
{
    // Closes the sub-window frame around the named child and flushes the deferred deletes.
    auto closeWindow = [this](const QString &name) {
        qobject_cast<QMdiSubWindow *>(findMDIChild(main.get(), name)->parentWidget())->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    main->dispatcher().run("MN1_10_2Click");
    // Running the command again only raises the open window, so the lock is still held once.
    main->dispatcher().run("MN1_10_2Click"); // the open window again: still one holder
    main->dispatcher().run("MN1_5_1Click");
    main->dispatcher().run("MN9_2_6Click"); // a window that leaves the lock alone
    EXPECT_FALSE(main->timer1Enabled());

    // Closing a window that never held the lock, then one of two holders, keeps the lock off;
    // closing the last holder turns it back on.
    struct Step { const char *closes; bool lockOn; } steps[] = {
        {"frmJurusan", false},
        {"frmEntriNilaiCamaru", false}, // the export window is still open
        {"frmPemantauVOVU", true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.closes);
        closeWindow(s.closes);
        EXPECT_EQ(main->timer1Enabled(), s.lockOn);
    }

    // A dialog that switches the lock off gives it back when it closes, also under an
    // open window that holds it.
    main->dispatcher().run("MN1_5_2Click");
    main->dispatcher().run("MN1_11_9Click");
    EXPECT_FALSE(main->timer1Enabled());
    closeWindow("frmPemantauUMPNJSP");
    EXPECT_TRUE(main->timer1Enabled());
}

TEST_F(CommandsTest, TileKeepsEveryChildInsideTheArea)
{
    main->resize(1000, 700);
    main->show();
    // Windows whose layouts need more room than a tile gives them.
    const QSize needs[] = {{600, 400}, {300, 200}, {700, 500}, {450, 450}, {200, 150}};
    for (const QSize &need : needs) {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("frmUji%1x%2").arg(need.width()).arg(need.height()));
        w->setMinimumSize(need);
        addMDIChild(main.get(), w);
    }
    // Events are processed so the main window settles its size before the tile handler measures
    // the area.
    QApplication::processEvents(); // the main window settles its size first
    // The handler name is used as it stands in the command table.
    main->dispatcher().run("ile1Click");
    QApplication::processEvents();
    const QRect room = main->mdiArea()->viewport()->rect();
    ASSERT_EQ(main->mdiArea()->subWindowList().size(), 5);
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList()) {
        SCOPED_TRACE(sub->objectName().toStdString());
        EXPECT_FALSE(sub->isMaximized());
        // Each frame must lie wholly inside the viewport and must not be maximised.
        EXPECT_TRUE(room.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y() << " "
                                                    << sub->width() << "x" << sub->height();
    }
}

TEST_F(CommandsTest, APlaceholderSaysItsWindowIsNotBuiltYet)
{
    // The first placeholder Mdi command and the first placeholder Modal command in the
    // not-yet-built list are picked.
    const Command *mdiCmd = nullptr, *dialogCmd = nullptr;
    for (const QString &h : CommandDispatcher::notYetBuilt()) {
        const Command *c = findCommand(h);
        if (!mdiCmd && c->kind == OpenKind::Mdi)
            mdiCmd = c;
        if (!dialogCmd && c->kind == OpenKind::Modal)
            dialogCmd = c;
    }
    ASSERT_NE(mdiCmd, nullptr);
    ASSERT_NE(dialogCmd, nullptr);
    QStringList notices;
    // This replaces the recording hook, so modals caught from here on are not added to modals;
    // only the notice labels are collected.
    scripts->onEvery([&](QWidget *w) {
        if (auto *l = w->findChild<QLabel *>("lblBelumDibuat"))
            notices << l->text();
        return 0;
    });
    main->dispatcher().run(*dialogCmd);
    QWidget *w = main->dispatcher().run(*mdiCmd);
    auto *label = w->findChild<QLabel *>("lblBelumDibuat");
    ASSERT_NE(label, nullptr);
    notices << label->text();
    ASSERT_EQ(notices.size(), 2);
    // The dialog's notice begins with PlaceholderNotice, and the MDI window's notice names its
    // class.
    EXPECT_TRUE(notices[0].startsWith(PlaceholderNotice));
    EXPECT_TRUE(notices[1].contains(mdiCmd->windowClass));
    // Its own button closes it.
    clickButton(w, "btnTutup");
    QApplication::processEvents(); // the frame follows its window's close
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsMDIChildOpen(main.get(), mdiCmd->instance));
}

TEST_F(CommandsTest, HelpWithoutItsFileSaysSo)
{
    // The temporary program folder holds no help file, which is the case under test.
    ASSERT_FALSE(QFileInfo::exists(main->helpFile()));
    main->menuItem("HMN11_2")->trigger();
    ASSERT_EQ(testDialogs().shown.size(), 1);
    // The message names the missing help file's path.
    EXPECT_TRUE(testDialogs().shown[0].text.contains(main->helpFile()));
}

TEST_F(CommandsTest, AnUnknownHandlerIsAnError)
{
    // An unknown handler name throws TarveloError instead of returning nullptr.
    EXPECT_THROW(main->dispatcher().run("MN99Click"), TarveloError);
}

#include "commands_test.moc"
