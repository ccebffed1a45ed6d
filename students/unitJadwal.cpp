/*
 * Manages the timetable of one period. A TClassChain selects department, programme, curriculum,
 * year, semester and teaching mode, and a grid shows the matching v_jadwal rows. Double-clicking
 * the grid's empty last row opens the new-schedule dialog; double-clicking the meeting or lecturer
 * cells of a filled row opens the matching dialog, and afterwards only that row is read again.
 * Checked rows are deleted together and the list is reloaded. Free functions share the headers,
 * the select text, the grid filling and the lookup of the open window with other code.
 */
#include "students/unitJadwal.h"

#include "database/errors.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "selectors/classchain.h"
#include "students/unitJadwal1.h"
#include "students/unitJadwalDosen.h"
#include "students/unitJadwalPertemuan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sixteen columns: 0 numbers the rows, 1 holds f_jadwal_id, 2 the check box, 7 the class built by
// kelasOf, and the rest come from JadwalFields.
const QStringList JadwalHeaders = {QStringLiteral("NO"),          QStringLiteral("ID"),
                                   QStringLiteral("CHECK"),       QStringLiteral("KODEMK"),
                                   QStringLiteral("MATAKULIAH "), QStringLiteral("SEMESTER "),
                                   QStringLiteral("SKS "),        QStringLiteral("KELAS"),
                                   QStringLiteral("HARI"),        QStringLiteral("JAM"),
                                   QStringLiteral("RUANG"),       QStringLiteral("DOSEN"),
                                   QStringLiteral("PESERTA"),     QStringLiteral("USERNAME"),
                                   QStringLiteral("KOMPUTER"),    QStringLiteral("TGL UPDATE")};

// The text ends with "FROM v_jadwal ", so each query appends only its where. The function columns
// are read back by the function names used in JadwalFields.
const QString Columns = QStringLiteral(
    "f_kodemk          ,f_namamk        ,f_sks                        ,f_semestermk           ,f_kelas           "
    ",f_paket           ,f_peserta, f_username, f_komputer, f_tanggalupdate           ,fn_namapegawai(f_dosenpengampu)"
    "       ,fn_jadwalpertemuan_hari(f_jadwal_id)        ,fn_jadwalpertemuan_jam(f_jadwal_id)        "
    ",fn_jadwalpertemuan_ruang(f_jadwal_id)        ,fn_jadwalpertemuan_dosen(f_jadwal_id)  FROM v_jadwal ");

// All six chain values are compared as one tuple, and rows are ordered by package, class, then
// course name.
const QString ListSql = QStringLiteral("select f_jadwal_id        ,") + Columns +
    QStringLiteral("where (f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester, f_perkuliahan) =   "
                   "(:jurusan_id, :progdi_id, :kurikulum, :thakad, :semester, :perkuliahan) order by   "
                   "f_paket, f_kelas ,f_namamk ");

// No f_jadwal_id is selected, because the caller already knows the id.
const QString RowSql = QStringLiteral("select         ") + Columns + QStringLiteral("where f_jadwal_id = :jadwal_id");

// Columns 3 to 15 (the class aside) from the fields of the list and row queries.
const QList<FieldColumn> JadwalFields = {{QStringLiteral("f_kodemk"), 3},
                                         {QStringLiteral("f_namamk"), 4},
                                         {QStringLiteral("f_semestermk"), 5},
                                         {QStringLiteral("f_sks"), 6},
                                         {QStringLiteral("fn_jadwalpertemuan_hari"), 8},
                                         {QStringLiteral("fn_jadwalpertemuan_jam"), 9},
                                         {QStringLiteral("fn_jadwalpertemuan_ruang"), 10},
                                         {QStringLiteral("fn_jadwalpertemuan_dosen"), 11},
                                         {QStringLiteral("f_peserta"), 12},
                                         {QStringLiteral("f_username"), 13},
                                         {QStringLiteral("f_komputer"), 14},
                                         {QStringLiteral("f_tanggalupdate"), 15}};

} // namespace

