#pragma once
// How working windows are opened, and what they may ask of the main window.
//
// Opening rule: an MDI child exists at most once per window name (the class name without
// its leading "T", also the window's objectName); asking for an open one shows it, brings
// it to the front and focuses it. Dialogs are new every time, centred on the screen and
// shown modally through one runner that tests replace so nothing blocks.
//
// Windows of every window library are created by class name through factories that each
// library registers (its registration.cpp, one registerWindows<...>() call); the main
// window's commands never name the classes in code.

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class ProgressSink;

// --- the main window's services --------------------------------------------------------

// What working windows use of the main window, whatever window library they live in.
class MainShell {
public:
    virtual ~MainShell() = default;
    virtual QWidget *mainWidget() = 0;
    virtual QMdiArea *mdiArea() = 0;
    // Built-in pictures: the logo ("Image1"), the banner ("Image2") and the placeholder
    // photo ("fotoSementara").
    virtual QPixmap logo() const = 0;
    virtual QPixmap banner() const = 0;
    virtual QPixmap placeholderPhoto() const = 0;
    // The idle lock's one-second timer, switched as it stands; windows go through
    // suspendIdleLock and resumeIdleLock below.
    virtual void setTimer1Enabled(bool on) = 0;
    virtual bool timer1Enabled() const = 0;
};

// The installed main window (nullptr before it exists and in tests without one).
MainShell *mainShell();
void setMainShell(MainShell *shell);
// The idle-lock switch nests: every suspension is one holder, and the lock comes back
// when the last holder has resumed. A resume without a holder switches the lock on.
void suspendIdleLock();
void resumeIdleLock();
// Suspends the lock while the window exists: it resumes when the window is freed. A
// window holds at most one suspension, however often it asks.
void suspendIdleLockWhileOpen(QWidget *window);

// --- window factories ------------------------------------------------------------------

using WindowFactory = std::function<QWidget *(QWidget *parent)>;
// Registers the real class behind a class name ("TfrmFakultas"); a later registration of
// the same name replaces the earlier one.
void registerWindow(const QString &className, WindowFactory factory);
bool isWindowRegistered(const QString &className);
// Removes a registration (tests that register a stand-in put things back with it).
void unregisterWindow(const QString &className);
// A new window of that class, or nullptr when no factory is registered.
QWidget *createRegisteredWindow(const QString &className, QWidget *parent = nullptr);
QStringList registeredWindows();
// What opens for a class nobody registered yet, when a window library hands over to a
// window of another library by name: the shell installs its placeholder here. Without a
// stand-in the call gives nullptr.
using StandInFactory = std::function<QWidget *(const QString &className, QWidget *parent)>;
void setStandInFactory(StandInFactory factory);
// The registered window of that class, else the stand-in (or nullptr without one).
QWidget *createWindowOrStandIn(const QString &className, QWidget *parent = nullptr);

// Registers each class under its own class name. Every class carries Q_OBJECT (its
// meta-object names it) and is made from its parent widget alone.
template <class... Windows>
void registerWindows()
{
    (registerWindow(QString::fromLatin1(Windows::staticMetaObject.className()),
                    [](QWidget *parent) -> QWidget * { return new Windows(parent); }),
     ...);
}

// "TfrmJurusan" -> "frmJurusan".
QString windowNameOf(const QString &className);

// --- opening rule ----------------------------------------------------------------------

// The MDI area of a main window: the window itself, its central widget, or a child.
QMdiArea *mdiAreaOf(QWidget *main);
// The open MDI child of that name (trimmed, case counts), the last one first.
QWidget *findMDIChild(QWidget *main, const QString &name);
bool IsMDIChildOpen(QWidget *main, const QString &name);

struct OpenedWindow {
    QWidget *window = nullptr;
    bool created = false;
};
// The opening rule of a working window: the open child of that name is shown, brought
// to the front and focused; otherwise create() makes the window, preset() is applied to
// it, and it becomes a maximised MDI child freed when it closes.
OpenedWindow openMDIChild(QWidget *main, const QString &name,
                          const std::function<QWidget *()> &create,
                          const std::function<void(QWidget *)> &preset = {});
// Makes an existing window an MDI child of main (maximised, freed on close).
QMdiSubWindow *addMDIChild(QWidget *main, QWidget *window);
// Tiles the open children side by side in rows; a child that cannot shrink to its tile
// overlaps its neighbours but stays inside the area.
void tileMDIChildren(QMdiArea *area);

// The control whose window raised a message keeps the operator's place: its MDI child is
// the active one again and the control has the focus, now and once the events of the
// closing message have run (Qt hands the focus of a control that goes away, a grid cell's
// editor, to the next control of the chain, which may belong to another child).
void holdOperatorsPlace(QWidget *control);

// --- dialogs ---------------------------------------------------------------------------

// Sizes a window not sized by its maker to its layout, bounds it to the room the screen
// has for it (its title bar included) and centres it there.
void centreOnScreen(QWidget *w);
// The same for a dialog of a fixed size: it keeps the size its layout and its caption need.
void centreAtFixedSize(QWidget *w);
// A window about to be shown is never larger than that room and lies inside it; one that
// scrolls its content (platform/scrollbody.h) grows to show it whole where the room allows.
// Modal windows get this when they are run.
void fitToScreen(QWidget *w);
// Shows a dialog modally and frees it afterwards; returns its result (QDialog's result,
// or 0 for a plain window). The window must not be used after the call.
int showModalAndFree(QWidget *w);
// The same without freeing: for dialogs their opener owns (a record dialog on the stack).
int runModal(QWidget *w);
// Replaces how modal windows are run: the runner gets the window (not yet shown) and
// returns the result; the window is freed afterwards. An empty runner restores exec().
using ModalRunner = std::function<int(QWidget *)>;
void setModalRunner(ModalRunner runner);
