/*
 * Lists the courses of the department, programme and curriculum chosen in the filter bar, one grid
 * row each, with a tick column for batch deletion. The window loads the list at the end of
 * construction and reloads it whenever the filter changes or Browse is pressed. The full load and
 * the single-row refresh share one select and one field-to-column map, so a row is filled the same
 * way in either path. Double-clicking a row opens the course dialog, and after its save either the
 * whole list or only that row is read again.
 */
#include "reference/unitMatakuliah.h"

#include "database/errors.h"
#include "database/messages.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitMatakuliah1.h"
#include "selectors/filterbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Grid column headers, whose positions are the column numbers used below: 1 holds the course id, 2
// the tick box (ColCheck), 3 the code and 4 the name.
const QStringList MatakuliahHeaders = {
    QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("CHECK"), QStringLiteral("KODEMK"),
    QStringLiteral("N A M A "), QStringLiteral("SEMESTER "), QStringLiteral("SKS "), QStringLiteral("PROGRAM STUDI "),
    QStringLiteral("SKS TATAPMUKA"), QStringLiteral("SKS PRAK"), QStringLiteral("SKS PKL"), QStringLiteral("KURIKULUM"),
    QStringLiteral("STATUS"), QStringLiteral("DOSEN PENGAMPU"), QStringLiteral("JPS")};

// Shared select for the whole list and for one row. Each caller appends its own where clause,
// which is why the text ends with a blank.
const QString MatakuliahColumns = QStringLiteral(
    "select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,fn_namajurusan(f_jurusan_id)         "
    ",fn_namaprogdi(f_progdi_id)         ,f_sks                        ,f_skstatapmuka             ,f_skspraktikum   "
    "        ,f_skspraktek           ,f_semester           ,f_kurikulum        ,fn_namapegawai(f_dosenpengampu),"
    "f_statusaktif, f_jps  FROM t_matakuliah ");

// Builds the map from result fields to grid columns used by both LoadList and RefreshRow. Function
// results are named by the function, as in fn_namapegawai landing in column 13. The id field fills
// the row's id cell, and the tick column is passed as ColCheck.
GridFill matakuliahFill()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = {
        {QStringLiteral("f_kodemk"), 3},        {QStringLiteral("f_namamk"), 4},        {QStringLiteral("f_semester"), 5},
        {QStringLiteral("f_sks"), 6},           {QStringLiteral("fn_namaprogdi"), 7},   {QStringLiteral("f_skstatapmuka"), 8},
        {QStringLiteral("f_skspraktikum"), 9},  {QStringLiteral("f_skspraktek"), 10},   {QStringLiteral("f_kurikulum"), 11},
        {QStringLiteral("f_statusaktif"), 12},  {QStringLiteral("fn_namapegawai"), 13}, {QStringLiteral("f_jps"), 14}};
    fill.checkColumn = TfrmMatakuliah::ColCheck;
    fill.margin = 10;
    return fill;
}

} // namespace

TfrmMatakuliah::TfrmMatakuliah(QWidget *parent)
    : TListWindow(parent, "frmMatakuliah", QStringLiteral("Matakuliah"), MatakuliahHeaders, QString(), QString(), &Image1)
{
    openOnDoubleClickOnly();
    Filter = new TAcademicFilterBar(TAcademicFilterBar::Courses, this);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    Filter->row()->addWidget(btnBrowse);
    filterRow()->addWidget(Filter);

    Grid->setRowSelect(true);
    // Only the tick column is made editable, which lets the operator tick rows for Hapus.
    Grid->setColEditable(ColCheck, true);
    // The code, name, programme and lecturer columns hold text and are left-aligned.
    for (int c : {3, 4, 7, 13})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);

    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Cari"));
    // The base window's close button is reused as Keluar instead of adding a new button.
    btnKeluar = btnTutup;
    btnKeluar->setObjectName(QStringLiteral("btnKeluar"));
    btnKeluar->setText(QStringLiteral("&Keluar"));
    QHBoxLayout *buttons = buttonRow();
    // btnTambah is taken out and put back so that the four controls sit in this order at the start
    // of the row, ahead of whatever buttonRow already holds.
    buttons->removeWidget(btnTambah);
    int at = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{cekAll, btnTambah, btnHapus, BitBtn1})
        buttons->insertWidget(at++, w);

    onSignal(Filter, &TAcademicFilterBar::changed, this, [this] { LoadList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    // The header check box ticks or clears the box of every row in the tick column at once.
    onSignal(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColCheck, on); });
    // The first load runs only after the filter bar exists and every signal is connected, because
    // the query reads its parameters from the bar.
    LoadList();
}

