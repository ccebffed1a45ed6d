/*
 * Adds the cumulative-marks behaviour to the shared student list: a double-click opens one dialog
 * with the student's IPK and every transcript course. The dialog reads f_ipk into the label, then
 * fills the grid from v_transkrip. Database functions turn the semester and teaching-mode codes
 * into text, and rows are ordered by the course's semester and then by name.
 */
#include "grades/unitNilaiMahasiswaTranskrip.h"

#include "database/statements.h"
#include "grades/studentgrades.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QPushButton>

TfrmNilaiMahasiswaTranskrip::TfrmNilaiMahasiswaTranskrip(QWidget *parent)
    : TStudentGradeList(parent, "frmNilaiMahasiswaTranskrip", QStringLiteral("Browse Nilai Kumulatif"),
                        QStringLiteral("  Klik Ganda Untuk Melihat Nilai Kumulatif Mahasiswa"))
{
}

void TfrmNilaiMahasiswaTranskrip::openStudent(int row)
{
    // Column ColId holds the student id. The dialog is modal and freed once it closes.
    auto *grades = new TfrmNilaiMahasiswaTranskrip1(Grid->Cells(ColId, row), this);
    centreOnScreen(grades);
    showModalAndFree(grades);
}

TfrmNilaiMahasiswaTranskrip1::TfrmNilaiMahasiswaTranskrip1(const QString &studentId, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNilaiMahasiswaTranskrip1"));
    setWindowTitle(QStringLiteral("Nilai Kumulatif Mahasiswa"));
    txtIPS = new QLabel(QStringLiteral("0"), this);
    txtIPS->setObjectName(QStringLiteral("txtIPS"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Tutup"));
    Grid = new TStringGrid(this);
    layoutStudentGrades(this, QStringLiteral("Indeks Prestasi Kumulatif"), txtIPS, BitBtn1, Grid);

    const StatementParams student = {{QStringLiteral("mahasiswa_id"), studentId.toInt()}};
    // The label takes nativeValue's result directly, replacing the initial 0; unlike the period
    // dialog, there is no separate empty-row check here.
    txtIPS->setText(nativeValue(QStringLiteral("select f_ipk from t_mahasiswa where f_mahasiswa_id = :mahasiswa_id"),
                                student));
    GridFill fill;
    fill.fields = {{QStringLiteral("f_kodemk"), 1},    {QStringLiteral("f_namamk"), 2},
                   {QStringLiteral("f_thakad"), 3},    {QStringLiteral("fn_semester"), 4},
                   {QStringLiteral("fn_perkuliahan"), 5}, {QStringLiteral("f_nilaihuruf"), 6}};
    Grid->Fill({QStringLiteral("NO"), QStringLiteral("KODEMK"), QStringLiteral("MATAKULIAH"), QStringLiteral("PERIODE "),
                QStringLiteral("SEMESTER"), QStringLiteral("PERKULIAHAN"), QStringLiteral("NILAI")},
               nativeRows(QStringLiteral("select   *, fn_semester(f_semester,'A'), fn_perkuliahan(f_perkuliahan) from "
                                         "v_transkrip where (f_mahasiswa_id) =  (:mahasiswa_id) order by f_semestermk, "
                                         "f_namamk "),
                          student),
               fill);
}
