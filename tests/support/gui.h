#pragma once
// Input sent to real widgets the way the window system would deliver it, and grids read
// back as lists.

#include "platform/stringgrid.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A key pressed and released; text is what the key types ("\r" for Enter in an edit).
inline void pressKey(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

inline void pressKey(QWidget &w, int key)
{
    pressKey(&w, key);
}

// Enter as the keyboard sends it, in a grid or an edit.
inline void pressEnter(QWidget *w)
{
    pressKey(w, Qt::Key_Return, QStringLiteral("\r"));
}

inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        pressKey(w, c.toUpper().unicode(), QString(c));
}

// Makes the row current and presses Enter on the grid.
inline void enterOnRow(TStringGrid *grid, int row)
{
    grid->setCurrentCell(2, row);
    pressEnter(grid);
}

// Typed control lookup that fails the test when the control is missing.
template <class T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Clicks the window's button of that name; a missing button fails the test.
inline void clickButton(QWidget *window, const char *name)
{
    auto *b = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// Flips a grid check box as a click on it does: through the grid's model.
inline void clickCheckBox(TStringGrid *grid, int col, int row)
{
    const QModelIndex i = grid->model()->index(row - 1, col);
    grid->model()->setData(i, grid->GetCheckBoxState(col, row) ? Qt::Unchecked : Qt::Checked,
                           Qt::CheckStateRole);
}

// Commits a typed text into a cell as its editor does when the cell is left.
inline void commitCell(TStringGrid *grid, int col, int row, const QString &text)
{
    QLineEdit editor;
    editor.setText(text);
    grid->itemDelegateForColumn(col)->setModelData(&editor, grid->model(), grid->model()->index(row - 1, col));
}

// Types a text key by key into the cell's own editor and commits it as leaving the cell
// does, so the editor's own cuts and filters apply as they do for the operator.
inline void typeIntoCell(TStringGrid *grid, int col, int row, const QString &text)
{
    const QModelIndex index = grid->model()->index(row - 1, col);
    QAbstractItemDelegate *delegate = grid->itemDelegateForColumn(col);
    std::unique_ptr<QWidget> editor(delegate->createEditor(grid, {}, index));
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_NE(edit, nullptr) << "the cell's editor is no line edit";
    typeText(edit, text);
    delegate->setModelData(edit, grid->model(), index);
}

// The texts of a combo's items, in order.
inline QStringList comboItems(const QComboBox &c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

// The texts of one column from the first data row down; empty for an empty list.
inline QStringList column(const TStringGrid *grid, int col)
{
    QStringList out;
    if (grid->IsEmptyList())
        return out;
    for (int r = 1; r < grid->RowCount(); ++r)
        out << grid->Cells(col, r);
    return out;
}

// The data rows, columns from..to joined with "|"; empty for an empty list.
inline QStringList gridRows(const TStringGrid *grid, int from, int to)
{
    QStringList out;
    if (grid->IsEmptyList())
        return out;
    for (int r = 1; r < grid->RowCount(); ++r) {
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << grid->Cells(c, r);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The grid row whose column holds the text; -1 when none.
inline int findRow(const TStringGrid *grid, int col, const QString &text)
{
    if (grid->IsEmptyList())
        return -1;
    for (int r = 1; r < grid->RowCount(); ++r)
        if (grid->Cells(col, r) == text)
            return r;
    return -1;
}

inline void mouseAt(QWidget *target, QEvent::Type type, QPoint pos)
{
    QMouseEvent e(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

inline void doubleClickAt(TStringGrid &g, QPoint pos)
{
    mouseAt(g.viewport(), QEvent::MouseButtonPress, pos);
    mouseAt(g.viewport(), QEvent::MouseButtonRelease, pos);
    mouseAt(g.viewport(), QEvent::MouseButtonDblClick, pos);
    mouseAt(g.viewport(), QEvent::MouseButtonRelease, pos);
}

inline void doubleClickCell(TStringGrid &g, int col, int row)
{
    doubleClickAt(g, g.visualRect(g.gridModel()->index(row - 1, col)).center());
}

// A double-click on a cell of a data row (1 the first), as the mouse sends it.
inline void doubleClickRow(TStringGrid *grid, int row, int col = 2)
{
    doubleClickCell(*grid, col, row);
}

inline void clickHeader(TStringGrid &g, int col)
{
    QHeaderView *h = g.horizontalHeader();
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    mouseAt(h->viewport(), QEvent::MouseButtonPress, p);
    mouseAt(h->viewport(), QEvent::MouseButtonRelease, p);
}

// A shown grid with the list layout of most screens: NO, ID, then the given headers.
inline void fillRows(TStringGrid &g, const QStringList &headers, const QList<QStringList> &rows)
{
    g.ResetGrid(headers);
    g.setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        g.setRowHeight(r + 1, 25);
        for (int c = 0; c < rows[r].size(); ++c)
            g.setCell(c + 1, r + 1, rows[r][c]);
    }
    g.AutoSizeColumns(30);
    g.setColWidth(1, 0);
    g.Renumber();
}

// The operator closes a working window (shown, deleted on its close) the first time its walk
// lets events run, after its first row: `start` begins the walk. True once the window is
// gone; false if it stayed for 10 s.
inline bool closedAtTheWalksFirstLook(QWidget *w, const std::function<void()> &start)
{
    const QPointer<QWidget> alive(w);
    QTimer::singleShot(0, qApp, [w] { w->close(); });
    start();
    const QDeadlineTimer deadline(10000);
    while (!alive.isNull() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return alive.isNull();
}