// The class cell joins package and class with no separator, so package "A" and class "2" give
// "A2"; row is a 0-based dataset row.
QString kelasOf(const Dataset &rows, int row)
{
    return rows.cell(row, rows.fieldIndex(QStringLiteral("f_paket"))).asString() +
           rows.cell(row, rows.fieldIndex(QStringLiteral("f_kelas"))).asString();
}

TfrmJadwal::TfrmJadwal(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJadwal", QStringLiteral("Pengolahan Jadwal Perkuliahan"), &Image1);
    Chain = new TClassChain(TClassChain::Period, this);
    layout->addWidget(Chain);

    auto *buttons = new QHBoxLayout;
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    Label4 = makeLabel(this, "Label4", QStringLiteral("Klik Ganda Baris Terakhir Untuk Memasukkan Jadwal Baru"));
    buttons->addWidget(cekAll);
    buttons->addWidget(Label4);
    addBrowseButtons(this, buttons, btnBrowse, btnKeluar,
                     {{&btnHapus, "btnHapus", QStringLiteral("&Hapus Jadwal")},
                      {&BitBtn1, "BitBtn1", QStringLiteral("Cari")}});
    layout->addLayout(buttons);

    Grid = new TStringGrid(this);
    // The empty last row is where a new schedule is entered by double-click.
    Grid->setEmptyLastRow(true);
    for (int c : {int(ColKodeMK), int(ColNamaMK), int(ColDosen)})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // A new department only clears the grid, a new programme resets and reloads, and a new
    // curriculum reloads.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan)
            resetGrid();
        else if (part == TClassChain::Progdi)
            programmeChanged();
        else if (part == TClassChain::Kurikulum)
            LoadJadwal();
        // A new year, semester or teaching mode waits for "&Browse".
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadJadwal(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { HapusJadwal(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    // Ticking cekAll sets or clears every check box in the check column together.
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColCheck, on); });
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int col, int row) { onDoubleClick(col, row); });

    // Running this once at start sets the grid's enabled state and loads the first list.
    programmeChanged();
}

void TfrmJadwal::resetGrid()
{
    Grid->ResetGrid(JadwalHeaders);
}

void TfrmJadwal::programmeChanged()
{
    resetGrid();
    // Without a curriculum no course can be offered, so no row can be entered.
    Grid->setEnabled(Chain->cmbKurikulum->count() > 0);
    // The list is loaded even when the grid is disabled.
    LoadJadwal();
}

const QStringList &timetableHeaders()
{
    return JadwalHeaders;
}

// Same leading columns as the list query, ending in the from clause; the caller appends its own
// where.
QString timetableSelect()
{
    return QStringLiteral("select f_jadwal_id        ,") + Columns;
}

void TfrmJadwal::LoadJadwal()
{
    resetGrid();
    // The chain supplies the six tuple values for the list query.
    fillTimetableGrid(Grid, nativeRows(ListSql, Chain->params(ListSql)));
}

void fillTimetableGrid(TStringGrid *Grid, const Dataset &rs)
{
    GridFill fill;
    fill.idField = QStringLiteral("f_jadwal_id");
    fill.fields = JadwalFields;
    fill.checkColumn = TfrmJadwal::ColCheck;
    Grid->Fill(JadwalHeaders, rs, fill);
    Grid->BeginUpdate();
    // Dataset row r goes to grid row r + 1, because grid row 0 holds the headers.
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(TfrmJadwal::ColKelas, r + 1, kelasOf(rs, r));
    Grid->EndUpdate();
    Grid->AutoSizeColumns(30);
    Grid->AutoSizeRows(10);
}

