#pragma once
// The main window's status bar, seven panels: date and time, Insert, Num Lock and Caps Lock
// states, the ODBC connection LED, a progress bar and a text panel. The last two report
// the progress of long walks over grid rows.

#include "platform/desktopx11.h"
#include "platform/progress.h"

#include <QStatusBar>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QTimer;

class MainStatusBar : public QStatusBar, public ProgressSink {
public:
    explicit MainStatusBar(QWidget *parent = nullptr);

    // Panel 4: busy while the ODBC connection is in use.
    void setLedBusy(bool busy);
    bool ledBusy() const { return ledBusy_; }

    // ProgressSink on panels 5 and 6.
    void start(int max) override;
    void step(const QString &text) override;
    void finish() override;

    QLabel *panel(int index) const;      // panels 0 to 4 and 6

    // Where the Num Lock and Caps Lock panels read the keyboard's lights (the display's,
    // by default); without an answer they follow the keys pressed in the program.
    using LockSource = std::function<std::optional<KeyboardLocks>()>;
    void setLockSource(LockSource source);
    // Reads the lights again; the panels do so every second and after every key.
    void updateKeys();
    QProgressBar *progressBar() const { return progress_; } // panel 5

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateClock();

    QLabel *clock_;
    QLabel *insert_;
    QLabel *num_;
    QLabel *caps_;
    QLabel *led_;
    QProgressBar *progress_;
    QLabel *text_;
    QTimer *tick_;
    bool ledBusy_ = true;
    bool insertOn_ = true;
    bool capsOn_ = false;
    LockSource locks_;
};
