// Every command of the main window opens its window by the opening rules.
#include "app/registration.h"
#include "app/commands.h"
#include "app/unitAbout.h"
#include "app/unitUtama.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "tests/app/fixture.h"
#include "tests/support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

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
    void SetUp() override
    {
        registerShellWindows();
        main = makeMainWindow();
        setModalRunner([this](QWidget *w) {
            modals.append({w->objectName(), w->property(PlaceholderProperty).toString(), w->windowTitle(),
                           bool(w->windowFlags() & Qt::FramelessWindowHint),
                           bool(w->windowState() & Qt::WindowMaximized), w->property("CodeMaxLength"),
                           QString::fromLatin1(w->metaObject()->className()),
                           (w->frameGeometry().center() - w->screen()->availableGeometry().center())
                                   .manhattanLength() <= 2});
            return 0;
        });
        testDialogs().reset();
        LoginGroupId = 3;
    }
    void TearDown() override
    {
        setModalRunner({});
        closeAll();
        LoginGroupId = 0;
    }
    void closeAll()
    {
        main->mdiArea()->closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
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
};

// A stand-in for the re-registration desk: its two selectors and change handler.
class FakeDaftarUlang : public QWidget {
    Q_OBJECT
public:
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
        main->setTimer1Enabled(true);
        CallerCode = 99;
        QWidget *w = main->dispatcher().run(cmd.handler);

        EXPECT_EQ(CallerCode, cmd.callerCodeValue >= 0 ? cmd.callerCodeValue : 99);
        EXPECT_EQ(main->timer1Enabled(), !cmd.switchesTimer1Off);

        switch (cmd.kind) {
        case OpenKind::Action:
            EXPECT_EQ(w, nullptr);
            EXPECT_TRUE(modals.isEmpty());
            break;
        case OpenKind::Mdi: {
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->objectName(), cmd.instance);
            EXPECT_TRUE(IsMDIChildOpen(main.get(), cmd.instance));
            EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(w->parentWidget())->isMaximized());
            if (!CommandDispatcher::isBuilt(cmd)) {
                EXPECT_EQ(w->property(PlaceholderProperty).toString(), cmd.windowClass);
            } else {
                EXPECT_EQ(QString(w->metaObject()->className()), cmd.windowClass);
            }
            if (!cmd.captionPreset.isEmpty()) {
                EXPECT_EQ(w->windowTitle(), cmd.captionPreset);
            } else if (!cmd.menuCaption.isEmpty() && !CommandDispatcher::isBuilt(cmd)) {
                EXPECT_EQ(w->windowTitle(), cmd.menuCaption);
            }
            if (!CommandDispatcher::isBuilt(cmd)) {
                for (const ComboPreset &p : cmd.combos)
                    EXPECT_EQ(w->property(("preset_" + p.combo).toLatin1()).toInt(), p.item);
            }
            // The same command again keeps the one window.
            QWidget *again = main->dispatcher().run(cmd.handler);
            EXPECT_EQ(again, w);
            EXPECT_EQ(openCount(cmd.instance), 1);
            break;
        }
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
        const Command *c = findCommand(h);
        text += "  " + h.toStdString() + " -> " + c->windowClass.toStdString() + "\n";
    }
    std::printf("Commands whose window is not built yet: %lld of %lld\n%s", (long long)pending.size(),
                (long long)commandTable().size(), text.c_str());
    EXPECT_FALSE(pending.contains("HMN11_3Click")); // the about box is built
}

TEST_F(CommandsTest, PresetsReachOnlyANewWindowWhileHandOverValuesAlwaysChange)
{
    QWidget *w = main->dispatcher().run("MN1_4_1Click");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmEditCamaru");
    EXPECT_EQ(w->windowTitle(), "Browse Data Calon Mahasiswa Baru");
    EXPECT_EQ(CallerCode, 1);

    w->setWindowTitle("dipakai");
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
    LoginGroupId = 1;
    EXPECT_EQ(main->dispatcher().run("MN7_1_1Click"), nullptr);
    EXPECT_FALSE(IsMDIChildOpen(main.get(), "frmInputNilaiUTS"));
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].text, "HANYA DOSEN YANG BERHAK MENGISI NILAI");
    EXPECT_EQ(testDialogs().shown[0].caption, "Warning");

    LoginGroupId = 3;
    QWidget *w = main->dispatcher().run("MN7_1_2Click");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmInputNilaiUAS");
    EXPECT_EQ(testDialogs().shown.size(), 1);
}

TEST_F(CommandsTest, MenuItemsOpenWindowsAndTheWindowMenuListsThem)
{
    main->menuItem("MN9_2_6")->trigger();
    main->menuItem("MN9_2_6")->trigger();
    EXPECT_EQ(openCount("frmJurusan"), 1);
    main->menuItem("MN9_2_7")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget()->objectName(), "frmProgdi");

    // "Setup Jurusan" again brings its window to the front.
    main->menuItem("MN9_2_6")->trigger();
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget()->objectName(), "frmJurusan");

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

    main->menuItem("HMN11_3")->trigger();
    ASSERT_EQ(modals.size(), 1);
    EXPECT_EQ(modals[0].qtClass, "TAboutBox");
    EXPECT_EQ(modals[0].name, "AboutBox");
}

TEST_F(CommandsTest, DialogsRunModallyCentredAndAreFreedWhenClosed)
{
    setModalRunner({});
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
        EXPECT_TRUE(shown.isNull()); // freed after closing
    }
    unregisterWindow("TfrmOMR");
}

TEST_F(CommandsTest, AnUnknownHandlerIsAnError)
{
    EXPECT_THROW(main->dispatcher().run("MN99Click"), TarveloError);
}

#include "commands_test.moc"
