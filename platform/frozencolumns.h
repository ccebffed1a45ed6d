#pragma once
// The first columns of a grid kept in place while the others scroll sideways: a second
// view over the grid's own model and selection, laid over the grid's left edge, showing
// only those columns and following the grid's widths, heights, hidden rows and vertical
// scrolling. A double-click or a header click on it reaches the grid as one on the grid.
// TStringGrid::setFixedCols uses it for more than one fixed column.

class TStringGrid;

// count < 2 removes the overlay.
void freezeLeadingColumns(TStringGrid *grid, int count);
