/*
 * Lists the reserves (class 'C') of the chosen year and study group whose accepted admission
 * programme code is the one picked, and writes or clears the study programme id of the ticked
 * rows. The programme combo carries id, code, display name and admission code in columns 0 to 3:
 * the code filters the list, the id is written, and the display name is compared with each row's
 * programme-name column to colour placed rows green and count them in the total. Browse fills the
 * grid; Proses opens a menu whose two actions run the same batch write, after which the list is
 * read again.
 */
#include "admission/selection/unitPenerimaanCamaruBLK.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "database/datamodule.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QStringList blkHeaders()
{
    // Nineteen columns, 0 to 18; the numbers in the fill mapping, the hidden-column lists and
    // BlkCol all index into this order.
    return {QStringLiteral("No"),         QStringLiteral("ID"),          QStringLiteral("CHECK"),
            QStringLiteral("NO UJIAN"),   QStringLiteral("N A M A"),     QStringLiteral("NO KWITANSI"),
            QStringLiteral("TOTAL NILAI"), QStringLiteral("TN / TK"),    QStringLiteral("PRIORITAS"),
            QStringLiteral(" >>> DITERIMA DI <<<"), QStringLiteral("PILIHAN KE"), QStringLiteral("PROGDITERIMA"),
            QStringLiteral("KELAS "),     QStringLiteral("RANGKING"),    QStringLiteral("KODESMU"),
            QStringLiteral("TGLLAHIR"),   QStringLiteral("NILAISTTB"),   QStringLiteral("FLAG"),
            QStringLiteral("PROGRAM STUDI")};
}
// Column 2 holds the tick box the batch walk reads; column 18 holds the applicant's programme
// name, which both the colour hook and the total compare with the selected programme's display
// text.
enum BlkCol { BlkCheck = 2, BlkProgdi = 18 };

// The empty list keeps the columns the grid carries for the information dialog and the
// lock flag hidden, as a filled one does.
void resetBlkGrid(TStringGrid *grid)
{
    grid->ResetGrid(blkHeaders());
    for (int col : {14, 15, 16, 17})
        grid->setColWidth(col, 0);
}
} // namespace

TfrmPenerimaanMhsBLK::TfrmPenerimaanMhsBLK(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPenerimaanMhsBLK", QStringLiteral("Proses Penerimaan Mahasiswa BLK"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::Group);
    cmbProgdi = new TColumnComboBox(Bar, QStringLiteral("cmbProgdi"));
    Bar->addLabelled(QStringLiteral("PROGRAM STUDI"), cmbProgdi);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnCari = Bar->addButton("btnCari", QStringLiteral("&Cari"));
    BitBtn2 = Bar->addButton("BitBtn2", QStringLiteral("&Proses"));
    BitBtn1 = Bar->addButton("BitBtn1", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral(" Beri tanda centang pada camaru yang akan diproses dalam program studi "
                                             "terpilih"),
                              this));
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("TOTAL "), this));
    edtRekap = new QLineEdit(this);
    edtRekap->setObjectName(QStringLiteral("edtRekap"));
    edtRekap->setReadOnly(true);
    edtRekap->setEnabled(false);
    edtRekap->setMaximumWidth(70);
    row->addWidget(edtRekap);
    layout->addLayout(row);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    for (int col : {4, 9, int(BlkProgdi)})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    // The reserves already placed in the programme on display.
    Grid->setColorHook([this](int, int row, const QString &) {
        // Row 0 is the header and rows without an ID are filler, so neither is coloured; the test
        // is the same one the count in LoadBlkReserveList uses, so after a load the total equals
        // the number of green rows.
        return row >= 1 && !Grid->Cells(1, row).isEmpty() && Grid->Cells(BlkProgdi, row) == cmbProgdi->selectedText(2)
            ? QColor(Qt::green)
            : QColor();
    });
    resetBlkGrid(Grid);
    PopupMenu1 = new QMenu(this);
    QAction *place = PopupMenu1->addAction(QStringLiteral("Proses Penerimaan"));
    place->setObjectName(QStringLiteral("ProsesPenerimaan1"));
    QAction *withdraw = PopupMenu1->addAction(QStringLiteral("Batalkan Penerimaan"));
    withdraw->setObjectName(QStringLiteral("BatalkanPenerimaan1"));
    fillProgrammes();

    // The programme list depends on the group, so a new group refills it and drops the rows loaded
    // for the old one.
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] {
        fillProgrammes();
        resetBlkGrid(Grid);
    });
    // A new programme makes the loaded rows and their total stale; both go back to empty and zero
    // until the next Browse.
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] {
        resetBlkGrid(Grid);
        edtRekap->setText(QStringLiteral("0"));
        showPending();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this,
             [this] { browseWith(btnBrowse, [this] { LoadBlkReserveList(); }); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    // Proses writes nothing by itself: it opens the menu at the cursor, and the chosen action
    // decides between placing and taking back.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    onSignal(place, &QAction::triggered, this, [this] { ProsesPenerimaan1Click(); });
    onSignal(withdraw, &QAction::triggered, this, [this] { BatalkanPenerimaan1Click(); });
}

void TfrmPenerimaanMhsBLK::fillProgrammes()
{
    // The department code's first character is compared as a digit only where it is one,
    // so a department with a letter code is left out instead of failing the list.
    FillColumnCombo4(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || "
                                    "fn_waktukuliah(f_waktukuliah_id) || ' ' || fn_lokasikampus(f_lokasikampus_id)), "
                                    "f_kodepmb from v_progdi where substr(f_kodejurusan, 1, 1) between '5' and '9' "
                                    "and f_kelompokstudi = :kelompok and length(trim(f_kodepmb)) <> 0 "
                                    "order by f_kodepmb"),
                     {{QStringLiteral("kelompok"), Bar->kelompok()}});
    // Selecting the first entry gives Browse a programme to read; with no matching programme the
    // combo stays empty.
    if (cmbProgdi->ItemCount() > 0)
        cmbProgdi->setItemIndex(0);
}

