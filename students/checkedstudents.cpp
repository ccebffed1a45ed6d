/*
 * Runs one statement per checked row; each row's id is added to a copy of the shared parameters.
 */
#include "students/checkedstudents.h"

#include "platform/batchwalk.h"
#include "platform/stringgrid.h"

void updateCheckedStudents(TStringGrid &grid, int checkColumn, const QString &sql, const StatementParams &params,
                           const QString &idParam, const std::function<void()> &refill)
{
    BatchWalk walk;
    walk.checkColumn = checkColumn;
    walkThenReload(
        [&] {
            walkRows(grid, walk, [&](int row) {
                // Copied per row so an earlier row's id never stays in the next row's parameters.
                StatementParams p = params;
                p.append({idParam, grid.Cells(1, row)});
                execNative(sql, p);
            });
        },
        refill);
}

QVariant orNull(const QString &id)
{
    return id.isEmpty() ? QVariant() : QVariant(id);
}
