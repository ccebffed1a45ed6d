#include "app/login/unitLoginOtorisasi.h"

#include "app/login/session.h"
#include "app/login/unitLogin.h"
#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Depth 2 and 3 of the menu, in menu order.
QList<QAction *> menuItemsBelowTop(QMenuBar *bar)
{
    QList<QAction *> items;
    for (QAction *top : bar->actions()) {
        if (!top->menu())
            continue;
        for (QAction *second : top->menu()->actions()) {
            items.append(second);
            if (second->menu())
                items.append(second->menu()->actions());
        }
    }
    return items;
}

} // namespace

QList<QAction *> MenuItemsForCode(QMenuBar *bar, const QString &code)
{
    QList<QAction *> found;
    const QString name = QStringLiteral("MN") + code.trimmed();
    for (QAction *a : menuItemsBelowTop(bar))
        if (a->objectName().trimmed() == name)
            found.append(a);
    return found;
}

TfrmLoginOtorisasi::TfrmLoginOtorisasi(TfrmUtama *main, QWidget *parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("frmLoginOtorisasi"));
    setWindowTitle(QStringLiteral("Group Login "));

    rbOtoritas = new QGroupBox(QStringLiteral("[ PILIH GROUP OTORITAS ANDA ]"), this);
    rbOtoritas->setObjectName(QStringLiteral("rbOtoritas"));
    auto *namesLayout = new QVBoxLayout(rbOtoritas);
    rbOtoritas1 = new QGroupBox(this);
    rbOtoritas1->setObjectName(QStringLiteral("rbOtoritas1"));
    auto *idsLayout = new QVBoxLayout(rbOtoritas1);
    rbOtoritas1->hide();
    names_ = new QButtonGroup(this);
    ids_ = new QButtonGroup(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->installEventFilter(this);
    cekMenu = new QCheckBox(QStringLiteral("Menu Update"), Panel1);
    cekMenu->setObjectName(QStringLiteral("cekMenu"));
    cekMenu->hide();
    btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), Panel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(cekMenu);
    panelLayout->addStretch(1);
    panelLayout->addWidget(btnOK);
    panelLayout->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rbOtoritas, 1);
    layout->addWidget(rbOtoritas1);
    layout->addWidget(Panel1);

    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Choosing a group chooses the same position among the ids.
    connect(names_, &QButtonGroup::idClicked, this, [this](int pos) { setItemIndex(pos); });

    LoginDone = false;
    TZQuery *q = DM->ZQueryRs;
    q->Close();
    q->setSQL(QStringLiteral("select *  from  v_otorisasiuser where f_password_id = :id"));
    q->ParamByName(QStringLiteral("id")).setAsInteger(LoginPasswordId);
    q->Open();
    if (q->RecordCount() == 0) {
        q->Close();
        ShowMsg(QStringLiteral("ANDA TIDAK MEMILIKI HAK AKSES DALAM SISTEM INI \r\n SILAHKAN HUBUNGI ZEZERA "
                               "UNTUK OTORISASI"),
                0);
        refused_ = true;
        TerminateApplication();
        return;
    }
    int pos = 0;
    for (q->First(); !q->Eof(); q->Next(), ++pos) {
        auto *name = new QRadioButton(q->FieldByName(QStringLiteral("f_otoritas")).asString(), rbOtoritas);
        name->setObjectName(QStringLiteral("rbOtoritas_%1").arg(pos));
        namesLayout->addWidget(name);
        names_->addButton(name, pos);
        auto *id = new QRadioButton(q->FieldByName(QStringLiteral("f_otoritas_id")).asString(), rbOtoritas1);
        idsLayout->addWidget(id);
        ids_->addButton(id, pos);
    }
    q->Close();
    setItemIndex(0);
}

int TfrmLoginOtorisasi::ItemIndex() const
{
    return names_->checkedId();
}

void TfrmLoginOtorisasi::setItemIndex(int index)
{
    if (QAbstractButton *b = names_->button(index))
        b->setChecked(true);
    if (QAbstractButton *b = ids_->button(index))
        b->setChecked(true);
}

bool TfrmLoginOtorisasi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 && event->type() == QEvent::MouseButtonDblClick)
        cekMenu->show();
    return QDialog::eventFilter(watched, event);
}

void TfrmLoginOtorisasi::reject()
{
    QDialog::reject();
    if (!LoginDone)
        TerminateApplication();
}

void TfrmLoginOtorisasi::OKClick()
{
    const int pos = ItemIndex();
    QAbstractButton *name = names_->button(pos);
    QAbstractButton *id = ids_->button(pos);
    if (!name || !id)
        return;
    ShowMsg(QStringLiteral("Selamat Datang ") + LoginFullName + QStringLiteral("\r\n")
                + QStringLiteral("Anda Login Dengan Otoritas ") + name->text() + QStringLiteral("\r\n")
                + QStringLiteral("Terakhir Login ") + LoginLastTime + QStringLiteral("\r\n")
                + QStringLiteral("JANGAN LUPA UNTUK UPDATE PASSWORD ANDA SECARA PERIODIK"),
            1);
    LoginGroupId = quint8(id->text().toUInt());
    try {
        applyMenu(LoginGroupId);
    } catch (const TarveloError &e) {
        DM->ZQueryRs->Close();
        dialogs().errorBox(e.message());
        return;
    }
    LoginDone = true;
    if (main_)
        main_->show();
    accept();
    if (TfrmLogin *login = loginWindow())
        login->close();
}

void TfrmLoginOtorisasi::applyMenu(quint8 groupId)
{
    QMenuBar *bar = main_ ? main_->menuBar() : nullptr;
    TZQuery *q = DM->ZQueryRs;
    if (!cekMenu->isChecked()) {
        q->Close();
        q->setSQL(QStringLiteral("SELECT f_kodemenu FROM t_menu ORDER BY f_mainmenu, f_submenu"));
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            const QString code = q->FieldByName(QStringLiteral("f_kodemenu")).asString().trimmed();
            if (!bar)
                continue;
            for (QAction *a : MenuItemsForCode(bar, code))
                a->setText(QString(code).replace(QLatin1Char('_'), QLatin1Char('.')) + QStringLiteral("  ")
                           + a->text());
        }
        q->Close();
    }
    q->Close();
    q->setSQL(QStringLiteral("SELECT *, fn_menu(cint(:otoritas),f_kodemenu) as mnn FROM t_menu ORDER BY f_mainmenu, f_submenu"));
    q->ParamByName(QStringLiteral("otoritas")).setAsInteger(groupId);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FieldByName(QStringLiteral("mnn")).asInteger() != 0 || !bar)
            continue;
        for (QAction *a : MenuItemsForCode(bar, q->FieldByName(QStringLiteral("f_kodemenu")).asString()))
            a->setEnabled(false);
    }
    q->Close();
}
