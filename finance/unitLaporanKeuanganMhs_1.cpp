/*
 * Reports one student's finances for one chosen period. The constructor builds a group box of
 * year, semester and course-type combos beside the shared header and fills them. It also refills
 * the semester combo whenever a department is chosen. reportRows binds the student and the chosen
 * period.
 */
#include "finance/unitLaporanKeuanganMhs_1.h"

#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TfrmLaporanKeuanganMhs_1::TfrmLaporanKeuanganMhs_1(QWidget *parent)
    : TStudentFinanceReport(parent, "frmLaporanKeuanganMhs_1", QStringLiteral("Laporan Keuangan Mahasiswa Per Semester"),
                            10, 1)
{
    auto *period = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *pl = new QGridLayout(period);
    const char *names[] = {"cmbThakad", "cmbSemester", "cmbPerkuliahan"};
    const char *labels[] = {"Tahun Vevuzova", "Semester", "Perkuliahan"};
    // Pointers to the member pointers let one loop create, name and lay out all three combos, each
    // with its label in column 0 and the combo in column 1 of row i.
    QComboBox **combos[] = {&cmbThakad, &cmbSemester, &cmbPerkuliahan};
    for (int i = 0; i < 3; ++i) {
        *combos[i] = new QComboBox(period);
        (*combos[i])->setObjectName(QString::fromLatin1(names[i]));
        pl->addWidget(new QLabel(QString::fromLatin1(labels[i]), period), i, 0);
        pl->addWidget(*combos[i], i, 1);
    }
    // The period box sits at row 0, column 2 of the header grid, spanning 4 rows and 1 column.
    headerGrid()->addWidget(period, 0, 2, 4, 1);
    // Called once before the connection, so the semester combo is filled for the department
    // selected at start.
    cmbJurusanClick();
    FillThakadCombo(cmbThakad);
    FillPerkuliahanCombo(cmbPerkuliahan);
    onSignal(cmbJurusan, &TColumnComboBox::chosen, this, [this] { cmbJurusanClick(); });
}

void TfrmLaporanKeuanganMhs_1::cmbJurusanClick()
{
    // Column 5 of the chosen department's row is passed as it stands.
    FillSemesterComboByProgramme(cmbSemester, cmbJurusan->selectedText(5));
}

TStudentFinanceReport::ReportRows TfrmLaporanKeuanganMhs_1::reportRows() const
{
    // Semester and course type bind as combo index + 1, so the third semester entry binds 3; the
    // combos' order must match the codes. An empty or non-numeric student id binds 0.
    return {QStringLiteral("select *,fn_namaprogdi(f_progdi_id), fn_namajurusan(f_jurusan_id),  "
                           "fn_semester(f_semester,'A'), fn_perkuliahan(f_perkuliahan)  from v_keuanganmhs where "
                           "(f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan) = (:id, :thakad, :semester, "
                           ":perkuliahan) order by f_jeniskeuangan_id, f_debetkredit desc, f_tanggal asc"),
            {{QStringLiteral("id"), studentId().toInt()},
             {QStringLiteral("thakad"), cmbThakad->currentText()},
             {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
             {QStringLiteral("perkuliahan"), cmbPerkuliahan->currentIndex() + 1}},
            QStringLiteral("LaporanKeuanganMhs_1.cds"),
            QStringLiteral("rptKeuanganMHS.frf")};
}
