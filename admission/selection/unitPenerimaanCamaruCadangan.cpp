/*
 * Shared form for accepting by hand into a class letter given at construction: the base builds the
 * selector bar, the count boxes and a grid whose FLAG column ("1") locks a row and whose colours
 * show each row's class and whether it is accepted in the selected programme. Browse loads the
 * candidates and reads the accepted counts again; Simpan walks the grid and writes the ticked open
 * rows, keeping the cells in step without reloading. The reserve window adds its capacity, a
 * button that ticks open rows up to it and a double-click detail; the non-regular windows add NR
 * counts, range ticking and withdrawal of ticked rows. ShowCounts reaches the subclass boxes by
 * cast, so each subclass calls it at the end of its constructor, once those boxes exist.
 */
#include "admission/selection/unitPenerimaanCamaruCadangan.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "database/datamodule.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The colours of the rows by the class an applicant holds.
const QColor &skyBlue()
{
    static const QColor c(166, 202, 240);
    return c;
}
const QColor &moneyGreen()
{
    static const QColor c(192, 220, 192);
    return c;
}
} // namespace

TAcceptanceByHand::TAcceptanceByHand(QWidget *parent, const char *instance, const QString &caption, QChar kelas)
    : QWidget(parent), kelas_(kelas)
{
    auto *layout = beginWorkingWindow(this, instance, caption);
    Bar = new TSelectionBar(this, layout, TSelectionBar::Group);
    cmbProgdi = addProgrammeSelector(Bar);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnCari = Bar->addButton("btnCari", QStringLiteral("&Cari"));
    BitBtn1 = Bar->addButton("BitBtn1", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    grpRekap = new QGroupBox(QStringLiteral("REKAPITULASI SEMENTARA"), this);
    grpRekap->setLayout(new QHBoxLayout);
    txtKapasitasPagi = addCountBox(this, grpRekap, "txtKapasitasPagi", QStringLiteral("PAGI"));
    txtKapasitasSore = addCountBox(this, grpRekap, "txtKapasitasSore", QStringLiteral("SORE"));
    txtKapasitasCadangan = addCountBox(this, grpRekap, "txtKapasitasCadangan", QStringLiteral("CADANGAN"));
    layout->addWidget(grpRekap);
    // Simpan is created here but placed by each subclass in its own row above the grid.
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));

    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    for (int col : {4, int(DiterimaDi)})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    // A row the operator may not change here (FLAG "1") keeps its box.
    Grid->setRowLockHook([this](int row) { return Grid->Cells(Flag, row) == QLatin1String("1"); });
    // Later tests override earlier ones: A or B elsewhere is sky blue, C here yellow, A here money
    // green, B here cyan; a C elsewhere, a D or E, or no class stays uncoloured. "Here" means
    // PROGDITERIMA equals the selected admission code, e.g. a B row with that code first becomes
    // sky blue and ends cyan.
    Grid->setColorHook([this](int, int row, const QString &) {
        if (row < 1 || Grid->Cells(Id, row).isEmpty())
            return QColor();
        const QString k = Grid->Cells(Kelas, row);
        const bool here = Grid->Cells(ProgDiterima, row) == cmbProgdi->selectedText(3);
        QColor c;
        if (k == QLatin1String("A") || k == QLatin1String("B"))
            c = skyBlue();
        if (k == QLatin1String("C") && here)
            c = Qt::yellow;
        if (k == QLatin1String("A") && here)
            c = moneyGreen();
        if (k == QLatin1String("B") && here)
            c = Qt::cyan;
        return c;
    });
    resetGrid();

    // Either selection change empties the list and shows the counts for the new choice at once,
    // before any Browse.
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] {
        resetGrid();
        ShowCounts();
    });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] {
        resetGrid();
        ShowCounts();
    });
    // The counts and the capacity beside the list are what the pick and the save work
    // from: they are read again with the list, never left as another desk had them.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] {
        browseWith(btnBrowse, [this] {
            LoadCandidates();
            ShowCounts();
        });
    });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
}

