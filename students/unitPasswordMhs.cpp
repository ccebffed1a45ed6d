/*
 * Builds a small dialog. A student number is typed or picked, and OK shows that student's name,
 * programme and password as read-only text. The query itself turns the stored password into plain
 * text through the database function decr. Changing the number clears all three results, so the
 * shown values belong to the number in the field.
 */
#include "students/unitPasswordMhs.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "reference/lookupfields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPasswordMhs::TfrmPasswordMhs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPasswordMhs"));
    setWindowTitle(QStringLiteral("Cari Password Mhs"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtNIM = makeEdit(this, "edtNIM");
    SpeedButton1 = makeLookupButton(this, "SpeedButton1", LookupDialog::Mahasiswa, 16);
    btnOK = makeButton(this, "btnOK", QStringLiteral("OK"));
    auto *nimRow = new QHBoxLayout;
    nimRow->addWidget(edtNIM, 1);
    nimRow->addWidget(SpeedButton1);
    nimRow->addWidget(btnOK);
    form->addRow(QStringLiteral("NIM "), nimRow);
    edtNama = addEdit(form, this, "edtNama", QStringLiteral("NAMA "));
    edtProgdi = addEdit(form, this, "edtProgdi", QStringLiteral("PROGRAM STUDI "));
    edtPassword = addEdit(form, this, "edtPassword", QStringLiteral("PASSWORD "));
    // Read-only fields let the results be selected and copied but not edited.
    for (QLineEdit *e : {edtNama, edtProgdi, edtPassword})
        e->setReadOnly(true);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("* mahasiswa wajib menunjukkan KTM saat meminta password"), this));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    layout->addWidget(btnTutup, 0, Qt::AlignRight);
    resize(460, 220);

    // Any change to the NIM, typed or set by the lookup button, empties the three results before a
    // new search.
    connect(edtNIM, &QLineEdit::textChanged, this, [this] {
        for (QLineEdit *e : {edtNama, edtProgdi, edtPassword})
            e->clear();
    });
    onSignal(btnOK, &QPushButton::clicked, this, [this] { FindPassword(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPasswordMhs::FindPassword()
{
    // The NIM is bound exactly as typed, without trimming.
    const Dataset rs = readNativeRow(QStringLiteral("select f_nama, fn_namaprogdi(f_progdi_id), decr(f_password) as passwd "
                                                    "from t_mahasiswa where f_nim = :nim"),
                                     {{QStringLiteral("nim"), edtNIM->text()}});
    // When no student matches, the message repeats the NIM as typed and the fields are left as
    // they are.
    if (rs.IsEmpty()) {
        ShowMsg(QStringLiteral("Tidak Diketemukan Mahasiswa dengan NIM ") + edtNIM->text(), 0);
        return;
    }
    edtNama->setText(rs.FieldByName(QStringLiteral("f_nama")).asString());
    edtProgdi->setText(rs.FieldByName(QStringLiteral("fn_namaprogdi")).asString());
    // The password column is read under its alias passwd.
    edtPassword->setText(rs.FieldByName(QStringLiteral("passwd")).asString());
}
