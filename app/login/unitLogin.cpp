/*
 * Builds and runs the login window. The constructor places every widget by fixed geometry, fills
 * the profile list from setting.ini and picks the profile named in environment.ini. OK runs
 * tryLogin, which checks the fields and looks up the account. On a refusal it stops; on success it
 * fills the shared login state, sets the workstation clock from the server, records the login and
 * reads both active periods. It then hides the window and opens the group choice. LoginDone is
 * shared with the group choice and stays false until a login succeeds, so any close of this window
 * before then ends the program.
 */
#include "app/login/unitLogin.h"

#include "app/login/session.h"
#include "app/login/settingspassword.h"
#include "app/login/unitConnection.h"
#include "app/login/unitLoginOtorisasi.h"
#include "app/startup.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/handlers.h"
#include "platform/inifile.h"
#include "platform/mdi.h"
#include "platform/sysinfo.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Guarded pointer that turns null once the window is destroyed, so loginWindow and
// LoginWindowShowing then report no window rather than a dangling one.
QPointer<TfrmLogin> g_login;

// One row per matching username and password. The two function columns carry the server's verdicts
// that tryLogin checks: fn_version a refusal text, empty when there is none, and fn_canlogin a
// flag where "0" refuses.
const QString LoginSql = QStringLiteral(
    "select * ,fn_canlogin(f_password_id) , fn_version(1, :version) from t_password "
    "where f_username = :username and f_password = :password");
// Each part of the server's current time comes as its own column; tryLogin reads them back as
// integers and builds one QDateTime from them.
const QString ServerClockSql = QStringLiteral(
    "select to_char(now(),'YYYY') as Thn, to_char(now(),'MM') as Bln, to_char(now(),'DD') as tgl,  "
    "to_char(now(),'HH24') as hour, to_char(now(),'MI') as mnt,  to_char(now(),'SS') as dtk");
const QString LastLoginSql = QStringLiteral("update t_password set f_lastlogin = now() where f_username = :username");

// Creates a named label at a fixed position; the window has no layout, so every widget is placed
// by geometry like this.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

// Centred on the main window; while it is still hidden (before the group choice) its
// place is not known yet, and the screen's centre is where it will stand maximised.
void centreOnMain(QWidget *main, QWidget *w)
{
    // Example: main window centred at (960, 540) and a window whose rect centre is (190, 125)
    // gives a move to (770, 415).
    if (main && main->isVisible())
        w->move(main->frameGeometry().center() - w->rect().center());
    else
        centreOnScreen(w);
}

// Re-enables a button on the way out of a handler, however it is left.
struct EnableOnExit {
    // Not owned; the button must outlive the guard, which holds for a child button of the window.
    QPushButton *button;
    // Runs both on a normal return and during unwinding from an exception.
    ~EnableOnExit() { button->setEnabled(true); }
};

} // namespace

TfrmLogin *loginWindow() { return g_login.data(); }

bool LoginWindowShowing()
{
    return g_login && g_login->isVisible();
}

