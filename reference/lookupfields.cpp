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


QLineEdit *addStaffField(QFormLayout *form, QWidget *owner, const char *name, const char *button,
                         const QString &label, quint8 callerCode, QToolButton **btn)
{
    QLineEdit *edit = makeEdit(owner, name);
    edit->setReadOnly(true);
    auto *b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(button));
    b->setText(QStringLiteral(".."));
    onSignal(b, &QToolButton::clicked, owner, [callerCode] { OpenLookupDialog(LookupDialog::Pegawai, callerCode); });
    auto *row = new QHBoxLayout;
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
    f.SpeedButton1 = new QToolButton(owner);
    f.SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    f.SpeedButton1->setText(QStringLiteral(".."));
    f.txtKodeDikti = new QLabel(owner);
    f.txtKodeDikti->setObjectName(QStringLiteral("txtKodeDikti"));
    auto *row = new QHBoxLayout;
    row->addWidget(f.edtKodeDikti);
    row->addWidget(f.SpeedButton1);
    row->addWidget(f.txtKodeDikti, 1);
    form->addRow(QStringLiteral("Kode Dikti"), row);
    onSignal(f.SpeedButton1, &QToolButton::clicked, owner,
             [callerCode] { OpenLookupDialog(LookupDialog::ProgdiDikti, callerCode); });
    QLabel *name = f.txtKodeDikti;
    onSignal(f.edtKodeDikti, &QLineEdit::textChanged, name, [name](const QString &code) {
        name->setText(nativeValue(QStringLiteral("select fn_progdidikti(:kode)"), {{QStringLiteral("kode"), code}}));
    });
    return f;
}
