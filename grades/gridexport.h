#pragma once
// The workbook export of the evaluation lists: the save dialog proposes the name in the
// export folder; a confirmed name without an extension gets ".xls"; the grid is written as
// a real .xls workbook without its hidden columns (the id), while the grid on screen keeps
// them. False when the dialog was cancelled or given no name: nothing is written then.

#include <QString>

class TStringGrid;

bool saveGridAsWorkbook(const TStringGrid &grid, const QString &proposedName, const QString &filter);