TfrmLogin::TfrmLogin(TfrmUtama *main, const ConnectionSettings &connection, QWidget *parent)
    : QWidget(parent, Qt::Window), main_(main)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    // Only the width is fixed; the height switches from NormalHeight to ExtendedHeight, and
    // resizeEvent keeps the status bar at the bottom either way.
    setFixedWidth(380);
    resize(380, NormalHeight);

    Label3 = label(this, "Label3", QStringLiteral("Sistem  Informasi Vevuzova Terpadu"), QRect(20, 12, 340, 24));
    QFont big = Label3->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Label3->setFont(big);

    label(this, "lblUsername", QStringLiteral("Username "), QRect(20, 56, 90, 22));
    edtUsername = makeEdit(this, "edtUsername", 30);
    edtUsername->setGeometry(110, 56, 220, 22);
    // The filter drops typed apostrophes, toggles the settings button on a backtick and turns
    // Return into a move to the password field.
    edtUsername->installEventFilter(this);
    // A pasted apostrophe goes the way of a typed one.
    onSignal(edtUsername, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.contains(QLatin1Char('\'')))
            edtUsername->setText(QString(t).remove(QLatin1Char('\'')));
    });

    btnSetting = new QToolButton(this);
    btnSetting->setObjectName(QStringLiteral("btnSetting"));
    btnSetting->setText(QStringLiteral(".."));
    btnSetting->setAutoRaise(true);
    btnSetting->setGeometry(336, 56, 24, 22);
    // Stays hidden until a backtick is typed in the username field.
    btnSetting->hide();

    label(this, "lblPassword", QStringLiteral("Password "), QRect(20, 86, 90, 22));
    edtPassword = makeEdit(this, "edtPassword", 50);
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setGeometry(110, 86, 220, 22);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(150, 124, 85, 28);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Escape presses Cancel, and Cancel ends the program.
    btnCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    btnCancel->setGeometry(245, 124, 85, 28);

    version = label(this, "version", ExeVersionText(4), QRect(20, 164, 150, 18));
    lblEdisi = label(this, "lblEdisi",
                     QStringLiteral("Edisi ") + FormatDateTime(QStringLiteral("DD MMMM YYYY HH:mm"), ExeTimeStamp()),
                     QRect(170, 164, 190, 18));
    lblEdisi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = label(this, "Label4", QStringLiteral("Versi ") + AppVersion, QRect(20, 184, 150, 18));
    Label4->hide();

    // Below the normal height: uncovered by a double-click on the status bar.
    cmbProfile = new QComboBox(this);
    cmbProfile->setObjectName(QStringLiteral("cmbProfile"));
    cmbProfile->setGeometry(20, NormalHeight + 10, 220, 24);
    Button1 = new QPushButton(QStringLiteral("Ubah Profile"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(250, NormalHeight + 8, 110, 28);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto *panel0 = new QLabel(connection.database, StatusBar1);
    panel0->setObjectName(QStringLiteral("panel0"));
    auto *panel1 = new QLabel(connection.profile, StatusBar1);
    panel1->setObjectName(QStringLiteral("panel1"));
    StatusBar1->addWidget(panel0, 1);
    StatusBar1->addWidget(panel1, 1);
    StatusBar1->installEventFilter(this);

    // Return in the password field presses OK, so it goes through the same handler, with the same
    // button guard, as a click.
    connect(edtPassword, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    onSignal(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    onSignal(btnCancel, &QPushButton::clicked, this, [] { TerminateApplication(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    onSignal(btnSetting, &QToolButton::clicked, this, [this] { btnSettingClick(); });

    CheckSettingsFile(QStringLiteral("environment.ini"));
    const IniFile environment = ReadSettingsFile(SettingsFolder() + QStringLiteral("environment.ini"));
    const QString profile = environment.ReadString(QStringLiteral("setting"), QStringLiteral("profile"),
                                                   QStringLiteral("default"));
    CheckSettingsFile(QStringLiteral("setting.ini"));
    const IniFile settings = ReadSettingsFile(SettingsFolder() + QStringLiteral("setting.ini"));
    cmbProfile->addItems(settings.ReadSections());
    // findText returns -1 for a profile that is not among setting.ini's sections, which leaves the
    // combo with no current item.
    cmbProfile->setCurrentIndex(cmbProfile->findText(profile));

    // Reset for each new login window, so that closing it ends the program until a login succeeds.
    LoginDone = false;
    if (main_)
        main_->setWindowState(Qt::WindowMaximized);
    // DM may not exist yet, hence the check before closing its connection.
    if (DM)
        DM->DBConn->Close();
    g_login = this;
}

void TfrmLogin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = StatusBar1->sizeHint().height();
    // No layout manages the status bar, so it is pinned to the bottom edge on each resize. With a
    // bar 20 high it sits at y 230 at NormalHeight and at y 330 at ExtendedHeight, which uncovers
    // the profile combo at y 260.
    StatusBar1->setGeometry(0, height() - h, width(), h);
}

bool TfrmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtUsername && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true swallows the key, so a typed apostrophe never reaches the username;
        // pasted ones are handled by the textEdited handler.
        if (key->text() == QLatin1String("'"))
            return true;
        if (key->text() == QLatin1String("`"))
            btnSetting->setVisible(!btnSetting->isVisible()); // and the character is typed
        // In the username field, Return moves on to the password instead of submitting.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            edtPassword->setFocus();
            return true;
        }
    }
    if (watched == StatusBar1 && event->type() == QEvent::MouseButtonDblClick) {
        // Nothing in this code shrinks the window back to NormalHeight.
        resize(width(), ExtendedHeight);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmLogin::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // This is how the refusals in tryLogin and the third failure end the program: they call
    // close() while LoginDone is still false.
    if (!LoginDone)
        TerminateApplication();
}

void TfrmLogin::btnOKClick()
{
    // An error on the way leaves the window usable: the operator may try again.
    btnOK->setEnabled(false);
    // Disabling first keeps a second click from starting another attempt while this one runs. The
    // guard re-enables the button on every way out, exceptions included.
    EnableOnExit enable{btnOK};
    if (!tryLogin())
        return;

    // The group choice: shown modally; it ends the program itself when it is refused
    // or cancelled.
    TfrmLoginOtorisasi *choice = nullptr;
    try {
        choice = new TfrmLoginOtorisasi(main_);
    } catch (...) {
        // tryLogin has already hidden the window and set LoginDone. Both are undone so the
        // operator is back at a login window that ends the program on close, and the error goes on
        // to the caller.
        LoginDone = false;
        show();
        throw;
    }
    // The constructor has already shown its refusal and ended the program; the dialog is only
    // deleted.
    if (choice->refused()) {
        delete choice;
        return;
    }
    centreOnMain(main_, choice);
    showModalAndFree(choice);
}

bool TfrmLogin::tryLogin()
{
    // A field holding only spaces counts as empty, although the query gets the untrimmed texts.
    if (edtUsername->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Username harus dimasukkan "), 0);
        edtUsername->selectAll();
        edtUsername->setFocus();
        return false;
    }
    if (edtPassword->text().trimmed().isEmpty()) {
        ShowMsg(QStringLiteral("Password harus dimasukkan "), 0);
        edtPassword->selectAll();
        edtPassword->setFocus();
        return false;
    }

    // The account's query stays open through its refusals and is closed at the steps the
    // login's order names.
    HeldMainQuery account(LoginSql, {{QStringLiteral("version"), AppVersion},
                                     {QStringLiteral("username"), edtUsername->text()},
                                     {QStringLiteral("password"), StoredPasswordForm(edtPassword->text())}});
    const Dataset &row = account.rows();
    auto text = [&row](const char *name) { return row.FieldByName(QLatin1String(name)).asString(); };
    // No row means a wrong username or a wrong password; the two fail alike.
    if (row.RecordCount() == 0) {
        ShowMsg(QStringLiteral("Error Login, Silahkan Coba Lagi ? "), 0);
        // The refused password goes: the next try is typed afresh.
        edtPassword->clear();
        edtPassword->setFocus();
        ++LoginFailureCount;
        account.close();
        // The count runs across attempts: the first two failures only warn, and the third closes
        // the window and so ends the program.
        if (LoginFailureCount == 3) {
            ShowMsg(QStringLiteral("Silahkan Menghubungi ADMIN Untuk Mendapatkan Password. "), 0);
            close();
        }
        return false;
    }
    const QString refusal = text("fn_version");
    if (!refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        account.close();
        close();
        return false;
    }
    if (text("f_statusaktif") == QLatin1String("0")) {
        ShowMsg(QStringLiteral("MAAF !!! ACCOUNT ANDA TIDAK AKTIF \r\nSILAHKAN HUBUNGI DORVASI UNTUK "
                               "PENGAKTIFAN KEMBALI "),
                0);
        account.close();
        close();
        return false;
    }

    // The shared login state is filled before the fn_canlogin check; a refusal there still ends
    // the program through close().
    LoginUserName = text("f_username");
    LoginFullName = text("f_nama");
    LoginComputer = HostName();
    LoginUserId = text("f_user_id");
    const Field last = row.FieldByName(QStringLiteral("f_lastlogin"));
    // An account that never logged in has no previous time to show.
    LoginLastTime = last.isNull() ? QString()
                                  : FormatDateTime(QStringLiteral("DDDD DD MMMM YYYY HH:mm"), last.asDateTime());
    LoginPasswordId = int(row.FieldByName(QStringLiteral("f_password_id")).asInteger());
    const QString canLogin = text("fn_canlogin");
    LoginPasswordDigest = DatabaseMd5(edtPassword->text());

    if (canLogin == QLatin1String("0")) {
        account.close();
        ShowMsg(QStringLiteral("MAAF !!! ANDA DILARANG MEMAKAI APLIKASI INI"), 0);
        close();
        return false;
    }
    account.close();

    // The workstation clock is set from the server's time, built from the separate parts that
    // ServerClockSql returns.
    const Dataset clock = nativeRows(ServerClockSql);
    auto part = [&clock](const char *name) { return int(clock.FieldByName(QLatin1String(name)).asInteger()); };
    workstationClock().setFromServer(
        QDateTime(QDate(part("thn"), part("bln"), part("tgl")), QTime(part("hour"), part("mnt"), part("dtk"), 0)));

    // The previous time has already been read into LoginLastTime, so the group choice's greeting
    // shows the login before this one.
    execNative(LastLoginSql, {{QStringLiteral("username"), edtUsername->text()}});

    readActivePeriod(QStringLiteral("A"));
    readActivePeriod(QStringLiteral("B"));

    // With LoginDone true, a later close of this window no longer ends the program; the group
    // choice closes it after OK.
    LoginDone = true;
    hide();
    return true;
}

void TfrmLogin::readActivePeriod(const QString &type)
{
    // The type is one of two fixed letters, never operator text.
    const Dataset period = nativeRows(
        QStringLiteral("select *, fn_semester(f_semester,'%1') as semester, fn_perkuliahan(f_perkuliahan) "
                       "as perkuliahan from t_periodeaktif WHERE f_programpendidikan = '%1'")
            .arg(type));
    // No row for the type leaves that type's active year and semester as they were.
    if (period.RecordCount() == 0)
        return;
    const QString thakad = period.FieldByName(QStringLiteral("f_thakad")).asString();
    const auto semester = quint8(period.FieldByName(QStringLiteral("f_semester")).asInteger());
    if (type == QLatin1String("A")) {
        ActiveThakadA = thakad;
        ActiveSemesterA = semester;
    } else {
        ActiveThakadB = thakad;
        ActiveSemesterB = semester;
    }
}

void TfrmLogin::Button1Click()
{
    // An empty combo, as when setting.ini has no sections, leaves nothing to switch to.
    const QString name = cmbProfile->currentText();
    if (name.isEmpty())
        return;
    CheckSettingsFile(QStringLiteral("environment.ini"));
    const QString path = SettingsFolder() + QStringLiteral("environment.ini");
    bool readable = false;
    IniFile environment = ReadSettingsFile(path, &readable);
    if (!readable)
        return;
    environment.WriteString(QStringLiteral("setting"), QStringLiteral("profile"), name);
    // A profile that could not be written is not in force: the program goes on.
    if (!SaveSettingsFile(environment, path))
        return;
    ShowMsg(QStringLiteral("Profile Koneksi Telah diupdate, silahkan ulangi membuka aplikasi"), 1);
    // The program ends after saving, so the next start reads the new profile from environment.ini.
    TerminateApplication();
}

void TfrmLogin::btnSettingClick()
{
    const auto typed = dialogs().input(QStringLiteral("Password"), QStringLiteral("Masukan Password : "), QString(),
                                       true);
    // A wrong password gets no answer at all.
    if (!typed || !CheckSettingsPassword(*typed))
        return;
    auto *manager = new TfrmConnection(this);
    manager->setWindowFlag(Qt::Window);
    centreOnMain(main_, manager);
    showModalAndFree(manager);
}

void ShowLoginWindow(TfrmUtama *main)
{
    // Without a main window, the status bar shows the fields of a default ConnectionSettings.
    auto *login = new TfrmLogin(main, main ? main->connection() : ConnectionSettings{});
    centreOnMain(main, login);
    login->show();
}
