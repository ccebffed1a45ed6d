#pragma once
// The batch change of the student lists: one statement per checked student, then the
// list refilled.

#include "database/statements.h"

#include <QString>
#include <functional>

class TStringGrid;

// Sends `sql` once per checked row of the grid (check boxes in checkColumn), with `params`
// and the row's student id (column 1) as :<idParam>. The list is refilled afterwards, also
// when the database refuses a row: the rows written before the refusal stay, and the
// error reaches the default error box; a window closed under the walk is not refilled
// (walkThenReload).
void updateCheckedStudents(TStringGrid &grid, int checkColumn, const QString &sql, const StatementParams &params,
                           const QString &idParam, const std::function<void()> &refill);

// An id from a selector; NULL when nothing is chosen, so that it matches no row.
QVariant orNull(const QString &id);
