/*
 * Builds the bill-list selection controls both banks' windows share and turns their current state
 * into the list's statement and parameters. The constructor fills every combo once; listSql and
 * params read the combos only when called, so each list follows the choices as they stand then.
 * spcAmountHeaders and formatSpcAmounts give the BNI amount headers and the GridFill formatting of
 * those columns.
 */
#include "bank/spcselection.h"

#include "database/dataset.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QComboBox *spcCombo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

TSpcSelection::TSpcSelection(QWidget *window, QLayout *layout, const QString &angkatanLabel, Intake intake)
    : intake_(intake)
{
    auto *row = new QHBoxLayout;
    // The row goes in only when the layout is a box layout; in any other layout the controls are
    // still built and filled but placed by nobody here.
    if (auto *box = qobject_cast<QBoxLayout *>(layout))
        box->addLayout(row);
    auto *form = new QFormLayout;
    row->addLayout(form);
    // A column combo, because params sends column 0 of the chosen item, not its shown text.
    cmbProgram = new TColumnComboBox(window, QStringLiteral("cmbProgram"));
    cmbAngkatan = spcCombo(window, "cmbAngkatan");
    form->addRow(QStringLiteral("PROGRAM"), cmbProgram);
    form->addRow(angkatanLabel, cmbAngkatan);
    auto *period = new QGroupBox(QStringLiteral("Periode Perkuliahan"), window);
    auto *pl = new QFormLayout(period);
    cmbThakad = spcCombo(period, "cmbThakad");
    cmbSemester = spcCombo(period, "cmbSemester");
    cmbPerkuliahan = spcCombo(period, "cmbPerkuliahan");
    pl->addRow(QStringLiteral("Tahun Vevuzova"), cmbThakad);
    pl->addRow(QStringLiteral("Semester"), cmbSemester);
    pl->addRow(QStringLiteral("Perkuliahan"), cmbPerkuliahan);
    row->addWidget(period);

    // The combos are filled after they are placed in the form; nothing here picks an item, so each
    // starts as its fill leaves it.
    FillColumnCombo(cmbProgram, QStringLiteral("select f_kode, f_nama from k_programpendidikan"));
    FillCohortYearCombo(cmbAngkatan);
    FillThakadCombo(cmbThakad);
    FillSemesterCawuCombo(cmbSemester);
    FillPerkuliahanCombo(cmbPerkuliahan);
}

QString TSpcSelection::listSql(Intake intake)
{
    // The period is matched as one row of three values; Intake::UpTo gives "f_angkatan <=
    // :angkatan", From gives ">=", so with intake year X, UpTo lists X and the years before it.
    return QStringLiteral(" select * from v_spc_export   where (f_thakad, f_semester, f_perkuliahan) = (:thakad, "
                          ":semester, :perkuliahan)  and f_programpendidikan = :programpendidikan  and f_angkatan ") +
           (intake == Intake::UpTo ? QStringLiteral("<=") : QStringLiteral(">=")) +
           QStringLiteral(" :angkatan  order by f_jurusan_id, f_progdi_id, f_angkatan, f_payee_id ");
}

StatementParams TSpcSelection::params() const
{
    // Semester and teaching mode are positions plus one: the second item sends 2, and an empty
    // combo (index -1) sends 0. Year and intake are sent as shown text.
    return {{QStringLiteral("thakad"), cmbThakad->currentText()},
            {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
            {QStringLiteral("perkuliahan"), cmbPerkuliahan->currentIndex() + 1},
            {QStringLiteral("programpendidikan"), cmbProgram->selectedText(0)},
            {QStringLiteral("angkatan"), cmbAngkatan->currentText()}};
}

QStringList spcAmountHeaders()
{
    const QStringList fees{QStringLiteral("BKKFM"),     QStringLiteral("BPKP"),          QStringLiteral("SPP"),
                           QStringLiteral("U.PRAKTEK"), QStringLiteral("U.PANGKAL"),     QStringLiteral("EMAIL"),
                           QStringLiteral("PAKAIAN/JAKET"), QStringLiteral("KTM"),       QStringLiteral("KOPMA"),
                           QStringLiteral("WISUDA")};
    QStringList h;
    for (int k = 0; k < fees.size(); ++k)
        h << QStringLiteral("AMOUNT_%1\n%2").arg(k + 1).arg(fees[k]);
    return h;
}

void formatSpcAmounts(GridFill &fill, int firstAmount, int lastAmount)
{
    // Bounds are inclusive: 3 and 12 format ten columns; every other column gets an empty text
    // back from the callback.
    fill.format = [firstAmount, lastAmount](int column, const Field &f) {
        return column >= firstAmount && column <= lastAmount ? FormatAmount(f.asString()) : QString();
    };
}
