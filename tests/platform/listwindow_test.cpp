/*
 * Drives a small TListWindow subclass through keys, buttons and double-clicks, and checks which of
 * its LoadList, OpenRecord and DeleteRecord hooks run, with which key and in what order.
 * TfrmContoh writes each hook call into calls as a string. The fixture loads the list, clears that
 * record, shows the window and puts the cursor on row 2. Scripted dialog answers decide the delete
 * confirmation.
 */
#include "tests/support/gui.h"

#include "database/errors.h"
#include "database/messages.h"
#include "platform/listwindow.h"
#include "platform/mdi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A list window as a window writes one, recording what its hooks were asked.
class TfrmContoh : public TListWindow {
public:
    explicit TfrmContoh() : TListWindow(nullptr, "frmContoh", "Contoh", {"No", "ID", "Kode"}, "Contoh") {}
    void LoadList() override
    {
        calls << "load";
        // The NO column is numbered by fillRows, so each entry of rows gives ID and Kode: row 1
        // has ID 41 and row 2 has ID 42.
        fillRows(*Grid, headers(), rows);
    }
    QList<QStringList> rows = {{"41", "A"}, {"42", "B"}};
    QStringList calls;
    bool failOpen = false;

protected:
    void OpenRecord(const RecordKey &key) override
    {
        // The error box is expected to show this message text, not the code "42501".
        if (failOpen)
            throw DatabaseError("permission denied for table t_contoh", "42501");
        calls << QStringLiteral("open %1 %2").arg(key.mode).arg(key.id);
    }
    void DeleteRecord(const QString &id) override { calls << "delete " + id; }
};

class ListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        w.LoadList();
        // Clears the load made above, so each test sees only the calls it causes.
        w.calls.clear();
        w.show();
        // Column 2 of row 2 holds ID 42, which Delete and Return act on.
        w.Grid->setCurrentCell(2, 2);
    }
    TfrmContoh w;
};

TEST_F(ListWindowTest, DeleteAsksFirstAndReloadsOnlyAfterYes)
{
    testDialogs().confirmAnswers = {false};
    pressKey(*w.Grid, Qt::Key_Delete);
    EXPECT_EQ(testDialogs().texts(), QStringList{DeleteConfirmation});
    EXPECT_TRUE(w.calls.isEmpty());

    testDialogs().confirmAnswers = {true};
    pressKey(*w.Grid, Qt::Key_Delete);
    // The reload comes only after the delete, and only when the answer is yes.
    EXPECT_EQ(w.calls, QStringList({"delete 42", "load"}));
}

TEST_F(ListWindowTest, TambahOpensANewRecordAndARowOpensItsKey)
{
    w.btnTambah->click();
    pressKey(*w.Grid, Qt::Key_Return);
    doubleClickCell(*w.Grid, 2, 1);
    // Tambah opens mode 0 with an empty id. Return and a double-click open mode 1 with their row's
    // ID.
    EXPECT_EQ(w.calls, QStringList({"open 0 ", "open 1 42", "open 1 41"}));
}

// Shown as a dialog of its own (Setup Fakultas), the list closes on Escape as its record
// dialogs do; a list inside another window (an MDI child) stays open.
TEST_F(ListWindowTest, EscapeClosesTheListShownAsADialog)
{
    pressKey(*w.Grid, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());

    QWidget main;
    TfrmContoh inside;
    inside.setParent(&main);
    main.show();
    pressKey(*inside.Grid, Qt::Key_Escape);
    EXPECT_TRUE(inside.isVisible());
    inside.setParent(nullptr);
}

TEST_F(ListWindowTest, AnEmptyListOpensAndDeletesNothing)
{
    w.rows.clear();
    w.LoadList();
    w.calls.clear();
    testDialogs().confirmAnswers = {true};
    pressKey(*w.Grid, Qt::Key_Return);
    pressKey(*w.Grid, Qt::Key_Delete);
    EXPECT_TRUE(w.calls.isEmpty());
}

TEST_F(ListWindowTest, AHandlerErrorIsShownInTheErrorBoxAndTheWindowStays)
{
    w.failOpen = true;
    EXPECT_NO_THROW(w.btnTambah->click());
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
    EXPECT_EQ(testDialogs().shown[0].text, "permission denied for table t_contoh");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ListWindowTest, TutupClosesTheWindow)
{
    w.btnTutup->click();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
