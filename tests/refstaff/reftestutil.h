#pragma once
// What the reference-window tests share: keys and double-clicks on real widgets, the
// modal runner that scripts the dialogs a window opens, and grid columns as lists.

#include "tests/support/gui.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

void doubleClickCell(TStringGrid *grid, int row, int col);

// Every modal window opened from now on is handed to the script of its class name
// ("TfrmPegawai1") instead of being shown; a window without a script fails the test.
// The runner is removed when the object goes.
class ModalScripts {
public:
    ModalScripts();
    ~ModalScripts();
    void on(const QString &className, std::function<void(QWidget *)> script);
    QStringList opened; // class names, in order

    template <class T>
    void on(const QString &className, std::function<void(T &)> script)
    {
        on(className, [script](QWidget *w) { script(*qobject_cast<T *>(w)); });
    }

private:
    QList<std::pair<QString, std::function<void(QWidget *)>>> scripts_;
};