QStringList TAcceptanceByHand::headers() const
{
    return {QStringLiteral("No"),         QStringLiteral("ID"),          QStringLiteral("CHECK"),
            QStringLiteral("NO UJIAN"),   QStringLiteral("N A M A"),     QStringLiteral("NO KWITANSI"),
            QStringLiteral("TOTAL NILAI"), QStringLiteral("TN / TK"),    QStringLiteral("PRIORITAS"),
            QStringLiteral(" >>> DITERIMA DI <<<"), QStringLiteral("PILIHAN KE"), QStringLiteral("PROGDITERIMA"),
            QStringLiteral("KELAS "),     QStringLiteral("RANGKING"),    QStringLiteral("KODESMU"),
            QStringLiteral("TGLLAHIR"),   QStringLiteral("NILAISTTB"),   QStringLiteral("FLAG"),
            QStringLiteral("PROGRAM STUDI")};
}

void TAcceptanceByHand::resetGrid()
{
    Grid->ResetGrid(headers());
    hideCarriedColumns();
}

// The birth date, school code and school score ride along for the information dialog, and
// the lock flag for the edits: none of them is shown, on an empty list or a filled one.
void TAcceptanceByHand::hideCarriedColumns()
{
    for (int col : {14, 15, 16, int(Flag)})
        Grid->setColWidth(col, 0);
}

void TAcceptanceByHand::LoadCandidates()
{
    // The reserve window lists everyone who chose the programme, whatever class or acceptance they
    // hold, and locks the others afterwards; the other windows list only those not accepted or
    // accepted here, unclassed or in their own class.
    const bool reserve = kelas_ == QLatin1Char('C');
    QString sql = QStringLiteral(
        "select fn_namaprogdi_camaru(f_camaru_id) as fn_namaprogdi_camaru, f_camaru_id, f_nama, f_noujian, f_kelas, "
        "f_nomorkwitansi, f_totalnilaiujian, fn_progditerima(f_camaru_id) as fn_progditerima, f_progditerima, "
        "%1 as rangking, %2 as pilihan, fn_statusambilduabidangstudicamaru(f_camaru_id) as status, "
        "fn_prioritas_text(f_prioritas) as fn_prioritas_text, to_char(f_tgllahir, 'DD/MM/YYYY') as lahir, f_kodesmu, "
        "f_nilaisttb from t_camaru where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "
        "and (f_pilihan_satu = :pilihan or f_pilihan_dua = :pilihan or f_pilihan_tiga = :pilihan) "
        "and f_totalnilaiujian is not null ")
                      .arg(choiceRankSql(), choiceNumberSql());
    StatementParams params{{QStringLiteral("angkatan"), Bar->angkatan()},
                           {QStringLiteral("kelompok"), Bar->kelompok()},
                           {QStringLiteral("pilihan"), cmbProgdi->selectedText(3)}};
    // The same admission code is bound twice, as :pilihan for the three choices and as
    // :progditerima for the acceptance.
    if (!reserve) {
        sql += QStringLiteral("and (f_progditerima = :progditerima or f_progditerima is null) ");
        params.append({QStringLiteral("progditerima"), cmbProgdi->selectedText(3)});
    }
    sql += QStringLiteral("and f_statusdaftarulang in (0,1) and f_jalurmasuk = 'A' ");
    if (!reserve)
        sql += QStringLiteral("and (f_kelas is null or f_kelas = '%1') ").arg(kelas_);
    // Ranks repeat (every location and every choice ranks from 1): the applicant's key
    // orders equal ranks, so a pick that stops at the capacity inside a tie picks the same
    // applicants on every Browse.
    sql += QStringLiteral("order by rangking, f_camaru_id");

    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 3},        {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("f_nomorkwitansi"), 5},  {QStringLiteral("f_totalnilaiujian"), 6},
                   {QStringLiteral("status"), 7},           {QStringLiteral("fn_prioritas_text"), 8},
                   {QStringLiteral("fn_progditerima"), DiterimaDi}, {QStringLiteral("pilihan"), 10},
                   {QStringLiteral("f_progditerima"), ProgDiterima}, {QStringLiteral("f_kelas"), Kelas},
                   {QStringLiteral("rangking"), 13},
                   // The information dialog reads these three in this order, whatever
                   // the headers above them say.
                   {QStringLiteral("lahir"), 14},           {QStringLiteral("f_kodesmu"), 15},
                   {QStringLiteral("f_nilaisttb"), 16},     {QStringLiteral("fn_namaprogdi_camaru"), 18}};
    fill.checkColumn = Check;
    fill.flagColumn = Flag;
    fill.margin = 10;
    // On a failed load only the carried columns are hidden again; the rest of the grid is as the
    // fill left it.
    if (!fillOdbc(Grid, headers(), sql, params, fill)) {
        hideCarriedColumns();
        return;
    }
    // Every row whose class is A to E is ticked and a row with no class stays unticked. Reserves
    // here stay open (flag "0"), so unticking one and saving withdraws it; any other class, or a
    // reserve of another programme, is locked (flag "1"). E.g. class C with PROGDITERIMA different
    // from the selected code: ticked and locked.
    if (reserve) {
        const QString pmb = cmbProgdi->selectedText(3);
        Grid->BeginUpdate();
        for (int r = 1; r < Grid->RowCount(); ++r) {
            // Rows without an ID are filler and keep their state.
            if (Grid->Cells(Id, r).isEmpty())
                continue;
            const QString k = Grid->Cells(Kelas, r);
            const bool otherClass = k == QLatin1String("A") || k == QLatin1String("B") || k == QLatin1String("D")
                || k == QLatin1String("E");
            const bool reserveElsewhere = k == QLatin1String("C") && Grid->Cells(ProgDiterima, r) != pmb;
            const bool reserveHere = k == QLatin1String("C") && !reserveElsewhere;
            Grid->SetCheckBoxState(Check, r, otherClass || reserveElsewhere || reserveHere);
            Grid->setCell(Flag, r, otherClass || reserveElsewhere ? QStringLiteral("1") : QStringLiteral("0"));
        }
        Grid->EndUpdate();
    }
    hideCarriedColumns();
}

