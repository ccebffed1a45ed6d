/*
 * Lets an operator pick a transfer student through the number lookup and set, course by course,
 * the letter that counts for each course. The lookup drives the grid: a found student loads the
 * courses and the credit total, a department change empties the grid, and a forgotten student also
 * clears the total. An edited letter cell goes through recordLetter, which writes to the database
 * before the row is flagged and the total is read again from the database.
 */
#include "grades/unitTranskripPindahan.h"

#include "database/loginstate.h"
#include "database/statements.h"
#include "grades/nimlookup.h"
#include "grades/studentgrades.h"
#include "platform/handlers.h"
#include "platform/markentrygrid.h"
#include "platform/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList pindahanHeaders()
{
    // The order must match the enum: ID is column 1 (ColId), NILAI is column 6 (ColNilai) and FLAG
    // is column 7 (ColFlag).
    return {QStringLiteral("NO"),       QStringLiteral("ID"),  QStringLiteral("KODEMK"), QStringLiteral("MATAKULIAH"),
            QStringLiteral("SEMESTER"), QStringLiteral("SKS"), QStringLiteral("NILAI"),  QStringLiteral("FLAG")};
}

} // namespace

TfrmTranskripPindahan::TfrmTranskripPindahan(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmTranskripPindahan",
                                      QStringLiteral("Input / Edit Penyetaraan Nilai Mahasiswa Pindahan "), &Image1);
    Lookup = new TNimLookup(this, 15);
    edtSKSPindahan = makeEdit(this, "edtSKSPindahan");
    edtSKSPindahan->setReadOnly(true);
    Lookup->form->addWidget(new QLabel(QStringLiteral("TOTAL SKS PENYETARAAN"), this), 4, 0);
    Lookup->form->addWidget(edtSKSPindahan, 4, 1);
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    // The window prints nothing: the button stays, switched off, where the operator expects it.
    btnCetak->setEnabled(false);
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    Label4 = Lookup->addHeader(layout, {btnCetak, btnKeluar},
                               QStringLiteral("BILA NILAI YANG DIMASUKKAN SALAH SEGERA HAPUS KEMBALI"));
    Grid = makeLetterGrid(this, ColNilai);
    Grid->setSavedFlagColumn(ColFlag, Qt::yellow);
    // A row with no course id is locked, so only rows loaded from the database take a letter.
    Grid->setRowLockHook([this](int row) { return Grid->Cells(ColId, row).isEmpty(); });
    // The edit is kept whenever recordLetter returns, and it returns true in every case.
    Grid->setValidate([this](int, int row, const QString &, const QString &text) { return recordLetter(row, text); });
    layout->addWidget(Grid, 1);
    ResetMatakuliahGrid();

    Lookup->departmentChanged = [this] { ResetMatakuliahGrid(); };
    Lookup->looked = [this] {
        LoadMatakuliah();
        RefreshTotal();
    };
    Lookup->forgotten = [this] {
        ResetMatakuliahGrid();
        edtSKSPindahan->clear();
    };
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    Lookup->fill();
}

void TfrmTranskripPindahan::ResetMatakuliahGrid()
{
    Grid->ResetGrid(pindahanHeaders());
    // Width 0 hides the id and flag columns, while their cells stay readable to recordLetter and
    // the lock hook.
    Grid->setColWidth(ColId, 0);
    Grid->setColWidth(ColFlag, 0);
}

void TfrmTranskripPindahan::LoadMatakuliah()
{
    const QString student = Lookup->studentId();
    if (student.isEmpty())
        return;
    // Every course whose programme and curriculum pair equals the student's, ordered by semester
    // and then by course code. The sixth field is the student's current equivalence letter from
    // fn_nilaipindahan, and both :mahasiswa_id marks take the one binding.
    const Dataset rows = nativeRows(
        QStringLiteral("select f_matakuliah_id, f_kodemk, f_namamk, f_sks, f_semester "
                       ",fn_nilaipindahan(:mahasiswa_id,f_matakuliah_id)  from t_matakuliah  where (f_progdi_id, "
                       "f_kurikulum) = (select f_progdi_id, f_kurikulum from t_mahasiswa where "
                       "f_mahasiswa_id=:mahasiswa_id) order by f_semester, f_kodemk"),
        {{QStringLiteral("mahasiswa_id"), student.toInt()}});
    rows.SaveToFile(PathCds + QStringLiteral("transkrip.cds"));
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2},
                   {QStringLiteral("f_namamk"), 3},
                   {QStringLiteral("f_semester"), 4},
                   {QStringLiteral("f_sks"), 5},
                   {QStringLiteral("fn_nilaipindahan"), ColNilai}};
    fill.flagColumn = ColFlag;
    Grid->Fill(pindahanHeaders(), rows, fill);
    // Fill sets the columns anew, so the id and flag columns must be hidden again.
    Grid->setColWidth(ColId, 0);
    Grid->setColWidth(ColFlag, 0);
}

void TfrmTranskripPindahan::RefreshTotal()
{
    const QString student = Lookup->studentId();
    // With no student the field is cleared; otherwise it shows the total that fn_skspindahan
    // computes for the student.
    edtSKSPindahan->setText(student.isEmpty() ? QString()
                                              : nativeValue(QStringLiteral("select fn_skspindahan(:mahasiswa_id)"),
                                                            {{QStringLiteral("mahasiswa_id"), student.toInt()}}));
}

// A refused letter (an error the database raises) puts the cell's old letter back and
// leaves the row unflagged.
bool TfrmTranskripPindahan::recordLetter(int row, const QString &letter)
{
    // A row without a course id reaches no database call, yet the total is still read again and
    // the edit is accepted.
    if (!Grid->Cells(ColId, row).isEmpty()) {
        // Both ids are passed as text, the student's from the lookup and the course's from the
        // hidden cell, and cast with cint in the statement.
        execOdbc(QStringLiteral("select fn_prosesnilaipindahan(cint(:mahasiswa_id), cint(:matakuliah_id), :nilai, "
                                ":username, :komputer)"),
                 {{QStringLiteral("mahasiswa_id"), Lookup->studentId()},
                  {QStringLiteral("matakuliah_id"), Grid->Cells(ColId, row)},
                  {QStringLiteral("nilai"), letter},
                  {QStringLiteral("username"), LoginUserName.str()},
                  {QStringLiteral("komputer"), LoginComputer.str()}});
        Grid->MarkRowSaved(row);
    }
    RefreshTotal();
    return true;
}
