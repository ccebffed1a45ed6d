#pragma once
// The main window: the MDI frame that holds every working window, its menu, status bar
// and the idle lock's timer. Created hidden at start-up; the group choice shows it.

#include "app/commands.h"
#include "app/startup.h"
#include "database/datamodule.h"
#include "platform/mdi.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <functional>

class QLabel;
class QMenu;
class QTimer;
class MainStatusBar;

// The MDI client area, painting the background picture stretched over itself.
class BackgroundMdiArea : public QMdiArea {
public:
    explicit BackgroundMdiArea(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    QPixmap scaled_;
};

class TfrmUtama : public QMainWindow, public DataModuleUi, public MainShell {
    Q_OBJECT
public:
    // Runs the window's creation: help file, background, version, locale, folders,
    // connection profile, both connections, then the login hook.
    explicit TfrmUtama(QWidget *parent = nullptr);
    ~TfrmUtama() override;

    // Where the login window is shown at the end of the creation. Start-up installs it;
    // without one nothing is shown (tests open the main window themselves).
    static inline std::function<void(TfrmUtama *)> showLogin;

    QLabel *bgImage;       // hidden: the built-in background picture
    QLabel *Image1;        // hidden: the logo
    QLabel *Image2;        // hidden: the banner
    QLabel *fotoSementara; // hidden: the placeholder photo
    MainStatusBar *mxStatusBar1;
    QMenu *Window1;
    QTimer *Timer1;

    QString helpFile() const { return helpFile_; }
    // The connection profile read at creation.
    const ConnectionSettings &connection() const { return connection_; }
    QString backgroundFile() const;
    CommandDispatcher &dispatcher() { return dispatcher_; }
    // The menu item (or submenu) of that objectName.
    QAction *menuItem(const QString &name) const;

    // What Timer1 runs every second while it is enabled; the idle lock plugs in here.
    std::function<void()> onTimer1;

    // MainShell
    QWidget *mainWidget() override { return this; }
    QMdiArea *mdiArea() override { return area_; }
    QPixmap logo() const override;
    QPixmap banner() const override;
    QPixmap placeholderPhoto() const override;
    void setTimer1Enabled(bool on) override;
    bool timer1Enabled() const override;

    // DataModuleUi
    using QMainWindow::setCursor;
    void setCursor(Cursor c) override;
    void setOdbcLed(Led led) override;
    void showPending() override;

    void openHelp();

protected:
    // The program closed while a walk runs (a window's work row by row): the working
    // windows close first, which ends the walk at its next look, and its account is told
    // over this window, still shown; the program closes once that is told, leaving no box
    // over a desktop the program has left.
    void closeEvent(QCloseEvent *event) override;

private:
    void loadBackground();
    void buildMenu();
    void runMenuItem(const QString &handler);
    void fillWindowMenu();
    void carryOut(ShellAction action);

    BackgroundMdiArea *area_;
    CommandDispatcher dispatcher_;
    QString helpFile_;
    ConnectionSettings connection_;
    QAction *windowSeparator_ = nullptr;
    bool overrideCursor_ = false;
    bool closingAfterWalk_ = false;
};

// The one main window.
inline TfrmUtama *frmUtama = nullptr;