void TAcceptanceByHand::ShowCounts()
{
    const QString pmb = cmbProgdi->selectedText(3);
    // Each count reads the accepted total for the year, group, admission code and one class
    // letter.
    const auto count = [&](const char *letter) {
        return acceptedCount(Bar->angkatan(), Bar->kelompok(), pmb, QLatin1String(letter));
    };
    txtKapasitasPagi->setText(count("A"));
    txtKapasitasSore->setText(count("B"));
    txtKapasitasCadangan->setText(count("C"));
    // The reserve window shows its capacity from the programme code; the non-regular windows show
    // D and, in the E window only, E, since txtNRCad stays null in the D window.
    if (auto *self = qobject_cast<TfrmPenerimaanMhsCadangan *>(this)) {
        self->txtDayaTampung->setText(capacityText(cmbProgdi->selectedText(1), Bar->angkatan(), 3));
    } else if (auto *nr = qobject_cast<TNonRegularAcceptance *>(this)) {
        nr->txtNR->setText(count("D"));
        if (nr->txtNRCad)
            nr->txtNRCad->setText(count("E"));
    }
}

void TAcceptanceByHand::withdraw(int row)
{
    // Clears both the acceptance and the class, in the database and in the row's three cells; the
    // tick and the flag are left as they are.
    execOdbc(QStringLiteral("update t_camaru set f_progditerima = null, f_kelas = null where f_camaru_id = :id"),
             {{QStringLiteral("id"), Grid->Cells(Id, row).toInt()}});
    for (int col : {ProgDiterima, DiterimaDi, Kelas})
        Grid->setCell(col, row, QString());
}

