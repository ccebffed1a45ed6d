/*
 * Builds the semester-evaluation window on the shared class-evaluation base, which supplies the
 * class chain, the grid, the browse button and the button row. Browsing fills the grid with one
 * row per student of the chosen class. Six database functions are evaluated for each student, for
 * the chosen academic year and semester with a fixed last argument of 1. Processing walks the grid
 * twice: first it calls the evaluation function for each row, then the IPK function, and then it
 * reloads. Export writes the grid as a workbook and reloads only when the save succeeds.
 */
#include "grades/unitEvaluasiSemester.h"

#include "database/datamodule.h"
#include "database/dialogs.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "grades/gridexport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Eleven captions, one per grid column. LoadEvaluasiList writes its fields into columns 2 to 10 by
// position, so the order here must stay in step with that field list.
QStringList evaluasiHeaders()
{
    return {QStringLiteral("NO"),          QStringLiteral("ID"),          QStringLiteral("NIM"),
            QStringLiteral("NAMA"),        QStringLiteral("ANGKATAN"),    QStringLiteral("SKS PROGRAM"),
            QStringLiteral("IPS"),         QStringLiteral("STATUS LULUS"), QStringLiteral("JML MATAKULIAH"),
            QStringLiteral("JML ENTRI NILAI"), QStringLiteral("KOMPENSASI")};
}

} // namespace

TfrmEvaluasiSemester::TfrmEvaluasiSemester(QWidget *parent)
    : TClassEvaluationWindow(parent, "frmEvaluasiSemester", QStringLiteral("Evaluasi Semester"),
                             TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Kurikulum |
                                 TClassChain::Thakad | TClassChain::Semester | TClassChain::Paket |
                                 TClassChain::Kelas)
{
    btnEvaluasi = makeButton(this, "btnEvaluasi", QStringLiteral("&Proses Evaluasi"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Export"));
    // Positions 1 and 2 place the two new actions right after the first widget already in the row.
    buttons_->insertWidget(1, btnEvaluasi);
    buttons_->insertWidget(2, BitBtn1);
    lblHint = new QLabel(QStringLiteral("Klik Ganda untuk melihat detail nilai semester"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: red"));
    // Inserting before the last widget keeps whatever closes the row at its end.
    buttons_->insertWidget(buttons_->count() - 1, lblHint);
    // Column 3 holds the student name and is the only column set to left alignment here.
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    ResetEvaluasiGrid();

    // Every choice but the curriculum empties the list until "&Browse"; another semester
    // puts the package back on "1" first.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Semester)
            Chain->cmbSemesterMK->setCurrentIndex(0);
        if (part != TClassChain::Kurikulum)
            ResetEvaluasiGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadEvaluasiList(); });
    onSignal(btnEvaluasi, &QPushButton::clicked, this, [this] { ProsesEvaluasi(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Export(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this,
             [this](int row) { showPeriodGrades(row, "frmEvaluasiSemester1", QStringLiteral("f_namamk")); });
}

void TfrmEvaluasiSemester::ResetEvaluasiGrid()
{
    Grid->ResetGrid(evaluasiHeaders());
}

void TfrmEvaluasiSemester::LoadEvaluasiList()
{
    // Each function takes the student id, the academic year, the semester and a fixed 1. The
    // ordering puts the newest intake first, then sorts by name within each intake.
    const QString sql = classStudentsSql(
        QStringLiteral(", fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)),f_progdi_id  , "
                       "fn_jumlahentrinilai(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_jumlahmatakuliahsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_kompensasisemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_ips(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_lulussemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) "),
        QStringLiteral("f_angkatan desc, f_nama asc"));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    // Column 0 is the row number and column 1 the id, so values start at 2. Each field takes the
    // next column in list order: f_nim lands in 2, fn_skssemester in 5 (SKS PROGRAM), fn_ips in 6
    // (IPS) and fn_kompensasisemester in 10.
    int col = 2;
    for (const char *f : {"f_nim", "f_nama", "f_angkatan", "fn_skssemester", "fn_ips", "fn_lulussemester",
                          "fn_jumlahmatakuliahsemester", "fn_jumlahentrinilai", "fn_kompensasisemester"})
        fill.fields.append({QString::fromLatin1(f), col++});
    // classParams binds the chain's current choices to the placeholders named in this SQL.
    fillNative(Grid, evaluasiHeaders(), sql, classParams(sql), fill);
}

void TfrmEvaluasiSemester::ProsesEvaluasi()
{
    CloseAdoConnection();
    // The year and semester are read once here. The params lambdas below capture these locals by
    // reference, and they are only called inside walkCalls while the locals are alive.
    const QString thakad = Chain->thakad();
    const int semester = Chain->semester();
    BatchWalk walk;
    walk.followRow = true;
    // Every student's semester first: the IPK reads the transcript rows the evaluation posts.
    RowCall evaluate;
    evaluate.sql = QStringLiteral("select fn_evaluasisemester(:mahasiswa_id, :thakad, cint2(:semester), cint2(1))");
    evaluate.params = [&](int row) {
        // The id in column 1 is converted to an int for this call. The IPK call below passes the
        // cell text and casts it in SQL with cint instead.
        return StatementParams{{QStringLiteral("mahasiswa_id"), Grid->Cells(1, row).toInt()},
                               {QStringLiteral("thakad"), thakad},
                               {QStringLiteral("semester"), semester}};
    };
    walkCalls(*Grid, walk, evaluate);
    RowCall gpa;
    gpa.sql = QStringLiteral("select fn_ipk(cint(:mahasiswa_id))");
    gpa.params = [&](int row) { return StatementParams{{QStringLiteral("mahasiswa_id"), Grid->Cells(1, row)}}; };
    walkCalls(*Grid, walk, gpa);
    // Reloading shows the IPS, results and counts that the two walks have just posted.
    LoadEvaluasiList();
}

QString TfrmEvaluasiSemester::exportName() const
{
    // selectedText(2) takes the programme text from the combo's third column, and the current date
    // follows in ddMMyyyy form.
    return QStringLiteral("EvaluasiMarkSheet_") + Chain->cmbProgdi->selectedText(2) + u'_' +
           Now().date().toString(QStringLiteral("ddMMyyyy"));
}

void TfrmEvaluasiSemester::Export()
{
    // The list is reloaded only when the workbook was actually written.
    if (saveGridAsWorkbook(*Grid, exportName(), QStringLiteral("XLS (*.xls)")))
        LoadEvaluasiList();
}
