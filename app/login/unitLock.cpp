/*
 * Locks the program after a stretch of idle time and asks for the login password to open it again.
 * On each main-window timer tick, IdleLock samples an IdleSource. It fires once, when the idle
 * count first reaches IdleLockSeconds, unless the login window is showing; the tick then
 * dispatches the "HMN11_1Click" command. TPasswordDlg refuses every way of closing until mayClose_
 * is set. Only a correct password, or the forgotten-password button (which ends the program), sets
 * it.
 */
#include "app/login/unitLock.h"

#include "app/login/session.h"
#include "app/login/unitLogin.h"
#include "app/unitUtama.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/handlers.h"
#include "platform/idleinput.h"
#include "platform/mdi.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class ApplicationIdleSource : public IdleSource {
public:
    // Reports the platform's idle count; InstallIdleLock uses this source when it is given none.
    quint32 idleSeconds() override { return GetIdleSeconds(); }
};

} // namespace

IdleSource *applicationIdleSource()
{
    // A single instance for the whole run; callers get its address and never own it.
    static ApplicationIdleSource source;
    return &source;
}

TPasswordDlg::TPasswordDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("Password "));
    // No close button on the frame: only the password opens the program again.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Label2 = new QLabel(QStringLiteral("MAAF !!! APLIKASI TIDAK DIGUNAKAN DALAM WAKTU 5 MENIT\r\n"
                                       "Untuk mencegah account anda dipakai orang lain,\r\n"
                                       "Silahkan masukkan password anda untuk menggunakan kembali aplikasi ini"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Password = makeEdit(this, "Password", 50);
    Password->setEchoMode(QLineEdit::Password);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("&Password Lupa"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Password);
    layout->addLayout(buttons);

    onSignal(Password, &QLineEdit::returnPressed, this, [this] { OKBtnClick(); });
    onSignal(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TPasswordDlg::done(int result)
{
    // accept and reject both end in done, so holding it back here keeps the dialog open on those
    // paths until mayClose_ is set.
    if (mayClose_)
        QDialog::done(result);
}

void TPasswordDlg::closeEvent(QCloseEvent *event)
{
    if (!mayClose_) {
        // Ignoring the event keeps the window open, for example against a close request from the
        // system.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TPasswordDlg::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject the dialog; it is refused like every other way of closing.
    if (event->key() == Qt::Key_Escape && !mayClose_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPasswordDlg::OKBtnClick()
{
    // A blank entry is ignored without a message and keeps its text.
    if (Password->text().trimmed().isEmpty())
        return;
    // As typed: blanks count. Computed here, so the lock sends nothing to the server.
    if (DatabaseMd5(Password->text()) != LoginPasswordDigest.str()) {
        // A refused password leaves the field: the next try is typed afresh, and nobody
        // passing by finds it there.
        Password->clear();
        ShowMsg(QStringLiteral("Password Salah, Coba Lagi !"), 0);
        Password->setFocus();
        return;
    }
    // Set before accept, because done refuses to close the dialog while this is false.
    mayClose_ = true;
    accept();
}

void TPasswordDlg::Button1Click()
{
    ShowMsg(QStringLiteral("SILAHKAN HUBUNGI SUPERVISOR SISFO VEVUZOVA IKW - REKTORAT"), 0);
    // Allows the close that reject asks for, after the program has been told to end through the
    // shared handler.
    mayClose_ = true;
    TerminateApplication();
    reject();
}

bool IdleLock::tick(bool loginShowing)
{
    const quint32 now = source_->idleSeconds();
    // The lock fires only when the count crosses the limit. With a limit of 300, the samples 290,
    // 301 and 320 fire only on 301. It fires again only after input has brought the count below
    // the limit.
    const bool crossed = previous_ < IdleLockSeconds && now >= IdleLockSeconds;
    previous_ = now;
    // previous_ is updated even while the login window shows, so a crossing during login is used
    // up, not put off until later.
    return crossed && !loginShowing;
}

void LockApplication()
{
    // With a main window, the lock goes through that window's command dispatch; without one, the
    // dialog is shown modally, centred on the screen.
    if (frmUtama) {
        frmUtama->dispatcher().run(QStringLiteral("HMN11_1Click"));
        return;
    }
    auto *dlg = new TPasswordDlg;
    centreOnScreen(dlg);
    showModalAndFree(dlg);
}

void InstallIdleLock(TfrmUtama *main, IdleSource *source)
{
    // Shared ownership lets the timer closure keep the IdleLock alive for as long as the closure
    // is installed.
    auto lock = std::make_shared<IdleLock>(source ? source : applicationIdleSource());
    // Replaces any earlier onTimer1 handler; each timer tick samples the idle count once.
    main->onTimer1 = [lock, main] {
        if (lock->tick(LoginWindowShowing()))
            main->dispatcher().run(QStringLiteral("HMN11_1Click"));
    };
}
