#pragma once
// The grid of sold forms that the browse and the validation share: the columns from the
// receipt number to the entry time, their texts, and the load that keeps its rows as the
// snapshot both lists print from.

#include "database/dataset.h"
#include "database/statements.h"

#include <QStringList>

class TStringGrid;
struct GridFill;

// The snapshot of the last load, in PathCds.
inline const QString FormSaleCds = QStringLiteral("penjualanformulir.cds");

// Headers of the sale columns, from the receipt number to the entry time.
extern const QStringList FormSaleColumns;
// The browse's headers: "No", "ID", then the sale columns.
extern const QStringList FormSaleHeaders;

// The sale columns written from column `first` on (purchase day as "DD MMMM YY",
// amounts formatted); the sale's id into column `idColumn`.
GridFill formSaleFill(int idColumn, int first);

// Fetches the sales, keeps them as the snapshot and fills the grid (columns fitted with a
// padding of 20). A failed fetch was shown already and leaves the list empty.
Dataset loadFormSales(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
                      const GridFill &fill);
