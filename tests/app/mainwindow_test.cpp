// The main window's creation: pictures, folders, profile, connections, status bar.
#include "app/statusbar.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/base64.h"
#include "platform/inifile.h"
#include "platform/mdi.h"
#include "tests/support/mainwindow.h"
#include "tests/support/programfolder.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MainWindow, WritesTheBuiltInBackgroundWhenMissingAndLoadsTheFileOtherwise)
{
    // The default folder list includes bitmap but no picture, so the first window finds no
    // background file and must write the built-in one there.
    TempProgramFolder folder;
    {
        auto main = makeMainWindow();
        ASSERT_TRUE(QFileInfo::exists(folder.path("bitmap/latar.jpg")));
        QImage written(folder.path("bitmap/latar.jpg"));
        // Equal sizes tie the file written to disk to the picture the window shows.
        EXPECT_EQ(written.size(), main->bgImage->pixmap().size());
    }
    // An operator's own picture is loaded as it is and never overwritten.
    QImage own(40, 30, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(folder.path("bitmap/latar.jpg"), "JPG"));
    // The modification time is kept to prove that the second window reads the file without
    // rewriting it.
    const QDateTime stamp = QFileInfo(folder.path("bitmap/latar.jpg")).lastModified();
    auto main = makeMainWindow();
    auto *area = static_cast<BackgroundMdiArea *>(main->mdiArea());
    EXPECT_EQ(area->picture().size(), QSize(40, 30));
    EXPECT_EQ(QFileInfo(folder.path("bitmap/latar.jpg")).lastModified(), stamp);

    // Drawn stretched over the whole area, again after a resize.
    main->resize(500, 400);
    main->show();
    QApplication::processEvents();
    const QImage shot = area->viewport()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A pixel two in from the bottom-right corner is red only if the 40x30 picture is stretched
    // over the whole 500x400 area rather than drawn at its own size.
    const QColor corner = shot.pixelColor(shot.width() - 2, shot.height() - 2);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.green(), 60);
}

TEST(MainWindow, CreatesNoFolderForTheBackground)
{
    // Only library exists, so the window must find a background picture without creating a bitmap
    // folder.
    TempProgramFolder folder({"library"});
    auto main = makeMainWindow();
    EXPECT_FALSE(QFileInfo::exists(folder.path("bitmap")));
    EXPECT_FALSE(static_cast<BackgroundMdiArea *>(main->mdiArea())->picture().isNull());
}

TEST(MainWindow, SetsFoldersVersionAndBothConnectionsFromTheProfile)
{
    TempProgramFolder folder;
    IniFile settings;
    // Keys 1, 2, 4 and 6 of the profile carry host, user, database and port, as the expectations
    // below show. Key 3 is left out, so the password comes from the defaults.
    settings.WriteString("lumbra", "1", EncodeBase64("10.1.2.3"));
    settings.WriteString("lumbra", "2", EncodeBase64("staf"));
    settings.WriteString("lumbra", "4", EncodeBase64("akademik"));
    settings.WriteString("lumbra", "6", EncodeBase64("6543"));
    ASSERT_TRUE(settings.UpdateFile(folder.path("library/setting.ini")));

    auto main = makeMainWindow();
    EXPECT_EQ(main->objectName(), "frmUtama");
    EXPECT_EQ(main->windowTitle(), "Institut Vodar  Wiyata");
    EXPECT_FALSE(main->isVisible()); // hidden until the group choice
    EXPECT_EQ(AppVersion, "0.0.4");
    // Each path is the temporary program folder plus a subfolder and a trailing slash, including
    // folders such as cds and foto that the fixture never creates.
    EXPECT_EQ(PathLibrary, folder.path("library/"));
    EXPECT_EQ(PathCds, folder.path("cds/"));
    EXPECT_EQ(PathData, folder.path("data/"));
    EXPECT_EQ(PathFoto, folder.path("foto/"));
    EXPECT_EQ(PathFastReport, folder.path("report/fastreport/"));
    EXPECT_EQ(PathRepMand, folder.path("report/repmand/"));
    EXPECT_EQ(DM->ZDBConn->HostName, "10.1.2.3");
    // The port string from the profile arrives as the number 6543.
    EXPECT_EQ(DM->ZDBConn->Port, 6543);
    EXPECT_EQ(DM->ZDBConn->User, "staf");
    EXPECT_EQ(DM->ZDBConn->Database, "akademik");
    EXPECT_EQ(DM->ZDBConn->Password, "quorvatex");
    // The second connection gets the same host and port, through its connection string.
    EXPECT_TRUE(DM->DBConn->ConnectionString.contains("Server=10.1.2.3"));
    EXPECT_TRUE(DM->DBConn->ConnectionString.contains("Port=6543"));
    EXPECT_TRUE(main->helpFile().endsWith(".hlp"));
}

