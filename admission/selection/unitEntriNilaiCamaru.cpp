/*
 * Lists the written-track applicants of the bar's study group, cohort and location with their
 * three choices and total per choice, and runs the database's final-score function once per listed
 * row. The list comes from one query filled into the grid, with the id in column 1, which the run
 * reads back. The run therefore works on the rows last loaded, not on a fresh query. Browse and a
 * choice in the study-group list both reload the list.
 */
#include "admission/selection/unitEntriNilaiCamaru.h"

#include "admission/selection/selectionbar.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Eleven headers: the row number, the id, the test number, the name and the receipt number, then a
// name column and a score column for each choice (5/6, 7/8, 9/10).
const QStringList EntriNilaiHeaders = {QStringLiteral("No"),          QStringLiteral("ID"),
                                       QStringLiteral("NO PESERTA"),  QStringLiteral("N A M A"),
                                       QStringLiteral("NO KWITANSI"), QStringLiteral("PILIHAN 1"),
                                       QStringLiteral("NILAI"),       QStringLiteral("PILIHAN 2"),
                                       QStringLiteral("NILAI"),       QStringLiteral("PILIHAN 3"),
                                       QStringLiteral("NILAI")};
// The band colour for odd-indexed rows. The colour hook paints it because the grid's own banding
// is switched off.
const QColor OddRow(139, 216, 214);
} // namespace

TfrmEntriNilaiCamaru::TfrmEntriNilaiCamaru(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEntriNilaiCamaru", QStringLiteral("Rekapitulasi Nilai VOVU"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnHitung = Bar->addButton("btnHitung", QStringLiteral("&Hitung Nilai Akhir"));
    btnBatal = Bar->addButton("btnBatal", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    Grid->setRowSelect(true);
    Grid->setBanding(false);
    Grid->setSortOnClick(false);
    // The name column and the three choice-name columns hold text, so they read left-aligned.
    for (int col : {3, 5, 7, 9})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    // A row with an odd index (1, 3, 5 …) gets OddRow, and every other row is white.
    Grid->setColorHook([](int, int row, const QString &) { return row % 2 == 1 ? OddRow : QColor(Qt::white); });
    Grid->ResetGrid(EntriNilaiHeaders);

    // Reloading on a new study group keeps the grid from showing another group's applicants under
    // the new selection.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadFinalScoreList(); });
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { LoadFinalScoreList(); });
    onSignal(btnHitung, &QPushButton::clicked, this, [this] { btnHitungClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEntriNilaiCamaru::LoadFinalScoreList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2},      {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4}, {QStringLiteral("pilihan_1"), 5},
                   {QStringLiteral("f_totalnilai_1"), 6},  {QStringLiteral("pilihan_2"), 7},
                   {QStringLiteral("f_totalnilai_2"), 8},  {QStringLiteral("pilihan_3"), 9},
                   {QStringLiteral("f_totalnilai_3"), 10}};
    // Lists only applicants who have a test number, are on track 'A', and whose receipt number
    // starts with a character at or below '3', ordered by test number. The comparison is on text,
    // so "2…" passes and "4…" does not.
    fillNative(
        Grid, EntriNilaiHeaders,
        QStringLiteral(
            "select f_camaru_id, f_noujian, f_nama, f_nomorkwitansi, f_totalnilai_1,f_totalnilai_2, f_totalnilai_3 ,  "
            "fn_namaprogdi_pmb_kodepmb(f_kelompokstudi, f_pilihan_satu) as pilihan_1,  "
            "fn_namaprogdi_pmb_kodepmb(f_kelompokstudi, f_pilihan_dua) as pilihan_2,  "
            "fn_namaprogdi_pmb_kodepmb(f_kelompokstudi, f_pilihan_tiga) as pilihan_3 from t_camaru where "
            "(f_kelompokstudi,f_angkatan, f_lokasipendaftaran) = (:kelompok,:angkatan, :lokasipendaftaran) and "
            "f_noujian is not null and f_jalurmasuk = 'A' and substr(f_nomorkwitansi,1,1) <= '3'   order by "
            "f_noujian"),
        {{QStringLiteral("kelompok"), Bar->kelompok()},
         {QStringLiteral("angkatan"), Bar->angkatan()},
         {QStringLiteral("lokasipendaftaran"), Bar->lokasi()}},
        fill);
}

int TfrmEntriNilaiCamaru::btnHitungClick()
{
    BatchWalk walk;
    walk.waitText = QStringLiteral("Sedang Perhitungan NA, Silahkan Tunggu ...");
    RowCall call;
    call.sql = QStringLiteral("select fn_hitungnilaiakhircamaru(:id)");
    // The id comes back from grid column 1. An empty or non-numeric cell gives 0, because
    // QString::toInt returns 0 when it fails.
    call.params = [this](int row) { return StatementParams{{QStringLiteral("id"), Grid->Cells(1, row).toInt()}}; };
    // Calls the function for each grid row under the wait text. Its count is the method's result.
    const int done = walkCalls(*Grid, walk, call);
    Grid->scrollToTop();
    ShowMsg(QStringLiteral("Proses Perhitungan Nilai Akhir Telah Selesai"), 1);
    return done;
}
