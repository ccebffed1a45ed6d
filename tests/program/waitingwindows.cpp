/*
 * Installs an application-wide event filter for the closer's lifetime. On each Show event it
 * queues a close for any menu, and a reject for any modal top-level dialog not handed to
 * runByTheWalk, after first passing that dialog's class name to the callback.
 */
#include "tests/program/waitingwindows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>

WaitingWindowCloser::WaitingWindowCloser(std::function<void(const QString &)> closed) : closed_(std::move(closed))
{
    qApp->installEventFilter(this);
}

WaitingWindowCloser::~WaitingWindowCloser()
{
    qApp->removeEventFilter(this);
}

void WaitingWindowCloser::runByTheWalk(QWidget *w)
{
    // Walked windows are held by QPointer, so a destroyed one turns null and is pruned here.
    walked_.removeAll(nullptr);
    if (!walked_.contains(w))
        walked_ << w;
}

bool WaitingWindowCloser::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Show)
        return false;
    if (auto *menu = qobject_cast<QMenu *>(o)) {
        // The close is queued, so it runs inside the menu's own loop once showing ends.
        QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
    } else if (auto *dialog = qobject_cast<QDialog *>(o);
               dialog && dialog->isWindow() && dialog->testAttribute(Qt::WA_ShowModal) && !walked_.contains(dialog)) {
        // The dialog's own loop runs the queued reject as its first event.
        if (closed_)
            closed_(QString::fromLatin1(dialog->metaObject()->className()));
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
}