void TfrmPenerimaanMhsBLK::LoadBlkReserveList()
{
    // Each query field lands in the listed grid column; the ID comes from f_camaru_id and the tick
    // box goes in column 2.
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 3},        {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("f_nomorkwitansi"), 5},  {QStringLiteral("f_totalnilaiujian"), 6},
                   {QStringLiteral("status"), 7},           {QStringLiteral("fn_prioritas_text"), 8},
                   {QStringLiteral("fn_progditerima"), 9},  {QStringLiteral("pilihan"), 10},
                   {QStringLiteral("f_progditerima"), 11},  {QStringLiteral("f_kelas"), 12},
                   {QStringLiteral("rangking"), 13},        {QStringLiteral("lahir"), 14},
                   {QStringLiteral("f_kodesmu"), 15},       {QStringLiteral("f_nilaisttb"), 16},
                   {QStringLiteral("fn_namaprogdi_camaru"), BlkProgdi}};
    fill.checkColumn = BlkCheck;
    fill.margin = 10;
    // The total is zeroed first so a failed load does not leave the previous programme's count on
    // screen.
    edtRekap->setText(QStringLiteral("0"));
    // Scored reserves of the year and group accepted under the selected admission code, with the
    // rank and choice-number expressions shared with the other acceptance windows; equal ranks are
    // ordered by the applicant's key.
    const bool ok = fillOdbc(
        Grid, blkHeaders(),
        QStringLiteral("select fn_namaprogdi_camaru(f_camaru_id) as fn_namaprogdi_camaru, f_camaru_id, f_nama, f_noujian, "
                       "f_kelas, f_nomorkwitansi, f_totalnilaiujian, fn_progditerima(f_camaru_id) as fn_progditerima, "
                       "f_progditerima, %1 as rangking, %2 as pilihan, "
                       "fn_statusambilduabidangstudicamaru(f_camaru_id) as status, "
                       "fn_prioritas_text(f_prioritas) as fn_prioritas_text, to_char(f_tgllahir, 'DD/MM/YYYY') as lahir, "
                       "f_kodesmu, f_nilaisttb from t_camaru where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "
                       "and f_progditerima = :pilihan and f_kelas = 'C' and f_totalnilaiujian is not null "
                       "order by rangking, f_camaru_id")
            .arg(choiceRankSql(), choiceNumberSql()),
        {{QStringLiteral("angkatan"), Bar->angkatan()},
         {QStringLiteral("kelompok"), Bar->kelompok()},
         {QStringLiteral("pilihan"), cmbProgdi->selectedText(3)}},
        fill);
    // On failure the grid goes back to the empty header layout and the total stays 0.
    if (!ok) {
        resetBlkGrid(Grid);
        return;
    }
    // Counts the rows already placed in the programme on display; e.g. 12 reserves listed of which
    // 4 carry this programme's name in column 18 gives a total of 4.
    int placed = 0;
    const QString shown = cmbProgdi->selectedText(2);
    for (int r = 1; r < Grid->RowCount(); ++r)
        if (!Grid->Cells(1, r).isEmpty() && Grid->Cells(BlkProgdi, r) == shown)
            ++placed;
    // The filled list hides five more columns than the empty one: receipt number, TN / TK,
    // priority, the accepted code and the class, besides the four carried columns.
    for (int col : {5, 7, 8, 11, 12, 14, 15, 16, 17})
        Grid->setColWidth(col, 0);
    edtRekap->setText(QString::number(placed));
}

void TfrmPenerimaanMhsBLK::setPlacement(bool place)
{
    // Read once before the walk, so every ticked row gets the same programme id.
    const int progdi = cmbProgdi->selectedText(0).toInt();
    BatchWalk walk;
    walk.checkColumn = BlkCheck;
    // With the check column set, the walk hands over the ticked rows; each gets its own update by
    // applicant id.
    walkRows(*Grid, walk, [&](int row) {
        const int id = Grid->Cells(1, row).toInt();
        // Only f_progdi_id changes: placing sets it to the selected programme, taking back sets it
        // to null; f_progditerima and the class stay, so the row remains in the list either way.
        if (place)
            execOdbc(QStringLiteral("update t_camaru set f_progdi_id = :progdi  where f_camaru_id = :id"),
                     {{QStringLiteral("progdi"), progdi}, {QStringLiteral("id"), id}});
        else
            execOdbc(QStringLiteral("update t_camaru set f_progdi_id = null  where f_camaru_id = :id"),
                     {{QStringLiteral("id"), id}});
    });
    // The connection is closed once after the batch, before the pending state is shown and the
    // list is read again.
    CloseAdoConnection();
    showPending();
    // Reloading recolours the rows and recounts the total from what was written, not from the
    // ticks.
    LoadBlkReserveList();
}

void TfrmPenerimaanMhsBLK::ProsesPenerimaan1Click()
{
    setPlacement(true);
}

void TfrmPenerimaanMhsBLK::BatalkanPenerimaan1Click()
{
    setPlacement(false);
}
