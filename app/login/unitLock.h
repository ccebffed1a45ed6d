#pragma once
// The idle lock: after five minutes without keyboard or mouse input the program covers
// itself with a password dialog that only the operator's password (or ending the
// program) removes. The same dialog is the Help menu's "Kunci Aplikasi".

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmUtama;

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    QLabel *Label2;
    QLineEdit *Password;
    QPushButton *OKBtn;
    QPushButton *Button1;

    bool mayClose() const { return mayClose_; }
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OKBtnClick();
    void Button1Click();

    bool mayClose_ = false;
};

// Whole seconds since the last keyboard or mouse input.
class IdleSource {
public:
    virtual ~IdleSource() = default;
    virtual quint32 idleSeconds() = 0;
};
// The program's own count (platform/idleinput.h).
IdleSource *applicationIdleSource();

inline constexpr quint32 IdleLockSeconds = 300;

// Decides on each timer tick whether to lock. It locks when the idle count crosses the
// limit (below it at the previous tick, at or above it now): a busy moment in which the
// count skips from 299 to 301 still locks, and a count that stays above the limit while
// the dialog is open locks only once. New input brings the count below the limit again,
// so the next idle stretch locks again.
class IdleLock {
public:
    explicit IdleLock(IdleSource *source) : source_(source) {}
    // True when this tick must lock.
    bool tick(bool loginShowing);

private:
    IdleSource *source_;
    quint32 previous_ = 0;
};

// Plugs the idle lock into the main window's one-second timer. source may be nullptr for
// the program's own count; it must outlive the main window.
void InstallIdleLock(TfrmUtama *main, IdleSource *source = nullptr);

// The command "Kunci Aplikasi": a new lock dialog, shown modally, every time.
void LockApplication();
