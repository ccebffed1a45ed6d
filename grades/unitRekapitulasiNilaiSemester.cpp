/*
 * Builds the semester grade recap of one class package. ResetRekapGrid reads the package's courses
 * from the schedule and lays out twelve fixed columns plus a letter column and a product column
 * per course. LoadRekapStudents appends one row per student with the period's absence, behaviour,
 * pass-status and IP figures. FillRekapGrades then walks those rows to place each student's
 * letters and sum the products. Browse runs the three in that order, because the grade walk needs
 * both courseIds_ and the student id in column 1. Any change of the class chain resets the grid to
 * the course headers.
 */
#include "grades/unitRekapitulasiNilaiSemester.h"

#include "database/statements.h"
#include "database/textroutines.h"
#include "grades/gridexport.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The twelve leading columns, in the order the enum expects: IZIN is 4, T.IZIN 5, JUMLAH 6, AM x
// SKS 10 and IP 11, so the course columns start at 12. A header added or moved here shifts every
// later column, and the enum and the fill maps below must follow it.
QStringList rekapFixedHeaders()
{
    return {QStringLiteral("NO"),
            QStringLiteral("ID"),
            QStringLiteral("NIM"),
            QStringLiteral("NAMA"),
            QStringLiteral("IZIN"),
            QStringLiteral("T.IZIN"),
            QStringLiteral("JUMLAH"),
            QStringLiteral("KELAKUAN"),
            QStringLiteral("STATUS LULUS \nSMT SEBELUMNYA "),
            QStringLiteral("STATUS LULUS \nSMT SEKARANG"),
            QStringLiteral("AM x SKS"),
            QStringLiteral("IP")};
}

// The package selector of the recap: "1" to "12", none chosen.
void fillRekapPaket(QComboBox *cmb)
{
    cmb->clear();
    for (int i = 1; i <= 12; ++i)
        cmb->addItem(QString::number(i));
    cmb->setCurrentIndex(-1);
}

} // namespace

TfrmRekapitulasiNilaiSemester::TfrmRekapitulasiNilaiSemester(QWidget *parent)
    : TClassEvaluationWindow(parent, "frmRekapitulasiNilaiSemester", QStringLiteral("Rekapitulasi Nilai Semester"),
                             TClassChain::WithClass)
{
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Export"));
    // Index 1 puts the Export button second in the inherited button row.
    buttons_->insertWidget(1, BitBtn1);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // Every curriculum, standing on the current one, whatever the programme.
    FillKurikulumCombo(Chain->cmbKurikulum);
    fillRekapPaket(Chain->cmbSemesterMK);
    ResetRekapGrid();

    // Only a department or programme change refills the curriculum list, and the previous
    // curriculum is chosen again if it is still listed. Every change, these included, rebuilds the
    // grid headers from the courses.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan || part == TClassChain::Progdi) {
            // Read before the refill, because replacing the items loses the selection.
            const QString kurikulum = Chain->kurikulum();
            FillKurikulumCombo(Chain->cmbKurikulum);
            if (!kurikulum.isEmpty())
                Chain->cmbKurikulum->setCurrentText(kurikulum);
        }
        ResetRekapGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Export(); });
    // The dialog shows the double-clicked student's courses, with the IP taken from column 11 of
    // that row.
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        showPeriodGrades(row, "frmRekapitulasiNilaiSemester1", QStringLiteral(" f_matakuliah_id"),
                         QStringLiteral("IP Semester"), Grid->Cells(ColIp, row));
    });
}

void TfrmRekapitulasiNilaiSemester::ResetRekapGrid()
{
    // One row per course the schedule lists for the chain's selections, ordered by course id; that
    // order fixes the order of the course column pairs.
    const QString sql = QStringLiteral(
        "select f_matakuliah_id, f_namamk, f_sks  from v_jadwal where (f_kurikulum, f_progdi_id, f_kelas, f_paket, "
        "f_thakad, f_semester, f_perkuliahan) = (:kurikulum, :progdi_id, :kelas, :paket, :thakad, :semester, "
        ":perkuliahan) order by f_matakuliah_id ");
    Dataset courses = nativeRows(sql, classParams(sql));
    QStringList headers = rekapFixedHeaders();
    // Cleared before refilling, so index k in courseIds_ is always the k-th course pair in the
    // headers; ids 101, 205 and 310 give columns 12–13, 14–15 and 16–17.
    courseIds_.clear();
    for (courses.First(); !courses.Eof(); courses.Next()) {
        courseIds_.append(int(courses.FieldByName(QStringLiteral("f_matakuliah_id")).asInteger()));
        headers << courses.FieldByName(QStringLiteral("f_namamk")).asString()
                << courses.FieldByName(QStringLiteral("f_sks")).asString();
    }
    Grid->ResetGrid(headers);
    // The header row's height leaves room for the two-line pass-status headers.
    Grid->setRowHeight(0, 40);
}

