#pragma once
// The grid of a student's bill lines as every finance window shows it: the running
// number, the hidden line id, a check box, period, payment date, description, amount,
// instalment, paid state, audit stamp, host-to-host flag, note and place of payment
// (and, where the window lists it, the id again). A line whose "STATUS " reads exactly
// "-" (unpaid) is written in red. The grids of the host-to-host tables are listed under
// their field names, with the same alignment.

#include "database/dataset.h"

#include <QStringList>

class TStringGrid;

namespace ledger {

enum Column { ColNo = 0, ColId = 1, ColCheck = 2, ColPeriode = 3, ColTglLunas = 4, ColUraian = 5, ColJumlah = 6,
              ColCicilan = 7, ColStatus = 8, ColPetugas = 9, ColKomputer = 10, ColUpdate = 11, ColH2H = 12,
              ColKeterangan = 13, ColLokasi = 14, ColIdShown = 15 };

// The headers; the check box column is headed checkHeader ("HAPUS" or "PILIH"), and
// withShownId adds the visible "ID" column.
QStringList headers(const QString &checkHeader, bool withShownId);
// The 14 columns of the grids that only show lines (slips, registration by instalment):
// no check box column, so every column after "ID TRANSAKSI" sits one place to the left.
QStringList lineHeaders();
// Where a column of the enumeration above sits in a grid with or without the check box.
int column(Column c, bool withCheck);

// Alignment, banding and the red font of unpaid lines.
void styleLineGrid(TStringGrid *grid, bool withCheck = true);
// Period, description, clerk, computer, update time and note left, amount right, the
// rest centred.
void alignLikeLedger(TStringGrid *grid, bool withCheck = true);

// Back to the headers with no line (one hidden row), columns sized with a margin of 20
// and the id hidden.
void prepare(TStringGrid *grid, const QStringList &headers);
// The lines of a "select *, fn_semester(f_semester), fn_lokasibayar(lokasibayar) from
// v_keuanganmhs ..." in the grid, each with a cleared check box when the headers have
// that column.
void fill(TStringGrid *grid, const QStringList &headers, const Dataset &lines);

// A grid whose headers after "No" are field names: every header the rows have as a field
// is filled from it (column 1 is the record's key and stays visible), the others stay
// empty. Time stamps named in dateFields show as "DD/MM/YYYY", amountFields through
// FormatAmount; everything else as text.
void prepareByFieldNames(TStringGrid *grid, const QStringList &headers);
void fillByFieldNames(TStringGrid *grid, const QStringList &headers, const Dataset &rows,
                      const QStringList &dateFields = {}, const QStringList &amountFields = {});

// The student's information beside the lines (the id hidden, the captions, the values):
// the captions' column as wide as its longest caption, the values' column the rest of
// the panel.
void sizeInformationGrid(TStringGrid *grid);

} // namespace ledger
