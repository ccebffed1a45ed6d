// The whole program's commands with every window library's windows registered, on the real
// database: each command, bound to a menu item or not, opens its own registered window
// without an error, and never a placeholder.
#include "app/commands.h"
#include "app/program/programwindows.h"
#include "app/unitUtama.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/testcard.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

// Records every placeholder the program makes, for a class not built or registered nowhere,
// whoever asks for it: a placeholder carries its class as a dynamic property, whose setting
// Qt announces to the object.
class PlaceholderWatch : public QObject {
public:
    PlaceholderWatch() { qApp->installEventFilter(this); }
    ~PlaceholderWatch() override { qApp->removeEventFilter(this); }
    QStringList made;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == PlaceholderProperty)
            made << object->property(PlaceholderProperty).toString();
        return false;
    }
};

class ProgramCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerProgramWindows();
        main = makeMainWindow();
        testdb::connectDataModule();
        // The lecturers' group, so the lecturer-only commands open too.
        resetSession({.user = "admin", .computer = "test", .group = 3, .yearA = "2024/2025", .semesterA = 1,
                      .yearB = "2024/2025", .semesterB = 1});
    }
    void TearDown() override
    {
        if (QMdiArea *area = mdiAreaOf(main.get()))
            area->closeAllSubWindows();
        QApplication::processEvents();
    }
    TempProgramFolder folder{{"library", "bitmap", "data", "cds", "foto", "export"}};
    std::unique_ptr<TfrmUtama> main;
    // Dialogs are created and freed without being shown.
    ModalScripts modals{ModalScripts::Unscripted::Close};
};

TEST_F(ProgramCommands, EveryCommandOpensItsWindowWithoutAnError)
{
    PlaceholderWatch watch;
    for (const Command &cmd : commandTable()) {
        if (cmd.kind == OpenKind::Action)
            continue;
        EXPECT_TRUE(isWindowRegistered(cmd.windowClass))
            << cmd.handler.toStdString() << ": " << cmd.windowClass.toStdString() << " is registered nowhere";
        watch.made.clear();
        testDialogs().reset();
        // Answer any question a window asks while it opens with Cancel.
        testDialogs().confirmAnswers.assign(8, false);
        try {
            main->dispatcher().run(cmd);
        } catch (const std::exception &e) {
            ADD_FAILURE() << cmd.handler.toStdString() << ": " << e.what();
        }
        QApplication::processEvents();
        for (const ShownMessage &m : testDialogs().shown)
            EXPECT_NE(m.kind, QStringLiteral("error")) << cmd.handler.toStdString() << ": " << m.text.toStdString();
        EXPECT_TRUE(watch.made.isEmpty())
            << cmd.handler.toStdString() << " opened placeholders of " << watch.made.join(u' ').toStdString();
        if (QMdiArea *area = mdiAreaOf(main.get()))
            area->closeAllSubWindows();
        QApplication::processEvents();
    }
}

// Every command of the table, bound to a menu item or not, has its window built: none is left
// to a placeholder.
TEST_F(ProgramCommands, NoCommandIsLeftToAPlaceholder)
{
    const QStringList pending = CommandDispatcher::notYetBuilt();
    QStringList shown;
    for (const QString &h : pending)
        shown << h + QStringLiteral(" -> ") + findCommand(h)->windowClass;
    EXPECT_TRUE(pending.isEmpty()) << pending.size() << " of " << commandTable().size()
                                   << " commands open a placeholder:\n" << shown.join(u'\n').toStdString();
}

TEST_F(ProgramCommands, AHandOverByNameOpensThePlaceholderOfAWindowNotBuiltYet)
{
    std::unique_ptr<QWidget> standIn(createWindowOrStandIn(QStringLiteral("TfrmBelumAda"), main.get()));
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->property(PlaceholderProperty).toString(), QStringLiteral("TfrmBelumAda"));
    std::unique_ptr<QWidget> built(createWindowOrStandIn(QStringLiteral("TAboutBox"), main.get()));
    ASSERT_TRUE(built);
    EXPECT_FALSE(built->property(PlaceholderProperty).isValid());

    // A desk handing a receipt to the test card opens the built test card, not a placeholder.
    PlaceholderWatch watch;
    modals.opened.clear();
    OpenTestCard(QStringLiteral("100001"), 0);
    EXPECT_EQ(modals.opened.size(), 1);
    EXPECT_TRUE(watch.made.isEmpty()) << watch.made.join(u' ').toStdString();
    EXPECT_TRUE(isWindowRegistered(QStringLiteral("TfrmCetakKPUPMB")));
}

} // namespace
