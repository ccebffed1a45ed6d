#pragma once
// What the student bill windows of both banks share: the selection of the bill lists
// (programme type, intake year bound, academic year, semester, teaching mode) with the
// list's statement, and the headers and amount formatting of the BNI lists.

#include "database/statements.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLayout;
class QWidget;
class TColumnComboBox;
struct GridFill;

class TSpcSelection {
public:
    // Which intake years a list takes: up to the chosen one, or from it on.
    enum class Intake { UpTo, From };
    // Builds and fills the controls: "PROGRAM" cmbProgram, the intake year cmbAngkatan
    // under its label, and the group "Periode Perkuliahan" (cmbThakad, cmbSemester,
    // cmbPerkuliahan), in a row added to the layout.
    TSpcSelection(QWidget *window, QLayout *layout, const QString &angkatanLabel, Intake intake);

    // " select * from v_spc_export ... f_angkatan <= :angkatan ..." (or ">=").
    static QString listSql(Intake intake);
    QString listSql() const { return listSql(intake_); }
    // :thakad, :semester, :perkuliahan (positions plus one), :programpendidikan, :angkatan.
    StatementParams params() const;

    TColumnComboBox *cmbProgram;
    QComboBox *cmbAngkatan;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;

private:
    Intake intake_;
};

// The amount headers of the BNI lists: "AMOUNT_1" to "AMOUNT_10", each with the fee's
// name as a second line.
QStringList spcAmountHeaders();
// A fill whose amount columns (first to last) show FormatAmount of the value.
void formatSpcAmounts(GridFill &fill, int firstAmount, int lastAmount);
