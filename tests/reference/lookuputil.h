#pragma once
// Key presses and double-clicks on real widgets, and the fixture rows every lookup
// test searches for.

#include "tests/support/gui.h"

#include <QString>
#include <Qt>

class QWidget;
class TStringGrid;

void doubleClickRow(TStringGrid *grid, int row, int col = 2);

// Rows the lookups find: one per dialog, with names no other row shares.
void insertLookupFixtures();