TEST(MainWindow, ConnectsToTheDatabaseTheProfileNames)
{
    TempProgramFolder folder;
    IniFile settings;
    // This test needs the reachable database that testdb describes; all five keys are written so
    // that the window connects while it is being constructed.
    settings.WriteString("lumbra", "1", EncodeBase64(testdb::host()));
    settings.WriteString("lumbra", "2", EncodeBase64(testdb::user()));
    settings.WriteString("lumbra", "3", EncodeBase64(testdb::password()));
    settings.WriteString("lumbra", "4", EncodeBase64(testdb::database()));
    settings.WriteString("lumbra", "6", EncodeBase64(QString::number(testdb::port())));
    ASSERT_TRUE(settings.UpdateFile(folder.path("library/setting.ini")));
    auto main = makeMainWindow();
    EXPECT_EQ(GetSQLValue("select current_database()"), testdb::database());
    // The data module is global, so its query and connection are closed here to leave it idle for
    // later tests.
    DM->ZQueryRs->Close();
    DM->ZDBConn->Disconnect();
}

TEST(MainWindow, HiddenPicturesTimerAndLoginHook)
{
    TempProgramFolder folder;
    // The window is built by hand rather than through makeMainWindow, so that a login hook can be
    // installed before construction.
    initAppResources();
    if (!DM)
        DM = new TDM;
    TfrmUtama *seen = nullptr;
    TfrmUtama::showLogin = [&](TfrmUtama *w) { seen = w; };
    auto main = std::make_unique<TfrmUtama>();
    // The hook is a static member, so it is cleared at once; otherwise later windows would call a
    // lambda whose captured variable no longer exists.
    TfrmUtama::showLogin = nullptr;
    EXPECT_EQ(seen, main.get());

    for (const char *name : {"bgImage", "Image1", "Image2", "fotoSementara"}) {
        auto *picture = main->findChild<QLabel *>(name);
        ASSERT_NE(picture, nullptr) << name;
        // Each picture must exist as a hidden QLabel that still holds a loaded pixmap.
        EXPECT_FALSE(picture->isVisibleTo(main.get())) << name;
        EXPECT_FALSE(picture->pixmap().isNull()) << name;
    }
    EXPECT_EQ(main->banner().size(), QSize(1024, 120));
    // Constructing the window registers it as the shell that mainShell returns.
    EXPECT_EQ(mainShell(), main.get());

    auto *timer = main->findChild<QTimer *>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // Suspending and resuming the idle lock switch the one-second Timer1 off and back on, as
    // timer1Enabled reports.
    suspendIdleLock();
    EXPECT_FALSE(main->timer1Enabled());
    resumeIdleLock();
    EXPECT_TRUE(main->timer1Enabled());
}

TEST(MainWindow, StatusBarShowsProgressAndTheConnectionLed)
{
    TempProgramFolder folder;
    auto main = makeMainWindow();
    MainStatusBar *bar = main->mxStatusBar1;
    EXPECT_EQ(bar->objectName(), "mxStatusBar1");
    // The LED starts busy and is cleared here by setOdbcLed with Free.
    EXPECT_TRUE(bar->ledBusy()); // busy at start
    main->setOdbcLed(DataModuleUi::Led::Free);
    EXPECT_FALSE(bar->ledBusy());

    ProgressSink &sink = progressSink();
    // The status bar itself is the global progress sink, so progress reported from anywhere lands
    // in its progress bar and in panel 6.
    EXPECT_EQ(&sink, static_cast<ProgressSink *>(bar));
    sink.start(3);
    sink.step("Proses 1");
    sink.step("Proses 2");
    EXPECT_EQ(bar->progressBar()->maximum(), 3);
    // start(3) sets the maximum, and each step advances the value by one and writes its text to
    // panel 6; two steps give 2 of 3 with "Proses 2" shown.
    EXPECT_EQ(bar->progressBar()->value(), 2);
    EXPECT_TRUE(bar->progressBar()->isTextVisible());
    EXPECT_EQ(bar->panel(6)->text(), "Proses 2");
    sink.finish();
    // finish resets the value to 0, hides the text and clears panel 6.
    EXPECT_EQ(bar->progressBar()->value(), 0);
    EXPECT_FALSE(bar->progressBar()->isTextVisible());
    EXPECT_TRUE(bar->panel(6)->text().isEmpty());
    EXPECT_EQ(bar->panel(0)->minimumWidth(), 200);
}

TEST(MainWindow, LockPanelsShowTheKeyboardsLightsWhereTheDisplayTellsThem)
{
    TempProgramFolder folder;
    auto main = makeMainWindow();
    MainStatusBar *bar = main->mxStatusBar1;
    std::optional<KeyboardLocks> lights;
    // The lambda reads the local lights, so each case sets the state the display would report
    // before updateKeys runs.
    bar->setLockSource([&] { return lights; });
    struct Case { std::optional<KeyboardLocks> lights; const char *num; const char *caps; } cases[] = {
        {KeyboardLocks{false, true}, "", "CAPS"},
        {KeyboardLocks{true, false}, "NUM", ""},
        {KeyboardLocks{false, false}, "", ""},
        {std::nullopt, "NUM", ""}, // the display cannot tell: Num Lock shows as on
    };
    // KeyboardLocks is filled as num then caps, as the expected texts of panels 2 and 3 show.
    for (const Case &c : cases) {
        lights = c.lights;
        bar->updateKeys();
        EXPECT_EQ(bar->panel(2)->text(), QString::fromLatin1(c.num));
        EXPECT_EQ(bar->panel(3)->text(), QString::fromLatin1(c.caps));
    }
}
