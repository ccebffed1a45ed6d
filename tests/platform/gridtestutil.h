/*
 * Helpers send key and mouse events straight to a widget through QApplication::sendEvent, so the
 * handlers run synchronously. They find grid cells and header sections from the grid's own
 * geometry and build the list grid that the tests share.
 */
#pragma once
// Input sent to real widgets the way the window system would deliver it.

#include "platform/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

inline void pressKey(QWidget &w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

inline void mouseAt(QWidget *target, QEvent::Type type, QPoint pos)
{
    // A release reports no buttons still held; a press or a double click reports the left button
    // held.
    QMouseEvent e(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// The four events follow the press, release, double-click, release order in which Qt reports a
// double click.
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

inline void clickHeader(TStringGrid &g, int col)
{
    QHeaderView *h = g.horizontalHeader();
    // The point is the middle of the section, in the header viewport's coordinates.
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    mouseAt(h->viewport(), QEvent::MouseButtonPress, p);
    mouseAt(h->viewport(), QEvent::MouseButtonRelease, p);
}

// A shown grid with the list layout of most screens: NO, ID, then the given headers.
inline void fillRows(TStringGrid &g, const QStringList &headers, const QList<QStringList> &rows)
{
    g.ResetGrid(headers);
    // The extra row is the header row, so data row r sits at grid row r + 1.
    g.setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        g.setRowHeight(r + 1, 25);
        for (int c = 0; c < rows[r].size(); ++c)
            g.setCell(c + 1, r + 1, rows[r][c]);
    }
    g.AutoSizeColumns(30);
    // Column 1 is narrowed after AutoSizeColumns, so the sizing pass runs before it.
    g.setColWidth(1, 0);
    g.Renumber();
}
