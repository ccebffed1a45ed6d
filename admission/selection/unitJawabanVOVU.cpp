/*
 * Edits the answer key of one test code for the bar's study group and cohort. Choosing a group
 * clears the grid and refills the code combo. Choosing a code or pressing Browse first calls a
 * database function with cohort, group and code, then fills the grid from a view in question
 * order. Each row's letter sits in JAWABAN and is set through the radio buttons in PILIHAN. Simpan
 * writes every row's letter back by row id inside one transaction.
 */
#include "admission/selection/unitJawabanVOVU.h"

#include "admission/selection/selectionbar.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/transaction.h"
#include "platform/columncombo.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Column 0 holds the row number; the other headers sit at the indexes that VovuCol names.
const QStringList VovuHeaders = {QStringLiteral("No"),      QStringLiteral("ID"),      QStringLiteral("MATERI UJIAN"),
                                 QStringLiteral("N0 SOAL"), QStringLiteral("JAWABAN"), QStringLiteral("PILIHAN")};
// The constructor, the fill and the save all address cells through these indexes, so a column
// moved in VovuHeaders must move here too.
enum VovuCol { VovuId = 1, Materi = 2, NoSoal = 3, Jawaban = 4, Radio = 5 };
// The sixth option writes one blank: a question the key does not score.
const QStringList Options = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("- ")};
// Kept the same length and order as Options. The sixth entry is the single blank that the sixth
// option writes into JAWABAN.
const QStringList Letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D"), QStringLiteral("E"), QStringLiteral(" ")};
} // namespace

TfrmJawabanMateriVOVU::TfrmJawabanMateriVOVU(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJawabanMateriVOVU", QStringLiteral("Pengelolaan Jawaban Materi Ujian"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::Group);
    cmbKodeSoal = new TColumnComboBox(this, QStringLiteral("cmbKodeSoal"));
    Bar->addLabelled(QStringLiteral("KODE SOAL"), cmbKodeSoal);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnSimpan = Bar->addButton("btnSimpan", QStringLiteral("&Simpan"));
    btnBatal = Bar->addButton("btnBatal", QStringLiteral("&Batal"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    // Pilihan is kept so that LoadAnswerKey can size the PILIHAN column to the buttons after each
    // fill.
    Pilihan = useRadioGroupCells(*Grid, Radio, Options, Jawaban, Letters);
    // A header click never reorders the rows, so they stay in the question order the query gives.
    Grid->setSortOnClick(false);
    // Only the choice column takes the cursor: the letter follows the radio buttons.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, Grid, [this](const QModelIndex &cur) {
        // With no current cell nothing moves. Any other column on the same row jumps to Radio. The
        // jump raises currentChanged again, but the column is then Radio, so it stops.
        if (cur.isValid() && cur.column() != Radio)
            Grid->setCurrentIndex(cur.sibling(cur.row(), Radio));
    });
    Grid->ResetGrid(VovuHeaders);

    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { cmbKelompokStudiClick(); });
    onSignal(cmbKodeSoal, &TColumnComboBox::chosen, this, [this] { LoadAnswerKey(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadAnswerKey(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
    // Fills the code combo for the group the bar shows at start.
    cmbKelompokStudiClick();
}

QString TfrmJawabanMateriVOVU::kodeSoal() const
{
    // Column 1 is f_nama from the combo's query. Callers take an empty result to mean no code is
    // chosen.
    return cmbKodeSoal->selectedText(1);
}

void TfrmJawabanMateriVOVU::cmbKelompokStudiClick()
{
    // Cleared first, so rows of a code from the previous group never stay under the new code list.
    Grid->ResetGrid(VovuHeaders);
    FillColumnComboWidths(cmbKodeSoal,
                          QStringLiteral("select f_kodemateriujian_id , f_nama from t_kodemateriujian where "
                                         "f_kelompokstudi = :kelompok and f_angkatan = :angkatan order by f_nama "),
                          0, 100, {{QStringLiteral("kelompok"), Bar->kelompok()}, {QStringLiteral("angkatan"), Bar->angkatan()}});
}

void TfrmJawabanMateriVOVU::LoadAnswerKey()
{
    // Without a code nothing is prepared or loaded, and the grid keeps what it shows.
    if (kodeSoal().isEmpty())
        return;
    const StatementParams p = {{QStringLiteral("angkatan"), Bar->angkatan()},
                               {QStringLiteral("kelompok"), Bar->kelompok()},
                               {QStringLiteral("kodesoal"), kodeSoal()}};
    Grid->ResetGrid(VovuHeaders);
    // Must run before the select, so that the view already holds the rows the function adds. Its
    // return value is not used.
    nativeValue(QStringLiteral("select fn_preparemateriujian(:angkatan, :kelompok,  :kodesoal)"), p);
    GridFill fill;
    fill.idField = QStringLiteral("f_jawabanmateriujian_id");
    fill.fields = {{QStringLiteral("namamateri"), Materi},
                   {QStringLiteral("f_nosoal"), NoSoal},
                   {QStringLiteral("f_jawaban"), Jawaban}};
    // The view is matched on cohort, group and code as one row tuple, and sorted by question
    // number.
    fillNative(Grid, VovuHeaders,
               QStringLiteral("select * from v_jawabanujiancamaru where (f_angkatan,f_kelompokstudi, kodesoal) = "
                              "(:angkatan, :kelompok, :kodesoal) order by f_nosoal"),
               p, fill);
    // The width is the delegate's size hint, taken with a default style option and no index.
    Grid->setColWidth(Radio, Pilihan->sizeHint(QStyleOptionViewItem(), QModelIndex()).width());
}

void TfrmJawabanMateriVOVU::btnSimpanClick()
{
    // A key of one question is not saved: the grid then holds the header and one row.
    if (Grid->RowCount() <= 2 || kodeSoal().isEmpty())
        return;
    // commit runs only after every row's update. A throw from execNative leaves the loop before
    // it.
    NativeTransaction tx;
    // Row 0 is the header. Each row is matched by the id in column 1, which becomes 0 through
    // toInt if it is not a number.
    for (int row = 1; row < Grid->RowCount(); ++row)
        execNative(QStringLiteral(
                       "update t_jawabanmateriujian set f_jawaban = :jawaban  where f_jawabanmateriujian_id = :id"),
                   {{QStringLiteral("jawaban"), Grid->Cells(Jawaban, row)},
                    {QStringLiteral("id"), Grid->Cells(VovuId, row).toInt()}});
    tx.commit();
    ShowMsg(QStringLiteral("Data Jawaban Telah DiUpdate"), 1);
}
