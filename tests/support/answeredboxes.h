#pragma once
// The program's own message boxes shown for real, each answered by the operator a moment
// after the window system has put it in front, for tests of what a box does to the focus
// and the active window. The
// dialogs installed before (the suite's scripted ones) come back when it goes.

#include "database/dialogs.h"
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class AnsweredBoxes {
public:
    AnsweredBoxes() : before_(&dialogs())
    {
        setDialogs(&boxes_);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                waited_ = 0;
                return;
            }
            // The operator answers a box the window system has put in front, as a real
            // window manager does a moment after it shows; one it never activates is
            // answered after a few seconds all the same.
            if (!box->isActiveWindow() && ++waited_ < 150)
                return;
            waited_ = 0;
            texts << box->text();
            owners << box->parentWidget();
            box->accept();
        });
        timer_.start(20);
    }
    ~AnsweredBoxes() { setDialogs(before_); }
    AnsweredBoxes(const AnsweredBoxes &) = delete;
    AnsweredBoxes &operator=(const AnsweredBoxes &) = delete;

    QStringList texts;
    QList<const QWidget *> owners; // the window each box was shown for, as it was then

private:
    Dialogs *before_;
    QtDialogs boxes_;
    QTimer timer_;
    int waited_ = 0;
};
