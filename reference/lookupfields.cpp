/*
 * Builds the form rows the reference windows share, each widget parented to owner and each row
 * added to the given form. A lookup button opens its dialog with a fixed caller code; the staff
 * field pairs such a button with a read-only edit; the programme code row adds a label that is
 * refetched from the database whenever the code changes.
 */
#include "reference/lookupfields.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "reference/registration.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

QToolButton *makeLookupButton(QWidget *owner, const char *name, LookupDialog dialog, quint8 callerCode)
{
    auto *b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral(".."));
    // The dialog and caller code are captured by value, so each button keeps its own pair.
    onSignal(b, &QToolButton::clicked, owner, [dialog, callerCode] { OpenLookupDialog(dialog, callerCode); });
    return b;
}

QLineEdit *addStaffField(QFormLayout *form, QWidget *owner, const char *name, const char *button,
                         const QString &label, quint8 callerCode, QToolButton **btn)
{
    QLineEdit *edit = makeEdit(owner, name);
    // Only the user's typing is barred; setText from the lookup write-back still fills the field.
    edit->setReadOnly(true);
    // Staff fields always use the Pegawai dialog; btn must be non-null, since the button is handed
    // back through it.
    QToolButton *b = makeLookupButton(owner, button, LookupDialog::Pegawai, callerCode);
    auto *row = new QHBoxLayout;
    // Stretch 1 lets the edit take the spare width while the button stays narrow.
    row->addWidget(edit, 1);
    row->addWidget(b);
    form->addRow(label, row);
    *btn = b;
    return edit;
}

DiktiField addDiktiField(QFormLayout *form, QWidget *owner, quint8 callerCode)
{
    DiktiField f;
    f.edtKodeDikti = new QLineEdit(owner);
    f.edtKodeDikti->setObjectName(QStringLiteral("edtKodeDikti"));
    f.SpeedButton1 = makeLookupButton(owner, "SpeedButton1", LookupDialog::ProgdiDikti, callerCode);
    f.txtKodeDikti = new QLabel(owner);
    f.txtKodeDikti->setObjectName(QStringLiteral("txtKodeDikti"));
    auto *row = new QHBoxLayout;
    row->addWidget(f.edtKodeDikti);
    row->addWidget(f.SpeedButton1);
    row->addWidget(f.txtKodeDikti, 1);
    form->addRow(QStringLiteral("Kode Dikti"), row);
    QLabel *name = f.txtKodeDikti;
    // Any code change, including the lookup's own write into the edit, reruns fn_progdidikti with
    // the new code and shows its result in the label.
    onSignal(f.edtKodeDikti, &QLineEdit::textChanged, name, [name](const QString &code) {
        name->setText(nativeValue(QStringLiteral("select fn_progdidikti(:kode)"), {{QStringLiteral("kode"), code}}));
    });
    return f;
}
