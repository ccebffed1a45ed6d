/*
 * The program's main MDI window. Its constructor builds the background-painted client area, the
 * status bar, the menu from the menu rows and a one-second timer. It then sets up the program in a
 * fixed order: help file, background, version, locale, paths, connection profile. Next it
 * registers itself as main shell and progress sink, hands DM its UI and connection, and finally
 * calls showLogin. Menu commands go through the dispatcher, whose shell actions come back to
 * carryOut. The destructor undoes only the registrations that still point at this window.
 */
#include "app/unitUtama.h"

#include "app/menutree.h"
#include "app/startup.h"
#include "app/statusbar.h"
#include "database/dialogs.h"
#include "database/loginstate.h"
#include "database/wholefile.h"
#include "platform/batchwalk.h"
#include "platform/sysinfo.h"
#include "platform/waitcursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#ifndef TARVELO_VERSION
#define TARVELO_VERSION "0.0.0.0"
#endif

BackgroundMdiArea::BackgroundMdiArea(QWidget *parent) : QMdiArea(parent)
{
    setObjectName(QStringLiteral("ClientArea"));
}

void BackgroundMdiArea::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    // Clearing the cached copy makes the next paint scale the new picture again.
    scaled_ = QPixmap();
    viewport()->update();
}

void BackgroundMdiArea::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull()) {
        QMdiArea::paintEvent(event);
        return;
    }
    // Stretched over the whole area; the scaled copy is kept until the size changes, so a
    // resize repaints the picture at the new size.
    const QSize size = viewport()->size();
    // The picture is rescaled only when the viewport size differs from the cached copy. For
    // example, a resize from 800×600 to 1024×768 rescales once, and later repaints at that size
    // reuse the copy.
    if (scaled_.size() != size)
        scaled_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(viewport());
    p.drawPixmap(0, 0, scaled_);
}

namespace {
QLabel *hiddenPicture(QWidget *parent, const char *name, const QString &resource)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(QPixmap(resource));
    l->hide();
    return l;
}
} // namespace

TfrmUtama::TfrmUtama(QWidget *parent)
    : QMainWindow(parent), area_(new BackgroundMdiArea(this)), dispatcher_(this)
{
    setObjectName(QStringLiteral("frmUtama"));
    // Windows created while the creation runs (the login) already find the main window.
    frmUtama = this;
    setWindowTitle(QStringLiteral("Institut Vodar  Wiyata"));
    setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    bgImage = hiddenPicture(this, "bgImage", QStringLiteral(":/tarvelo/latar.jpg"));
    Image1 = hiddenPicture(this, "Image1", QStringLiteral(":/tarvelo/logo.jpg"));
    Image2 = hiddenPicture(this, "Image2", QStringLiteral(":/tarvelo/banner.jpg"));
    fotoSementara = hiddenPicture(this, "fotoSementara", QStringLiteral(":/tarvelo/fotosementara.png"));

    mxStatusBar1 = new MainStatusBar(this);
    setStatusBar(mxStatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // With no onTimer1 set, the ticks do nothing.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (onTimer1)
            onTimer1();
    });
    Timer1->start();

    buildMenu();
    dispatcher_.onAction = [this](ShellAction a) { carryOut(a); };
    setWindowState(Qt::WindowMaximized);

    // Creation, in the order the program has always done it.
    const QString folder = ProgramFolder();
    // The help file sits beside the program file and has the program's name without its last
    // suffix, plus ".hlp". For example, "tarvelo" gives "tarvelo.hlp".
    helpFile_ = QFileInfo(ProgramFile()).path() + QLatin1Char('/')
                + QFileInfo(ProgramFile()).completeBaseName() + QStringLiteral(".hlp");
    loadBackground();
    AppVersion = QStringLiteral(TARVELO_VERSION).section(QLatin1Char('.'), 0, 2);
    ApplyProgramLocale();
    // The paths must be set before ReadConnectionProfile, which reads its files and defaults from
    // PathLibrary.
    SetProgramPaths(folder);
    connection_ = ReadConnectionProfile();

    setMainShell(this);
    setProgressSink(mxStatusBar1);
    // DM may not exist; the window then skips handing over its UI and connection.
    if (DM) {
        DM->setUi(this);
        DM->setConnection(connection_.host, connection_.port, connection_.database, connection_.user,
                          connection_.password);
    }
    // The login is called last, so it finds the shell, progress sink and connection already in
    // place.
    if (showLogin)
        showLogin(this);
}

