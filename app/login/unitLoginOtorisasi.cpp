/*
 * Builds the group choice from the account's rows in v_otorisasiuser and applies the chosen
 * group's menu rights to the main window's menu bar. Each group becomes two radio buttons at the
 * same position: a visible one with the group's name and a hidden one whose text is its id, kept
 * in step by setItemIndex. OK greets the operator and stores the group id. It then numbers the
 * menu captions unless cekMenu is checked, disables the commands the group may not use, shows the
 * main window and closes the login window. Cancel, Escape or an account with no groups ends the
 * program.
 */
#include "app/login/unitLoginOtorisasi.h"

#include "app/login/session.h"
#include "app/login/unitLogin.h"
#include "app/unitUtama.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"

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
    // Top-level actions without a menu are skipped. A depth-3 entry follows its parent entry, so
    // both a submenu's action and its contents are returned.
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
    // Example: the code " 01_02 " gives "MN01_02", which is compared with each action's trimmed
    // objectName; every action with that name is returned.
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

    onSignal(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Choosing a group chooses the same position among the ids.
    onSignal(names_, &QButtonGroup::idClicked, this, [this](int pos) { setItemIndex(pos); });

    // Cleared so that Cancel before OK ends the program; OKClick sets it again.
    LoginDone = false;
    Dataset groups = nativeRows(QStringLiteral("select *  from  v_otorisasiuser where f_password_id = :id"),
                                {{QStringLiteral("id"), LoginPasswordId}});
    if (groups.RecordCount() == 0) {
        ShowMsg(QStringLiteral("ANDA TIDAK MEMILIKI HAK AKSES DALAM SISTEM INI \r\n SILAHKAN HUBUNGI ZEZERA "
                               "UNTUK OTORISASI"),
                0);
        refused_ = true;
        // The constructor still returns an object, which is why the caller checks refused() and
        // deletes it without showing it.
        TerminateApplication();
        return;
    }
    int pos = 0;
    // pos is the button id in both groups, so a row's name button and id button share it.
    for (groups.First(); !groups.Eof(); groups.Next(), ++pos) {
        auto *name = new QRadioButton(groups.FieldByName(QStringLiteral("f_otoritas")).asString(), rbOtoritas);
        name->setObjectName(QStringLiteral("rbOtoritas_%1").arg(pos));
        namesLayout->addWidget(name);
        names_->addButton(name, pos);
        auto *id = new QRadioButton(groups.FieldByName(QStringLiteral("f_otoritas_id")).asString(), rbOtoritas1);
        idsLayout->addWidget(id);
        ids_->addButton(id, pos);
    }
    // The first group starts chosen; the non-empty result guarantees that button 0 exists.
    setItemIndex(0);
    // The window opens on the group list, not on OK (the buttons come first in the focus
    // chain): Down chooses the next group and Enter logs in with it, where from OK Down
    // would reach Cancel and Enter end the program.
    names_->button(0)->setFocus(Qt::OtherFocusReason);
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
    // A double-click on the button panel reveals the Menu Update box; checking it makes applyMenu
    // leave the captions unnumbered.
    if (watched == Panel1 && event->type() == QEvent::MouseButtonDblClick)
        cekMenu->show();
    return QDialog::eventFilter(watched, event);
}

void TfrmLoginOtorisasi::reject()
{
    QDialog::reject();
    // QDialog::reject also runs for Escape and the close button, so each of these ends the program
    // if OK has not been pressed.
    if (!LoginDone)
        TerminateApplication();
}

void TfrmLoginOtorisasi::OKClick()
{
    const int pos = ItemIndex();
    QAbstractButton *name = names_->button(pos);
    QAbstractButton *id = ids_->button(pos);
    // With no group checked, checkedId gives -1, which has no button, and OK then does nothing.
    if (!name || !id)
        return;
    // An account that never logged in before has no time to show: it says so.
    const QString last = LoginLastTime.isEmpty() ? QStringLiteral("Belum Pernah") : LoginLastTime.str();
    ShowMsg(QStringLiteral("Selamat Datang ") + LoginFullName + QStringLiteral("\r\n")
                + QStringLiteral("Anda Login Dengan Otoritas ") + name->text() + QStringLiteral("\r\n")
                + QStringLiteral("Terakhir Login ") + last + QStringLiteral("\r\n")
                + QStringLiteral("JANGAN LUPA UNTUK UPDATE PASSWORD ANDA SECARA PERIODIK"),
            1);
    // The id is parsed from the hidden button's text; text that is not a number gives 0.
    LoginGroupId = quint8(id->text().toUInt());
    // A database error ends the handler in the default error box; the choice stays open.
    applyMenu(LoginGroupId);
    // Set before accept and before the login window is closed, so neither reject nor the login
    // window's closeEvent ends the program.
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
    // Example: the code "01_02" on an item captioned "Data" gives the caption "01.02  Data".
    if (!cekMenu->isChecked()) {
        Dataset codes = nativeRows(QStringLiteral("SELECT f_kodemenu FROM t_menu ORDER BY f_mainmenu, f_submenu"));
        // Without a main window there is no bar, and both loops stop at once.
        for (codes.First(); !codes.Eof() && bar; codes.Next()) {
            const QString code = codes.FieldByName(QStringLiteral("f_kodemenu")).asString().trimmed();
            for (QAction *a : MenuItemsForCode(bar, code))
                a->setText(QString(code).replace(QLatin1Char('_'), QLatin1Char('.')) + QStringLiteral("  ")
                           + a->text());
        }
    }
    Dataset rights = nativeRows(
        QStringLiteral(
            "SELECT *, fn_menu(cint(:otoritas),f_kodemenu) as mnn FROM t_menu ORDER BY f_mainmenu, f_submenu"),
        {{QStringLiteral("otoritas"), int(groupId)}});
    for (rights.First(); !rights.Eof() && bar; rights.Next()) {
        // mnn 0 means the group may not use the command. Every item with that code is disabled;
        // all other items keep their state.
        if (rights.FieldByName(QStringLiteral("mnn")).asInteger() != 0)
            continue;
        for (QAction *a : MenuItemsForCode(bar, rights.FieldByName(QStringLiteral("f_kodemenu")).asString()))
            a->setEnabled(false);
    }
}
