/*
 * Registers the seven institution-structure windows by class name and builds two form rows that
 * those windows share. A staff field is a read-only edit with a ".." button that opens the staff
 * lookup under a fixed caller code, so only the lookup fills it. A Dikti field pairs a code edit
 * and its lookup button with a label that reloads the programme name from the database on each
 * change of the code.
 */
#include "reference/registration_structure.h"

#include "platform/mdi.h"
#include "reference/lookupwriteback.h"
#include "reference/registration.h"
#include "reference/unitBadanHukum.h"
#include "reference/unitFakultas.h"
#include "reference/unitGelarLulusan.h"
#include "reference/unitJurusan.h"
#include "reference/unitKurikulum.h"
#include "reference/unitProgdi.h"
#include "reference/unitTabelKopertis.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

template <class T>
void reg(const char *name)
{
    registerWindow(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new T(parent); });
}

} // namespace

void registerStructureWindows()
{
    reg<TfrmTabelKopertis>("TfrmTabelKopertis");
    reg<TfrmFakultas>("TfrmFakultas");
    reg<TfrmJurusan>("TfrmJurusan");
    reg<TfrmProgdi>("TfrmProgdi");
    reg<TfrmKurikulum>("TfrmKurikulum");
    reg<TfrmGelarLulusan>("TfrmGelarLulusan");
    reg<TfrmBadanHukum>("TfrmBadanHukum");
}

namespace structure {

QLineEdit *addStaffField(QFormLayout *form, QWidget *owner, const char *name, const char *button,
                         const QString &label, quint8 callerCode, QToolButton **btn)
{
    QLineEdit *edit = makeEdit(owner, name);
    // The lookup writes into controls by objectName, so name must match the control listed for
    // callerCode in the lookup table, or the pick lands nowhere.
    edit->setReadOnly(true);
    auto *b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(button));
    b->setText(QStringLiteral(".."));
    QObject::connect(b, &QToolButton::clicked, owner,
                     [callerCode] { OpenLookupDialog(LookupDialog::Pegawai, callerCode); });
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
    QObject::connect(f.SpeedButton1, &QToolButton::clicked, owner,
                     [callerCode] { OpenLookupDialog(LookupDialog::ProgdiDikti, callerCode); });
    QLabel *name = f.txtKodeDikti;
    // Every change runs the query, whether it is a typed character or the lookup's write. With the
    // label as context, the connection ends with the label, and a code with no row gives an empty
    // name.
    QObject::connect(f.edtKodeDikti, &QLineEdit::textChanged, name, [name](const QString &code) {
        guarded([&] {
            name->setText(nativeValue(QStringLiteral("select fn_progdidikti(:kode)"), {{QStringLiteral("kode"), code}}));
        });
    });
    return f;
}

} // namespace structure