TfrmUtama::~TfrmUtama()
{
    // Children close first, while the services they use on closing still exist.
    area_->closeAllSubWindows();
    if (DM)
        DM->setUi(nullptr);
    // Each global is cleared only if it still refers to this window, so one registered later stays
    // untouched.
    if (mainShell() == this)
        setMainShell(nullptr);
    if (&progressSink() == static_cast<ProgressSink *>(mxStatusBar1))
        setProgressSink(nullptr);
    if (frmUtama == this)
        frmUtama = nullptr;
}

void TfrmUtama::closeEvent(QCloseEvent *event)
{
    // While a walk runs, the close is refused and the children are closed. Once the running
    // handlers are done, the close is tried again. closingAfterWalk_ keeps repeated close requests
    // from scheduling more than one retry.
    if (!anyWalkRunning()) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    if (closingAfterWalk_)
        return;
    closingAfterWalk_ = true;
    area_->closeAllSubWindows();
    afterHandlers([main = QPointer<TfrmUtama>(this)] {
        // The QPointer turns null if the window was deleted in the meantime, and the retry then
        // does nothing.
        if (!main)
            return;
        main->closingAfterWalk_ = false;
        // From the event loop, never from inside a walk's look at the screen.
        QTimer::singleShot(0, main, &QWidget::close);
    });
}

QString TfrmUtama::backgroundFile() const
{
    return ProgramFolder() + QStringLiteral("bitmap/latar.jpg");
}

void TfrmUtama::loadBackground()
{
    // The operator may replace bitmap/latar.jpg; when it is missing, the built-in picture
    // is written there first. The program creates no folder, and a picture that cannot be
    // written or read leaves the built-in one on screen.
    const QString file = backgroundFile();
    // The built-in picture is written only when the file is missing and its folder already exists.
    if (!QFileInfo::exists(file) && QFileInfo(QFileInfo(file).path()).isDir()) {
        // Written whole: a full disk leaves no cut picture for the next start to show.
        QFile builtIn(QStringLiteral(":/tarvelo/latar.jpg"));
        if (builtIn.open(QIODevice::ReadOnly))
            writeWholeFile(file, builtIn.readAll());
    }
    QPixmap picture;
    // A missing or unloadable file falls back to the built-in picture kept in bgImage.
    if (!QFileInfo::exists(file) || !picture.load(file))
        picture = bgImage->pixmap();
    area_->setPicture(picture);
}

void TfrmUtama::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    int count = 0;
    const MenuRow *rows = menuRows(&count);
    // A row at depth d goes into the menu at stack[d-1], and resizing the stack to d drops the
    // deeper menus. For example, after submenus A (depth 0) and B (depth 1), a depth-2 command
    // goes into B and a following depth-1 command into A.
    QList<QMenu *> stack; // the open submenu at each depth
    for (int i = 0; i < count; ++i) {
        const MenuRow &r = rows[i];
        stack.resize(r.depth);
        const QString name = QLatin1String(r.name);
        QAction *a = nullptr;
        switch (r.kind) {
        case MenuRow::Submenu: {
            QMenu *m = r.depth == 0 ? bar->addMenu(QString::fromUtf8(r.caption))
                                    : stack.last()->addMenu(QString::fromUtf8(r.caption));
            m->setObjectName(name);
            a = m->menuAction();
            stack.append(m);
            break;
        }
        case MenuRow::Separator:
            a = stack.last()->addSeparator();
            break;
        case MenuRow::Command:
        case MenuRow::Hidden: {
            a = stack.last()->addAction(QString::fromUtf8(r.caption));
            const QString handler = QLatin1String(r.handler);
            // The handler name is also stored on the action as the "handler" property.
            a->setProperty("handler", handler);
            connect(a, &QAction::triggered, this, [this, handler] { runMenuItem(handler); });
            // Hidden rows are built and connected like commands, only not shown.
            a->setVisible(r.kind != MenuRow::Hidden);
            break;
        }
        }
        a->setObjectName(name);
        if (name == QLatin1String("HMN11_3"))
            a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
        // The action named N2 marks where fillWindowMenu begins its list of windows.
        if (name == QLatin1String("N2"))
            windowSeparator_ = a;
    }
    // If no menu named Window1 exists, no window list is filled.
    Window1 = findChild<QMenu *>(QStringLiteral("Window1"));
    if (Window1)
        connect(Window1, &QMenu::aboutToShow, this, &TfrmUtama::fillWindowMenu);
}

