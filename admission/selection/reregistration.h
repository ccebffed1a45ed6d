#pragma once
// What the evaluation after re-registration and its result windows share: the status
// filter, the list's columns and the list statement over the applicants who hold a place.

#include "database/statements.h"

#include <QString>
#include <QStringList>

class TColumnComboBox;
class TSelectionBar;
class TStringGrid;
struct GridFill;

// "FILTER" (cmbFilter): "ALL RECORD", "DAFTAR ULANG", "BELUM DAFTAR ULANG", "GUGUR".
TColumnComboBox *addReregistrationFilter(TSelectionBar *bar);
// The status condition of the chosen filter. "ALL RECORD" takes the applicants accepted
// nowhere (state 3) only where withNotAccepted says.
QString reregistrationStatusClause(const TColumnComboBox *filter, bool withNotAccepted);

// The programmes of an admission code within a study group: id, code, display name, admission
// code, campus location id.
void fillReregistrationProgrammes(TColumnComboBox *cmbProgdi, const QString &kelompok, const QString &kodepmb);

// The list columns: No, ID, CHECK, NO UJIAN, N A M A, RANGKING, STATUS, DITERIMA DI,
// PROGRAM STUDI, PROGDITERIMA, A S A L, KELAS A S A L and, with a telephone, NO TELEPON.
QStringList reregistrationHeaders(bool telephone);
GridFill reregistrationFill(bool telephone);
// Fills the grid and hides the id, the admission code and the class held before; with
// hideCheck also the check column.
void showReregistrationRows(TStringGrid *grid, const Dataset &rows, bool telephone, bool hideCheck);

// The select list of the lists: programme, id, name, test number, acceptance now and
// before, state and the rank of the choice equal to :pilihan; with the telephone.
QString reregistrationColumns(bool telephone);
