#pragma once
// The connection manager: creates, edits, deletes and chooses the connection profiles of
// library/setting.ini and the default profile of library/environment.ini. Changes take
// effect at the next start.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmConnection : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConnection(QWidget *parent = nullptr);

    QComboBox *cmbProfile;
    QLineEdit *edtIPServer;
    QLineEdit *edtUsername;
    QLineEdit *edtPassword;
    QLineEdit *edtDatabase;
    QLineEdit *edtFTP;
    QLineEdit *edtPort;
    QPushButton *btnNew;
    QPushButton *btnDelete;
    QPushButton *btnSave;
    QPushButton *Button1;
    QPushButton *btnOK;
    QLabel *txtProfile;

    void LoadProfile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillProfiles();
    void btnNewClick();
    void btnSaveClick();
    void Button1Click();
    void btnDeleteClick();
    void btnOKClick();

    QString settingFile() const;
    QString environmentFile() const;
};

// The placeholders of a new profile under keys "1" to "6", in plain text.
QStringList NewProfilePlaceholders();