void TfrmUtama::runMenuItem(const QString &handler)
{
    dispatcher_.run(handler);
}

QAction *TfrmUtama::menuItem(const QString &name) const
{
    // Returns the first action with this object name, or null when there is none.
    for (QAction *a : findChildren<QAction *>(name))
        return a;
    return nullptr;
}

void TfrmUtama::fillWindowMenu()
{
    // The open MDI children are listed under the separator, the active one checked.
    const QList<QAction *> actions = Window1->actions();
    bool after = false;
    for (QAction *a : actions) {
        // Only actions after the separator are removed; the separator stays, and the list is
        // rebuilt each time the menu opens.
        if (after)
            Window1->removeAction(a), a->deleteLater();
        if (a == windowSeparator_)
            after = true;
    }
    int n = 0;
    for (QMdiSubWindow *sub : area_->subWindowList()) {
        // Hidden subwindows are skipped and not counted, so the visible ones are numbered from 1
        // with an "&" accelerator.
        if (sub->isHidden())
            continue;
        ++n;
        QAction *a = Window1->addAction(QStringLiteral("&%1 %2").arg(n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == area_->activeSubWindow());
        connect(a, &QAction::triggered, area_, [this, sub] { area_->setActiveSubWindow(sub); });
    }
}

void TfrmUtama::carryOut(ShellAction action)
{
    switch (action) {
    case ShellAction::Tile:
        tileMDIChildren(area_);
        break;
    case ShellAction::Cascade:
        area_->cascadeSubWindows();
        break;
    case ShellAction::Help:
        openHelp();
        break;
    case ShellAction::None:
        break;
    }
}

void TfrmUtama::openHelp()
{
    const QString caption = QStringLiteral("Petunjuk Penggunaan");
    if (!QFileInfo::exists(helpFile_))
        dialogs().message(QStringLiteral("File petunjuk penggunaan tidak ditemukan:\n") + helpFile_, caption,
                          MessageIcon::Information);
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile_)))
        dialogs().message(QStringLiteral("File petunjuk penggunaan tidak dapat dibuka:\n") + helpFile_, caption,
                          MessageIcon::Warning);
}

QPixmap TfrmUtama::logo() const { return Image1->pixmap(); }
QPixmap TfrmUtama::banner() const { return Image2->pixmap(); }
QPixmap TfrmUtama::placeholderPhoto() const { return fotoSementara->pixmap(); }

void TfrmUtama::setTimer1Enabled(bool on)
{
    if (on)
        Timer1->start();
    else
        Timer1->stop();
}

bool TfrmUtama::timer1Enabled() const
{
    return Timer1->isActive();
}

void TfrmUtama::setCursor(Cursor c)
{
    if (c == Cursor::Default) {
        // Qt's override cursors form a stack. Tracking whether this window pushed one lets
        // repeated busy calls replace it rather than pile up, so a single Default call restores
        // the cursor.
        if (overrideCursor_)
            QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
        return;
    }
    // Any cursor other than HourGlass shows the busy cursor.
    const QCursor cursor(c == Cursor::HourGlass ? Qt::WaitCursor : Qt::BusyCursor);
    if (overrideCursor_)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
    overrideCursor_ = true;
}

void TfrmUtama::setOdbcLed(Led led)
{
    mxStatusBar1->setLedBusy(led == Led::Busy);
}

// The qualified call reaches the global showPending, not this member.
void TfrmUtama::showPending()
{
    ::showPending();
}
