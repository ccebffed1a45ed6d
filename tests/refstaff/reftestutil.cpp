#include "tests/refstaff/reftestutil.h"

#include "platform/mdi.h"
#include "platform/stringgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

void pressKey(QWidget *w, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void enterOnRow(TStringGrid *grid, int row)
{
    grid->setCurrentCell(2, row);
    pressKey(grid, Qt::Key_Return, QStringLiteral("\r"));
}

void doubleClickCell(TStringGrid *grid, int row, int col)
{
    grid->setCurrentCell(col, row);
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, col)).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &dbl);
}

QStringList column(const TStringGrid *grid, int col)
{
    QStringList out;
    if (grid->IsEmptyList())
        return out;
    for (int r = 1; r < grid->RowCount(); ++r)
        out << grid->Cells(col, r);
    return out;
}

int findRow(const TStringGrid *grid, int col, const QString &text)
{
    if (grid->IsEmptyList())
        return -1;
    for (int r = 1; r < grid->RowCount(); ++r)
        if (grid->Cells(col, r) == text)
            return r;
    return -1;
}

ModalScripts::ModalScripts()
{
    setModalRunner([this](QWidget *w) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        opened << cls;
        for (const auto &[name, script] : scripts_)
            if (name == cls) {
                script(w);
                return 0;
            }
        ADD_FAILURE() << "unexpected modal window " << cls.toStdString();
        return 0;
    });
}

ModalScripts::~ModalScripts() { setModalRunner({}); }

void ModalScripts::on(const QString &className, std::function<void(QWidget *)> script)
{
    scripts_.append({className, std::move(script)});
}
