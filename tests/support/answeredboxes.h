#pragma once
// The program's own message boxes shown for real, each answered by the operator a moment
// after it shows, for tests of what a box does to the focus and the active window. The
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
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                owners << box->parentWidget();
                box->accept();
            }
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
};
