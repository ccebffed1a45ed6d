// The main menu: every row in order, names, captions and the handler each item runs.
#include "app/commands.h"
#include "app/menutree.h"
#include "app/unitUtama.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Walks the built menu bar depth first, as the rows are listed.
void collect(QMenu *menu, QList<QAction *> &out)
{
    // Each submenu's actions are collected right after the action that owns them, which gives the
    // depth-first order of the row table.
    for (QAction *a : menu->actions()) {
        if (a->objectName().isEmpty())
            continue; // the list of open windows under "Window"
        out << a;
        if (a->menu())
            collect(a->menu(), out);
    }
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = makeMainWindow();
        // Top-level actions are added here, because collect walks only the actions inside a menu.
        for (QAction *a : main->menuBar()->actions()) {
            actions << a;
            collect(a->menu(), actions);
        }
    }
    // Declared before main, so the folder outlives the window, which is destroyed first, and it is
    // already the program folder when SetUp runs.
    TempProgramFolder folder;
    std::unique_ptr<TfrmUtama> main;
    QList<QAction *> actions;
};

} // namespace

TEST_F(MenuTest, HasEveryRowInOrder)
{
    int count = 0;
    const MenuRow *rows = menuRows(&count);
    EXPECT_EQ(count, 230);
    // Actions are matched to rows by index, so one missing or extra item shifts every later row.
    ASSERT_EQ(actions.size(), 230);
    int commands = 0, separators = 0, submenus = 0;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(actions[i]->objectName(), QLatin1String(rows[i].name)) << i;
        // Separators and submenus are checked only by kind; every other kind must carry the row's
        // caption exactly, spacing included.
        switch (rows[i].kind) {
        case MenuRow::Separator:
            ++separators;
            EXPECT_TRUE(actions[i]->isSeparator()) << rows[i].name;
            break;
        case MenuRow::Submenu:
            ++submenus;
            EXPECT_NE(actions[i]->menu(), nullptr) << rows[i].name;
            break;
        default:
            ++commands;
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(rows[i].caption)) << rows[i].name;
        }
    }
    // 164 commands + 15 separators + 51 submenus = 230 rows.
    EXPECT_EQ(commands, 164);
    EXPECT_EQ(separators, 15);
    EXPECT_EQ(submenus, 51);
}

TEST_F(MenuTest, CaptionsAndNamesAsTheSystemHasThem)
{
    struct Case { const char *name; const char *caption; };
    const Case cases[] = {
        {"MN1", "Camaru"},
        {"MN2_1", "Biodata Mahasiswa  "},
        {"MN3_4_1", "Input / Edit  Donor Beasiswa"},
        {"MN1_5_4", "Export Tagihan  Cadangan VOVU => Point2Host Bank Mandiri"},
        {"MN3_7_1", "Tarif Keuangan Mahasiswa "},
        {"MN9_7_2", "Setup User"},
        {"MN9_10", "Pengumuman Mahasiswa"},
        {"HMN11_2", "&Petunjuk Penggunaan"},
        {"HMN11_3", "Tentang Program"},
        {"ile1", "Tile"},
        {"Cascade1", "Cascade"},
    };
    for (const Case &c : cases) {
        // menuItem finds an action by its object name; each name listed must exist.
        QAction *a = main->menuItem(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.name;
    }
    // The about item is the one with the Ctrl+F1 shortcut.
    EXPECT_EQ(main->menuItem("HMN11_3")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    // This item exists but is hidden.
    EXPECT_FALSE(main->menuItem("SalinMatakuliahAntarProgramStudi1")->isVisible());
    EXPECT_EQ(main->Window1->objectName(), "Window1");
}

TEST_F(MenuTest, ItemsRunTheirHandlersIncludingTheOddlyNamedOnes)
{
    // Items whose handler is not their name plus "Click".
    const QList<QPair<QString, QString>> odd = {
        {"MN1_1_1", "MN_1_1_1Click"}, {"MN1_2_1", "MN_1_2_1Click"}, {"MN1_3_1", "MN_1_3_1Click"},
        {"MN1_4_1", "MN_1_4_1Click"}, {"MN1_4_2", "MN_1_4_2Click"}, {"MN1_5_1", "MN_1_5_1Click"},
        {"MN1_5_2", "ExportTagihanDOVPoint2HostBankMandiri1Click"}, {"MN4_3_4", "MN4_3_41Click"},
        {"MN6_2_2", "MN6_2_4Click"},
    };
    QSet<QString> oddItems;
    // Each odd item's handler is read from its dynamic "handler" property and must match the
    // listed name.
    for (const auto &[item, handler] : odd) {
        oddItems << item;
        EXPECT_EQ(main->menuItem(item)->property("handler").toString(), handler) << item.toStdString();
    }
    // The handler named like the item opens another window.
    EXPECT_EQ(findCommand("MN_1_1_1Click")->windowClass, "TfrmExportJalurKerjasama");
    EXPECT_EQ(findCommand("MN1_1_1Click")->windowClass, "TfrmPenjualanFormulirRekayasa");
    EXPECT_EQ(findCommand("MN4_3_41Click")->codeTableName, "k_jeniskurikulum");
    EXPECT_EQ(findCommand("MN4_3_4Click")->codeTableName, "k_pelaksanaupdatekurikulum");

    QSet<QString> bound;
    for (QAction *a : actions) {
        const QString handler = a->property("handler").toString();
        if (handler.isEmpty())
            continue;
        bound << handler;
        EXPECT_NE(findCommand(handler), nullptr) << handler.toStdString();
        // Items outside the odd list must follow the name-plus-Click rule.
        if (!oddItems.contains(a->objectName())) {
            EXPECT_EQ(handler, a->objectName() + "Click");
        }
    }
    // 164 distinct handlers are bound, one for each command item.
    EXPECT_EQ(bound.size(), 164);
    // Every other handler of the table is bound to no item.
    int unbound = 0;
    for (const Command &c : commandTable())
        if (!bound.contains(c.handler))
            ++unbound;
    // 235 table entries minus the 164 bound handlers leaves 71 that no item uses.
    EXPECT_EQ(unbound, 71);
    EXPECT_EQ(commandTable().size(), 235);
}
