/*
 * Turns a Command entry into an opened window or a shell action. run(handler) finds the entry.
 * run(cmd) applies the lecturer-only refusal and the hand-over globals, then picks a path by kind.
 * createWindow builds the window from its registered factory or else as a placeholder, then names
 * and titles it, and applyPresets sets caption, selectors and change handler. Placeholders carry
 * their class in PlaceholderProperty and record their presets as properties.
 */
#include "app/commands.h"

#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/mdi.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

// A window whose class is not built yet: its name and caption only.
QWidget *makePlaceholder(const Command &cmd, QWidget *parent)
{
    // The shape follows the kind: modal and code-table commands get a 480×320 QDialog, modeless
    // ones a 640×480 top-level widget, and MDI or action kinds a plain child of parent with no
    // size set.
    QWidget *w = nullptr;
    switch (cmd.kind) {
    case OpenKind::Modal:
    case OpenKind::CodeTable:
        w = new QDialog(parent);
        w->resize(480, 320);
        break;
    case OpenKind::Modeless:
        w = new QWidget(parent, Qt::Window);
        w->resize(640, 480);
        break;
    default:
        w = new QWidget(parent);
        break;
    }
    // applyPresets checks this property to decide whether to record presets on the window.
    w->setProperty(PlaceholderProperty, cmd.windowClass);
    // The operator sees why the window is empty, and can close it even without a frame.
    auto *layout = new QVBoxLayout(w);
    auto *notice = new QLabel(PlaceholderNotice + QStringLiteral("\n(") + cmd.windowClass + QLatin1Char(')'), w);
    notice->setObjectName(QStringLiteral("lblBelumDibuat"));
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice, 1);
    auto *close = new QPushButton(QStringLiteral("T&utup"), w);
    close->setObjectName(QStringLiteral("btnTutup"));
    QObject::connect(close, &QPushButton::clicked, w, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignCenter);
    return w;
}

// A QComboBox is set directly. Any other object gets the first of currentIndex, itemIndex or
// ItemIndex that its meta-object declares, so dynamic properties do not count. An object with none
// of them is left unchanged.
void selectItem(QObject *combo, int item)
{
    if (auto *box = qobject_cast<QComboBox *>(combo)) {
        box->setCurrentIndex(item);
        return;
    }
    // Our column combo and other selectors expose the position as a property.
    for (const char *prop : {"currentIndex", "itemIndex", "ItemIndex"})
        if (combo->metaObject()->indexOfProperty(prop) >= 0) {
            combo->setProperty(prop, item);
            return;
        }
}

} // namespace

// The first table entry with this class gives the kind; with none it stays Modal, so a QDialog
// results. Unlike createWindow, the object name always comes from windowNameOf and the title is
// the bare class name.
QWidget *makeStandInWindow(const QString &className, QWidget *parent)
{
    Command shape;
    shape.windowClass = className;
    shape.kind = OpenKind::Modal;
    for (const Command &c : commandTable())
        if (c.windowClass == className) {
            shape = c;
            break;
        }
    QWidget *w = makePlaceholder(shape, parent);
    w->setObjectName(windowNameOf(className));
    w->setWindowTitle(className);
    return w;
}

bool CommandDispatcher::isBuilt(const Command &cmd)
{
    // Action commands open no window and count as built whatever their empty class.
    return cmd.kind == OpenKind::Action || isWindowRegistered(cmd.windowClass);
}

QStringList CommandDispatcher::notYetBuilt()
{
    QStringList out;
    for (const Command &c : commandTable())
        if (!isBuilt(c))
            out << c.handler;
    return out;
}

QWidget *CommandDispatcher::createWindow(const Command &cmd, QWidget *parent) const
{
    // Only a null from the registered factory leads to a placeholder. Names and titles the window
    // set itself are kept: an empty object name becomes the instance, and an empty title becomes "
    // SETUP " plus the code-table title, else the menu caption, else the instance.
    QWidget *w = createRegisteredWindow(cmd.windowClass, parent);
    if (!w)
        w = makePlaceholder(cmd, parent);
    if (w->objectName().isEmpty())
        w->setObjectName(cmd.instance);
    if (w->windowTitle().isEmpty()) {
        if (cmd.kind == OpenKind::CodeTable)
            w->setWindowTitle(QStringLiteral(" SETUP ") + cmd.codeTableTitle);
        else
            w->setWindowTitle(cmd.menuCaption.isEmpty() ? cmd.instance : cmd.menuCaption);
    }
    return w;
}