void TAcceptanceByHand::btnSimpanClick()
{
    const bool reserve = kelas_ == QLatin1Char('C');
    const QString pmb = cmbProgdi->selectedText(3);
    const QString name = cmbProgdi->selectedText(2);
    BatchWalk walk;
    // The body reads each tick itself, since the reserve branch acts on unticked rows as well as
    // ticked ones.
    walkRows(*Grid, walk, [&](int row) {
        if (Grid->Cells(Flag, row) == QLatin1String("1"))
            return;
        const bool ticked = Grid->GetCheckBoxState(Check, row);
        const bool accepted = !Grid->Cells(ProgDiterima, row).trimmed().isEmpty();
        // A ticked row without an acceptance gets the admission code and the class letter; e.g. in
        // the 'D' window PROGDITERIMA, KELAS and DITERIMA DI become the code, "D" and the name
        // plus " Non Reguler". A ticked row already accepted is left alone.
        if (ticked && !accepted) {
            execOdbc(QStringLiteral("update t_camaru set f_progditerima = :progdi , f_kelas = :kelas where f_camaru_id = :id"),
                     {{QStringLiteral("progdi"), pmb},
                      {QStringLiteral("kelas"), QString(kelas_)},
                      {QStringLiteral("id"), Grid->Cells(Id, row).toInt()}});
            Grid->setCell(DiterimaDi, row, name + acceptedSuffix());
            Grid->setCell(Kelas, row, QString(kelas_));
            Grid->setCell(ProgDiterima, row, pmb);
        } else if (reserve && !ticked && accepted) {
            withdraw(row);
        }
    });
    // After the batch the connection is closed and the counts are read again, while the rows keep
    // the cells written above.
    CloseAdoConnection();
    showPending();
    ShowCounts();
}

// ---- reserves -----------------------------------------------------------------------------

TfrmPenerimaanMhsCadangan::TfrmPenerimaanMhsCadangan(QWidget *parent)
    : TAcceptanceByHand(parent, "frmPenerimaanMhsCadangan", QStringLiteral("Proses Penerimaan Mahasiswa Cadangan"),
                        QLatin1Char('C'))
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("DAYA TAMPUNG CADANGAN"), this));
    txtDayaTampung = new QLineEdit(this);
    txtDayaTampung->setObjectName(QStringLiteral("txtDayaTampung"));
    txtDayaTampung->setReadOnly(true);
    txtDayaTampung->setMaximumWidth(70);
    row->addWidget(txtDayaTampung);
    btnPilih = makeButton(this, "btnExport", QStringLiteral("&Pilih Cadangan"));
    row->addWidget(btnPilih);
    row->addWidget(btnSimpan);
    row->addWidget(new QLabel(QStringLiteral(" KLIK GANDA UNTUK MELIHAT DETAIL PILIHAN CAMARU"), this));
    row->addStretch();
    // The row goes in just above the grid, and Simpan moves into it from where the base created
    // it.
    static_cast<QVBoxLayout *>(layout())->insertLayout(layout()->indexOf(Grid), row);
    onSignal(btnPilih, &QPushButton::clicked, this, [this] { btnExportClick(); });
    // The detail reads the birth date, school code and school score from columns 14 to 16 of the
    // clicked row.
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int, int row) {
        openApplicantInfoOfRow(this, Grid, row, Bar, 2, {14, 15, 16});
    });
    ShowCounts();
}

void TfrmPenerimaanMhsCadangan::btnExportClick()
{
    // The capacity is what ShowCounts put in the box; the counter starts at the reserves already
    // accepted in this programme.
    const int capacity = TextToInt(txtDayaTampung->text());
    int counter = TextToInt(txtKapasitasCadangan->text());
    // A capacity below 1 ticks nothing and shows the message instead.
    if (capacity < 1) {
        ShowMsg(QStringLiteral("Cadangan Yang Diterima Telah Melebihi Daya Tampung, Silahkan Ubah Secara Manual"), 0);
        return;
    }
    // Every open row counts once it is met, ticked or not, the accepted reserves among
    // them too: at most the capacity less the accepted ones end up ticked from the top.
    for (int r = 1; r < Grid->RowCount(); ++r) {
        // Rows whose flag is not exactly "0" neither count nor get ticked. E.g. capacity 5 with 2
        // accepted: the first three open rows are ticked and the rest keep their state; nothing is
        // written until Simpan.
        if (Grid->Cells(Flag, r) != QLatin1String("0"))
            continue;
        if (counter < capacity)
            Grid->SetCheckBoxState(Check, r, true);
        ++counter;
    }
}