void TfrmJadwal::RefreshJadwalRow(int row)
{
    const QString id = Grid->Cells(ColId, row);
    // An empty id, such as the blank last row, refreshes nothing.
    if (id.isEmpty())
        return;
    const Dataset rs = readNativeRow(RowSql, {{QStringLiteral("jadwal_id"), id.toInt()}});
    // If the row no longer exists, its cells are left as they were, but sizes and numbering are
    // still redone.
    if (!rs.IsEmpty()) {
        Grid->setRowHeight(row, 25);
        // The check box is recreated unchecked.
        Grid->AddCheckBox(ColCheck, row, false);
        for (const FieldColumn &fc : JadwalFields)
            Grid->setCell(fc.column, row, rs.FieldByName(fc.field).asString());
        // The single-row result is read at dataset row 0.
        Grid->setCell(ColKelas, row, kelasOf(rs, 0));
    }
    Grid->AutoSizeColumns(30);
    Grid->AutoSizeRows(10);
    Grid->Renumber();
}

QString TfrmJadwal::currentJadwalId() const
{
    return Grid->Cells(ColId, Grid->Row());
}

void TfrmJadwal::onDoubleClick(int col, int row)
{
    // Only two cases act: an empty last row opens the new-schedule dialog, and a filled row that
    // is not the last opens a detail dialog; any other combination is ignored.
    const bool filled = !Grid->Cells(ColId, row).isEmpty();
    const bool last = row == Grid->RowCount() - 1;
    if (!filled && last) {
        showModalAndFree(new TfrmJadwal1(this));
        return;
    }
    if (!filled || last)
        return;
    // Day, time and room open the meeting dialog, and the lecturer cell opens the lecturer dialog;
    // other columns do nothing. Neither dialog is given a row, and afterwards only the clicked row
    // is read again.
    if (col == ColHari || col == ColJam || col == ColRuang) {
        showModalAndFree(new TfrmJadwalPertemuan(this));
        RefreshJadwalRow(row);
    } else if (col == ColDosen) {
        showModalAndFree(new TfrmJadwalDosen(this));
        RefreshJadwalRow(row);
    }
}

// A row the database refuses (in use) is named by course and class and the others are
// still deleted; the list is reloaded in every case, so it never shows a row that is gone.
void TfrmJadwal::HapusJadwal()
{
    CheckedDelete del;
    del.question = {QStringLiteral("   PERHATIAN !!! "),
                    QStringLiteral(" - BILA JADWAL INI TELAH DIPAKAI OLEH SYSTEM MAKA RECORD TIDAK DAPAT DIHAPUS "),
                    QStringLiteral(" - DATA TIDAK DAPAT DI RESTORE KEMBALI SAAT RECORD TELAH DI HAPUS "),
                    QStringLiteral(" - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD JADWAL YANG AKAN DIHAPUS ")};
    del.what = QStringLiteral("JADWAL");
    // Rows are deleted by the id in their ID column, one statement per row.
    del.deleteRow = [this](int row) {
        execOdbc(QStringLiteral("delete from t_jadwal where f_jadwal_id = :id"),
                 {{QStringLiteral("id"), Grid->Cells(ColId, row).toInt()}});
    };
    // The text that names a refused row combines course code, course name and class.
    del.describe = [this](int row) -> QString {
        return Grid->Cells(ColKodeMK, row) + QStringLiteral(" - ") + Grid->Cells(ColNamaMK, row) +
               QStringLiteral(" KELAS ") + Grid->Cells(ColKelas, row);
    };
    del.reload = [this] { LoadJadwal(); };
    deleteCheckedAndReload(*Grid, ColCheck, del);
}

// Finds the open window by the name the constructor passes to beginWorkingWindow, and throws
// TarveloError when none is found or it is not a TfrmJadwal.
TfrmJadwal &jadwalOpener()
{
    auto *w = qobject_cast<TfrmJadwal *>(findOpener(QStringLiteral("frmJadwal")));
    if (!w)
        throw TarveloError(QStringLiteral("Jendela Jadwal Perkuliahan tidak terbuka"));
    return *w;
}
