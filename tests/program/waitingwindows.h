#pragma once
// What a walk over windows cannot answer through the program's modal runner: a pop-up menu
// a handler waits on, and a dialog that runs a loop of its own (the platform's print
// dialog, say), which would wait for an operator forever. While the closer lives, each is
// closed as soon as it shows, as the operator's Escape would: a menu in silence, a dialog
// named by its class to the walk, for which a test waiting on such a dialog is a fault.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class WaitingWindowCloser : public QObject {
public:
    explicit WaitingWindowCloser(std::function<void(const QString &dialogClass)> closed = {});
    ~WaitingWindowCloser() override;
    WaitingWindowCloser(const WaitingWindowCloser &) = delete;
    WaitingWindowCloser &operator=(const WaitingWindowCloser &) = delete;

    // A modal window the walk runs itself (the one the modal runner hands it): left open.
    void runByTheWalk(QWidget *w);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::function<void(const QString &)> closed_;
    QList<QPointer<QWidget>> walked_;
};
