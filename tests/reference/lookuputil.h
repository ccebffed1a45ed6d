#pragma once
// Key presses and double-clicks on real widgets, and the fixture rows every lookup
// test searches for.

#include <QString>
#include <Qt>

class QWidget;
class TStringGrid;

void pressKey(QWidget *w, int key, const QString &text = QString());
void typeText(QWidget *w, const QString &text);
// Makes the row current and presses Enter on the grid.
void enterOnRow(TStringGrid *grid, int row);
void doubleClickRow(TStringGrid *grid, int row, int col = 2);

// Rows the lookups find: one per dialog, with names no other row shares.
void insertLookupFixtures();
