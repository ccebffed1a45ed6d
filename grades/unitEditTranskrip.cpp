/*
 * Edits a student's transcript letters in place. TNimLookup finds the student, and its looked
 * callback lists the rows with a non-null letter. The grid's lock hook lets only rows with an id
 * and the source "KRS" be edited. Each accepted letter goes straight to t_transkrip with the login
 * user, computer and time, and the row's stamp cells are updated to match. A double-click outside
 * the letter column opens the row's change history.
 */
#include "grades/unitEditTranskrip.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "grades/markentry.h"
#include "grades/nimlookup.h"
#include "grades/studentgrades.h"
#include "grades/unitTranskripHistori.h"
#include "platform/clock.h"
#include "platform/handlers.h"
#include "platform/markentrygrid.h"
#include "platform/mdi.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList editTranskripHeaders()
{
    return {QStringLiteral("NO"),       QStringLiteral("ID"),         QStringLiteral("KODEMK"),
            QStringLiteral("MATAKULIAH"), QStringLiteral("SKS"),      QStringLiteral("PERIODE"),
            QStringLiteral("SEMESTER"), QStringLiteral("NILAI"),      QStringLiteral("ASAL NILAI"),
            QStringLiteral("USERNAME"), QStringLiteral("KOMPUTER"),   QStringLiteral("LAST UPDATE")};
}

} // namespace

TfrmEditTranskrip::TfrmEditTranskrip(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEditTranskrip", QStringLiteral("Edit Nilai Transkrip"), &Image1);
    // Only the lookup's default query is used here; its department, looked and forgotten callbacks
    // are set below.
    Lookup = new TNimLookup(this, 13);
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    Label4 = Lookup->addHeader(layout, {btnKeluar}, QStringLiteral("KLIK GANDA UNTUK MELIHAT HISTORI PERUBAHAN NILAI"));
    // The letter column is the one the grid lets the user type into.
    Grid = makeLetterGrid(this, ColNilai);
    // The hook returns true to lock a row, so every row that CanEditRow refuses is locked.
    Grid->setRowLockHook([this](int row) { return !CanEditRow(row); });
    // writeLetter returns true on every path, so each typed letter is accepted.
    Grid->setValidate([this](int, int row, const QString &, const QString &text) { return writeLetter(row, text); });
    layout->addWidget(Grid, 1);
    ResetTranskripGrid();

    Lookup->departmentChanged = [this] { ResetTranskripGrid(); };
    Lookup->looked = [this] { LoadTranskrip(); };
    Lookup->forgotten = [this] { ResetTranskripGrid(); };
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int col, int row) { showHistory(col, row); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    Lookup->fill();
}

void TfrmEditTranskrip::ResetTranskripGrid()
{
    Grid->ResetGrid(editTranskripHeaders());
    // A width of 0 hides the ids, but they stay in the cells for CanEditRow, writeLetter and
    // showHistory.
    Grid->setColWidth(ColId, 0);
}

void TfrmEditTranskrip::LoadTranskrip()
{
    const QString student = Lookup->studentId();
    if (student.isEmpty())
        return;
    ResetTranskripGrid();
    GridFill fill;
    fill.idField = QStringLiteral("f_transkrip_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2},        {QStringLiteral("f_namamk"), 3},
                   {QStringLiteral("f_sks"), 4},           {QStringLiteral("f_thakad"), 5},
                   {QStringLiteral("f_semester"), 6},      {QStringLiteral("f_nilaihuruf"), ColNilai},
                   {QStringLiteral("fn_sumbernilai"), ColAsal}, {QStringLiteral("f_username"), ColUser},
                   {QStringLiteral("f_komputer"), ColKomputer}, {QStringLiteral("f_tanggalupdate"), ColTanggal}};
    fill.format = [](int column, const Field &f) { return column == ColTanggal ? changeStamp(f) : QString(); };
    // Unlike the alumni transcript, this filter lists a row whose letter is an empty string, so it
    // can still be graded here.
    Grid->Fill(editTranskripHeaders(),
               nativeRows(QStringLiteral("select  * from v_transkrip  where f_mahasiswa_id = :mahasiswa_id and "
                                         "f_nilaihuruf is not null  order by f_semestermk asc, f_namamk "),
                          {{QStringLiteral("mahasiswa_id"), student.toInt()}}),
               fill);
    Grid->setColWidth(ColId, 0);
}

bool TfrmEditTranskrip::CanEditRow(int row) const
{
    // A row is editable only when it has an id and its source text is exactly "KRS"; a blank row
    // or a row from any other source is locked.
    return !Grid->Cells(ColId, row).isEmpty() && Grid->Cells(ColAsal, row) == u"KRS";
}

bool TfrmEditTranskrip::writeLetter(int row, const QString &letter)
{
    const QString id = Grid->Cells(ColId, row);
    // A row with no id has nothing to update, so the edit is accepted without any write.
    if (id.isEmpty())
        return true;
    // The stamp is written with the server's now().
    execNative(QStringLiteral("update t_transkrip set f_nilaihuruf = :huruf,  f_username = :username,  f_komputer = "
                              ":komputer,  f_tanggalupdate = now()  where f_transkrip_id = :id"),
               {{QStringLiteral("huruf"), letter},
                {QStringLiteral("username"), LoginUserName.str()},
                {QStringLiteral("komputer"), LoginComputer.str()},
                {QStringLiteral("id"), id.toInt()}});
    // The shown stamp uses the local clock, so it can differ from the stored one until the list is
    // reloaded.
    Grid->setCell(ColUser, row, LoginUserName.str());
    Grid->setCell(ColKomputer, row, LoginComputer.str());
    Grid->setCell(ColTanggal, row, FormatDateTime(QStringLiteral("DD MMM YYYY hh:mm"), Now()));
    return true;
}

void TfrmEditTranskrip::showHistory(int col, int row)
{
    // Double-clicks are ignored on the letter column, where a double-click edits, on the header
    // row and on rows without an id.
    if (col == ColNilai || row < 1 || Grid->Cells(ColId, row).isEmpty())
        return;
    // The history window is opened for the row's transcript id, centred on screen and shown
    // modally.
    auto *history = new TfrmHistoriTranskrip(Grid->Cells(ColId, row), this);
    centreOnScreen(history);
    showModalAndFree(history);
}