// ---- non-regular ----------------------------------------------------------------------------

TNonRegularAcceptance::TNonRegularAcceptance(QWidget *parent, const char *instance, const QString &caption,
                                             QChar kelas)
    : TAcceptanceByHand(parent, instance, caption, kelas)
{
    // Simpan serves as the accept button of these windows.
    btnSimpan->setText(QStringLiteral("&Proses Penerimaan"));
    txtNR = addCountBox(this, grpRekap, "txtNR", QStringLiteral("NR"));
    // Only the E window gets the second box; ShowCounts tests for it before writing.
    if (kelas == QLatin1Char('E'))
        txtNRCad = addCountBox(this, grpRekap, "txtNRCad", QStringLiteral("Cadangan NR"));
    btnReset = makeButton(this, "btnReset", QStringLiteral("&Batalkan Penerimaan"));
    Counter1 = new QSpinBox(this);
    Counter1->setObjectName(QStringLiteral("Counter1"));
    Counter2 = new QSpinBox(this);
    Counter2->setObjectName(QStringLiteral("Counter2"));
    // Both ends of the range start at grid row 1 and may go up to 10000.
    for (QSpinBox *s : {Counter1, Counter2}) {
        s->setRange(1, 10000);
        s->setValue(1);
    }
    cekPilihan = new QCheckBox(this);
    cekPilihan->setObjectName(QStringLiteral("cekPilihan"));
    auto *row = new QHBoxLayout;
    row->addWidget(Counter1);
    row->addWidget(new QLabel(QStringLiteral("s.d"), this));
    row->addWidget(Counter2);
    row->addWidget(cekPilihan);
    row->addWidget(btnSimpan);
    row->addWidget(btnReset);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->insertLayout(layout()->indexOf(Grid), row);
    // Clicking the box applies its new state to the rows from Counter1 to Counter2.
    onSignal(cekPilihan, &QCheckBox::clicked, this, [this](bool state) { cekPilihanClick(state); });
    onSignal(btnReset, &QPushButton::clicked, this, [this] { ResetClick(); });
    ShowCounts();
}

void TNonRegularAcceptance::cekPilihanClick(bool state)
{
    // Grid rows from the start to the end inclusive, stopping at the last row; row 0 is the
    // header. E.g. 3 to 7 on a grid of 6 rows sets rows 3 to 5, and a start above the end sets
    // nothing; rows without a box or locked are skipped.
    const int from = Counter1->value();
    const int to = Counter2->value();
    for (int r = from; r <= to && r < Grid->RowCount(); ++r)
        if (Grid->HasCheckBox(Check, r) && !Grid->RowLocked(r))
            Grid->SetCheckBoxState(Check, r, state);
}

void TNonRegularAcceptance::ResetClick()
{
    // With the check column set, the walk gives the ticked rows; locked ones and those with no
    // acceptance are skipped. Withdrawn rows stay ticked, so a following Proses Penerimaan accepts
    // them again.
    BatchWalk walk;
    walk.checkColumn = Check;
    walkRows(*Grid, walk, [this](int row) {
        if (Grid->Cells(Flag, row) != QLatin1String("1") && !Grid->Cells(ProgDiterima, row).trimmed().isEmpty())
            withdraw(row);
    });
    CloseAdoConnection();
    showPending();
    ShowCounts();
}

// The non-regular class is 'D'; its reserve window below uses 'E'.
TfrmPenerimaanMhsCadanganNR::TfrmPenerimaanMhsCadanganNR(QWidget *parent)
    : TNonRegularAcceptance(parent, "frmPenerimaanMhsCadanganNR", QStringLiteral("Proses Penerimaan Mahasiswa Non Reguler"),
                            QLatin1Char('D'))
{
}

TfrmPenerimaanMhsCadanganNRCadangan::TfrmPenerimaanMhsCadanganNRCadangan(QWidget *parent)
    : TNonRegularAcceptance(parent, "frmPenerimaanMhsCadanganNRCadangan",
                            QStringLiteral("Proses Penerimaan Mahasiswa Cadangan Non Reguler "), QLatin1Char('E'))
{
}
