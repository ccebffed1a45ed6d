// The whole program's commands with every window library's windows registered, on the real
// database: each command opens its window (or its placeholder) without an error.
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
#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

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
    for (const Command &cmd : commandTable()) {
        if (cmd.kind == OpenKind::Action)
            continue;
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
        if (QMdiArea *area = mdiAreaOf(main.get()))
            area->closeAllSubWindows();
        QApplication::processEvents();
    }
}

TEST_F(ProgramCommands, ListsTheCommandsStillOpeningAPlaceholder)
{
    const QStringList pending = CommandDispatcher::notYetBuilt();
    std::printf("Commands whose window is not built yet: %lld of %lld\n", (long long)pending.size(),
                (long long)commandTable().size());
    for (const QString &h : pending)
        std::printf("  %s -> %s\n", qPrintable(h), qPrintable(findCommand(h)->windowClass));
    // The shell's own windows, the reference data, the student register, the fee ledger and
    // the scholarships are built.
    for (const char *h : {"MN9_1Click", "MN9_7_1Click", "MN9_7_2Click", "MN9_4Click", "MN2_1_1Click", "MN2_1_2Click",
                          "MN3_1_1Click", "MN3_1_2Click", "MN3_4_1Click", "MN3_4_2Click", "MN3_4_3Click",
                          "MN3_4_4Click", "MN3_4_5Click", "MN3_4_6Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // Status history, advisors, passwords, announcements and the intake's groups.
    for (const char *h : {"MN2_1_3Click", "MN2_3_1Click", "MN2_3_3Click", "MN2_4_1Click", "MN2_4_2Click",
                          "MN2_4_3Click", "MN2_7Click", "MN9_10Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // Tariffs, the semester bill run, registration, reduction and leave (the registration
    // desk has no menu item), the registration status lists.
    for (const char *h : {"MN3_7_1Click", "MN3_3Click", "MN3_2_1Click", "MN3_2_3Click", "MN3_2_4Click",
                          "MN3_2_5Click", "MN3_2_6Click", "MN3_2_7Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The mark entry: grade-entry windows, staff, soft-skill and lecturer entry.
    for (const char *h : {"MN6_1_1Click", "MN6_1_3Click", "MN6_1_6Click", "MN7_1_1Click", "MN7_1_2Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The class evaluation: semester evaluation, marksheets and the semester recap.
    for (const char *h : {"MN6_3_1Click", "MN6_3_3Click", "MN6_1_5Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // Grade lists, blank mark forms, behaviour grades and the IPS ranking.
    for (const char *h : {"MN6_1_2Click", "MN6_1_4Click", "MN6_3_2Click", "MN6_3_4Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The grade browsers, transcript corrections and transfer equivalence.
    for (const char *h : {"MN2_2_1Click", "MN2_2_2Click", "MN6_2_1Click", "MN6_2_4Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The bilingual alumni transcript.
    EXPECT_FALSE(pending.contains(QStringLiteral("MN2_5_4Click")));
    // Payment and instalment slips, registration by instalment, the finance reports and recaps.
    for (const char *h : {"MN3_1_3Click", "MN3_1_4Click", "MN3_2_2Click", "MN3_5_1Click", "MN3_5_2Click", "MN3_5_3Click",
                          "MN3_5_4Click", "MN3_5_5Click", "MN3_5_6Click", "MN3_5_7Click", "MN3_5_8Click", "MN3_5_9Click",
                          "MN3_6_1Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // Students' daily attendance, the weekly lecture calendar and the compensation windows.
    for (const char *h : {"MN5_5_4Click", "MN5_5_5Click", "MN5_5_6Click", "MN5_6_1Click", "MN5_6_2Click", "MN5_8_3Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The applicant browse (both commands), the cooperation choices and the announcement kiosk.
    for (const char *h : {"MN1_4_1Click", "MN1_4_2Click", "MN1_4_4Click", "MN1_10_11Click", "MN1_10_12Click",
                          "MN9_3_9Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The bank's form accounts and re-registration bills per track and the host-to-host report.
    for (const char *h : {"MN9_3_8Click", "MN_1_1_1Click", "MN1_1_2Click", "MN1_1_3Click", "MN_1_5_1Click",
                          "ExportTagihanDOVPoint2HostBankMandiri1Click", "MN1_5_3Click", "MN1_5_4Click", "MN1_5_5Click",
                          "MN1_5_6Click", "MN1_5_7Click", "MN3_5_10Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // Graduation, alumni data and certificates, diplomas and receipts, the registers, the warning letters.
    for (const char *h : {"MN2_3_2Click", "MN2_5_1Click", "MN2_5_2Click", "MN2_5_3Click", "MN2_5_5Click", "MN2_5_6Click",
                          "MN2_5_7Click", "MN2_6_1Click", "MN2_6_2Click", "MN5_7_1Click", "MN5_7_2Click", "MN5_7_3Click",
                          "MN5_7_4Click", "MN5_7_5Click", "MN5_7_6Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The re-registration desks, their browse, the evaluation runs and their results.
    for (const char *h : {"MN1_11_1Click", "MN1_11_2Click", "MN1_11_3Click", "MN1_11_4Click", "MN1_11_5Click",
                          "MN1_11_6Click", "MN1_11_7Click", "MN1_11_8Click", "MN1_11_10Click", "MN1_12_1Click",
                          "MN1_12_2Click", "MN1_12_3Click", "MN1_12_4Click", "MN1_12_5Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The applicant bills, the manual form fee and the bank statement imports.
    for (const char *h : {"MN1_10_15Click", "MN1_10_17Click", "MN1_15Click", "MN1_4_8Click", "MN1_4_7Click",
                          "MN1_10_16Click", "MN_1_2_1Click", "MN1_2_2Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
    // The students' re-registration bills of BNI and Bank Mandiri (no menu items).
    for (const char *h : {"MN3_1_5Click", "MN3_1_6Click", "MN3_1_7Click", "MN3_1_8Click", "MN3_1_9Click"})
        EXPECT_FALSE(pending.contains(QLatin1String(h))) << h;
}

TEST_F(ProgramCommands, AHandOverByNameOpensThePlaceholderOfAWindowNotBuiltYet)
{
    std::unique_ptr<QWidget> standIn(createWindowOrStandIn(QStringLiteral("TfrmBelumAda"), main.get()));
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->property(PlaceholderProperty).toString(), QStringLiteral("TfrmBelumAda"));
    std::unique_ptr<QWidget> built(createWindowOrStandIn(QStringLiteral("TAboutBox"), main.get()));
    ASSERT_TRUE(built);
    EXPECT_FALSE(built->property(PlaceholderProperty).isValid());

    // A desk handing a receipt to the test card opens a window either way.
    modals.opened.clear();
    OpenTestCard(QStringLiteral("100001"), 0);
    EXPECT_EQ(modals.opened.size(), 1);
}

} // namespace
