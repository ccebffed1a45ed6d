/*
 * Adds the semester-marks behaviour to the shared student list. A double-click passes the row's
 * student id, intake year and the list's programme type to a period picker. The picker fills its
 * year, semester and teaching-mode combos from a selector chain that starts at the intake year. On
 * "&Tampilkan" it opens a marks dialog for the chosen period. That dialog runs two queries with
 * the same student, year and semester: the course marks, which also filter by teaching mode, and
 * the semester IPS, which does not.
 */
#include "grades/unitNilaiMahasiswa.h"

#include "database/statements.h"
#include "grades/studentgrades.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/selectorchain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNilaiMahasiswa::TfrmNilaiMahasiswa(QWidget *parent)
    : TStudentGradeList(parent, "frmNilaiMahasiswa", QStringLiteral("Browse Nilai Semester"),
                        QStringLiteral("  Klik Ganda Untuk Melihat Histori Nilai Mahasiswa"))
{
}

void TfrmNilaiMahasiswa::openStudent(int row)
{
    // The intake-year text goes through toInt, so a non-numeric cell gives 0 as the chain's first
    // year.
    auto *picker = new TfrmNilaiMahasiswa1(Grid->Cells(ColId, row), Grid->Cells(ColAngkatan, row).toInt(),
                                           programmeType(), this);
    centreOnScreen(picker);
    showModalAndFree(picker);
}

TfrmNilaiMahasiswa1::TfrmNilaiMahasiswa1(const QString &studentId, int intakeYear, const QString &programmeType,
                                         QWidget *parent)
    : QDialog(parent), studentId_(studentId)
{
    setObjectName(QStringLiteral("frmNilaiMahasiswa1"));
    setWindowTitle(QStringLiteral("Pilih Periode Histori Nilai "));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    TSelectorChain::Options period;
    period.parts = TSelectorChain::Thakad | TSelectorChain::Semester | TSelectorChain::Perkuliahan;
    period.layout = TSelectorChain::Layout::Form;
    period.programmeType = programmeType;
    period.firstYear = intakeYear;
    // The combos are read from the chain below and then kept as members, so Tampilkan can read
    // them after the constructor returns.
    auto *chain = new TSelectorChain(period, group);
    (new QVBoxLayout(group))->addWidget(chain);
    cmbThakad = chain->cmbThakad;
    cmbSemester = chain->cmbSemester;
    cmbPerkuliahan = chain->cmbPerkuliahan;
    layout->addWidget(group);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Tampilkan"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("&Batal"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    // Filling runs once all widgets are in the layout, and before the dialog is sized, so the
    // fixed size accounts for the filled combos.
    chain->fill();
    centreAtFixedSize(this);
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Tampilkan(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNilaiMahasiswa1::Tampilkan()
{
    if (cmbThakad->currentText().isEmpty())
        return;
    // Semester and teaching mode are sent as their 1-based combo position, so the combos' item
    // order must match the database codes. For example, picking the second semester entry sends 2.
    auto *history = new TfrmHistoriNilai(studentId_, cmbThakad->currentText(), cmbSemester->currentIndex() + 1,
                                         cmbPerkuliahan->currentIndex() + 1, this);
    centreOnScreen(history);
    showModalAndFree(history);
}

TfrmHistoriNilai::TfrmHistoriNilai(const QString &studentId, const QString &thakad, int semester, int perkuliahan,
                                   QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistoriNilai"));
    setWindowTitle(QStringLiteral("Histori Nilai Mahasiswa"));
    txtIPS = new QLabel(QStringLiteral("0"), this);
    txtIPS->setObjectName(QStringLiteral("txtIPS"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Tutup"));
    Grid = new TStringGrid(this);
    layoutStudentGrades(this, QStringLiteral("Indeks Prestasi Semester "), txtIPS, BitBtn1, Grid);

    // These three values are shared by both queries. Only the marks query adds :perkuliahan, so
    // the IPS applies to the whole semester.
    const StatementParams period = {{QStringLiteral("mahasiswa_id"), studentId.toInt()},
                                    {QStringLiteral("thakad"), thakad},
                                    {QStringLiteral("semester"), semester}};
    GridFill fill;
    fill.fields = {{QStringLiteral("f_kodemk"), 1}, {QStringLiteral("f_namamk"), 2},     {QStringLiteral("f_tugas"), 3},
                   {QStringLiteral("f_uts"), 4},    {QStringLiteral("f_uas"), 5},        {QStringLiteral("f_nilaiakhir"), 6},
                   {QStringLiteral("f_nilaihuruf"), 7}};
    // The query selects every column, but only the seven mapped fields are placed, in grid columns
    // 1 to 7, sorted by course name.
    Grid->Fill({QStringLiteral("NO"), QStringLiteral("KODEMK"), QStringLiteral("MATAKULIAH"), QStringLiteral("TUGAS"),
                QStringLiteral("UTS"), QStringLiteral("UAS"), QStringLiteral("NILAI AKHIR"),
                QStringLiteral("HURUF MUTU")},
               nativeRows(QStringLiteral("select   * from v_krshistori where (f_mahasiswa_id, f_thakad, f_semester, "
                                         "f_perkuliahan) =  (:mahasiswa_id, :thakad, :semester, :perkuliahan) order by "
                                         "f_namamk "),
                          period + StatementParams{{QStringLiteral("perkuliahan"), perkuliahan}}),
               fill);
    const Dataset ips = readNativeRow(QStringLiteral("select   f_ips  from t_mahasiswahistori where (f_mahasiswa_id, "
                                                     "f_thakad, f_semester) =  (:mahasiswa_id, :thakad, :semester )  "),
                                      period);
    // When there is no history row for the period, txtIPS keeps its initial text 0.
    if (!ips.IsEmpty())
        txtIPS->setText(ips.cell(0, 0).asString());
}