void TfrmRekapitulasiNilaiSemester::LoadRekapStudents()
{
    // The fill map below reads the unaliased function columns under the functions' own names.
    const QString sql = classStudentsSql(
        QStringLiteral("   , fn_ips(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_statuslulussemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_statuslulussemesterlalu(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_totaltanpaizinsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_kelakuansemestermhs(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_totalizinsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) "),
        QStringLiteral("f_angkatan desc, f_nama asc"));
    // NO, JUMLAH, AM x SKS and the course columns are not in this map; FillRekapGrades and the
    // renumbering write them.
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},
                   {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("fn_totalizinsemester"), ColIzin},
                   {QStringLiteral("fn_totaltanpaizinsemester"), ColTanpaIzin},
                   {QStringLiteral("fn_kelakuansemestermhs"), 7},
                   {QStringLiteral("fn_statuslulussemesterlalu"), 8},
                   {QStringLiteral("fn_statuslulussemester"), 9},
                   {QStringLiteral("fn_ips"), ColIp}};
    Grid->AppendRows(nativeRows(sql, classParams(sql)), fill);
}

void TfrmRekapitulasiNilaiSemester::FillRekapGrades()
{
    const QString sql = QStringLiteral(
        " select f_matakuliah_id, f_nilaihuruf, f_sks, fn_nilaimutu(f_nilaihuruf)*f_sks as fn_nilaimutu  from "
        "v_krsmatakuliah where  f_mahasiswa_id = :mahasiswa_id and  (f_thakad, f_semester, f_perkuliahan,f_paket, "
        "f_kelas, f_kurikulum) =  (:thakad, :semester, :perkuliahan,:paket, :kelas, :kurikulum)   order by "
        "f_matakuliah_id");
    BatchWalk walk;
    walk.followRow = true;
    walk.busy = {btnBrowse, BitBtn1};
    // The recap reads each student's grades and stores nothing: its account says so.
    WalkAccount read(QStringLiteral("dibaca"));
    walk.account = &read;
    // The lambda runs once per grid row, and each row queries its own student's registered courses
    // for the same package and period.
    walkRows(*Grid, walk, [&](int row) {
        StatementParams p = classParams(sql);
        // The student id is read from the ID column, which is hidden later.
        p.append({QStringLiteral("mahasiswa_id"), TextToInt(Grid->Cells(1, row))});
        Dataset rs = nativeRows(sql, p);
        // Each letter goes under its own course, so a course the student is not registered
        // on stays empty instead of taking the next course's letter.
        qint64 total = 0;
        for (rs.First(); !rs.Eof(); rs.Next()) {
            const int k = courseIds_.indexOf(int(rs.FieldByName(QStringLiteral("f_matakuliah_id")).asInteger()));
            // A registered course with no column in this recap is skipped, and it also stays out
            // of the total.
            if (k < 0)
                continue;
            const Field product = rs.FieldByName(QStringLiteral("fn_nilaimutu"));
            // Course k's letter goes to column 12 + 2k and its product to the next column; k = 1
            // gives columns 14 and 15.
            Grid->setCell(FirstCourseCol + 2 * k, row, rs.FieldByName(QStringLiteral("f_nilaihuruf")).asString());
            Grid->setCell(FirstCourseCol + 2 * k + 1, row, product.asString());
            total += product.asInteger();
        }
        Grid->setCell(ColAmSks, row, QString::number(total));
        // JUMLAH is IZIN plus T.IZIN as loaded; an empty or non-numeric cell counts as 0.
        Grid->setCell(ColJumlah, row,
                      QString::number(qint64(TextToIntDef0(Grid->Cells(ColIzin, row))) +
                                      TextToIntDef0(Grid->Cells(ColTanpaIzin, row))));
    });
    Grid->AutoSizeColumns(10);
    // Hides the ID column. This comes after the autosize so that it is the last width the column
    // gets.
    Grid->setColWidth(1, 0);
    Grid->Renumber();
}

void TfrmRekapitulasiNilaiSemester::Browse()
{
    ResetRekapGrid();
    // When the schedule has no courses, the grid keeps only its fixed headers and no students are
    // loaded.
    if (courseIds_.isEmpty())
        return;
    LoadRekapStudents();
    FillRekapGrades();
    // The first four columns, NO to NAMA, stay fixed while the course columns scroll.
    Grid->setFixedCols(4);
    Grid->viewport()->update();
}

QString TfrmRekapitulasiNilaiSemester::exportName() const
{
    // For example, programme text TI, package 3 and class A give Eval_TI_Kelas_3A.xls.
    return QStringLiteral("Eval_") + Chain->cmbProgdi->selectedText(2) + QStringLiteral("_Kelas_") + Chain->paket() +
           Chain->kelas() + QStringLiteral(".xls");
}

void TfrmRekapitulasiNilaiSemester::Export()
{
    // The grid is rebuilt whether or not the file was written.
    try {
        saveGridAsWorkbook(*Grid, exportName(), QStringLiteral("Excel File (*.xls)"));
    } catch (...) {
        // The exception is rethrown after the rebuild, so the caller still sees the failure.
        Browse();
        throw;
    }
    Browse();
}
