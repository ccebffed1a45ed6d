#pragma once
// The operator changes his own password: checked against the digest held since login,
// stored in the form login compares, and the held digest renewed so that the idle lock
// and a second change accept the new password.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmUbahPassword : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUbahPassword(QWidget *parent = nullptr);

    QLineEdit *edtPasswordLama;
    QLineEdit *edtPasswordBaru;
    QLineEdit *edtKonfirmasiPassword;
    QPushButton *btnUbahPassword;
    QPushButton *btnBatal;
    QToolButton *SpeedButton1;

private:
    void btnUbahPasswordClick();
    bool refuse(const QString &text, QLineEdit *focus);
};
