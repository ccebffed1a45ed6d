/*
 * ShowMsg upper-cases its text and takes its caption from the kind: 0 gives Warning and 1 gives
 * Informasi. Kind 2 shows no box, so only two dialogs are recorded.
 */
#include "database/messages.h"
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

TEST(ShowMsg, UpperCasesTheTextAndCaptionsByKind)
{
    testDialogs().reset();
    ShowMsg(QStringLiteral("Username harus dimasukkan "), 0);
    ShowMsg(QStringLiteral("Data telah disimpan"), 1);
    ShowMsg(QStringLiteral("never shown"), 2);
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[0].text, QStringLiteral("USERNAME HARUS DIMASUKKAN "));
    EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(testDialogs().shown[1].text, QStringLiteral("DATA TELAH DISIMPAN"));
    EXPECT_EQ(testDialogs().shown[1].caption, QStringLiteral("Informasi"));
}