void CommandDispatcher::applyPresets(const Command &cmd, QWidget *w) const
{
    // Selectors are set before the change handler runs, so the handler sees the preset positions.
    // On a window without a CodeMaxLength Q_PROPERTY, setProperty stores it as a dynamic property.
    if (!cmd.captionPreset.isEmpty())
        w->setWindowTitle(cmd.captionPreset);
    if (cmd.codeMaxLength > 0)
        w->setProperty("CodeMaxLength", cmd.codeMaxLength);
    for (const ComboPreset &p : cmd.combos)
        if (QObject *combo = w->findChild<QObject *>(p.combo))
            selectItem(combo, p.item);
    if (!cmd.changeHandler.isEmpty()) {
        const QByteArray sig = cmd.changeHandler.toLatin1() + "()";
        // The method must match the signature "name()", e.g. "edtNomorChange()"; a window without
        // it is skipped silently.
        if (w->metaObject()->indexOfMethod(sig.constData()) >= 0)
            QMetaObject::invokeMethod(w, cmd.changeHandler.toLatin1().constData(), Qt::DirectConnection);
    }
    // Placeholders keep what they were given, so the opening can be seen without the
    // real window.
    if (w->property(PlaceholderProperty).isValid()) {
        // Example: cmbKelompokStudi at 1 with edtNomorChange gives preset_cmbKelompokStudi = 1 and
        // preset_edtNomorChange = true.
        for (const ComboPreset &p : cmd.combos)
            w->setProperty(("preset_" + p.combo).toLatin1().constData(), p.item);
        if (!cmd.changeHandler.isEmpty())
            w->setProperty(("preset_" + cmd.changeHandler).toLatin1().constData(), true);
    }
}

QWidget *CommandDispatcher::run(const QString &handler)
{
    const Command *cmd = findCommand(handler);
    if (!cmd)
        throw TarveloError(QStringLiteral("Unknown command ") + handler);
    return run(*cmd);
}

QWidget *CommandDispatcher::run(const Command &cmd)
{
    // The refusal comes before the hand-over values, so a refused command leaves CallerCode and
    // EditMode unchanged.
    if (cmd.lecturerOnlyCheck && LoginGroupId != 3) {
        ShowMsg(LecturerOnlyMessage, 0);
        return nullptr;
    }
    if (cmd.callerCodeValue >= 0)
        CallerCode = quint8(cmd.callerCodeValue);
    if (cmd.editModeValue >= 0)
        EditMode = quint8(cmd.editModeValue);
    // The lock stays off while the window is open and comes back when it closes.
    const auto holdLock = [&cmd](QWidget *w) {
        if (cmd.switchesTimer1Off)
            suspendIdleLockWhileOpen(w);
        return w;
    };

    switch (cmd.kind) {
    case OpenKind::Action:
        if (onAction)
            onAction(cmd.action);
        return nullptr;

    case OpenKind::Mdi:
        // The factory creates the window with no parent. openMDIChild receives the factory and the
        // preset callback, and the window in its result is what run returns.
        return holdLock(openMDIChild(
                            main_, cmd.instance, [&] { return holdLock(createWindow(cmd, nullptr)); },
                            [&](QWidget *w) { applyPresets(cmd, w); })
                            .window);

    case OpenKind::CodeTable: {
        // Set before createWindow so the editor can read them while it is built; this path applies
        // no idle-lock hold.
        CodeTableName = cmd.codeTableName;
        CodeTableTitle = cmd.codeTableTitle;
        QWidget *w = createWindow(cmd, main_);
        w->setWindowFlag(Qt::Window);
        applyPresets(cmd, w);
        // The editor keeps its own placement.
        showModalAndFree(w);
        return nullptr;
    }

    case OpenKind::Modal: {
        QWidget *w = holdLock(createWindow(cmd, main_));
        w->setWindowFlag(Qt::Window);
        applyPresets(cmd, w);
        if (cmd.borderlessWindow)
            w->setWindowFlag(Qt::FramelessWindowHint);
        if (cmd.maximisedWindow)
            w->setWindowState(Qt::WindowMaximized);
        else
            centreOnScreen(w);
        showModalAndFree(w);
        return nullptr;
    }

    case OpenKind::Modeless: {
        QWidget *w = holdLock(createWindow(cmd, main_));
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        applyPresets(cmd, w);
        centreOnScreen(w);
        if (cmd.maximisedWindow)
            w->showMaximized();
        else
            w->show();
        return w;
    }
    }
    // Reached only for a kind value outside the listed cases.
    return nullptr;
}
