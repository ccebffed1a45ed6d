/*
 * A dialog in which the operator changes his own password. It takes the old password, the new one
 * and a confirmation. The click handler checks them in a fixed order, and each refusal shows its
 * message and puts the focus in the field to correct. When every check passes, it writes the new
 * password to t_password under the login's password id, keeps the new digest in
 * LoginPasswordDigest, shows the success text and accepts the dialog. Batal rejects the dialog,
 * and the "!" button only shows a warning about sharing passwords.
 */
#include "app/login/unitUbahPassword.h"

#include "app/login/session.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/waitcursor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *passwordEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // At most 50 characters can be typed into each password field.
    e->setMaxLength(50);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 35")); // every character as "#"
    return e;
}

} // namespace

TfrmUbahPassword::TfrmUbahPassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUbahPassword"));
    setWindowTitle(QStringLiteral("Ubah Password"));

    edtPasswordLama = passwordEdit(this, "edtPasswordLama");
    edtPasswordBaru = passwordEdit(this, "edtPasswordBaru");
    edtKonfirmasiPassword = passwordEdit(this, "edtKonfirmasiPassword");
    btnUbahPassword = new QPushButton(QStringLiteral("&Ubah Password"), this);
    btnUbahPassword->setObjectName(QStringLiteral("btnUbahPassword"));
    // A QDialog's push buttons are auto-default unless told otherwise, so Enter in a password
    // field would press one of them; turning that off on both buttons keeps Enter from submitting
    // the form or cancelling it.
    btnUbahPassword->setAutoDefault(false);
    btnBatal = new QPushButton(QStringLiteral("&Batal"), this);
    btnBatal->setObjectName(QStringLiteral("btnBatal"));
    btnBatal->setAutoDefault(false);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("!"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Masukkan Password Lama Anda"), edtPasswordLama);
    form->addRow(QStringLiteral("Masukkan Password Baru Anda"), edtPasswordBaru);
    form->addRow(QStringLiteral("Ulangi  password baru anda ..."), edtKonfirmasiPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch(1);
    buttons->addWidget(btnUbahPassword);
    buttons->addWidget(btnBatal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("SISTEM ENKRIPSI PASSWORD DIGUNAKAN UNTUK MELINDUNGI KERAHASIAN ANDA"),
                                 this));
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("BILA PASSWORD LUPA HUBUNGI SUPERVISOR"), this));
    layout->addLayout(buttons);

    onSignal(btnUbahPassword, &QPushButton::clicked, this, [this] { btnUbahPasswordClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(SpeedButton1, &QToolButton::clicked, this, [] {
        ShowMsg(QStringLiteral("DILARANG KERAS MEMBERITAHUKAN PASSWORD ANDA KEPADA ORANG LAIN (MENITIP PASSWORD)"), 1);
    });
}

// This always returns false, and each caller ends the handler right after it, so a refusal changes
// no stored state.
bool TfrmUbahPassword::refuse(const QString &text, QLineEdit *focus)
{
    ShowMsg(text, 0);
    focus->setFocus();
    return false;
}

void TfrmUbahPassword::btnUbahPasswordClick()
{
    const QString oldPassword = edtPasswordLama->text();
    const QString newPassword = edtPasswordBaru->text();
    // The emptiness tests use the trimmed text, so a password made only of spaces counts as empty.
    if (oldPassword.trimmed().isEmpty()) {
        refuse(QStringLiteral("Password Lama Tidak Boleh Kosong, Ulangi Kembali "), edtPasswordLama);
        return;
    }
    if (newPassword.trimmed().isEmpty()) {
        refuse(QStringLiteral("Password Baru Tidak Boleh Kosong, Ulangi Kembali "), edtPasswordBaru);
        return;
    }
    // The length rule counts the trimmed text, while the password that gets stored is untrimmed.
    // For example, "  abcde  " has 5 characters after trimming and is refused, although 9
    // characters were typed.
    if (newPassword.trimmed().length() < 6) {
        refuse(QStringLiteral("Password Minimal 6 Karakter, Ulangi Kembali "), edtPasswordBaru);
        return;
    }
    // The old password is compared by digest against the one held since login, as typed and
    // untrimmed. This runs after the rules for the new password, so a too-short new password is
    // reported before a wrong old one.
    if (DatabaseMd5(oldPassword) != LoginPasswordDigest.str()) {
        refuse(QStringLiteral("Password Lama  Salah, Ulangi Kembali "), edtPasswordLama);
        return;
    }
    // The confirmation must match the new password exactly, spaces included.
    if (newPassword != edtKonfirmasiPassword->text()) {
        refuse(QStringLiteral("Konfirmasi Password Baru Tidak Sama, Ulangi Kembali "), edtKonfirmasiPassword);
        return;
    }
    // Taken before the update, so a stored change always renews the held digest. A refused
    // update ends the handler in the default error box and keeps the old digest: the stored
    // password did not change.
    const QString newDigest = DatabaseMd5(newPassword);
    // The values are bound by name. The row is picked by LoginPasswordId, the id kept from login,
    // and StoredPasswordForm gives the text written to f_password.
    execOdbc(QStringLiteral("update t_password set f_password = :password where f_password_id = :id"),
             {{QStringLiteral("password"), StoredPasswordForm(newPassword)}, {QStringLiteral("id"), LoginPasswordId}});
    LoginPasswordDigest = newDigest;
    ShowMsg(QStringLiteral("-PASSWORD ANDA BERHASIL DIUPDATE\r\n\r\n"
                           "*TERIMA KASIH UNTUK MENJAGA KERAHASIAAN PASSWORD ANDA\r\n"
                           "*ANDA TIDAK DIPERKENANKAN MENITIP PASSWORD KEPADA ORANG LAIN\r\n"
                           "*BILA ANDA LUPA PASSWORD SILAHKAN MENGHUBUNGI SUPERVISOR"),
            1);
    showPending();
    accept();
}