void TfrmMatakuliah::LoadList()
{
    // Browse is disabled while the query runs. The scope guard turns it back on when LoadList
    // returns or throws, so a failed load never leaves it disabled.
    btnBrowse->setEnabled(false);
    const auto enable = qScopeGuard([this] { btnBrowse->setEnabled(true); });
    // The three filter values are matched as one tuple, so a course appears only when its
    // department, programme and curriculum all match. Rows come ordered by semester, then by code.
    fillList(MatakuliahColumns + QStringLiteral("where (f_jurusan_id,f_progdi_id,  f_kurikulum) = (:jurusan_id,:progdi_id, "
                                            ":kurikulum) order by f_semester, f_kodemk"),
             Filter->params(), matakuliahFill());
}

void TfrmMatakuliah::RefreshRow(int row)
{
    // The id is read back from column 1 of the given row, and the same field map rewrites that row
    // in place.
    refreshRow(row, MatakuliahColumns + QStringLiteral("where f_matakuliah_id = :matakuliah_id"),
               {{QStringLiteral("matakuliah_id"), TextToInt(Grid->Cells(1, row))}}, matakuliahFill());
}

// Mended: a course the database refuses to delete is named, the other checked courses
// are still deleted, and the list is reloaded in every case so it never shows a course
// that is gone.
void TfrmMatakuliah::DeleteChecked()
{
    CheckedDelete del;
    del.question = {QStringLiteral("   PERHATIAN !!! "),
                    QStringLiteral(" - BILA MATAKULIAH INI TELAH DIPAKAI OLEH SYSTEM MAKA RECORD TIDAK DAPAT DIHAPUS "),
                    QStringLiteral(" - DATA TIDAK DAPAT DI RESTORE KEMBALI SAAT RECORD TELAH DI HAPUS "),
                    QStringLiteral(" - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD MATAKULIAH YANG AKAN DIHAPUS ")};
    del.what = QStringLiteral("MATAKULIAH");
    // Each checked row is deleted by the id held in its column 1.
    del.deleteRow = [this](int row) {
        execNative(QStringLiteral("delete from t_matakuliah where f_matakuliah_id = :id"),
                   {{QStringLiteral("id"), TextToInt(Grid->Cells(1, row))}});
    };
    // Names a course in messages as code and name: a row with code A and name B gives "A - B".
    del.describe = [this](int row) -> QString { return Grid->Cells(3, row) + QStringLiteral(" - ") + Grid->Cells(4, row); };
    del.reload = [this] { LoadList(); };
    // The tick over the list is cleared whether or not the operator confirmed.
    walkThenReload([&] { deleteCheckedAndReload(*Grid, ColCheck, del); }, [this] { cekAll->setChecked(false); });
}

void TfrmMatakuliah::OpenRecord(const RecordKey &key)
{
    // The row is captured now, before the dialog opens, so that the refresh after saving targets
    // the row that was opened.
    const int row = Grid->Row();
    auto *dialog = new TfrmMatakuliah1(key, Filter->jurusanId(), Filter->progdiId(), Filter->kurikulum(), this);
    // A new course reloads the whole list; an edited one rewrites its own row only.
    openRecordDialog(dialog, [this, key, row] {
        if (key.mode == 0)
            LoadList();
        else
            RefreshRow(row);
    });
}
