#pragma once
// The selectors every screen fills: plain combos with periods, years, days and numbers,
// and column combos with the rows of a query (above all the department selector).
// The period fillers stand on the active period read at login; the year fillers count up
// to the database server's year, never the workstation's.

#include "database/messages.h"
#include "database/statements.h"

#include <QString>

class QComboBox;
class TColumnComboBox;

void FillSemesterCombo(QComboBox *cmb);
void FillSemesterCawuCombo(QComboBox *cmb);
// type "A": semesters; any other type: terms.
void FillSemesterComboByProgramme(QComboBox *cmb, const QString &programmeType);
void FillCohortSemesterCombo(QComboBox *cmb, const QString &programmeType, const QString &intakeYear,
                             const QString &thakad);
void FillCohortYearCombo(QComboBox *cmb);
void FillYearComboFrom(QComboBox *cmb, int firstYear);
void FillYearComboAround(QComboBox *cmb, int year);
void FillThakadCombo(QComboBox *cmb);
void FillThakadComboFrom(QComboBox *cmb, int firstYear);
void FillThakadComboFirst(QComboBox *cmb, int firstYear);
void FillThakadComboByProgramme(QComboBox *cmb, const QString &programmeType);
void FillNumberCombo(QComboBox *cmb);
void FillDayCombo(QComboBox *cmb);
void FillPerkuliahanCombo(QComboBox *cmb);
// Every filler from SQL takes the values of its ":name" parameters; none is pasted into the text.
void FillComboFromSQL(QComboBox *cmb, const QString &sql, const StatementParams &params = {});
void FillKurikulumCombo(QComboBox *cmb);

void FillColumnCombo(TColumnComboBox *cmb, const QString &sql, const StatementParams &params = {});
void FillColumnComboWidths(TColumnComboBox *cmb, const QString &sql, int width0, int width1,
                           const StatementParams &params = {});
void FillColumnCombo3(TColumnComboBox *cmb, const QString &sql, const StatementParams &params = {});
void FillColumnCombo4(TColumnComboBox *cmb, const QString &sql, const StatementParams &params = {});
void FillColumnCombo5(TColumnComboBox *cmb, const QString &sql, const StatementParams &params = {});
// The departments the logged-in employee may work on; every department for "admin".
// Columns: 0 id (hidden), 1 code, 2 name, 3 teaching time, 4 campus, 5 programme type (hidden).
void FillJurusanCombo(TColumnComboBox *cmb);

void SelectColumnComboByKey(TColumnComboBox *cmb, const QString &key);
void SelectColumnComboByColumn(TColumnComboBox *cmb, int column, const QString &text);
void MarkUnselectedColumnCombo(TColumnComboBox *cmb);

// The academic year that begins in the given year: "2008/2009".
QString ThakadText(int firstYear);
