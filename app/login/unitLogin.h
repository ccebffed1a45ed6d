#pragma once
// The login window: checks the operator against the database, ends the program after
// three failures or a refusal, fills the login state, sets the workstation clock from the
// server, records the login and hands over to the group choice. It also switches the
// connection profile and, behind the settings password, opens the connection manager.

#include "app/startup.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class TfrmUtama;

class TfrmLogin : public QWidget {
    Q_OBJECT
public:
    // The status bar names the database and the profile of connection.
    TfrmLogin(TfrmUtama *main, const ConnectionSettings &connection, QWidget *parent = nullptr);

    QLabel *Label3;
    QLineEdit *edtUsername;
    QLineEdit *edtPassword;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QToolButton *btnSetting;
    QComboBox *cmbProfile;
    QPushButton *Button1;
    QStatusBar *StatusBar1;
    QLabel *version;
    QLabel *lblEdisi;
    QLabel *Label4;

    static constexpr int NormalHeight = 250;
    static constexpr int ExtendedHeight = 350;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void btnOKClick();
    bool tryLogin(); // false when the window stays open
    void Button1Click();
    void btnSettingClick();
    void readActivePeriod(const QString &type);

    TfrmUtama *main_;
};

// The login window of the run (hidden after a successful login), or nullptr.
TfrmLogin *loginWindow();
// Whether the login window is on screen: the idle lock does not fire then.
bool LoginWindowShowing();

// Creates the login window with the main window's connection profile and shows it
// without waiting, centred on the main window.
void ShowLoginWindow(TfrmUtama *main);
