/*
 * Provides a real double-click on a grid cell and the scripted modal runner. While a ModalScripts
 * object lives, each modal window is handed to the first registered script whose name matches the
 * window's class. Any window with no matching script fails the test.
 */
#include "tests/refstaff/reftestutil.h"

#include "platform/mdi.h"
#include "platform/stringgrid.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

void doubleClickCell(TStringGrid *grid, int row, int col)
{
    // The grid counts rows from 1 and takes the column first, while the model index below uses row
    // - 1.
    grid->setCurrentCell(col, row);
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, col)).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // The event goes to the viewport, where the view receives mouse input.
    QApplication::sendEvent(grid->viewport(), &dbl);
}

ModalScripts::ModalScripts()
{
    setModalRunner([this](QWidget *w) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        opened << cls;
        // The first registration with the class name is used, so a later one with the same name
        // never runs.
        for (const auto &[name, script] : scripts_)
            if (name == cls) {
                script(w);
                // Every window is given the result 0, whatever its script did.
                return 0;
            }
        ADD_FAILURE() << "unexpected modal window " << cls.toStdString();
        return 0;
    });
}

// Clears the runner, so modal windows behave normally once the object is destroyed.
ModalScripts::~ModalScripts() { setModalRunner({}); }

void ModalScripts::on(const QString &className, std::function<void(QWidget *)> script)
{
    // Appended, not replaced.
    scripts_.append({className, std::move(script)});
}
