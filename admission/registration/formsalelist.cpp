/*
 * Defines the sold-form columns and loads them into a grid. formSaleFill maps each database field
 * to a grid column and formats the date and the amounts. loadFormSales resets the grid, fetches
 * the rows, saves the snapshot and then fills, in that order.
 */
#include "admission/registration/formsalelist.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/money.h"
#include "database/textroutines.h"
#include "platform/stringgrid.h"

const QStringList FormSaleColumns = {QStringLiteral("NO FORMULIR"),      QStringLiteral("TANGGAL PEMBELIAN"),
                                     QStringLiteral("BATAS TANGGAL PENGEMBALIAN"), QStringLiteral("HARGA FORMULIR"),
                                     QStringLiteral("DENDA"),            QStringLiteral("USER ENTRI"),
                                     QStringLiteral("KOMPUTER"),         QStringLiteral("TGL ENTRI")};
// The browse grid puts a row number and the id before the eight sale columns, ten headers in all.
const QStringList FormSaleHeaders = QStringList{QStringLiteral("No"), QStringLiteral("ID")} + FormSaleColumns;

GridFill formSaleFill(int idColumn, int first)
{
    GridFill fill;
    // The fields take consecutive columns from `first` in header order; with first 2 the receipt
    // number lands in column 2 and the entry time in column 9.
    fill.fields = {{QStringLiteral("f_penjualanformulir_id"), idColumn},
                   {QStringLiteral("f_nomorkwitansi"), first},
                   {QStringLiteral("f_tgldaftar"), first + 1},
                   {QStringLiteral("f_tglpengembalian"), first + 2},
                   {QStringLiteral("f_hargaformulir"), first + 3},
                   {QStringLiteral("f_denda"), first + 4},
                   {QStringLiteral("f_username"), first + 5},
                   {QStringLiteral("f_komputer"), first + 6},
                   {QStringLiteral("f_tanggalupdate"), first + 7}};
    fill.margin = 20;
    // Only the purchase date (first + 1) and the price and fine (first + 3, first + 4) get text
    // here; every other column gets an empty string from this function.
    fill.format = [first](int column, const Field &field) -> QString {
        if (column == first + 1)
            return FormatDateTime(QStringLiteral("DD MMMM YY"), field.asDate());
        if (column == first + 3 || column == first + 4)
            return FormatAmount(Money::fromField(field).rupiah());
        return QString();
    };
    return fill;
}

Dataset loadFormSales(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
                      const GridFill &fill)
{
    // The grid is reset before the fetch, so a failed fetch leaves headers only and leaves the
    // earlier snapshot file as it was.
    grid->ResetGrid(headers);
    const Dataset rows = odbcRows(sql, params);
    if (!rows.Active())
        return rows;
    // The snapshot is written before the grid is filled.
    rows.SaveToFile(PathCds + FormSaleCds);
    grid->Fill(headers, rows, fill);
    return rows;
}
