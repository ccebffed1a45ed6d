// The message memo and the about box.
#include "app/application.h"
#include "app/startup.h"
#include "app/unitAbout.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "platform/clock.h"
#include "platform/unitMessage.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QApplication>

#include <gtest/gtest.h>


TEST(MessageMemo, FileNameUsesDayMonthYearAndHoursMinutesSeconds)
{
    // The global data path is set directly; the expected name is that path plus the fixed prefix,
    // the date as ddMMyyyy and the time as HHmmss.
    PathData = "/prog/data/";
    // "mm" right after "HH" is minutes, not the month.
    EXPECT_EQ(MessageMemoFileName(QDateTime(QDate(2024, 2, 7), QTime(9, 5, 3))),
              "/prog/data/EC_VOVU_ImportFile_07022024_090503.txt");
    // In both cases the month differs from the minutes (02 against 05, 12 against 59), so reading
    // mm as the month would change the name.
    EXPECT_EQ(MessageMemoFileName(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58))),
              "/prog/data/EC_VOVU_ImportFile_31122023_235958.txt");
}

TEST(MessageMemo, SavesItsLinesAndReportsThePathAsItStands)
{
    TempProgramFolder folder;
    // SetProgramPaths points the data path at the fixture's data folder, and FixedClock pins the
    // time that the file name is built from.
    SetProgramPaths(folder.path());
    FixedClock clock(QDateTime(QDate(2024, 8, 17), QTime(10, 45, 9)));
    // The scripted dialogs record each message instead of showing it; reset clears what earlier
    // tests recorded.
    testDialogs().reset();

    TfrmMessage memo;
    EXPECT_EQ(memo.windowTitle(), "Memo Message");
    EXPECT_TRUE(memo.Memo->isReadOnly());
    memo.addLine("Baris 1: nomor 00123 tidak ditemukan");
    memo.addLine("Baris 7: jawaban kurang");
    memo.btnSimpan->click();

    // 17 August 2024 at 10:45:09 gives the name part 17082024_104509.
    const QString file = folder.path("data/EC_VOVU_ImportFile_17082024_104509.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every line, the last one included, is written with a CRLF terminator.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "Baris 1: nomor 00123 tidak ditemukan\r\nBaris 7: jawaban kurang\r\n");
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].text, "DATA TELAH DISIMPAN DALAM FILE : " + file);
    EXPECT_EQ(testDialogs().shown[0].caption, "Informasi");

    // A second save in the same second replaces the file.
    memo.Memo->clear();
    memo.addLine("hanya satu");
    // The handler is called directly at the same fixed time, so the name repeats and the file is
    // overwritten, leaving a single file in data.
    memo.btnSimpanClick();
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "hanya satu\r\n");
    EXPECT_EQ(QDir(folder.path("data")).entryList(QDir::Files).size(), 1);
}

// A report whose lines are wider than the memo opens at the start of its first line,
// however long its last line is.
TEST(MessageMemo, OpensAtTheStartOfItsFirstLine)
{
    TfrmMessage memo;
    memo.resize(400, 300);
    // A 300-character first line and forty lines of over 200 characters make the text overflow
    // both ways, so both scroll bars have room to move away from zero.
    memo.addLine("/home/operator/data/" + QString(300, QLatin1Char('x')) + ".txt");
    for (int i = 0; i < 40; ++i)
        memo.addLine(QString(200, QLatin1Char('y')) + QString::number(i));
    memo.show();
    QApplication::processEvents();
    EXPECT_EQ(memo.Memo->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(memo.Memo->verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo.Memo->textCursor().position(), 0);
}

// A memo whose heading is wider than the memo's own size opens wide enough to show it
// whole where the screen has the room, centred as before.
TEST(MessageMemo, OpensWideEnoughForItsWidestLine)
{
    TfrmMessage memo;
    QString heading = QStringLiteral("PEMBAYARAN UNTUK DIKEMBALIKAN:");
    // The heading grows by " SISA" until it is at least 20 pixels wider than the memo's starting
    // width.
    while (memo.Memo->fontMetrics().horizontalAdvance(heading) < memo.width() + 20)
        heading += QStringLiteral(" SISA");
    const int need = memo.Memo->fontMetrics().horizontalAdvance(heading);
    // The widened memo plus a margin must fit on the screen; otherwise the test cannot meet its
    // own expectation.
    ASSERT_LT(need + 100, memo.screen()->availableGeometry().width());
    memo.addLine(heading);
    memo.addLine(QStringLiteral("BILLING NO | NIM | NAMA"));
    memo.show();
    QApplication::processEvents();
    EXPECT_LE(need, memo.Memo->viewport()->width());
    // The widened window must still lie inside the screen's available area.
    EXPECT_TRUE(memo.screen()->availableGeometry().contains(memo.geometry()));
}

TEST(MessageMemo, MissingDataFolderIsAnErrorAndTheLinesStay)
{
    // With only library created, the data folder is missing, so saving throws before any message
    // is shown and the memo keeps its lines.
    TempProgramFolder folder({"library"});
    SetProgramPaths(folder.path());
    testDialogs().reset();
    TfrmMessage memo;
    memo.addLine("tetap ada");
    EXPECT_THROW(memo.btnSimpanClick(), TarveloError);
    EXPECT_EQ(memo.lines(), QStringList({"tetap ada"}));
    EXPECT_TRUE(testDialogs().shown.isEmpty());
}

TEST(AboutBox, ShowsProductVersionAndEdition)
{
    initAppResources();
    // The about box reads its version text from the global AppVersion.
    AppVersion = "0.0.4";
    TAboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.ProductName->text(), QString("TARVELO") + QChar(0x2122));
    EXPECT_EQ(box.Version->text(), "Versi 0.0.4");
    EXPECT_TRUE(box.lblEdisi->text().startsWith("Edisi "));
    EXPECT_EQ(box.lblEdisi->text(), EditionText());
    EXPECT_TRUE(box.Copyright->text().startsWith(QChar(0x00A9)));
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    EXPECT_TRUE(box.OKButton->isDefault());
}

TEST(UncaughtErrors, ReachTheDefaultErrorBoxAndTheProgramGoesOn)
{
    testDialogs().reset();
    // runGuarded catches both the database error and a plain std::runtime_error, shows each
    // message in an error box and returns false. A call that throws nothing returns its own
    // result.
    EXPECT_FALSE(runGuarded([]() -> bool { throw DatabaseError("relation \"t_x\" does not exist", "42P01"); }));
    EXPECT_FALSE(runGuarded([]() -> bool { throw std::runtime_error("plain failure"); }));
    EXPECT_TRUE(runGuarded([] { return true; }));
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
    EXPECT_EQ(testDialogs().shown[0].text, "relation \"t_x\" does not exist");
    EXPECT_EQ(testDialogs().shown[1].text, "plain failure");
}
